/* Grammar of one in-script directive: "zk7pragma" followed by a setting
   word and its value, a switch and ON or OFF, an extension switch, or any
   other directive word or words (with or without ON or OFF). The actions
   only build the tree: the root RPN_Chunk holds the ZK7PRAGMA leaf and the
   body's leaves, an extension switch sits in its own RPN_ZK7Pragma node.
   The error token stands for a word that is not an identifier (ident). */
%{
#include "parser/grammar_actions.h"
/* The recovery of ident: text of the offending value that is not a word. */
#define CLEAR_IN() this->YYClearIn()
#define PRAGMA_BAD_IDENT(v) \
  (!::ZK7NS::Zk7PragmaParser::StartsWithLetter(TEXT(v)) || ID(v) == ::ZK7NS::RPT_Label)
%}
%token Equal 257
%token UnknownToken 258
%token PLOMBA 259
%token StringLiteral 260
%token IntegerLiteral 261
%token DecimalLiteral 262
%token Identifier 263
%token ZK7_STOP_PARSING_HERE 264
%token ZK7PRAGMA 265
%token CHUNK_TERMINATOR 266
%token DECIMAL_POINT_IS_COMMA 267
%token STRING_DELIMITER 268
%token PARAMETER_MARKER_PREFIX 269
%token PARAMETER_MARKER_SUFFIX 270
%token PARAMETER_MARKER_ESCAPE 271
%token GENERATE_MESSAGE_ 272
%token INFO 273
%token SEVERITY 274
%token WARNING 275
%token TEMPLATES 276
%token ERROR_ 277
%token SET_RECOGNITION_CHARACTER 278
%token TEST 279
%token PGSQL_ANSI_QUOTES 280
%token SET_QUOTED_IDENTIFIER 281
%token MYSQL_ANSI_QUOTES 282
%token ON 283
%token OFF 284
%token EXTENSION 285
%token DB2_ORACLE_COMPATIBILITY 286
%token EMBEDDED 287
%token SQL_AZURE 288
%token ODBC 289
%left LOW_PRECEDENCE 290
%left HIGH_PRECEDENCE 291

%start chunk

%%

chunk
    : directive { YYGUARD; BUILD($$, RPN_Chunk, $1); SET_ROOT($$); }
    ;
directive
    : ZK7PRAGMA directive_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
directive_body
    : string_setting
    | switch_setting
    | message_setting
    | recognition_setting
    | extension_setting
    | generic_setting
    ;
string_setting
    : string_setting_word StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
string_setting_word
    : CHUNK_TERMINATOR
    | STRING_DELIMITER
    | PARAMETER_MARKER_PREFIX
    | PARAMETER_MARKER_SUFFIX
    | PARAMETER_MARKER_ESCAPE
    ;
switch_setting
    : switch_setting_word on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
switch_setting_word
    : DECIMAL_POINT_IS_COMMA
    | SET_QUOTED_IDENTIFIER
    | MYSQL_ANSI_QUOTES
    | PGSQL_ANSI_QUOTES
    ;
message_setting
    : GENERATE_MESSAGE_ SEVERITY '=' severity { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
severity
    : ERROR_
    | WARNING
    | INFO
    | TEST
    ;
recognition_setting
    : SET_RECOGNITION_CHARACTER recognition_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
recognition_value
    : StringLiteral
    | Identifier
    ;
extension_setting
    : EXTENSION extension_feature on_off { YYGUARD; BUILD($$, RPN_ZK7Pragma, $1, $2, $3); }
    ;
extension_feature
    : DB2_ORACLE_COMPATIBILITY
    | ODBC
    | EMBEDDED
    | SQL_AZURE
    ;
generic_setting
    : ident on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ident ident on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ident ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
on_off
    : ON
    | OFF
    ;
ident
    : Identifier
    | error
      {
        if (PRAGMA_BAD_IDENT($1)) {
          GLRString text;
          text.printf("Invalid identifier: %s", TEXT($1).data());
          MESSAGE($1, SEV_ERROR, text);
        }
        CLEAR_IN();
        YYGUARD;
        RENAME($$, RPT_Identifier_);
      }
    ;
