// The shape check of the grammar tests: every node of a tree that parsed with
// no message must pass the shape checker, as in the structure dump (5311),
// so that each statement a grammar test parses clean is tried against the
// table derived from the grammars, not only the test and bench scripts.
#ifndef ZK7_TESTS_DIALECTS_CLEAN_TREE_SHAPES_H
#define ZK7_TESTS_DIALECTS_CLEAN_TREE_SHAPES_H

#include <gtest/gtest.h>

#include <string>

#include "analysis/shape_check.h"
#include "model/chunk.h"
#include "model/kind_names.h"
#include "model/node.h"
#include "parser/anyparser_chunk.h"

namespace zk7test {

// The shape reports of the chunk's tree, each after its node's kind and
// position; empty when every node passes.
inline std::string ShapeReports(ZK7NS::Chunk* chunk) {
  std::string out;
  ZK7NS::Node* root = ZK7NS::ap_chunk_Root(chunk);
  ZK7NS::RPN_SanityCheck* checker = ZK7NS::RPN_SanityCheck::Instance();
  for (ZK7NS::Node* n = root; n != nullptr; n = root->NextInSubtree(n, !n->IsTokenNode())) {
    if (n->IsTokenNode()) continue;
    ZK7NSRK::String r = checker->Test(n);
    if (r.IsEmpty()) continue;
    out += std::string(ZK7NS::RpNameOfKind(n->GetID())) + " at " + std::to_string(n->GetBeginLine()) + ":" +
           std::to_string(n->GetBeginByteCol()) + r.data() + "\n";
  }
  return out;
}

// After a parse: a clean one (accepted, no message) holds no shape report.
inline void ExpectCleanTreeShapes(ZK7NS::Chunk* chunk, bool accepted, const std::string& text) {
  if (!accepted || ZK7NS::ap_chunk_MessageCount(chunk) != 0) return;
  EXPECT_EQ(ShapeReports(chunk), "") << "shape report in the clean parse of: " << text;
}

}  // namespace zk7test

#endif
