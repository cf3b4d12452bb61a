/* Rules 1980..1992: where the definition statements join the statement
   lists of the frame. CREATE VIEW, ALTER VIEW and ALTER FUNCTION stand
   alone in their batch (semicolons may follow); CREATE SCHEMA, TABLE,
   STATISTICS and INDEX, ALTER TABLE, the DROP statements and GRANT, DENY
   and REVOKE are statements of a sequence. Each hands up its RPN_Stmt
   node. Then the AUTHORIZATION owner clause these statements share. */

create_view_statement
    : /*#1980*/ create_view
    | /*#1981*/ alter_view
    | /*#1982*/ alter_function
    ;

definition_statement
    : /*#1983*/ create_schema
    | /*#1984*/ create_table
    | /*#1985*/ create_statistics
    | /*#1986*/ create_index
    | /*#1987*/ alter_table
    | /*#1988*/ drop_statement
    | /*#1989*/ grant_statement
    | /*#1990*/ deny_statement
    | /*#1991*/ revoke_statement
    ;

authorization_owner
    : /*#1992*/ AUTHORIZATION simple_name { YYGUARD; BUILD($$, RPN_AuthorizationOwner, $1, $2); }
    ;
