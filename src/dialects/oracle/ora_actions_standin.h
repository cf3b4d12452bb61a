// Stand-in records of the grammar actions while the parser value is the
// common parser's stand-in value (which has no version notes, categories,
// deferred checks or duplicate-clause records of its own). The action kit
// (ora_actions.h) keeps them here per chunk and node; when the parser value
// becomes the document model's value, the kit forwards to it instead and
// this file goes away.
#ifndef ZK7_DIALECTS_ORACLE_ORA_ACTIONS_STANDIN_H
#define ZK7_DIALECTS_ORACLE_ORA_ACTIONS_STANDIN_H

#include <string>
#include <vector>

#include "parser/anyparser_model_standin.h"

namespace ZK7NS {

struct OraVersionNote_standin {
  Node* node;
  Node* from;  // covered range (null: the node itself)
  Node* to;
  std::string undocumented, supported, deprecated, hint, text;
};
struct OraCat_standin {
  Node* node;
  unsigned int kind;
  unsigned int value;
};
struct OraCheckEvent_standin {
  Node* node;
  int event;
};
struct OraUSeq_standin {
  Node* node;
  unsigned int member;
  unsigned int domain;
};

struct OraActionRecords_standin {
  std::vector<OraVersionNote_standin> notes;
  std::vector<OraCat_standin> cats;
  std::vector<OraCheckEvent_standin> events;
  std::vector<OraUSeq_standin> useqs;
  // Temporary group -> node kind replacements made by SetUSeqDomainFor, per node.
  struct GroupSwap {
    Node* node;
    unsigned int group;
  };
  std::vector<GroupSwap> swaps;
};

// A copy of the records of a chunk (empty when it has none).
OraActionRecords_standin ora_action_records_standin(const Chunk* chunk);
// Forgets the records of a chunk (before a parse, and when the chunk goes).
void ora_action_records_clear_standin(const Chunk* chunk);

// The chunk setting that an embedded SQL*Plus start command ('@file' alone
// on its line) counts as a comment; set by an in-script directive.
void ora_chunk_SetEmbeddedStartAsComment_standin(const Chunk* chunk, bool on);
bool ora_chunk_EmbeddedStartAsComment_standin(const Chunk* chunk);

// The chunk's type (document-model chunk-type id; 1 "Unknown" when not set)
// and the target SQL version set on the chunk itself (major*65536 +
// minor*256 + patch; 0 when the chunk has none of its own).
void ora_chunk_SetType_standin(const Chunk* chunk, int type);
int ora_chunk_Type_standin(const Chunk* chunk);
void ora_chunk_SetOwnTargetVersion_standin(const Chunk* chunk, unsigned int version);
unsigned int ora_chunk_OwnTargetVersion_standin(const Chunk* chunk);

}  // namespace ZK7NS

#endif
