/* Rules 2521..2599: CREATE DIMENSION with levels, hierarchies and attributes,
   CREATE SYNONYM, the optional PUBLIC keyword, CREATE ROLLBACK SEGMENT,
   CREATE SEQUENCE with its signed numbers, the signed integer of size and
   number clauses, CREATE EDITION and the head of CREATE ROLE. */

create_dimension
    : /*#2521*/ CREATE DIMENSION qualified_name levels dimension_element_list
      { YYGUARD; BUILD($$, RPN_CreateDimension, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

levels
    : /*#2522*/ level { YYGUARD; BUILD($$, RPN_Levels, $1); }
    | /*#2523*/ levels level { YYGUARD; APPEND($1, $2); }
    ;

level
    : /*#2524*/ LEVEL name IS dimension_column_list opt_skip_clause
      { YYGUARD; BUILD($$, RPN_Level, $1, $2, $3, $4, $5); }
    ;

dimension_column_list
    : /*#2525*/ dimension_column { YYGUARD; BUILD($$, RPN_DimensionColumnList, $1); }
    | /*#2526*/ '(' parenthesised_dimension_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

parenthesised_dimension_column_list
    : /*#2527*/ dimension_column { YYGUARD; BUILD($$, RPN_DimensionColumnList, $1); }
    | /*#2528*/ parenthesised_dimension_column_list ',' dimension_column { YYGUARD; APPEND($1, $2, $3); }
    ;

dimension_column
    : /*#2529*/ object_name { YYGUARD; WRAP($1, RPN_DimensionColumn); $$ = $1; }
    ;

dimension_element_list
    : /*#2530*/ dimension_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2531*/ dimension_element_list dimension_element { YYGUARD; APPEND($1, $2); }
    ;

dimension_element
    : /*#2532*/ dimension_hierarchy
    | /*#2533*/ dimension_attribute
    | /*#2534*/ extended_dimension_attribute { YYGUARD; SUPPORTED($1, "10.1.0", "Extended Attribute Clause"); }
    ;

dimension_hierarchy
    : /*#2535*/ HIERARCHY name '(' name child_of_list join_key_list ')'
      { YYGUARD; WRAP($4, RPN_ChildLevel); APPEND($4, $5); BUILD($3, TMP_LIST, $3, $4, $6, $7);
        BUILD($$, RPN_DimensionHierarchy, $1, $2, $3); }
    ;

child_of_list
    : /*#2536*/ child_of { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2537*/ child_of_list child_of { YYGUARD; APPEND($1, $2); }
    ;

child_of
    : /*#2538*/ CHILD OF name { YYGUARD; BUILD($$, RPN_ChildOf, $1, $2, $3); }
    ;

join_key_list
    : /*#2539*/
    | /*#2540*/ join_key_list join_key_references
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

join_key_references
    : /*#2541*/ JOIN KEY join_key_column_list REFERENCES name
      { YYGUARD; BUILD($4, RPN_JoinKeyReferences, $4, $5); BUILD($$, RPN_DimensionJoinKey, $1, $2, $3, $4); }
    ;

join_key_column_list
    : /*#2542*/ dimension_column_list
    ;

dimension_attribute
    : /*#2543*/ ATTRIBUTE name DETERMINES dimension_column_list
      { YYGUARD; BUILD($$, RPN_DimensionAttribute, $1, $2, $3, $4); }
    ;

extended_dimension_attribute
    : /*#2544*/ ATTRIBUTE name attribute_levels { YYGUARD; BUILD($$, RPN_DimensionAttribute, $1, $2, $3); }
    ;

attribute_levels
    : /*#2545*/ attribute_level { YYGUARD; BUILD($$, RPN_Levels, $1); }
    | /*#2546*/ attribute_levels attribute_level { YYGUARD; APPEND($1, $2); }
    ;

attribute_level
    : /*#2547*/ LEVEL name DETERMINES dimension_column_list { YYGUARD; BUILD($$, RPN_Level, $1, $2, $3, $4); }
    ;

/* The database link part is appended to the object name's node first. */
create_synonym
    : /*#2548*/ CREATE SYNONYM qualified_name FOR qualified_name opt_db_link
      { YYGUARD; APPEND($5, $6); BUILD($4, RPN_SynonymFor, $4, $5);
        BUILD($$, RPN_CreateSynonym, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | /*#2549*/ CREATE OR REPLACE SYNONYM qualified_name FOR qualified_name opt_db_link
      { YYGUARD; APPEND($7, $8); BUILD($6, RPN_SynonymFor, $6, $7);
        BUILD($$, RPN_CreateSynonym, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | /*#2550*/ CREATE PUBLIC SYNONYM name FOR qualified_name opt_db_link
      { YYGUARD; WRAP($2, RPN_Public); APPEND($6, $7); BUILD($5, RPN_SynonymFor, $5, $6);
        BUILD($$, RPN_CreateSynonym, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | /*#2551*/ CREATE OR REPLACE PUBLIC SYNONYM name FOR qualified_name opt_db_link
      { YYGUARD; WRAP($4, RPN_Public); APPEND($8, $9); BUILD($7, RPN_SynonymFor, $7, $8);
        BUILD($$, RPN_CreateSynonym, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

opt_public
    : /*#2552*/
    | /*#2553*/ PUBLIC
    ;

create_rollback_segment
    : /*#2554*/ CREATE opt_public ROLLBACK SEGMENT name rollback_segment_option_list
      { YYGUARD; BUILD($$, RPN_CreateRollbackSegment, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

rollback_segment_option_list
    : /*#2555*/
    | /*#2556*/ rollback_segment_option_list rollback_segment_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

rollback_segment_option
    : /*#2557*/ tablespace_attribute
    | /*#2558*/ storage_clause
    | /*#2559*/ OPTIMAL
    | /*#2560*/ OPTIMAL TO semantic_integer opt_k_or_m { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2561*/ OPTIMAL NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A sequence without options has no RPN_Sequence child. */
create_sequence
    : /*#2562*/ CREATE SEQUENCE qualified_name opt_sequence_option_list
      { YYGUARD; if (!IS_EMPTY($4)) WRAP($4, RPN_Sequence);
        BUILD($$, RPN_CreateSequence, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

opt_sequence_option_list
    : /*#2563*/
    | /*#2564*/ sequence_option_list
    ;

sequence_option_list
    : /*#2565*/ sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2566*/ sequence_option_list sequence_option { YYGUARD; APPEND($1, $2); }
    ;

sequence_option
    : /*#2567*/ INCREMENT BY sequence_number { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); }
    | /*#2568*/ START WITH sequence_number { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); }
    | /*#2569*/ MAXVALUE sequence_number { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); }
    | /*#2570*/ NOMAXVALUE { YYGUARD; WRAP($1, RPN_Maxvalue); $$ = $1; }
    | /*#2571*/ MINVALUE sequence_number { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); }
    | /*#2572*/ NOMINVALUE { YYGUARD; WRAP($1, RPN_Minvalue); $$ = $1; }
    | /*#2573*/ CYCLE { YYGUARD; WRAP($1, RPN_Cycle); $$ = $1; }
    | /*#2574*/ NOCYCLE { YYGUARD; WRAP($1, RPN_Cycle); $$ = $1; }
    | /*#2575*/ CACHE integer_value
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 0x1000000); EXPR_CAT($2, 212); BUILD($$, RPN_Cache, $1, $2); }
    | /*#2576*/ NOCACHE { YYGUARD; WRAP($1, RPN_Cache); $$ = $1; }
    | /*#2577*/ ORDER { YYGUARD; WRAP($1, RPN_Order); $$ = $1; }
    | /*#2578*/ NOORDER { YYGUARD; WRAP($1, RPN_Order); $$ = $1; }
    ;

sequence_number
    : /*#2579*/ numeric_literal
    | /*#2580*/ sign numeric_literal { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;

numeric_literal
    : /*#2581*/ DecimalLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 0x1000000); EXPR_CAT($1, 212); $$ = $1; }
    | /*#2582*/ integer_value { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 0x1000000); EXPR_CAT($1, 212); $$ = $1; }
    | /*#2583*/ FloatLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 0x1000000); EXPR_CAT($1, 212); $$ = $1; }
    ;

/* The sign's category moves up to the RPN_Expr that takes the sign in. */
sign
    : /*#2584*/ '+' { YYGUARD; EXPR_CAT($1, 172); }
    | /*#2585*/ '-' { YYGUARD; EXPR_CAT($1, 171); }
    ;

semantic_integer
    : /*#2586*/ opt_integer_sign IntegerLiteral { YYGUARD; BUILD($$, RPN_SemanticInteger, $1, $2); }
    | /*#2587*/ opt_integer_sign DecimalLiteral { YYGUARD; BUILD($$, RPN_SemanticInteger, $1, $2); }
    | /*#2588*/ opt_integer_sign FloatLiteral { YYGUARD; BUILD($$, RPN_SemanticInteger, $1, $2); }
    | /*#2589*/ opt_integer_sign SubstitutionVariable { YYGUARD; BUILD($$, RPN_SemanticInteger, $1, $2); }
    ;

opt_integer_sign
    : /*#2590*/
    | /*#2591*/ integer_sign
    ;

integer_sign
    : /*#2592*/ '+'
    | /*#2593*/ '-'
    ;

create_edition
    : /*#2594*/ CREATE EDITION name as_child_of
      { YYGUARD; BUILD($$, RPN_CreateEdition, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "CREATE EDITION"); WRAP($$, RPN_Stmt); }
    ;

as_child_of
    : /*#2595*/
    | /*#2596*/ AS CHILD OF name { YYGUARD; BUILD($$, RPN_AsChildOf, $1, $2, $3, $4); }
    ;

create_role
    : /*#2597*/ CREATE role_or_roles name opt_not_clause
      { YYGUARD; BUILD($$, RPN_CreateRole, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

role_or_roles
    : /*#2598*/ ROLE
    | /*#2599*/ ROLES
    ;
