// Helpers of the DB2 LUW object-definition rules (indexes, views): the
// category of an index column and the option-duplicate group of CREATE
// INDEX.
#ifndef ZK7_DIALECTS_DB2_UDB_OBJECT_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_OBJECT_ACTIONS_H

#include "model/chunk.h"
#include "parser/anyparser.h"

namespace ZK7NS {
namespace udb_obj {

// Expression category of a column named by an index key.
constexpr unsigned int COLUMN_CAT = 207;

// The column of an index key: RPN_QName over the identifier, then RPN_Expr
// with the column category.
void IndexColumn(Chunk* chunk, AnyParserValue& column);

}  // namespace udb_obj
}  // namespace ZK7NS

#define UDB_INDEX_COLUMN(v) ::ZK7NS::udb_obj::IndexColumn(this->GetCurrentChunk(), (v))
// A CREATE INDEX option records duplicate id `id` in the statement's group.
#define UDB_INDEX_OPTION(v, id) USEQ((v), (id), RPN_CreateIndex)

#endif
