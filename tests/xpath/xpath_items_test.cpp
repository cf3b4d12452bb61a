// Items and objects inside the engine: navigation from element items (by
// name too), the text of items, the duplicate record of an iterator, and a
// shell's list of XPath objects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/main.h"
#include "model/chunk.h"
#include "model/shell.h"
#include "parseinfo/pit.h"
#include "xpath/xpath_items.h"
#include "xpath/xpath_object.h"

using namespace ZK7NS;

namespace {

// An Oracle chunk at parse-info version 32, made through the entry point.
struct OracleChunk {
  void* shell;
  void* list;
  Chunk* chunk;
  explicit OracleChunk(const char* text) {
    shell = reinterpret_cast<void*>(ZK7Proc8(5005, nullptr, 10, 0));
    list = reinterpret_cast<void*>(ZK7Proc8(5117, shell, reinterpret_cast<long>(text), 0));
    chunk = reinterpret_cast<Chunk*>(ZK7Proc8(5201, list, 0, 0));
    ZK7Proc8(5312, chunk, 32, 0);
  }
  ~OracleChunk() {
    ZK7Proc8(5202, list, 0, 0);
    ZK7Proc8(5101, shell, 0, 0);
  }
  // The first item of an expression; the iterator goes with the chunk.
  PiItem* first(const char* expr) {
    XPathIter* it = CreateXPathIteratorFromExpr(chunk, expr);
    return it != nullptr ? it->GetFirstPiItem() : nullptr;
  }
};

std::string name_of(const PiItem* item) { return item != nullptr ? item->GetName(0) : "<none>"; }

TEST(XPathItems, NavigationFromElementItems) {
  OracleChunk c("select a, b from t where x = 'q';");
  PiItem* select = c.first("//SELECT");
  ASSERT_NE(select, nullptr);
  PiItem* query = select->GetFirstChildElement();
  ASSERT_NE(query, nullptr);
  PiItem* list = query->GetFirstChildElement();
  ASSERT_NE(list, nullptr);
  struct Case {
    const char* what;
    PiItem* got;
    const char* want;
  } cases[] = {
      {"parent", select->GetParentElement(), "CHUNK"},
      {"first child", query, "EXPR"},
      {"next in document order", list->GetNextElement(), "SELECT_ITEM"},
      {"next sibling", list->GetNextSiblingElement(), "TABLE_REF_LIST"},
      {"named child", query->GetFirstChildElement("PIE_WHERE"), "WHERE"},
      {"named child not there", select->GetFirstChildElement("PIE_QNAME"), "<none>"},
      {"name without its prefix", query->GetFirstChildElement("SELECT_LIST"), "<none>"},
      {"named next in document order", select->GetNextElement("PIE_LITERAL"), "LITERAL"},
      {"named next sibling", list->GetNextSiblingElement("PIE_WHERE"), "WHERE"},
      {"no later sibling of that name",
       query->GetFirstChildElement("PIE_WHERE")->GetNextSiblingElement("PIE_SELECT_LIST"), "<none>"},
  };
  for (const Case& k : cases) EXPECT_EQ(name_of(k.got), k.want) << k.what;
  // Navigation goes on from navigated items and ends at the root.
  PiItem* up = select->GetParentElement()->GetParentElement();
  EXPECT_EQ(name_of(up), "PARSEINFO");
  EXPECT_EQ(up->GetParentElement(), nullptr);
  // A value item has no elements around it.
  PiItem* one = c.first("1 + 2");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->GetParentElement(), nullptr);
  EXPECT_EQ(one->GetNextElement("PIE_SELECT"), nullptr);
}

