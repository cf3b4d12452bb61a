// Handler rows of the option kinds: trigger enabling, routine, index and
// table options, partitioning and storage, LOB and column properties,
// database mirroring, grants and grantees, DB2 declarations, refresh
// methods, endpoints and spatial grids, pivots, anchors, servers, editions,
// the SQL*Plus commands and print specifications, and XML schema storage.
// Same data form as pit_rules_more_data.cpp; edit as data.
#include "model/kind_names_enum.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_routines_more.h"
#include "parseinfo/pit_routines_options.h"
#include "parseinfo/pit_rules.h"

namespace ZK7NS {

// Holds the handler programs and rows for option-like node kinds as constant data, with the texts
// those programs write. A kind leads to its adjacent rows, the first row that fits on language,
// version and condition names a program, and the program's steps run in order to OP_END. Steps
// refer to texts by position, to per-child routines by a flagged number, and to larger jobs by an
// O_ routine number. Guard steps let a program react to the children it meets, so one program can
// cover several spellings of an option. The count and the spans at the end are derived from the
// row array.
const char* const kPitOptionsLiterals[] = {
    "",
    "called",
    "returns_null",
    "on",
    "off",
    "disable",
    "enable",
    "reads",
    "read_only",
    "read_write",
    "to_caller",
    "to_client",
    "table",
    "any",
    "non",
    "NOPROMPT",
    "PROMPT",
    "ON",
    "AUTOTRACE",
    "unknown",
};
// Comes to 20 for the present list, so valid positions are 0 to 19, and 19, "unknown", is the
// highest one a program here uses (kO80). The number follows the array by itself when a text is
// added. It does not check the positions written in the programs: these are plain integers inside
// the steps, and a step naming position 20 would compile just as well. Compare the two by hand
// whenever the list gets shorter.
const unsigned int kPitOptionsLiteralCount = sizeof(kPitOptionsLiterals) / sizeof(kPitOptionsLiterals[0]);

namespace {

// Marks a version range without an upper end. Both bounds are inclusive, as the RPN_Fillfactor
// rows show: 33 and up is transparent, 32 to 32 selects kO4, and 0 to 31 is unimplemented. With an
// exclusive upper bound the middle row could match nothing. When a kind is split by version,
// neighbouring ranges must meet without a gap, as 0 to 87 and 88 and up do for
// RPN_RefreshUsingRollbackSegment; a version falling between them would match no row of the kind.
constexpr uint32_t V_ANY = 0xffffffffu;
// Short name for the flag that is combined with an attribute id when a step may set an attribute
// that already has a value. The common pattern is a default followed by guarded corrections. kO58
// first writes entry 9, "read_write", and then entry 8, "read_only", if child 1 is RPT_READONLY or
// RPT_READ_ONLY. kO80 starts from "unknown" and changes it when child 3 is RPT_NONE, RPT_PAGE or
// RPT_ROW. In such programs the default has to stay first, or it would overwrite the specific
// value.
constexpr uint32_t REPL = PIT_REPLACE;
// Per-child routines, named without operators so that tools reading the
// programs see each step whole.
constexpr uint32_t IDENTS_AS_TOKENS = EM_IDENTS_AS_TOKENS | PIT_EACH_MORE;
// First of the per-child routines numbered by EO_ names. The value joins the routine's number with
// PIT_EACH_OPTIONS, which keeps it apart from the EM_ number flagged with PIT_EACH_MORE in
// IDENTS_AS_TOKENS; the flag belongs to the value, so a bare EO_ name in a step would not say
// which set is meant. The constant is the second operand of OP_WALK_EACH, a step that stands where
// other programs have OP_CHILDREN. No program here has both, since the children would then be gone
// through twice. Used by kO112, inside PIE_EVENT.
constexpr uint32_t EACH_BREAK_EVENT = EO_BREAK_EVENT | PIT_EACH_OPTIONS;
// Shared by kO46 and kO50, the programs for varray and object type column properties. Both consist
// of an open, this walk and a close, and they differ only in what they open:
// PIE_VARRAY_COLUMN_PROPERTIES or PIE_OBJECT_TYPE_COLUMN_PROPERTIES. A change to the routine
// therefore shows in both kinds, and a change meant for one of them needs a routine of its own.
// LOB storage has the same outline in kO49 but walks with EACH_LOB_COLUMNS.
constexpr uint32_t EACH_COLUMN_WRAPPED = EO_COLUMN_WRAPPED | PIT_EACH_OPTIONS;
// The only step of kO104, the program of RPN_XsltransformClause. That program neither opens nor
// closes anything, so what the walk produces goes into whatever is open around the clause, and the
// routine must leave the nesting as it found it. The row has no language, version or condition
// limit, so this holds wherever the clause occurs.
constexpr uint32_t EACH_DATATYPE_ELSE_TOKENS = EO_DATATYPE_ELSE_TOKENS | PIT_EACH_OPTIONS;
// Used by kO52 alone, whose row applies to L_TSQL and L_AZURE up to version 31 and only under
// PO_PARENT_NOT_CONSTRAINT. All other cases of RPN_IndexAttributeList go to the next row,
// kProgTransparent: a version 31 list whose condition fails lands there, and so does each list
// from version 32 on. kO52 is also the one program here that begins with OP_OPEN_NOLOC instead of
// OP_OPEN, so keep that step when copying from its neighbours.
constexpr uint32_t EACH_INDEX_OPTIONS_OLD = EO_INDEX_OPTIONS_OLD | PIT_EACH_OPTIONS;
// Walk of kO49, between the open and the close of PIE_LOB_STORAGE_COLUMN_PROPERTIES. No attribute
// step or named routine stands beside it, so everything written for the LOB columns inside that
// pair comes from this walk. Its sole row covers all languages and versions, which makes a change
// to the routine take effect everywhere at once; a difference by version would need a second row
// placed before the present one.
constexpr uint32_t EACH_LOB_COLUMNS = EO_LOB_COLUMNS | PIT_EACH_OPTIONS;
// Used by kO7 for the compatibility level and by kO48 for retention. kO48 shows how such a walk
// combines with attributes: OP_ATTR_LOWER takes PIA_value from position 2 first, and the walk
// follows. This is the order of the other programs here that have both, with attribute steps
// between the open and the walk. Keep it when adding an attribute, and do not put OP_CHILDREN next
// to the walk, as it takes the place of that step.
constexpr uint32_t EACH_NUMERIC_LITERALS = EO_NUMERIC_LITERALS | PIT_EACH_OPTIONS;
// Walk of kO59, inside PIE_PARTNER. It has a counterpart in EACH_WITNESS, used by kO60 inside
// PIE_WITNESS: the two programs are built alike but name separate routines, so a change to how one
// handles its children does not carry over to the other. Each is bound by a single row without
// limits on language, version or condition.
constexpr uint32_t EACH_PARTNER = EO_PARTNER | PIT_EACH_OPTIONS;
// Shared by the SQL*Plus programs kO113, kO114 and kO115. The first two belong to the same kind,
// RPN_SqlPlusPrintspecText, and differ by version: from 33 on, kO113 opens PIE_OPTION inside
// PIE_PRINTSPEC and therefore ends with two OP_CLOSE steps, while up to 32 kO114 opens
// PIE_PRINTSPEC only and closes once. The name and value steps come after the last open, so they
// belong to the option in the newer form and to the printspec in the older one. The walk is the
// same in both.
constexpr uint32_t EACH_REPORT_CHILDREN = EO_REPORT_CHILDREN | PIT_EACH_OPTIONS;
// Used by kO83, the older form of RPN_StatementDecl. For L_LUW and L_ZOS up to version 31 the
// declaration is written under PIE_VAR_DECL with this walk; from version 32 the row above it
// selects kO82, which opens PIE_STMT_DECL and uses plain OP_CHILDREN. At version 31 the first row
// fails on its lower bound of 32 and the second one matches. Other languages reach the last row,
// kProgUnimplemented, and do not come to this routine.
constexpr uint32_t EACH_STATEMENT_AS_TYPE = EO_STATEMENT_AS_TYPE | PIT_EACH_OPTIONS;
// Walk of kO62, inside PIE_TERMINATION. The program has no attribute steps or guards of its own,
// unlike kO79 or kO91, which test for particular keywords before they write an attribute. Whatever
// has to depend on the form of the termination clause must therefore happen in this routine, or be
// added to kO62 as guard and attribute steps ahead of the walk.
constexpr uint32_t EACH_TERMINATION = EO_TERMINATION | PIT_EACH_OPTIONS;
// Walk of kO44, inside PIE_ADD_XML_SCHEMA_COLLECTION. It is a different routine from
// EACH_TEXT_LITERALS in spite of the similar name, and kO44 is its only user, so the two must not
// be swapped: the other one serves file groups, file specifications and physical names.
constexpr uint32_t EACH_TEXT_ELEMENTS = EO_TEXT_ELEMENTS | PIT_EACH_OPTIONS;
// The most widely shared of the EO_ walks: kO36 and kO37 for file groups, kO54 for dropped
// assembly files, kO56 for file specifications and kO57 for physical names. A change to the
// routine reaches all five. kO36, used from version 32 on, differs from kO37 only by first writing
// PIA_all when child 1 is RPT_ALL. For dropped files, the case under PO_LAST_IS_ALL has its own
// row and program, kO53, which uses OP_CHILDREN; its row must stay before the general one.
constexpr uint32_t EACH_TEXT_LITERALS = EO_TEXT_LITERALS | PIT_EACH_OPTIONS;
// Walk of kO60, the counterpart of EACH_PARTNER. This constant and its neighbours are folded by
// the compiler and local to the file, so one can be renamed or dropped without touching other
// sources as long as the programs below are changed with it. A new per-child routine from the same
// set needs its EO_ number combined with PIT_EACH_OPTIONS in the same way.
constexpr uint32_t EACH_WITNESS = EO_WITNESS | PIT_EACH_OPTIONS;

// Adds OP_END to each program. Many programs use guards such as OP_IF_CHILD, and a guard governs
// just the step after it: kO111 repeats OP_IF_NOT_CHILD with RPT_NOPROMPT because two attributes
// depend on it. Inserting a step between a guard and its target would make the new step
// conditional and the old one unconditional. kO134 guards its opens: child 1 being RPT_LOCAL opens
// PIE_LOCAL, otherwise PIE_GLOBAL, and the single OP_CLOSE serves either. When a guard is followed
// by a copied keyword, both name the same position, as 3 and 3 in kO30.
#define PROG(name, ...) const PitStep name[] = {__VA_ARGS__, {OP_END, 0, 0}};
// Trigger enabling, routine options, index and table options, lists.
PROG(kO1, {OP_OPEN, PIE_ENABLE_TRIGGER, 0}, {OP_IF_CHILD, RPT_REPLICA, 1}, {OP_ATTR_LOWER, PIA_mode, 1}, {OP_IF_CHILD, RPT_ALWAYS, 1}, {OP_ATTR_LOWER, PIA_mode, 1}, {OP_IF_CHILD, RPT_ALL, -1}, {OP_ATTR_LOWER, PIA_type, -1}, {OP_IF_CHILD, RPT_USER, -1}, {OP_ATTR_LOWER, PIA_type, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO2, {OP_OPEN, PIE_ENABLE_TRIGGER, 0}, {OP_IF_ANY_CHILD, RPT_ALL, 2}, {OP_ATTR_TRUE, PIA_all, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO3, {OP_OPEN, PIE_ON_NULL_INPUT, 0}, {OP_ATTR_OPTIONS_LITERAL, PIA_value, 2}, {OP_IF_CHILD, RPT_CALLED, 1}, {OP_ATTR_OPTIONS_LITERAL, PIA_value | REPL, 1}, {OP_IF_CHILD, RPT_NULL, 1}, {OP_ATTR_OPTIONS_LITERAL, PIA_value | REPL, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO4, {OP_OPEN, PIE_INDEX_ATTRIBUTE, 0}, {OP_ROUTINE_OPTIONS, O_FILLFACTOR, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO5, {OP_OPEN, PIE_CHANGE_TRACKING, 0}, {OP_ROUTINE_OPTIONS, O_CHANGE_TRACKING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO6, {OP_OPEN, PIE_POPULATION, 0}, {OP_ROUTINE_OPTIONS, O_POPULATION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO7, {OP_OPEN, PIE_COMPATIBILITY_LEVEL, 0}, {OP_WALK_EACH, EACH_NUMERIC_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO8, {OP_ATTR_TRUE, PIA_virtual, 0}, {OP_OPEN, PIE_SPARSE_COLUMN_SET, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO9, {OP_ROUTINE_OPTIONS, O_CHUNK_COMMENT, 0})
PROG(kO10, {OP_OPEN, PIE_PARAM_LIST, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO11, {OP_OPEN, PIE_INHERITANCE, 0}, {OP_ROUTINE_OPTIONS, O_INHERITANCE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO12, {OP_OPEN, PIE_ASSIGN_LIST, 0}, {OP_ROUTINE_OPTIONS, O_ASSIGN_LIST, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO13, {OP_OPEN, PIE_DISABLE_TRIGGER, 0}, {OP_IF_CHILD, RPT_ALL, -1}, {OP_ATTR_LOWER, PIA_type, -1}, {OP_IF_CHILD, RPT_USER, -1}, {OP_ATTR_LOWER, PIA_type, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO14, {OP_OPEN, PIE_DISABLE_TRIGGER, 0}, {OP_IF_ANY_CHILD, RPT_ALL, 2}, {OP_ATTR_TRUE, PIA_all, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO15, {OP_OPEN, PIE_ID, 0}, {OP_ROUTINE_OPTIONS, O_FIRST_KIND_VALUE_FROM_2, RPT_StringLiteral}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO16, {OP_OPEN, PIE_MESSAGE, 0}, {OP_ROUTINE_OPTIONS, O_FIRST_KIND_VALUE_FROM_2, RPN_Expr}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO17, {OP_OPEN, PIE_SQL_STATE, 0}, {OP_ROUTINE_OPTIONS, O_FIRST_KIND_VALUE, RPN_Expr}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO18, {OP_OPEN, PIE_EXTERNAL_LANGUAGE, 0}, {OP_ROUTINE_OPTIONS, O_EXTERNAL_LANGUAGE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO19, {OP_OPEN, PIE_INDEX_ATTRIBUTE, 0}, {OP_ROUTINE_OPTIONS, O_INDEX_OPTION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO20, {OP_OPEN, PIE_USER_ITEM, 0}, {OP_ROUTINE_OPTIONS, O_USER_ITEM, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO21, {OP_OPEN, PIE_ROW_MOVEMENT, 0}, {OP_IF_CHILD, RPT_DISABLE, 1}, {OP_ATTR_OPTIONS_LITERAL, PIA_value, 5}, {OP_IF_NOT_CHILD, RPT_DISABLE, 1}, {OP_ATTR_OPTIONS_LITERAL, PIA_value, 6}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO22, {OP_OPEN, PIE_ROW_MOVEMENT, 0}, {OP_IF_CHILD, RPT_NO, 2}, {OP_ATTR_OPTIONS_LITERAL, PIA_value, 5}, {OP_IF_NOT_CHILD, RPT_NO, 2}, {OP_ATTR_OPTIONS_LITERAL, PIA_value, 6}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO23, {OP_OPEN, PIE_ROW_MOVEMENT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO24, {OP_ROUTINE_OPTIONS, O_ROW_MOVEMENT_OLD, 0})
PROG(kO25, {OP_OPEN, PIE_EXTERNAL_CALLING_CONVENTION, 0}, {OP_ROUTINE_OPTIONS, O_CALLING_CONVENTION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO26, {OP_OPEN, PIE_HANDLER_DECL, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO27, {OP_OPEN, PIE_HANDLER_DECL, 0}, {OP_IF_CHILD, RPT_CONTINUE, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_EXIT, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_UNDO, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO28, {OP_OPEN, PIE_INCLUDING_CONTENTS, 0}, {OP_ROUTINE_OPTIONS, O_INCLUDING_CONTENTS, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
// Partitioning, organization, storage and assemblies.
PROG(kO29, {OP_ROUTINE_OPTIONS, O_PARALLEL_ITEM, 0})
PROG(kO30, {OP_OPEN, PIE_TABLE_SUBPARTITIONING, 0}, {OP_IF_CHILD, RPT_HASH, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_IF_CHILD, RPT_LIST, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_IF_CHILD, RPT_RANGE, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO31, {OP_OPEN, PIE_TABLE_PARTITIONING, 0}, {OP_IF_CHILD, RPT_HASH, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_IF_CHILD, RPT_LIST, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_IF_CHILD, RPT_RANGE, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_IF_CHILD, RPT_REFERENCE, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_IF_CHILD, RPT_SYSTEM, 3}, {OP_ATTR_LOWER, PIA_type, 3}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO32, {OP_ROUTINE_OPTIONS, O_TABLE_ORGANIZATION, 0})
PROG(kO33, {OP_OPEN, PIE_COLUMN_SUBSTITUTION, 0}, {OP_ROUTINE_OPTIONS, O_COLUMN_SUBSTITUTION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO34, {OP_OPEN, PIE_CACHE, 0}, {OP_IF_CHILD, RPT_CACHE, 1}, {OP_ATTR_TRUE, PIA_value | REPL, 0}, {OP_IF_NOT_CHILD, RPT_CACHE, 1}, {OP_ATTR_FALSE, PIA_value | REPL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO35, {OP_OPEN, PIE_CACHE, 0}, {OP_IF_CHILD, RPT_CACHE, 1}, {OP_ATTR_TRUE, PIA_value, 0}, {OP_IF_NOT_CHILD, RPT_CACHE, 1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_IF_CHILD, RPT_READS, 2}, {OP_ATTR_OPTIONS_LITERAL, PIA_mode, 7}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO36, {OP_OPEN, PIE_FILEGROUP, 0}, {OP_IF_CHILD, RPT_ALL, 1}, {OP_ATTR_TRUE, PIA_all, 0}, {OP_WALK_EACH, EACH_TEXT_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO37, {OP_OPEN, PIE_FILEGROUP, 0}, {OP_WALK_EACH, EACH_TEXT_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO38, {OP_OPEN, PIE_PARTITION_VALUES, 0}, {OP_ROUTINE_OPTIONS, O_PARTITION_VALUES, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO39, {OP_OPEN, PIE_STATISTICS_OPTION, 0}, {OP_ROUTINE_OPTIONS, O_STATISTICS_OPTION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO40, {OP_OPEN, PIE_ASSEMBLY_OPTION, 0}, {OP_IF_CHILD, RPT_SAFE, -1}, {OP_ATTR_LOWER, PIA_permission_set, -1}, {OP_IF_CHILD, RPT_UNSAFE, -1}, {OP_ATTR_LOWER, PIA_permission_set, -1}, {OP_IF_CHILD, RPT_EXTERNAL_ACCESS, -1}, {OP_ATTR_LOWER, PIA_permission_set, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO41, {OP_OPEN, PIE_REVERSE, 0}, {OP_IF_CHILD, RPT_REVERSE, 1}, {OP_ATTR_TRUE, PIA_value, 0}, {OP_IF_NOT_CHILD, RPT_REVERSE, 1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO42, {OP_OPEN, PIE_REVERSE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO43, {OP_OPEN, PIE_ON_COMMIT, 0}, {OP_ROUTINE_OPTIONS, O_ON_COMMIT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO44, {OP_OPEN, PIE_ADD_XML_SCHEMA_COLLECTION, 0}, {OP_WALK_EACH, EACH_TEXT_ELEMENTS, 0}, {OP_CLOSE, 0, 0})
PROG(kO45, {OP_OPEN, PIE_ASSEMBLY_OPTION, 0}, {OP_IF_CHILD, RPT_ON, -1}, {OP_ATTR_TRUE, PIA_visibility, 0}, {OP_IF_CHILD, RPT_OFF, -1}, {OP_ATTR_FALSE, PIA_visibility, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO46, {OP_OPEN, PIE_VARRAY_COLUMN_PROPERTIES, 0}, {OP_WALK_EACH, EACH_COLUMN_WRAPPED, 0}, {OP_CLOSE, 0, 0})
PROG(kO47, {OP_OPEN, PIE_CHUNK_SIZE, 0}, {OP_ATTR_TEXT, PIA_value, 2}, {OP_ATTR_LOWER, PIA_unit, 3}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO48, {OP_OPEN, PIE_RETENTION, 0}, {OP_ATTR_LOWER, PIA_value, 2}, {OP_WALK_EACH, EACH_NUMERIC_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO49, {OP_OPEN, PIE_LOB_STORAGE_COLUMN_PROPERTIES, 0}, {OP_WALK_EACH, EACH_LOB_COLUMNS, 0}, {OP_CLOSE, 0, 0})
PROG(kO50, {OP_OPEN, PIE_OBJECT_TYPE_COLUMN_PROPERTIES, 0}, {OP_WALK_EACH, EACH_COLUMN_WRAPPED, 0}, {OP_CLOSE, 0, 0})
PROG(kO51, {OP_OPEN, PIE_TABLE_SUBSTITUTION, 0}, {OP_IF_CHILD, RPT_SUBSTITUTABLE, 1}, {OP_ATTR_TRUE, PIA_all_levels | REPL, 0}, {OP_IF_CHILD, RPT_NOT, 1}, {OP_ATTR_FALSE, PIA_all_levels | REPL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO52, {OP_OPEN_NOLOC, PIE_INDEX_ATTRIBUTES, 0}, {OP_WALK_EACH, EACH_INDEX_OPTIONS_OLD, 0}, {OP_CLOSE, 0, 0})
PROG(kO53, {OP_OPEN, PIE_DROP_FILE, 0}, {OP_ATTR_TRUE, PIA_all | REPL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO54, {OP_OPEN, PIE_DROP_FILE, 0}, {OP_WALK_EACH, EACH_TEXT_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO55, {OP_OPEN, PIE_MULTIPLE_XMLSCHEMA_SPEC, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO56, {OP_OPEN, PIE_FILESPEC, 0}, {OP_WALK_EACH, EACH_TEXT_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO57, {OP_OPEN, PIE_PHYSICAL_NAME, 0}, {OP_WALK_EACH, EACH_TEXT_LITERALS, 0}, {OP_CLOSE, 0, 0})
PROG(kO58, {OP_OPEN, PIE_UPDATE_OPTION, 0}, {OP_ATTR_OPTIONS_LITERAL, PIA_value | REPL, 9}, {OP_IF_CHILD, RPT_READONLY, 1}, {OP_ATTR_OPTIONS_LITERAL, PIA_value | REPL, 8}, {OP_IF_CHILD, RPT_READ_ONLY, 1}, {OP_ATTR_OPTIONS_LITERAL, PIA_value | REPL, 8}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
// Database mirroring, grants, table clauses.
PROG(kO59, {OP_OPEN, PIE_PARTNER, 0}, {OP_WALK_EACH, EACH_PARTNER, 0}, {OP_CLOSE, 0, 0})
PROG(kO60, {OP_OPEN, PIE_WITNESS, 0}, {OP_WALK_EACH, EACH_WITNESS, 0}, {OP_CLOSE, 0, 0})
PROG(kO61, {OP_OPEN, PIE_SERVICE_BROKER, 0}, {OP_ROUTINE_OPTIONS, O_HONOR_BROKER_PRIORITY, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO62, {OP_OPEN, PIE_TERMINATION, 0}, {OP_WALK_EACH, EACH_TERMINATION, 0}, {OP_CLOSE, 0, 0})
PROG(kO63, {OP_OPEN, PIE_PRIVILEGE, 0}, {OP_ROUTINE_OPTIONS, O_KEYWORD_NAME, PIA_name}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO64, {OP_OPEN, PIE_GRANTEE, 0}, {OP_ROUTINE_OPTIONS, O_GRANTEE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO65, {OP_OPEN, PIE_OBJECT_TYPE, 0}, {OP_ROUTINE_OPTIONS, O_KEYWORD_NAME, PIA_value}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO66, {OP_OPEN, PIE_FORCE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO67, {OP_OPEN, PIE_EXTERNAL_DATA_PROPERTIES, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO68, {OP_OPEN, PIE_EXTERNAL_DATA_PROPERTIES, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO69, {OP_OPEN, PIE_VALIDATE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO70, {OP_OPEN, PIE_VALIDATE, 0}, {OP_IF_CHILD, RPT_VALIDATE, 1}, {OP_ATTR_TRUE, PIA_value | REPL, 0}, {OP_IF_NOT_CHILD, RPT_VALIDATE, 1}, {OP_ATTR_FALSE, PIA_value | REPL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO71, {OP_OPEN, PIE_UPGRADE_TABLE, 0}, {OP_IF_CHILD, RPT_NOT, 2}, {OP_ATTR_FALSE, PIA_including_data | REPL, 0}, {OP_IF_CHILD, RPT_INCLUDING, 2}, {OP_ATTR_TRUE, PIA_including_data | REPL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO72, {OP_OPEN, PIE_RENAME_PARTITION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO73, {OP_OPEN, PIE_USABLE, 0}, {OP_IF_CHILD, RPT_UNUSABLE, 1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO74, {OP_OPEN, PIE_ENTITY, 0}, {OP_ROUTINE_OPTIONS, O_KEYWORD_NAME_NOT_EMPTY, PIA_class}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO75, {OP_OPEN, PIE_DETERMINISTIC, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO76, {OP_OPEN, PIE_CHANGETABLE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO77, {OP_OPEN, PIE_CHANGETABLE, 0}, {OP_TOKENS, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO78, {OP_OPEN, PIE_PARTITIONING, 0}, {OP_ROUTINE_OPTIONS, O_PARALLEL_PARTITIONING, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO79, {OP_OPEN, PIE_CHANGE_RETENTION, 0}, {OP_IF_CHILD, RPT_DAYS, -1}, {OP_ATTR_LOWER, PIA_unit, -1}, {OP_IF_CHILD, RPT_HOURS, -1}, {OP_ATTR_LOWER, PIA_unit, -1}, {OP_IF_CHILD, RPT_MINUTES, -1}, {OP_ATTR_LOWER, PIA_unit, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO80, {OP_OPEN, PIE_COMPRESSION, 0}, {OP_ATTR_OPTIONS_LITERAL, PIA_value | REPL, 19}, {OP_IF_CHILD, RPT_NONE, 3}, {OP_ATTR_LOWER, PIA_value | REPL, 3}, {OP_IF_CHILD, RPT_PAGE, 3}, {OP_ATTR_LOWER, PIA_value | REPL, 3}, {OP_IF_CHILD, RPT_ROW, 3}, {OP_ATTR_LOWER, PIA_value | REPL, 3}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO81, {OP_OPEN, PIE_TRACK_COLUMNS_UPDATED, 0}, {OP_ROUTINE_OPTIONS, O_TRACK_COLUMNS, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
// DB2 declarations, refresh methods.
PROG(kO82, {OP_OPEN, PIE_STMT_DECL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO83, {OP_OPEN, PIE_VAR_DECL, 0}, {OP_WALK_EACH, EACH_STATEMENT_AS_TYPE, 0}, {OP_CLOSE, 0, 0})
PROG(kO84, {OP_OPEN, PIE_HOLD, 0}, {OP_IF_CHILD, RPT_WITH, 1}, {OP_ATTR_TRUE, PIA_value, 0}, {OP_IF_CHILD, RPT_WITHOUT, 1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO85, {OP_OPEN, PIE_RESULT_SET_RETURN, 0}, {OP_IF_CHILD, RPT_WITH, 1}, {OP_ATTR_TRUE, PIA_value, 0}, {OP_IF_CHILD, RPT_WITHOUT, 1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_IF_CHILD, RPT_CALLER, -1}, {OP_ATTR_OPTIONS_LITERAL, PIA_mode, 10}, {OP_IF_CHILD, RPT_CLIENT, -1}, {OP_ATTR_OPTIONS_LITERAL, PIA_mode, 11}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO86, {OP_OPEN, PIE_CONDITION_VALUE, 0}, {OP_ROUTINE_OPTIONS, O_CONDITION_VALUE, 0}, {OP_ROUTINE_OPTIONS, O_CLOSE_MARKED, 0}, {OP_CLOSE, 0, 0})
PROG(kO87, {OP_OPEN, PIE_SCROLL, 0}, {OP_ROUTINE_OPTIONS, O_CURSOR_SCROLL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO88, {OP_ROUTINE_OPTIONS, O_REFRESH_METHOD, 0}, {OP_CHILDREN, 0, 0}, {OP_ROUTINE_OPTIONS, O_CLOSE_MARKED, 0})
PROG(kO89, {OP_ROUTINE_OPTIONS, O_ROLLBACK_SEGMENT, 0}, {OP_CHILDREN, 0, 0}, {OP_ROUTINE_OPTIONS, O_CLOSE_MARKED, 0})
// Endpoints, spatial grids, security labels.
PROG(kO90, {OP_ROUTINE_OPTIONS, O_HTTP_PORT, 0})
PROG(kO91, {OP_OPEN, PIE_STATE, 0}, {OP_IF_CHILD, RPT_STARTED, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_IF_CHILD, RPT_STOPPED, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_IF_CHILD, RPT_DISABLED, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO92, {OP_OPEN, PIE_NETWORK_PROTOCOL, 0}, {OP_IF_CHILD, RPT_HTTP, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_TCP, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO93, {OP_OPEN, PIE_LISTENER_IP, 0}, {OP_ROUTINE_OPTIONS, O_LISTENER_IP, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO94, {OP_OPEN, PIE_LANGUAGE_OPTIONS, 0}, {OP_IF_CHILD, RPT_TSQL, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_SERVICE_BROKER, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_DATABASE_MIRRORING, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_SOAP, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO95, {OP_OPEN, PIE_WSDL, 0}, {OP_IF_NOT_CHILD, RPN_Expr, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO96, {OP_OPEN, PIE_LOGIN_TYPE, 0}, {OP_IF_CHILD, RPT_MIXED, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_IF_CHILD, RPT_WINDOWS, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO97, {OP_OPEN, PIE_VALIDATE_CONSTRAINTS, 0}, {OP_IF_CHILD, RPT_CHECK, -1}, {OP_ATTR_TRUE, PIA_value, 0}, {OP_IF_CHILD, RPT_NOCHECK, -1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO98, {OP_OPEN, PIE_GEOMETRY_GRID, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO99, {OP_OPEN, PIE_GEOGRAPHY_GRID, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO100, {OP_OPEN, PIE_BOUNDING_BOX_PARAM, 0}, {OP_IF_CHILD, RPT_XMIN, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_YMIN, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_XMAX, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_YMAX, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO101, {OP_OPEN, PIE_GRID_DENSITY, 0}, {OP_ROUTINE_OPTIONS, O_GRID_LEVEL, 0}, {OP_ATTR_LOWER, PIA_density, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO102, {OP_OPEN, PIE_NOT_AUTHORIZED_WRITE_SECURITY_LABEL, 0}, {OP_IF_CHILD, RPT_OVERRIDE, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_IF_CHILD, RPT_RESTRICT, 1}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
// Pivots, anchors, servers, editions.
PROG(kO103, {OP_OPEN, PIE_PIVOT_CLAUSE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO104, {OP_WALK_EACH, EACH_DATATYPE_ELSE_TOKENS, 0})
PROG(kO105, {OP_ROUTINE_OPTIONS, O_ANCHOR, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO106, {OP_OPEN, PIE_SERVER_TYPE, 0}, {OP_ROUTINE_OPTIONS, O_SERVER_TYPE, 0}, {OP_CLOSE, 0, 0})
PROG(kO107, {OP_OPEN, PIE_SEGMENT_CREATION, 0}, {OP_IF_CHILD, RPT_IMMEDIATE, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_IF_CHILD, RPT_DEFERRED, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO108, {OP_OPEN, PIE_FOR_OBJECT, 0}, {OP_IF_CHILD, RPN_QName, 2}, {OP_ATTR_OPTIONS_LITERAL, PIA_value, 12}, {OP_IF_NOT_CHILD, RPN_QName, 2}, {OP_ATTR_LOWER, PIA_value, 2}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO109, {OP_OPEN, PIE_CROSSEDITION, 0}, {OP_IF_CHILD, RPT_FORWARD, 1}, {OP_ATTR_LOWER, PIA_type, 1}, {OP_IF_CHILD, RPT_REVERSE, 1}, {OP_ATTR_LOWER, PIA_type, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
// SQL*Plus commands and print specifications.
PROG(kO110, {OP_OPEN, PIE_SQLPLUS, 0}, {OP_ROUTINE_OPTIONS, O_SQLPLUS, 0}, {OP_CHILDREN, 0, 0}, {OP_ROUTINE_OPTIONS, O_STATEMENT_TEXT, 0}, {OP_CLOSE, 0, 0})
PROG(kO111, {OP_OPEN, PIE_OPTION, 0}, {OP_IF_CHILD, RPT_NOPROMPT, -1}, {OP_ATTR_OPTIONS_LITERAL, PIA_name, 15}, {OP_IF_NOT_CHILD, RPT_NOPROMPT, -1}, {OP_ATTR_OPTIONS_LITERAL, PIA_name, 16}, {OP_IF_NOT_CHILD, RPT_NOPROMPT, -1}, {OP_ATTR_UNQUOTED, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO112, {OP_OPEN, PIE_EVENT, 0}, {OP_WALK_EACH, EACH_BREAK_EVENT, 0}, {OP_CLOSE, 0, 0})
PROG(kO113, {OP_OPEN, PIE_PRINTSPEC, 0}, {OP_OPEN, PIE_OPTION, 0}, {OP_ROUTINE_OPTIONS, O_PRINTSPEC_NAME, 0}, {OP_ATTR_UNQUOTED, PIA_value, 0}, {OP_WALK_EACH, EACH_REPORT_CHILDREN, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO114, {OP_OPEN, PIE_PRINTSPEC, 0}, {OP_ROUTINE_OPTIONS, O_PRINTSPEC_NAME, 0}, {OP_ATTR_UNQUOTED, PIA_value, 0}, {OP_WALK_EACH, EACH_REPORT_CHILDREN, 0}, {OP_CLOSE, 0, 0})
PROG(kO115, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_ATTR_UNQUOTED, PIA_value, -1}, {OP_WALK_EACH, EACH_REPORT_CHILDREN, 0}, {OP_CLOSE, 0, 0})
PROG(kO116, {OP_OPEN, PIE_PRINTSPEC, 0}, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO117, {OP_OPEN, PIE_PRINTSPEC, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO118, {OP_OPEN, PIE_PRINTSPEC, 0}, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_ATTR_UNQUOTED, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO119, {OP_OPEN, PIE_PRINTSPEC, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_ATTR_UNQUOTED, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO120, {OP_OPEN, PIE_NAME, 0}, {OP_ROUTINE_OPTIONS, O_SQLPLUS_NAME, 0}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO121, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_OPTIONS_LITERAL, PIA_name, 17}, {OP_ATTR_UNQUOTED, PIA_value, -1}, {OP_IF_CHILD, RPT_REPORT, -1}, {OP_ATTR_TOKEN_NAME, PIA_value | REPL, -1}, {OP_IF_CHILD, RPT_ROW, -1}, {OP_ATTR_TOKEN_NAME, PIA_value | REPL, -1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO122, {OP_OPEN, PIE_NAME, 0}, {OP_ROUTINE_OPTIONS, O_TRIMMED_NAME, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO123, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0}, {OP_ROUTINE_OPTIONS, O_DEPRECATED, 1})
PROG(kO124, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_OPTIONS_LITERAL, PIA_name, 18}, {OP_ATTR_TOKEN_NAME, PIA_value, -1}, {OP_IF_CHILD, RPT_ON, 2}, {OP_ATTR_LOWER, PIA_value | REPL, 2}, {OP_IF_CHILD, RPT_OFF, 2}, {OP_ATTR_LOWER, PIA_value | REPL, 2}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO125, {OP_OPEN, PIE_OPTION, 0}, {OP_ROUTINE_OPTIONS, O_XQUERY_NAME, 0}, {OP_ATTR_FREE_UNQUOTED, PIA_value, -1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO126, {OP_OPEN, PIE_OBJECT, 0}, {OP_ROUTINE_OPTIONS, O_OBJECT_TYPE, 0}, {OP_ATTR_TEXT, PIA_name, -1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO127, {OP_OPEN, PIE_NAME, 0}, {OP_ATTR_TEXT, PIA_value, 1}, {OP_ROUTINE_OPTIONS, O_UNDELIMITED_TOKEN_NAME, 0}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO128, {OP_OPEN, PIE_NAME, 0}, {OP_ATTR_TOKEN_NAME, PIA_value, 1}, {OP_ATTR_TEXT, PIA_delimited_value, 1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO129, {OP_OPEN, PIE_NAME, 0}, {OP_ATTR_TEXT, PIA_value, 1}, {OP_ROUTINE_OPTIONS, O_UNDELIMITED_FREE_TEXT, 0}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO130, {OP_OPEN, PIE_NAME, 0}, {OP_ATTR_FREE_UNQUOTED, PIA_value, 1}, {OP_ATTR_TEXT, PIA_delimited_value, 1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0})
PROG(kO131, {OP_ROUTINE_OPTIONS, O_ERROR_OPTION, 0})
PROG(kO132, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_ROUTINE_OPTIONS, O_SOURCE_TEXT_VALUE, 0}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0}, {OP_ROUTINE_OPTIONS, O_DEPRECATED, 2})
PROG(kO133, {OP_OPEN, PIE_OPTION, 0}, {OP_ATTR_TOKEN_NAME, PIA_name, 1}, {OP_WALK_EACH, IDENTS_AS_TOKENS, 0}, {OP_CLOSE, 0, 0}, {OP_ROUTINE_OPTIONS, O_DEPRECATED, 3})
// Nested tables, rules, result caches, logs and XML schema storage.
PROG(kO134, {OP_IF_CHILD, RPT_LOCAL, 1}, {OP_OPEN, PIE_LOCAL, 0}, {OP_IF_NOT_CHILD, RPT_LOCAL, 1}, {OP_OPEN, PIE_GLOBAL, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO135, {OP_OPEN, PIE_ENABLE_RULE, 0}, {OP_IF_CHILD, RPT_REPLICA, 1}, {OP_ATTR_LOWER, PIA_mode, 1}, {OP_IF_CHILD, RPT_ALWAYS, 1}, {OP_ATTR_LOWER, PIA_mode, 1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO136, {OP_OPEN, PIE_MODE, 0}, {OP_IF_CHILD, RPT_DEFAULT, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_IF_CHILD, RPT_FORCE, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO137, {OP_OPEN, PIE_IMMEDIATE, 0}, {OP_IF_CHILD, RPT_SYNCHRONOUS, -1}, {OP_ATTR_LOWER, PIA_type, -1}, {OP_IF_CHILD, RPT_ASYNCHRONOUS, -1}, {OP_ATTR_LOWER, PIA_type, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO138, {OP_OPEN, PIE_ALLOW_XMLSCHEMA, 0}, {OP_IF_CHILD, RPT_ALLOW, 1}, {OP_ATTR_TRUE, PIA_value, 0}, {OP_IF_NOT_CHILD, RPT_ALLOW, 1}, {OP_ATTR_FALSE, PIA_value, 0}, {OP_IF_CHILD, RPT_ANYSCHEMA, -1}, {OP_ATTR_OPTIONS_LITERAL, PIA_type, 13}, {OP_IF_CHILD, RPT_NONSCHEMA, -1}, {OP_ATTR_OPTIONS_LITERAL, PIA_type, 14}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO139, {OP_OPEN, PIE_ALL_VARRAYS, 0}, {OP_IF_CHILD, RPT_LOBS, -1}, {OP_ATTR_LOWER, PIA_mode, -1}, {OP_IF_CHILD, RPT_TABLES, -1}, {OP_ATTR_LOWER, PIA_mode, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO140, {OP_OPEN, PIE_SINGLE_XMLSCHEMA_SPEC, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO141, {OP_OPEN, PIE_RETURNS, 0}, {OP_IF_CHILD, RPT_LOCATOR, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_IF_CHILD, RPT_VALUE, -1}, {OP_ATTR_LOWER, PIA_value, -1}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
PROG(kO142, {OP_OPEN, PIE_STORE_IN, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0})
#undef PROG

}  // namespace

// The rows of each kind stand together; the first whose language, version
// and condition match decides.
constexpr PitRow kPitRowsOptions[] = {
    {RPN_EnableTrigger, L_PG, 0, V_ANY, 0, kO1},
    {RPN_EnableTrigger, L_ALL, 0, V_ANY, 0, kO2},
    {RPN_OnNullInput, L_TSQL|L_AZURE, 32, V_ANY, 0, kO3},
    {RPN_OnNullInput, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Fillfactor, L_ALL, 33, V_ANY, 0, kProgTransparent},
    {RPN_Fillfactor, L_ALL, 32, 32, 0, kO4},
    {RPN_Fillfactor, L_ALL, 0, 31, 0, kProgUnimplemented},
    {RPN_ChangeTracking, L_ALL, 32, V_ANY, 0, kO5},
    {RPN_ChangeTracking, L_ALL, 0, 31, 0, kProgUnimplemented},
    {RPN_Population, L_ALL, 0, V_ANY, 0, kO6},
    {RPN_CompatibilityLevel, L_ALL, 0, V_ANY, 0, kO7},
    {RPN_SparseColumnSet, L_TSQL|L_AZURE, 32, V_ANY, 0, kO8},
    {RPN_SparseColumnSet, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ChunkComment, L_ALL, 0, V_ANY, 0, kO9},
    {RPN_ParamList, L_ORA, 33, V_ANY, PO_CURSOR_PARAM_LIST, kProgTransparent},
    {RPN_ParamList, L_ALL, 0, V_ANY, 0, kO10},
    {RPN_InheritanceList, L_ALL, 0, V_ANY, 0, kO11},
    {RPN_AssignList, L_ALL, 0, V_ANY, 0, kO12},
    {RPN_DisableTrigger, L_PG, 0, V_ANY, 0, kO13},
    {RPN_DisableTrigger, L_ALL, 0, V_ANY, 0, kO14},
    {RPN_ExplainStatementId, L_ALL, 0, V_ANY, 0, kO15},
    {RPN_SignalMessage, L_ALL, 0, V_ANY, 0, kO16},
    {RPN_SqlState, L_ALL, 0, V_ANY, 0, kO17},
    {RPN_ExternalLanguage, L_LUW|L_ZOS, 0, 32, 0, kProgUnimplemented},
    {RPN_ExternalLanguage, L_ALL, 0, V_ANY, 0, kO18},
    {RPN_IndexAttribute, L_ALL, 0, 31, 0, kProgUnimplemented},
    {RPN_IndexAttribute, L_ORA, 0, 99, 0, kProgUnimplemented},
    {RPN_IndexAttribute, L_ALL, 0, V_ANY, 0, kO19},
    {RPN_UserItem, L_ALL, 0, V_ANY, 0, kO20},
    {RPN_RowMovement, L_ORA, 0, V_ANY, 0, kO21},
    {RPN_RowMovement, L_LUW, 32, V_ANY, 0, kO22},
    {RPN_RowMovement, L_ALL, 32, V_ANY, 0, kO23},
    {RPN_RowMovement, L_ALL, 0, 31, 0, kO24},
    {RPN_ExternalCallingConvention, L_LUW|L_ZOS, 0, 32, 0, kProgUnimplemented},
    {RPN_ExternalCallingConvention, L_SYB, 0, 98, 0, kProgUnimplemented},
    {RPN_ExternalCallingConvention, L_ALL, 0, V_ANY, 0, kO25},
    {RPN_ExceptionHandlerDecl, L_MYSQL, 77, V_ANY, 0, kO26},
    {RPN_ExceptionHandlerDecl, L_LUW|L_ZOS, 32, V_ANY, 0, kO27},
    {RPN_ExceptionHandlerDecl, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_IncludingContents, L_ALL, 0, V_ANY, 0, kO28},
    {RPN_ParallelItem, L_ALL, 0, V_ANY, 0, kO29},
    {RPN_TableSubPartitioning, L_ALL, 0, V_ANY, 0, kO30},
    {RPN_TablePartitioning, L_ALL, 0, 31, 0, kProgUnimplemented},
    {RPN_TablePartitioning, L_LUW, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_TablePartitioning, L_ALL, 0, V_ANY, 0, kO31},
    {RPN_TableOrganization, L_ALL, 0, V_ANY, 0, kO32},
    {RPN_ColumnSubstitutionClause, L_ALL, 0, V_ANY, 0, kO33},
    {RPN_Cache, L_ORA|L_LUW, 32, V_ANY, PO_PARENT_SEQUENCE, kO34},
    {RPN_Cache, L_ZOS, 33, V_ANY, PO_PARENT_SEQUENCE, kO34},
    {RPN_Cache, L_ALL, 0, V_ANY, PO_PARENT_SEQUENCE, kProgUnimplemented},
    {RPN_Cache, L_ALL, 0, V_ANY, 0, kO35},
    {RPN_PartitionFilegroup, L_ALL, 32, V_ANY, 0, kO36},
    {RPN_PartitionFilegroup, L_ALL, 0, 31, 0, kO37},
    {RPN_PartitionValues, L_ALL, 0, V_ANY, 0, kO38},
    {RPN_StatisticsOption, L_ALL, 0, V_ANY, 0, kO39},
    {RPN_AssemblyPersmissionSet, L_ALL, 0, V_ANY, 0, kO40},
    {RPN_Reverse, L_ALL, 0, V_ANY, PO_PARENT_REBUILD_INDEX, kO41},
    {RPN_Reverse, L_ALL, 0, V_ANY, 0, kO42},
    {RPN_OnCommit, L_ALL, 0, V_ANY, 0, kO43},
    {RPN_AddedXmlElement, L_ALL, 0, V_ANY, 0, kO44},
    {RPN_AssemblyVisibility, L_ALL, 0, V_ANY, 0, kO45},
    {RPN_VarrayColumnProperties, L_ALL, 0, V_ANY, 0, kO46},
    {RPN_ChunkSize, L_ALL, 0, V_ANY, 0, kO47},
    {RPN_Retention, L_ALL, 0, V_ANY, 0, kO48},
    {RPN_LobColumnsStorage, L_ALL, 0, V_ANY, 0, kO49},
    {RPN_ObjectTypeColumnProperties, L_ALL, 0, V_ANY, 0, kO50},
    {RPN_TableSubstitutionClause, L_ORA, 0, V_ANY, 0, kO51},
    {RPN_TableSubstitutionClause, L_ALL, 88, V_ANY, 0, kO51},
    {RPN_TableSubstitutionClause, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_IndexAttributeList, L_TSQL|L_AZURE, 0, 31, PO_PARENT_NOT_CONSTRAINT, kO52},
    {RPN_IndexAttributeList, L_ALL, 0, V_ANY, 0, kProgTransparent},
    {RPN_AssemblyDropFile, L_ALL, 0, V_ANY, PO_LAST_IS_ALL, kO53},
    {RPN_AssemblyDropFile, L_ALL, 0, V_ANY, 0, kO54},
    {RPN_Xmlschemas, L_ALL, 0, V_ANY, PO_UNDER_STATEMENT_ROOT, kProgUnimplemented},
    {RPN_Xmlschemas, L_ALL, 0, V_ANY, 0, kO55},
    {RPN_Filespec, L_ALL, 0, V_ANY, 0, kO56},
    {RPN_PhysicalName, L_ALL, 0, V_ANY, 0, kO57},
    {RPN_UpdateOption, L_ALL, 0, V_ANY, 0, kO58},
    {RPN_Partner, L_ALL, 0, V_ANY, 0, kO59},
    {RPN_Witness, L_ALL, 0, V_ANY, 0, kO60},
    {RPN_ServiceBroker, L_ALL, 0, V_ANY, 0, kO61},
    {RPN_Termination, L_ALL, 0, V_ANY, 0, kO62},
    {RPN_GrantPrivilege, L_ALL, 0, V_ANY, 0, kO63},
    {RPN_Grantee, L_ALL, 0, V_ANY, 0, kO64},
    {RPN_GrantObjectType, L_ALL, 0, V_ANY, 0, kO65},
    {RPN_Force, L_ALL, 33, V_ANY, 0, kO66},
    {RPN_Force, L_ALL, 0, 32, PO_PARENT_DROP_FORCE, kProgUnimplemented},
    {RPN_Force, L_ALL, 0, 32, 0, kO66},
    {RPN_ExternalDataProperties, L_ALL, 0, V_ANY, PO_PARENT_ALTER_TABLE, kO67},
    {RPN_ExternalDataProperties, L_ALL, 0, V_ANY, 0, kO68},
    {RPN_Validate, L_ALL, 33, V_ANY, PO_PARENT_DROP_TYPE, kO69},
    {RPN_Validate, L_ALL, 0, 32, PO_PARENT_DROP_TYPE, kProgUnimplemented},
    {RPN_Validate, L_ALL, 0, V_ANY, 0, kO70},
    {RPN_UpgradeTable, L_ALL, 0, V_ANY, 0, kO71},
    {RPN_RenamePartition, L_ORA, 33, V_ANY, PO_PARENT_ALTER_TABLE, kO72},
    {RPN_RenamePartition, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Usable, L_ALL, 0, V_ANY, 0, kO73},
    {RPN_AuthorizationEntity, L_ALL, 0, V_ANY, 0, kO74},
    {RPN_Deterministic, L_ORA, 33, V_ANY, 0, kO75},
    {RPN_Deterministic, L_LUW, 32, V_ANY, PO_PARENT_FUNCTION, kO75},
    {RPN_Deterministic, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_Changetable, L_TSQL|L_AZURE, 32, V_ANY, 0, kO76},
    {RPN_Changetable, L_TSQL|L_AZURE, 0, 31, 0, kO77},
    {RPN_Changetable, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ParallelEnablePartitioning, L_ALL, 0, V_ANY, 0, kO78},
    {RPN_ChangeRetention, L_ALL, 0, V_ANY, 0, kO79},
    {RPN_TableDataCompression, L_TSQL|L_AZURE, 32, V_ANY, PO_GRANDPARENT_NOT_CONSTRAINT, kO80},
    {RPN_TableDataCompression, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_TrackColumnsUpdated, L_ALL, 0, V_ANY, 0, kO81},
    {RPN_StatementDecl, L_LUW|L_ZOS, 32, V_ANY, 0, kO82},
    {RPN_StatementDecl, L_LUW|L_ZOS, 0, 31, 0, kO83},
    {RPN_StatementDecl, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CursorWithHold, L_LUW|L_ZOS, 32, V_ANY, 0, kO84},
    {RPN_CursorWithHold, L_LUW, 30, V_ANY, PO_PARENT_CURSOR_CONSTRUCTOR, kO84},
    {RPN_CursorWithHold, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CursorWithReturn, L_LUW|L_ZOS, 32, V_ANY, 0, kO85},
    {RPN_CursorWithReturn, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ConditionValue, L_LUW|L_ZOS, 32, V_ANY, 0, kO86},
    {RPN_ConditionValue, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_CursorScroll, L_ZOS, 32, V_ANY, 0, kO87},
    {RPN_CursorScroll, L_PG, 33, V_ANY, 0, kO87},
    {RPN_CursorScroll, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_MaterializedViewRefreshMethod, L_ALL, 0, V_ANY, 0, kO88},
    {RPN_RefreshUsingRollbackSegment, L_ALL, 0, 87, 0, kProgTokens},
    {RPN_RefreshUsingRollbackSegment, L_ALL, 88, V_ANY, 0, kO89},
    {RPN_HttpPort, L_ALL, 0, V_ANY, 0, kO90},
    {RPN_EndpointState, L_ALL, 0, V_ANY, 0, kO91},
    {RPN_EndpointNetworkProtocol, L_ALL, 0, V_ANY, 0, kO92},
    {RPN_ListenerIp, L_ALL, 0, V_ANY, 0, kO93},
    {RPN_LanguageOptions, L_ALL, 0, V_ANY, 0, kO94},
    {RPN_Wsdl, L_ALL, 0, V_ANY, 0, kO95},
    {RPN_LoginType, L_ALL, 0, V_ANY, 0, kO96},
    {RPN_ValidateConstraint, L_TSQL|L_AZURE, 32, V_ANY, PO_PARENT_ALTER_TABLE, kO97},
    {RPN_ValidateConstraint, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_UsingGeographyGrid, L_TSQL|L_AZURE, 32, V_ANY, 0, kO98},
    {RPN_UsingGeographyGrid, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_UsingGeometryGrid, L_TSQL|L_AZURE, 32, V_ANY, 0, kO99},
    {RPN_UsingGeometryGrid, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_BoundingBoxParam, L_TSQL|L_AZURE, 32, V_ANY, 0, kO100},
    {RPN_BoundingBoxParam, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_GridDensity, L_TSQL|L_AZURE, 32, V_ANY, 0, kO101},
    {RPN_GridDensity, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_SecurityLabelPolicy, L_ALL, 0, V_ANY, 0, kO102},
    {RPN_PivotClause, L_ORA, 0, V_ANY, 0, kProgTokens},
    {RPN_PivotClause, L_ALL, 0, V_ANY, 0, kO103},
    {RPN_XsltransformClause, L_ALL, 0, V_ANY, 0, kO104},
    {RPN_DataTypeAnchor, L_ALL, 0, V_ANY, 0, kO105},
    {RPN_ServerType, L_ALL, 0, V_ANY, 0, kO106},
    {RPN_DeferredSegmentCreation, L_ALL, 0, V_ANY, 0, kO107},
    {RPN_ForObject, L_ALL, 0, V_ANY, 0, kO108},
    {RPN_TriggerEdition, L_ALL, 0, V_ANY, 0, kO109},
    {RPN_SqlPlus, L_ALL, 0, V_ANY, 0, kO110},
    {RPN_SqlPlusPrompt, L_ALL, 0, V_ANY, 0, kO111},
    {RPN_SqlPlusBreakEvent, L_ALL, 0, V_ANY, 0, kO112},
    {RPN_SqlPlusPrintspecText, L_ALL, 33, V_ANY, 0, kO113},
    {RPN_SqlPlusPrintspecText, L_ALL, 0, 32, 0, kO114},
    {RPN_SqlPlusPrintSpecOptionValue, L_ALL, 0, V_ANY, 0, kO115},
    {RPN_SqlPlusPrintSpecOption, L_ALL, 33, V_ANY, 0, kO116},
    {RPN_SqlPlusPrintSpecOption, L_ALL, 0, 32, 0, kO117},
    {RPN_SqlPlusPrintSpecOptionName, L_ALL, 33, V_ANY, 0, kO118},
    {RPN_SqlPlusPrintSpecOptionName, L_ALL, 0, 32, 0, kO119},
    {RPN_SqlPlusName, L_ALL, 0, V_ANY, 0, kO120},
    {RPN_SqlPlusComputeOn, L_ALL, 0, V_ANY, 0, kO121},
    {RPN_SqlPlusTrimmedName, L_ALL, 0, V_ANY, 0, kO122},
    {RPN_SqlPlusOptionValueLc, L_ALL, 0, V_ANY, 0, kO123},
    {RPN_SqlPlusSetAutotrace, L_ALL, 0, V_ANY, 0, kO124},
    {RPN_SqlPlusXquery, L_ALL, 0, V_ANY, 0, kO125},
    {RPN_SqlPlusObject, L_ALL, 0, V_ANY, 0, kO126},
    {RPN_SqlPlusTokenTextName, L_ALL, 33, V_ANY, 0, kO127},
    {RPN_SqlPlusTokenTextName, L_ALL, 0, 32, 0, kO128},
    {RPN_SqlPlusNameArgs, L_ALL, 33, V_ANY, 0, kO129},
    {RPN_SqlPlusNameArgs, L_ALL, 0, 32, 0, kO130},
    {RPN_SqlPlusErrorOption, L_ALL, 0, V_ANY, 0, kO131},
    {RPN_SqlPlusTokenTextOptionTextValue, L_ALL, 0, V_ANY, 0, kO132},
    {RPN_SqlPlusTokenTextOption, L_ALL, 0, V_ANY, 0, kO133},
    {RPN_NestedTableColumnPartitioning, L_ALL, 0, V_ANY, 0, kO134},
    {RPN_EnableRule, L_PG, 0, V_ANY, 0, kO135},
    {RPN_EnableRule, L_ALL, 0, V_ANY, 0, kProgUnimplemented},
    {RPN_ResultCacheMode, L_ALL, 0, V_ANY, 0, kO136},
    {RPN_MVLogImmediate, L_ALL, 0, V_ANY, 0, kO137},
    {RPN_AllowSchema, L_ALL, 0, V_ANY, PO_UNDER_STATEMENT_ROOT, kProgUnimplemented},
    {RPN_AllowSchema, L_ALL, 0, V_ANY, 0, kO138},
    {RPN_StoreVarraysAsLobsOrTables, L_ALL, 0, V_ANY, 0, kO139},
    {RPN_SingleXmlSchemaSpec, L_ALL, 0, V_ANY, PO_UNDER_STATEMENT_ROOT, kProgUnimplemented},
    {RPN_SingleXmlSchemaSpec, L_ALL, 0, V_ANY, 0, kO140},
    {RPN_ReturnLocatorOrValue, L_ALL, 0, V_ANY, 0, kO141},
    {RPN_StoreInTablespaces, L_ALL, 0, 32, PO_PARENT_QUANTITY, kProgTransparent},
    {RPN_StoreInTablespaces, L_ALL, 0, V_ANY, 0, kO142},
};
// Follows the array above, so a new row is counted without further edits; it has to be computed
// where the array's bound is known. The figure is rows, not programs or kinds. kO66 is named by
// two rows, since RPN_Force behaves alike from version 33 on and, up to 32, outside
// PO_PARENT_DROP_FORCE, and some rows name shared programs such as kProgTokens. It is separate
// from kPitRowCount, which belongs to the table in pit_rules_data.cpp.
const unsigned int kPitRowOptionsCount = sizeof(kPitRowsOptions) / sizeof(kPitRowsOptions[0]);
// Computed at compile time from the rows above, so the order there is fixed once built. Keep a
// kind's rows adjacent and the conditional ones first. For RPN_CursorWithHold, L_LUW at version 30
// fails the first row, which needs 32, and gets kO84 from the second row only under
// PO_PARENT_CURSOR_CONSTRUCTOR; otherwise it ends at kProgUnimplemented. For RPN_Validate,
// PO_PARENT_DROP_TYPE gives kO69 from version 33 and kProgUnimplemented up to 32, and any other
// parent gets kO70. With the unconditional kO70 row first, the other two could not be reached.
constexpr PitRowSpans kPitRowSpansOptions = PitSpansOf(kPitRowsOptions);

}  // namespace ZK7NS
