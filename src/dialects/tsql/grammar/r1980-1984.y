/* Rules 1980..1984: where the definition statements join the statement
   lists of the frame. CREATE VIEW stands alone in its batch; CREATE SCHEMA,
   CREATE TABLE, CREATE STATISTICS and CREATE INDEX are statements of a
   sequence. Each
   hands up its RPN_Stmt node. */

create_view_statement
    : /*#1980*/ create_view
    ;

definition_statement
    : /*#1981*/ create_schema
    | /*#1982*/ create_table
    | /*#1983*/ create_statistics
    | /*#1984*/ create_index
    ;