TEST(XPathItems, StringValues) {
  OracleChunk c("select a from t where x = 'q';");
  PiItem* lit = c.first("//LITERAL");
  ASSERT_NE(lit, nullptr);
  PiItem* type = lit->GetAttribute("PIA_type");
  PiItem* value = lit->GetAttribute("PIA_value");
  ASSERT_NE(type, nullptr);
  EXPECT_STREQ(type->GetStringValue(), "text");
  EXPECT_STREQ(type->GetStringValue(0), "text");
  ASSERT_NE(value, nullptr);
  EXPECT_STREQ(value->GetStringValue(0), "'q'");
  // An integer attribute holds no text: no pointer made of its number.
  PiItem* line = c.first("//CHUNK")->GetAttribute("PIA_line");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetStringValue(), nullptr);
  EXPECT_STREQ(line->GetStringValue(0), "");
  EXPECT_EQ(c.first("1")->GetStringValue(), nullptr);
  EXPECT_EQ(c.first("'text'")->GetStringValue(32), nullptr);
  // Element texts are what the element carries, in every width.
  EXPECT_STREQ(lit->GetStringValue(0), lit->GetElem()->GetTextValue(0));
}

TEST(XPathIterators, HandedOutItemsAreRecordedPerRun) {
  OracleChunk c("select a from t where b = 1;");
  XPathObject* o = new XPathObject();
  ASSERT_TRUE(o->ParseAndAddXPathExpression(String("//LITERAL"), 3));
  ASSERT_TRUE(o->ParseAndAddXPathExpression(String("//LITERAL"), 3));
  XPathIter* it = CreateXPathIteratorFromObject(c.chunk, o);
  ASSERT_NE(it, nullptr);
  // The same element twice under one expression value: both come out (the
  // evaluators' items carry no value when they are checked), and each run
  // starts again with an empty record.
  for (int run = 0; run < 2; ++run) {
    int n = 0;
    for (PiItem* i = it->GetFirstPiItem(); i != nullptr; i = it->GetNextPiItem()) ++n;
    EXPECT_EQ(n, 2) << "run " << run;
  }
  char k1[256], k2[256];
  PiItem* a = it->GetFirstPiItem();
  PiItem b(PiItem::PII_ELEMENT);
  b.m_value = a->m_value;
  b.m_expr_value = 4;
  EXPECT_STRNE(PiItem::MakeHashKey(a, k1, sizeof k1), PiItem::MakeHashKey(&b, k2, sizeof k2));
  it->Delete();
  o->Delete();
}

TEST(XPathObjectManager, ObjectsLeaveTheListWhenDeleted) {
  Shell* shell = new Shell(10, false);
  XPathObject* kept = shell->CreateEmptyXPathObject();
  XPathObject* gone = shell->CreateEmptyXPathObject();
  XPathObject* never = shell->CreateEmptyXPathObject();
  ASSERT_TRUE(kept->ParseAndAddXPathExpression(String("//SELECT"), 1));
  shell->AddXPathObject(kept);
  shell->AddXPathObject(gone);
  shell->AddXPathObject(gone);  // linked once
  ASSERT_NE(shell->m_xpath_objects, nullptr);
  EXPECT_EQ(shell->m_xpath_objects->GetCount(), 2u);
  // Deleted by its holder first: the shell must not delete it again.
  shell->DeleteXPathObject(gone);
  EXPECT_EQ(shell->m_xpath_objects->GetCount(), 1u);
  shell->m_xpath_objects->Unlink(never);  // not on the list: nothing happens
  EXPECT_EQ(shell->m_xpath_objects->GetCount(), 1u);
  // The shell takes the linked object with it (the sanitizer build checks
  // that it is freed once); the unlinked one stays the caller's.
  shell->Delete();
  never->Delete();
}

TEST(XPathObjectManager, AnObjectMovesBetweenShells) {
  Shell* a = new Shell(10, false);
  Shell* b = new Shell(10, false);
  XPathObject* o = a->CreateEmptyXPathObject();
  a->AddXPathObject(o);
  b->AddXPathObject(o);
  EXPECT_EQ(a->m_xpath_objects->GetCount(), 0u);
  EXPECT_EQ(b->m_xpath_objects->GetCount(), 1u);
  a->Delete();
  b->Delete();
}

}  // namespace
