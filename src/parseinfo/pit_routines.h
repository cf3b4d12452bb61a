// Numbers of the named routines, per-child routines and predicates that the
// handler rows refer to (pit_rules_data.cpp) and pit_routines.cpp defines.
#ifndef ZK7_PARSEINFO_PIT_ROUTINES_H
#define ZK7_PARSEINFO_PIT_ROUTINES_H

namespace ZK7NS {

enum PitRoutineId : unsigned int {
  R_NONE,
  R_CHUNK_LEADING_COMMENTS,  // RPN_Chunk: leading parser comments, then children or tokens
  R_STORED_COMMENTS,         // write the comments still queued
  R_STMT,                    // RPN_Stmt
  R_CREATE_NODE,             // RPN_Create: mode attribute
  R_MERGE_OLD,               // RPN_Merge below the versions that describe it
  R_REPLACE_FLAGS,           // RPN_Replace: low_priority / delayed
  R_ROLLBACK_SAVEPOINT,      // RPN_Rollback: savepoint keyword
  R_SET,                     // RPN_Set
  R_SET_TRANSACTION,         // RPN_SetTransaction (Oracle attributes)
  R_UPDATE_FLAGS,            // RPN_Update (MySQL flags)
  R_CRYPTO_LIST_ITEM,        // RPN_CryptoListItem type
  R_EXPR,                    // RPN_Expr: the expression handler
  R_INTEGER,                 // RPN_Integer
  R_IDENTIFIER,              // RPN_Identifier
  R_NAME_CLAUSE,             // RPN_NameClause
  R_INTERVAL_HIGH,           // RPN_IntervalAttrHigh
  R_INTERVAL_LOW,            // RPN_IntervalAttrLow
  R_FLASHBACK_AS_OF,         // RPN_FlashbackAsOf
  R_FLASHBACK_VERSIONS,      // RPN_FlashbackVersions value
  R_FOR_UPDATE,              // RPN_ForUpdate
  R_GROUP_BY_ALL,            // RPN_GroupBy mode all
  R_INTO_LIST,               // RPN_IntoListClause bulk_collect
  R_JOIN,                    // RPN_JoinClause
  R_JOIN_ON_USING,           // RPN_JoinOnUsing
  R_LHS,                     // RPN_Lhs
  R_LOCK_MODE,               // RPN_LockMode on the current element
  R_ORDER,                   // RPN_Order value
  R_ORDER_BY,                // RPN_OrderByClause siblings
  R_ORDER_ITEM,              // RPN_OrderByItem
  R_PARAM_MODE,              // RPN_ParamMode
  R_SIZE,                    // RPN_Size
  R_QNAME_MARK,              // T-SQL qualified names: the after-dot mark
  R_COUNT
};

enum PitEachId : unsigned int {
  E_NONE,
  E_QNAME_DEFAULTS,       // T-SQL qualified names: empty DEFAULT for a left-out part
  E_PASSWORD,             // password parts
  E_FLASHBACK_BOUNDS,     // MINVALUE / MAXVALUE elements
  E_CURSOR_QNAME,         // cursor reference: the children of each qualified name
  E_CURSOR_QNAME_PART,    // one part of such a name
  E_COUNT
};

enum PitPredicateId : unsigned int {
  P_NONE,
  P_PARENT_IS_SEQUENCE,       // parent is RPN_Sequence
  P_PARENT_IS_EXPR,           // parent is RPN_Expr
  P_PARENT_IS_FUNCTION_BODY,  // parent is RPN_FunctionBody
  P_COUNT
};

}  // namespace ZK7NS

#endif
