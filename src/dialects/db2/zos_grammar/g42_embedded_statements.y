/* Statements of host programs: HOLD LOCATOR, DECLARE names STATEMENT,
   CONNECT, DISCONNECT, RELEASE (connection), DESCRIBE, BEGIN and END
   DECLARE SECTION, INCLUDE, WHENEVER, and ALLOCATE CURSOR and ASSOCIATE
   LOCATORS, which procedure bodies also take. */

statement
    : embedded_statement
    | connection_statement
    | result_set_statement
    ;

procedure_sql_statement
    : connection_statement
    | result_set_statement
    ;

embedded_statement
    : HOLD LOCATOR locator_list { YYGUARD; ZOS_STMT($$, RPN_HoldLocator, $1, $2, $3); }
    | embedded_declare statement_name_list STATEMENT
      { YYGUARD; ZOS_HOST_NAMES(false); ZOS_STMT($$, RPN_Todo, $1, $2, $3); }
    | DESCRIBE CURSOR cursor_reference INTO descriptor_name
      { YYGUARD; ZOS_STMT($$, RPN_Describe, $1, $2, $3, $4, $5); SUPPORTED($$, "9.1.0", "DESCRIBE CURSOR"); }
    | DESCRIBE INPUT identifier INTO descriptor_name { YYGUARD; ZOS_STMT($$, RPN_Describe, $1, $2, $3, $4, $5); }
    | DESCRIBE PROCEDURE cursor_reference INTO descriptor_name { YYGUARD; ZOS_STMT($$, RPN_Describe, $1, $2, $3, $4, $5); }
    | DESCRIBE opt_output_word describe_object describe_into { YYGUARD; ZOS_STMT($$, RPN_Describe, $1, $2, $3, $4); }
    | BEGIN DECLARE SECTION { YYGUARD; ZOS_STMT($$, RPN_Todo, $1, $2, $3); }
    | END DECLARE SECTION { YYGUARD; ZOS_STMT($$, RPN_Todo, $1, $2, $3); }
    | INCLUDE SQLCA { YYGUARD; ZOS_STMT($$, RPN_Include, $1, $2); }
    | INCLUDE SQLDA { YYGUARD; ZOS_STMT($$, RPN_Include, $1, $2); }
    | INCLUDE identifier { YYGUARD; ZOS_STMT($$, RPN_Include, $1, $2); }
    | WHENEVER whenever_condition whenever_action { YYGUARD; ZOS_STMT($$, RPN_WheneverStmt, $1, $2, $3); }
    ;

/* DECLARE of an embedded declaration: the host-language names after it read
   with the host-name characters until the declaration switches the mode off. */
embedded_declare
    : DECLARE { YYGUARD; ZOS_HOST_NAMES(true); }
    ;

statement_name_list
    : identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | statement_name_list ',' identifier { YYGUARD; APPEND($1, $2, $3); }
    ;

locator_list
    : host_variable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | locator_list ',' host_variable { YYGUARD; APPEND($1, $2, $3); }
    ;

/* ---- CONNECT, DISCONNECT, RELEASE ---- */
connection_statement
    : CONNECT { YYGUARD; ZOS_STMT($$, RPN_Connect, $1); }
    | CONNECT connect_clause { YYGUARD; ZOS_STMT($$, RPN_Connect, $1, $2); }
    | DISCONNECT connection_target { YYGUARD; ZOS_STMT($$, RPN_Disconnect, $1, $2); }
    | RELEASE connection_target { YYGUARD; ZOS_STMT($$, RPN_Release, $1, $2); }
    ;

connect_clause
    : TO connect_server { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TO connect_server connect_user { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RESET
    | connect_user
    ;

connect_server
    : identifier
    | host_variable
    ;

connect_user
    : USER connect_server USING connect_server { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

connection_target
    : identifier
    | host_variable
    | CURRENT
    | ALL
    | ALL SQL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL PRIVATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AT { MESSAGE($1, SEV_ERROR, "AT is a reserved word from 9.1"); }
    ;

/* ---- DESCRIBE ---- */
opt_output_word
    : { }
    | OUTPUT
    ;

describe_object
    : identifier
    | TABLE host_variable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

describe_into
    : INTO descriptor_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INTO descriptor_name USING describe_using_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

describe_using_word
    : NAMES_
    | LABELS
    | ANY
    | BOTH
    ;

/* ---- WHENEVER ---- */
whenever_condition
    : NOT_ FOUND { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SQLERROR
    | SQLWARNING
    ;

/* GOTO or GO TO followed by a label, with or without ":"; a word written
   directly before ":" is a label token, checked for the keyword it stands for. */
whenever_action
    : CONTINUE
    | GOTO identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GOTO ':' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | whenever_go_to identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | whenever_go_to ':' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | Label ':' identifier
      { ZOS_LABEL_CHECK($1, "GOTO"); YYGUARD; RENAME($1, RPT_GOTO); BUILD($$, TMP_LIST, $1, $2, $3); }
    | GO Label ':' identifier
      { ZOS_LABEL_CHECK($2, "TO"); YYGUARD; RENAME($2, RPT_TO); BUILD($1, TMP_LIST, $1, $2);
        BUILD($$, TMP_LIST, $1, $3, $4); }
    ;

whenever_go_to
    : GO TO { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- result sets ---- */
result_set_statement
    : ALLOCATE identifier CURSOR FOR RESULT SET host_variable
      { YYGUARD; ZOS_STMT($$, RPN_AllocateCursor, $1, $2, $3, $4, $5, $6, $7); }
    | ASSOCIATE opt_result_set_words locator_word '(' locator_list ')' WITH PROCEDURE cursor_reference
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

opt_result_set_words
    : { }
    | RESULT SET { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

locator_word
    : LOCATOR
    | LOCATORS
    ;
