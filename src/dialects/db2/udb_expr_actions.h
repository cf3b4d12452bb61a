// Building blocks of the DB2 LUW name, type and expression rules: the
// expression category codes and the helpers the grammar actions call.
#ifndef ZK7_DIALECTS_DB2_UDB_EXPR_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_EXPR_ACTIONS_H

#include "dialects/db2/udb_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_act {

// Expression category codes and flag bits.
enum : unsigned int {
  WITHIN_PARENS = 35, EQUAL = 40, NOT_EQUAL = 43, LESS_THAN = 44, LESS_THAN_OR_EQUAL = 45, GREATER_THAN = 46,
  GREATER_THAN_OR_EQUAL = 47, LIKE_ = 103, IS_UNBOUNDED = 112, LOGICAL_OR = 151, LOGICAL_AND = 153,
  LOGICAL_NOT = 154, UNARY_MINUS = 171, UNARY_PLUS = 172, FUNCTION_CALL = 201, QNAME = 203,
  COLUMN_OR_REGISTER = 206, COLUMN = 207, REGISTER_ = 208, NUM_LITERAL = 212, DEFAULT_ = 218, BIND_VAR = 222,
  LIST = 225, CURSOR_CONSTRUCTOR = 249,
  NONBOOLEAN = 0x1000000, CONDITION = 0x2000000, CAN_BE_EQUAL = 0x4000000, NOT_FLAG = 0x80000000u
};

}  // namespace udb_act
}  // namespace ZK7NS

#define UDB_CAT(v, code) EXPR_CAT((v), (code))

#endif
