// The handler rows of the grammar node kinds: for each kind, in order, the
// language and version condition and the program (steps of the handler
// tables; prose step lists are named routines). The rows of one kind stand
// together; the first that matches a chunk's language and version decides.
// Kinds without a row walk their children.
#include "model/kind_names_enum.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_routines.h"
#include "parseinfo/pit_rules.h"

namespace ZK7NS {

// Describes, as constant data, what is done for each grammar node kind, so the handling of a kind
// changes by editing a table and not control flow. A PROG array holds the steps of one handler,
// and a row of kPitRows ties a kind to such an array under a language mask, a version range and a
// condition. Control goes from a kind to its rows, from the first fitting row to its program, and
// through the steps up to OP_END. The programs are local to this file and are reached through the
// rows, whose count and spans are derived from the same array.
const char* const kPitTexts[] = {"", "numeric", "hex", "money", "bitfield", "text", "share"};

namespace {

// These names stand as the third operand of the OP_ATTR_CONST steps, as in kMoney with PIA_type
// and T_MONEY. The enum is unscoped, so a name converts to the integer operand in a step's brace
// list without a cast, which a scoped enum would refuse. Values run from 0 without gaps because
// they index kPitTexts, so giving an enumerator an explicit number would break the pairing. T_NONE
// holds position 0, which makes the first real label, T_NUMERIC, number 1.
enum TextIndex : int32_t { T_NONE, T_NUMERIC, T_HEX, T_MONEY, T_BITFIELD, T_TEXT, T_SHARE };

// The largest 32-bit unsigned value, used as the upper version bound of rows without an upper
// limit; paired with a lower bound of 0 it accepts each version. The bounds are the third and
// fourth values of a row and both count as inside the range. The two limited RPN_Merge rows show
// it: for L_TSQLAZ the range 0 to 31 selects kMergeOld and version 32 already falls through to
// kMerge, while for L_ZOS the range 0 to 32 keeps version 32 on kMergeOld and 33 is the first to
// reach kMerge.
constexpr uint32_t V_ANY = 0xffffffffu;

// Defines one program and adds the closing OP_END step, which matters because a row names its
// program without giving a length: kRPN_Select lists three steps and becomes an array of four. The
// macro has to be variadic, since the preprocessor does not treat braces as grouping and splits
// {OP_OPEN, PIE_SELECT, 0} at its commas; __VA_ARGS__ puts the pieces back together. At least one
// step must be given, or the initializer would begin with a comma. The semicolon is part of the
// macro, so uses carry none.
#define PROG(name, ...) const PitStep name[] = {__VA_ARGS__, {OP_END, 0, 0}};

// The usual shape is OP_OPEN, then attribute steps and routines, then the walk, then OP_CLOSE. The
// first twenty kRPN_ programs walk with OP_CHILDREN; the twelve from kRPN_OptimizeTable on use
// OP_TOKENS and are bound to L_MYSQL rows only. OP_SQL_INFO in kMerge, kReplace and kUpdate comes
// after the children and before the close. Not every program balances by itself: kJoin opens
// PIE_JOIN and lists no OP_CLOSE, while kJoinOnUsing lists an OP_CLOSE and no OP_OPEN, so check
// R_JOIN and R_JOIN_ON_USING together before changing either.
PROG(kRPN_MergeInto, {OP_OPEN, PIE_MERGE_INTO, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeOn, {OP_OPEN, PIE_MERGE_ON, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeUsing, {OP_OPEN, PIE_MERGE_USING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeMatched, {OP_OPEN, PIE_MATCHED, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeNotMatched, {OP_OPEN, PIE_NOT_MATCHED, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeInsert, {OP_OPEN, PIE_INSERT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeUpdate, {OP_OPEN, PIE_UPDATE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_MergeDelete, {OP_OPEN, PIE_DELETE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Revoke, {OP_OPEN, PIE_REVOKE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Select, {OP_OPEN, PIE_SELECT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_SignalStmt, {OP_OPEN, PIE_SIGNAL_STMT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_CryptoList, {OP_OPEN, PIE_CRYPTO_LIST, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_FlashbackClause, {OP_OPEN, PIE_FLASHBACK, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Having, {OP_OPEN, PIE_HAVING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Hint, {OP_OPEN, PIE_HINT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Rhs, {OP_OPEN, PIE_RHS, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_GroupConcatFunctionSeparator, {OP_OPEN, PIE_GROUP_CONCAT_SEPARATOR, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_SelectAssign, {OP_OPEN, PIE_SELECT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_SelectItem, {OP_OPEN, PIE_SELECT_ITEM, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_SqlAttrSubscript, {OP_OPEN, PIE_SUBSCRIPT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_OptimizeTable, {OP_OPEN, PIE_OPTIMIZE_TABLE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Purge, {OP_OPEN, PIE_PURGE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_RenameDatabase, {OP_OPEN, PIE_RENAME_DATABASE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_RenameTable, {OP_OPEN, PIE_RENAME_TABLE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_RenameUser, {OP_OPEN, PIE_RENAME_USER, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_RepairTable, {OP_OPEN, PIE_REPAIR_TABLE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_RestoreTable, {OP_OPEN, PIE_RESTORE_TABLE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Show, {OP_OPEN, PIE_SHOW, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Start, {OP_OPEN, PIE_START_SLAVE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_Stop, {OP_OPEN, PIE_STOP_SLAVE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_UninstallPluginStmt, {OP_OPEN, PIE_UNINSTALL_PLUGIN, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRPN_UnlockTable, {OP_OPEN, PIE_UNLOCK_TABLE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})

// ---- statement frame, MERGE, SELECT, SET, UPDATE and wrappers
PROG(kChunk, {OP_ROUTINE, R_CHUNK_LEADING_COMMENTS, 0}, {OP_ROUTINE, R_STORED_COMMENTS, 0})
PROG(kStmt, {OP_ROUTINE, R_STMT, 0})
PROG(kCreate, {OP_OPEN, PIE_CREATE, 0}, {OP_ROUTINE, R_CREATE_NODE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kMergeOld, {OP_ROUTINE, R_MERGE_OLD, 0})
PROG(kMerge, {OP_OPEN, PIE_MERGE, 0}, {OP_CHILDREN, 0, 0}, {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kOptimizeForRows, {OP_OPEN, PIE_OPTIMIZE_FOR_ROWS, 0}, {OP_ATTR_TEXT, PIA_count, 3}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kReplace, {OP_OPEN, PIE_REPLACE, 0}, {OP_ROUTINE, R_REPLACE_FLAGS, 0}, {OP_CHILDREN, 0, 0},
     {OP_SQL_INFO, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kResetTokens, {OP_OPEN, PIE_RESET, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kReset, {OP_OPEN, PIE_RESET, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRollbackTokens, {OP_OPEN, PIE_ROLLBACK, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kRollback, {OP_OPEN, PIE_ROLLBACK, 0}, {OP_ROUTINE, R_ROLLBACK_SAVEPOINT, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kSavepoint, {OP_OPEN, PIE_SAVEPOINT, 0}, {OP_UNIMPLEMENTED, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kSet, {OP_ROUTINE, R_SET, 0})
PROG(kSetTransaction, {OP_OPEN, PIE_SET_TRANSACTION, 0}, {OP_ROUTINE, R_SET_TRANSACTION, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kTruncateTable, {OP_OPEN, PIE_TRUNCATE_TABLE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kUpdate, {OP_OPEN, PIE_UPDATE, 0}, {OP_ROUTINE, R_UPDATE_FLAGS, 0}, {OP_CHILDREN, 0, 0}, {OP_SQL_INFO, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kCreateNoObject, {OP_CREATE, 0, 0}, {OP_REMAINING, 0, 0}, {OP_CREATE_CLOSE_ONE, 0, 0})
PROG(kNotifyObject, {OP_OPEN, PIE_NOTIFY_OBJECT, 0}, {OP_ATTR_LOWER, PIA_type, 1}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kCryptoListItem, {OP_OPEN, PIE_CRYPTO_LIST_ITEM, 0}, {OP_ROUTINE, R_CRYPTO_LIST_ITEM, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kCryptoSignature, {OP_OPEN, PIE_CRYPTO_SIGNATURE, 0}, {OP_ATTR_TEXT, PIA_value, -1}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kCryptoPassword, {OP_OPEN, PIE_CRYPTO_PASSWORD, 0}, {OP_ATTR_TEXT, PIA_value, -1}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kTimestamp, {OP_OPEN, PIE_TIMESTAMP, 0}, {OP_ATTR_TEXT, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})

// ---- expressions
PROG(kExpr, {OP_ROUTINE, R_EXPR, 0})

// ---- literals, names and query clauses
PROG(kFloat, {OP_OPEN, PIE_LITERAL, 0}, {OP_ATTR_CONST, PIA_type, T_NUMERIC}, {OP_TOKEN_VALUE_PAIR, 0, 0},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kHex, {OP_OPEN, PIE_LITERAL, 0}, {OP_ATTR_CONST, PIA_type, T_HEX}, {OP_TOKEN_VALUE_PAIR, 0, 0},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kMoney, {OP_OPEN, PIE_LITERAL, 0}, {OP_ATTR_CONST, PIA_type, T_MONEY}, {OP_TOKEN_VALUE_PAIR, 0, 0},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kBitfield, {OP_OPEN, PIE_LITERAL, 0}, {OP_ATTR_CONST, PIA_type, T_BITFIELD}, {OP_TOKEN_VALUE_PAIR, 0, 0},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kString, {OP_OPEN, PIE_LITERAL, 0}, {OP_ATTR_CONST, PIA_type, T_TEXT}, {OP_VALUE_PAIR, 0, 0},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kInteger, {OP_ROUTINE, R_INTEGER, 0})
PROG(kIdentifier, {OP_ROUTINE, R_IDENTIFIER, 0})
PROG(kQNameDefaults, {OP_OPEN, PIE_QNAME, 0}, {OP_ATTR_TEXT, PIA_value, 0}, {OP_ROUTINE, R_QNAME_MARK, 0},
     {OP_WALK_EACH, E_QNAME_DEFAULTS, 0}, {OP_CLOSE, 0, 0})
PROG(kQName, {OP_OPEN, PIE_QNAME, 0}, {OP_ATTR_TEXT, PIA_value, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kNameClause, {OP_ROUTINE, R_NAME_CLAUSE, 0}, {OP_CHILDREN, 0, 0})
PROG(kPassword, {OP_OPEN, PIE_PASSWORD, 0}, {OP_WALK_EACH, E_PASSWORD, 0}, {OP_CLOSE, 0, 0})
PROG(kIntervalAttributesUnit, {OP_OPEN, PIE_INTERVAL_ATTRIBUTES, 0}, {OP_ATTR_LOWER, PIA_unit, 1},
     {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kIntervalAttributes, {OP_OPEN, PIE_INTERVAL_ATTRIBUTES, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kIntervalAttrHigh, {OP_OPEN, PIE_HIGH, 0}, {OP_ROUTINE, R_INTERVAL_HIGH, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kIntervalAttrLow, {OP_OPEN, PIE_LOW, 0}, {OP_ROUTINE, R_INTERVAL_LOW, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kScale, {OP_OPEN, PIE_SCALE, 0}, {OP_ATTR_TEXT, PIA_value, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kSize, {OP_OPEN, PIE_SIZE, 0}, {OP_ROUTINE, R_SIZE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kFlashbackAsOf, {OP_OPEN, PIE_AS_OF, 0}, {OP_ROUTINE, R_FLASHBACK_AS_OF, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kFlashbackVersions, {OP_OPEN, PIE_VERSIONS_BETWEEN, 0}, {OP_ROUTINE, R_FLASHBACK_VERSIONS, 0},
     {OP_WALK_EACH, E_FLASHBACK_BOUNDS, 0}, {OP_CLOSE, 0, 0})
PROG(kForUpdate, {OP_OPEN, PIE_FOR_UPDATE, 0}, {OP_ROUTINE, R_FOR_UPDATE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kGroupByAll, {OP_OPEN, PIE_GROUP_BY, 0}, {OP_ROUTINE, R_GROUP_BY_ALL, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kGroupBy, {OP_OPEN, PIE_GROUP_BY, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kGroupingSetsTokens, {OP_OPEN, PIE_GROUPING_SETS, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kGroupingSets, {OP_OPEN, PIE_GROUPING_SETS, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kIntoList, {OP_OPEN, PIE_INTO_LIST, 0}, {OP_ROUTINE, R_INTO_LIST, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kJoin, {OP_OPEN, PIE_JOIN, 0}, {OP_ROUTINE, R_JOIN, 0})
PROG(kJoinOnUsing, {OP_ROUTINE, R_JOIN_ON_USING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kLhs, {OP_OPEN, PIE_LHS, 0}, {OP_ROUTINE, R_LHS, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kLockShare, {OP_OPEN, PIE_LOCK, 0}, {OP_ATTR_CONST, PIA_mode, T_SHARE}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kLockMode, {OP_ROUTINE, R_LOCK_MODE, 0}, {OP_CHILDREN, 0, 0})
PROG(kOrder, {OP_OPEN, PIE_ORDER, 0}, {OP_ROUTINE, R_ORDER, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kOrderBy, {OP_OPEN, PIE_ORDER_LIST, 0}, {OP_ROUTINE, R_ORDER_BY, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kOrderItem, {OP_OPEN, PIE_ORDER_ITEM, 0}, {OP_ROUTINE, R_ORDER_ITEM, 0}, {OP_CHILDREN, 0, 0},
     {OP_CLOSE, 0, 0})
PROG(kParamMode, {OP_ROUTINE, R_PARAM_MODE, 0})
PROG(kCurrentOf, {OP_OPEN, PIE_CURRENT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kReturningInto, {OP_OPEN, PIE_RETURNING_CLAUSE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kStart, {OP_OPEN, PIE_START, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kStartWith, {OP_OPEN, PIE_START_WITH, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})

#undef PROG

}  // namespace

// Each row gives kind, language mask, lowest and highest version, condition (0 for none) and
// program. Order within a kind carries meaning: narrow rows go first, and each kind ends with an
// L_ALL, 0, V_ANY, 0 row that takes what is left. Take RPN_StartWith for L_LUW at version 31.
// Under P_PARENT_IS_SEQUENCE the first row needs 32, the second is for other languages, and the
// third gives kProgUnimplemented. Without that parent the fourth row gives the same, while version
// 32 goes on to kStartWith. Moving an L_ALL row up would hide the rows below it.
constexpr PitRow kPitRows[] = {
    {RPN_MergeInto, L_ALL, 0, V_ANY, 0, kRPN_MergeInto},
    {RPN_MergeOn, L_ALL, 0, V_ANY, 0, kRPN_MergeOn},
    {RPN_MergeUsing, L_ALL, 0, V_ANY, 0, kRPN_MergeUsing},
    {RPN_MergeMatched, L_ALL, 0, V_ANY, 0, kRPN_MergeMatched},
    {RPN_MergeNotMatched, L_ALL, 0, V_ANY, 0, kRPN_MergeNotMatched},
    {RPN_MergeInsert, L_ALL, 0, V_ANY, 0, kRPN_MergeInsert},
    {RPN_MergeUpdate, L_ALL, 0, V_ANY, 0, kRPN_MergeUpdate},
    {RPN_MergeDelete, L_ALL, 0, V_ANY, 0, kRPN_MergeDelete},
    {RPN_Revoke, L_ALL, 0, V_ANY, 0, kRPN_Revoke},
    {RPN_Select, L_ALL, 0, V_ANY, 0, kRPN_Select},
    {RPN_SignalStmt, L_ALL, 0, V_ANY, 0, kRPN_SignalStmt},
    {RPN_CryptoList, L_ALL, 0, V_ANY, 0, kRPN_CryptoList},
    {RPN_FlashbackClause, L_ALL, 0, V_ANY, 0, kRPN_FlashbackClause},
    {RPN_Having, L_ALL, 0, V_ANY, 0, kRPN_Having},
    {RPN_Hint, L_ALL, 0, V_ANY, 0, kRPN_Hint},
    {RPN_Rhs, L_ALL, 0, V_ANY, 0, kRPN_Rhs},
    {RPN_GroupConcatFunctionSeparator, L_ALL, 0, V_ANY, 0, kRPN_GroupConcatFunctionSeparator},
    {RPN_SelectAssign, L_ALL, 0, V_ANY, 0, kRPN_SelectAssign},
    {RPN_SelectItem, L_ALL, 0, V_ANY, 0, kRPN_SelectItem},
    {RPN_SqlAttrSubscript, L_ALL, 0, V_ANY, 0, kRPN_SqlAttrSubscript},
    {RPN_OptimizeTable, L_MYSQL, 77, V_ANY, 0, kRPN_OptimizeTable},
    {RPN_OptimizeTable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Purge, L_MYSQL, 77, V_ANY, 0, kRPN_Purge},
    {RPN_Purge, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RenameDatabase, L_MYSQL, 32, V_ANY, 0, kRPN_RenameDatabase},
    {RPN_RenameDatabase, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RenameTable, L_MYSQL, 32, V_ANY, 0, kRPN_RenameTable},
    {RPN_RenameTable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RenameUser, L_MYSQL, 32, V_ANY, 0, kRPN_RenameUser},
    {RPN_RenameUser, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RepairTable, L_MYSQL, 77, V_ANY, 0, kRPN_RepairTable},
    {RPN_RepairTable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreTable, L_MYSQL, 77, V_ANY, 0, kRPN_RestoreTable},
    {RPN_RestoreTable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Show, L_MYSQL, 77, V_ANY, 0, kRPN_Show},
    {RPN_Show, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Start, L_MYSQL, 77, V_ANY, 0, kRPN_Start},
    {RPN_Start, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Stop, L_MYSQL, 77, V_ANY, 0, kRPN_Stop},
    {RPN_Stop, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_UninstallPluginStmt, L_MYSQL, 77, V_ANY, 0, kRPN_UninstallPluginStmt},
    {RPN_UninstallPluginStmt, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_UnlockTable, L_MYSQL, 77, V_ANY, 0, kRPN_UnlockTable},
    {RPN_UnlockTable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Noaudit, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Readtext, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Reconfigure, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Rename, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreDatabase, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreFilelistonly, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreHeaderOnly, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreLabelOnly, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreLog, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreRewindonly, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RestoreVerifyOnly, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Runstats, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_SetConstraint, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_SetRole, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Shutdown, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_TruncateCluster, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_UpdateStatistics, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Updatetext, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_UseDb, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_WaitforStmt, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Writetext, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CreateLibrary, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_SetExecutionContext, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ResignalStmt, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlHelp, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlClear, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlConnect, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlDelimiter, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlQuit, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlPrint, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlPrompt, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlSource, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlStatus, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlRehash, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlNotee, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlTee, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlEdit, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlPager, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlNopager, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MySqlSystem, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Todo, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ForBrowse, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ForXml, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_HintList, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MainModel, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ModelClause, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ModelColumnClauses, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ModelRulesClause, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MysqlQuery, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_NonbooleanExpr, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_OpenDatasourceCall, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_OpenqueryCall, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_OpenxmlCall, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_OrderSiblings, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_PartitionByClause, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_QueryPartitionClause, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ReferenceModel, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_RelOp, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_From, L_ALL, 0, V_ANY, 0, kProgTransparent},
    {RPN_IntervalLiteral, L_ALL, 0, V_ANY, 0, kProgTransparent},
    {RPN_JoinOperator, L_ALL, 0, V_ANY, 0, kProgTransparent},

    {RPN_Chunk, L_ALL, 0, V_ANY, 0, kChunk},
    {RPN_Stmt, L_ALL, 0, V_ANY, 0, kStmt},
    {RPN_Create, L_ALL, 0, V_ANY, 0, kCreate},
    {RPN_Merge, L_TSQLAZ, 0, 31, 0, kMergeOld},
    {RPN_Merge, L_ZOS, 0, 32, 0, kMergeOld},
    {RPN_Merge, L_ALL, 0, V_ANY, 0, kMerge},
    {RPN_OptimizeForRows, L_ALL, 30, V_ANY, 0, kOptimizeForRows},
    {RPN_OptimizeForRows, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Replace, L_MYSQL, 32, V_ANY, 0, kReplace},
    {RPN_Replace, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Reset, L_MYSQL, 77, V_ANY, 0, kResetTokens},
    {RPN_Reset, L_ORA, 0, V_ANY, 0, kReset},
    {RPN_Reset, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Rollback, L_MYSQL, 77, V_ANY, 0, kRollbackTokens},
    {RPN_Rollback, L_ALL, 0, V_ANY, 0, kRollback},
    {RPN_Savepoint, L_ALL, 0, V_ANY, 0, kSavepoint},
    {RPN_Set, L_ALL, 0, V_ANY, 0, kSet},
    {RPN_SetTransaction, L_ALL, 0, V_ANY, 0, kSetTransaction},
    {RPN_TruncateTable, L_MYSQL, 0, V_ANY, 0, kTruncateTable},
    {RPN_TruncateTable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Update, L_ALL, 0, V_ANY, 0, kUpdate},
    {RPN_CreatePackage, L_ALL, 0, V_ANY, 0, kCreateNoObject},
    {RPN_CreatePackageBody, L_ALL, 0, V_ANY, 0, kCreateNoObject},
    {RPN_CreateTypeBody, L_ALL, 0, V_ANY, 0, kCreateNoObject},
    {RPN_NotifyObject, L_ALL, 0, V_ANY, 0, kNotifyObject},
    {RPN_CryptoListItem, L_ALL, 0, V_ANY, 0, kCryptoListItem},
    {RPN_CryptoSignature, L_ALL, 0, V_ANY, 0, kCryptoSignature},
    {RPN_CryptoPassword, L_ALL, 0, V_ANY, 0, kCryptoPassword},
    {RPN_Timestamp, L_ALL, 0, V_ANY, 0, kTimestamp},
    {RPN_TokensOnly, L_ALL, 0, V_ANY, 0, kProgTokens},
    {RPN_Expr, L_ALL, 0, V_ANY, 0, kExpr},
    {RPN_Float, L_ALL, 0, V_ANY, 0, kFloat},
    {RPN_Hex, L_ALL, 0, V_ANY, 0, kHex},
    {RPN_Money, L_ALL, 0, V_ANY, 0, kMoney},
    {RPN_Bitfield, L_ALL, 0, V_ANY, 0, kBitfield},
    {RPN_String, L_ALL, 0, V_ANY, 0, kString},
    {RPN_Integer, L_ALL, 0, V_ANY, 0, kInteger},
    {RPN_Identifier, L_ALL, 0, V_ANY, 0, kIdentifier},
    {RPN_QName, L_TSQLAZ, 0, V_ANY, 0, kQNameDefaults},
    {RPN_QName, L_ALL, 0, V_ANY, 0, kQName},
    {RPN_NameClause, L_ALL, 0, V_ANY, 0, kNameClause},
    {RPN_Password, L_ALL, 0, V_ANY, 0, kPassword},
    {RPN_IntervalAttributes, L_MYSQL | L_LUW | L_ZOS, 0, V_ANY, 0, kIntervalAttributesUnit},
    {RPN_IntervalAttributes, L_ALL, 0, V_ANY, 0, kIntervalAttributes},
    {RPN_IntervalAttrHigh, L_ALL, 0, V_ANY, 0, kIntervalAttrHigh},
    {RPN_IntervalAttrLow, L_ALL, 0, V_ANY, 0, kIntervalAttrLow},
    {RPN_Scale, L_ALL, 0, V_ANY, 0, kScale},
    {RPN_Size, L_ALL, 0, V_ANY, 0, kSize},
    {RPN_FlashbackAsOf, L_ALL, 0, V_ANY, 0, kFlashbackAsOf},
    {RPN_FlashbackVersions, L_ALL, 0, V_ANY, 0, kFlashbackVersions},
    {RPN_ForUpdate, L_ALL, 0, V_ANY, 0, kForUpdate},
    {RPN_GroupBy, L_TSQLAZ, 0, V_ANY, 0, kGroupByAll},
    {RPN_GroupBy, L_SYB, 32, V_ANY, 0, kGroupByAll},
    {RPN_GroupBy, L_ALL, 0, V_ANY, 0, kGroupBy},
    {RPN_GroupingSets, L_TSQLAZ, 0, 31, 0, kGroupingSetsTokens},
    {RPN_GroupingSets, L_ALL, 0, V_ANY, 0, kGroupingSets},
    {RPN_IntoListClause, L_ALL, 0, V_ANY, 0, kIntoList},
    {RPN_JoinClause, L_ALL, 0, V_ANY, 0, kJoin},
    {RPN_JoinOnUsing, L_ALL, 0, V_ANY, 0, kJoinOnUsing},
    {RPN_Lhs, L_ALL, 0, V_ANY, 0, kLhs},
    {RPN_LockMode, L_MYSQL, 30, V_ANY, P_PARENT_IS_EXPR, kLockShare},
    {RPN_LockMode, L_ALL, 0, V_ANY, 0, kLockMode},
    {RPN_Order, L_ORA | L_LUW, 32, V_ANY, 0, kOrder},
    {RPN_Order, L_TSQLAZ | L_ZOS, 33, V_ANY, 0, kOrder},
    {RPN_Order, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_OrderByClause, L_TSQLAZ, 0, 31, P_PARENT_IS_FUNCTION_BODY, kProgUnimplemented},
    {RPN_OrderByClause, L_ALL, 0, V_ANY, 0, kOrderBy},
    {RPN_OrderByItem, L_ALL, 0, V_ANY, 0, kOrderItem},
    {RPN_ParamMode, L_ALL, 0, V_ANY, 0, kParamMode},
    {RPN_CurrentOf, L_ALL, 30, V_ANY, 0, kCurrentOf},
    {RPN_CurrentOf, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ReturningIntoClause, L_TSQLAZ, 0, 98, 0, kProgUnimplemented},
    {RPN_ReturningIntoClause, L_LUW, 0, 31, 0, kProgUnimplemented},
    {RPN_ReturningIntoClause, L_ALL, 0, V_ANY, 0, kReturningInto},
    {RPN_StartWith, L_ORA | L_LUW, 32, V_ANY, P_PARENT_IS_SEQUENCE, kStart},
    {RPN_StartWith, L_TSQLAZ | L_ZOS, 33, V_ANY, P_PARENT_IS_SEQUENCE, kStart},
    {RPN_StartWith, L_ALL, 0, V_ANY, P_PARENT_IS_SEQUENCE, kProgUnimplemented},
    {RPN_StartWith, L_LUW, 0, 31, 0, kProgUnimplemented},
    {RPN_StartWith, L_ALL, 0, V_ANY, 0, kStartWith},
};
// Derived from the array, so adding or removing a row needs no second edit. The division works
// only where kPitRows is visible as an array with its full bound; applied to a pointer, sizeof
// would give the pointer's size and a wrong count without an error. For that reason the count is
// computed here, next to the table, and offered as a plain number. It counts rows and not kinds:
// RPN_StartWith alone adds five and RPN_Merge three.
const unsigned int kPitRowCount = sizeof(kPitRows) / sizeof(kPitRows[0]);
// Worked out by the compiler from the finished table, which is why kPitRows is constexpr and has
// to be defined above this line. Nothing is built at program start, so there is no initialization
// order to mind, and the spans change with the rows at the next build. One span can describe a
// kind only while its rows are adjacent. A second RPN_Order row added at the bottom of the table,
// away from the other three, would break that rule, so put new rows beside the existing ones of
// their kind.
constexpr PitRowSpans kPitRowSpans = PitSpansOf(kPitRows);

}  // namespace ZK7NS
