// Helpers of the DB2 for z/OS CREATE statements (types, indexes, sequences,
// routines) and of the column types they and ALTER TABLE name: the value
// tests their actions make and the number shapes of the sequence options.
#ifndef ZK7_DIALECTS_DB2_ZOS_CREATE_ACTIONS_H
#define ZK7_DIALECTS_DB2_ZOS_CREATE_ACTIONS_H

#include "dialects/db2/zos_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace zos_act {

// The family of a built-in type by its leading words (SYSIBM. left out):
// DECFLOAT; CLOB, BLOB and their LARGE OBJECT spellings (DBCLOB is none of
// them); BINARY, VARBINARY and BINARY VARYING; DATE, TIME and TIMESTAMP; XML.
enum class TypeFamily { kOther, kDecfloat, kLargeObject, kBinary, kDatetime, kXml };
TypeFamily ColumnTypeFamily(const AnyParserValue& type);
// The source type of CREATE TYPE is a character or binary large object.
bool LargeObjectSourceType(const AnyParserValue& type);
// The version note of the type of ALTER TABLE ... SET DATA TYPE, on it.
void AlterColumnTypeNote(zOSParser& p, AnyParserValue& type);
// TYPE n of CREATE INDEX: n is 2.
bool IndexTypeValid(const AnyParserValue& number);

}  // namespace zos_act
}  // namespace ZK7NS

// An unsigned number of a sequence option: RPN_Expr over the literal with
// the nonboolean flag and the num_literal name, attached in that order.
#define ZOS_SEQUENCE_NUMBER(v)                    \
  do {                                            \
    WRAP((v), RPN_Expr);                          \
    EXPR_CAT((v), ::ZK7NS::zos_act::NONBOOLEAN);  \
    EXPR_CAT((v), ::ZK7NS::zos_act::NUM_LITERAL); \
  } while (0)

#define ZOS_ALTER_TYPE_NOTE(v) ::ZK7NS::zos_act::AlterColumnTypeNote(*this, (v))

// A CREATE FUNCTION option that mirrors a bind option: its duplicate-clause
// entry and the note that CREATE FUNCTION takes it since 10.0.0.
#define ZOS_CREATE_FUNCTION_OPTION(v, item, name)                \
  do {                                                           \
    USEQ((v), (item), RPN_CreateFunction);                       \
    SUPPORTED((v), "10.0.0", name " clause in CREATE FUNCTION"); \
  } while (0)

#endif
