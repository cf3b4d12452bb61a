// GLRNAMES: one row of a parser class's keyword table, the row type every
// grammar's parser class shares.
#ifndef ZK7_PARSER_GLRNAMES_H
#define ZK7_PARSER_GLRNAMES_H

namespace ZK7NS {

// A keyword table is an array of these rows ended by a row whose word is empty.
struct GLRNAMES {
  const char* word;    // the keyword in lower case
  int token;           // its grammar terminal number
  int type_id;         // the token kind (an RPT_ kind) its tokens get
  unsigned int flags;  // first 32-bit field (SQL reserved field in the SQL parser)
  unsigned int extra;  // second 32-bit field (PL/SQL reserved field there)
};

}  // namespace ZK7NS

#endif
