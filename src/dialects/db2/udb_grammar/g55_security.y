/* The label-based access control and audit statements: CREATE ROLE,
   CREATE and ALTER SECURITY LABEL COMPONENT, SECURITY POLICY and AUDIT
   POLICY, CREATE SECURITY LABEL and CREATE TRUSTED CONTEXT. Lists and
   keyword clauses are temporary nodes, so their tokens end up as direct
   children of the statement node. */

statement
    : security_statement
    ;

security_statement
    : CREATE ROLE name1
      { YYGUARD; BUILD($1, RPN_CreateRole, $1, $2, $3); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.5.0", "CREATE ROLE"); }
    | CREATE SECURITY LABEL_ COMPONENT name1 label_component_definition
      { YYGUARD; BUILD($1, RPN_CreateSecurityLabelComponent, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE SECURITY LABEL COMPONENT"); }
    | CREATE SECURITY POLICY name1 COMPONENTS policy_components WITH DB2LBACRULES opt_write_label_rule
      { YYGUARD; BUILD($1, RPN_CreateSecurityPolicy, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "CREATE SECURITY POLICY"); }
    | CREATE SECURITY LABEL_ security_label_name label_components
      { YYGUARD; BUILD($1, RPN_CreateSecurityLabel, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "CREATE SECURITY LABEL"); }
    | CREATE AUDIT POLICY name1 CATEGORIES audit_categories ERROR_ TYPE audit_error_type
      { YYGUARD; BUILD($1, RPN_CreateAuditPolicy, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE AUDIT POLICY"); }
    | ALTER SECURITY POLICY name1 security_policy_alterations
      { YYGUARD; BUILD($1, RPN_AlterSecurityPolicy, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER SECURITY POLICY"); }
    | ALTER SECURITY LABEL_ COMPONENT name1 ADD ELEMENT string_constant opt_element_placement
      { YYGUARD; BUILD($1, RPN_AlterSecurityLabelComponent, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER SECURITY LABEL COMPONENT"); }
    | ALTER AUDIT POLICY name1 audit_policy_alterations
      { YYGUARD; BUILD($1, RPN_AlterAuditPolicy, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER AUDIT POLICY"); }
    | CREATE TRUSTED CONTEXT name1 BASED UPON CONNECTION USING SYSTEM AUTHID name1 trusted_context_items
      { YYGUARD; BUILD($1, RPN_CreateTrustedContext, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.5.0", "CREATE TRUSTED CONTEXT"); }
    ;

/* ---- Security label components ---- */
label_component_definition
    : ARRAY '[' component_values ']' { YYGUARD; BUILD($$, RPN_SecurityLabelComponentArray, $1, $2, $3, $4); }
    | SET '{' component_values '}'
      { YYGUARD; BUILD($$, RPN_SecurityLabelComponentSet, $1, $2, $3, $4); }
    | TREE '(' component_values ROOT ')'
      { YYGUARD; WRAP($3, RPN_TreeElement); BUILD($$, RPN_SecurityLabelComponentTree, $1, $2, $3, $4, $5); }
    | TREE '(' component_values ROOT tree_elements ')'
      { YYGUARD; WRAP($3, RPN_TreeElement); BUILD($$, RPN_SecurityLabelComponentTree, $1, $2, $3, $4, $5, $6); }
    ;

component_values
    : expression { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | component_values ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* Each further element: its comma and the element node. */
tree_elements
    : tree_element { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | tree_elements tree_element { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

tree_element
    : ',' expression UNDER expression
      { YYGUARD; WRAP($4, RPN_TreeElementAncestor); BUILD($2, RPN_TreeElement, $2, $3, $4); BUILD($$, TMP_LIST2, $1, $2); }
    ;

/* ---- Security policies and labels ---- */
policy_components
    : name1 { YYGUARD; WRAP($1, RPN_SecurityLabelComponent); WRAP($1, TMP_LIST2); $$ = $1; }
    | policy_components ',' name1 { YYGUARD; WRAP($3, RPN_SecurityLabelComponent); APPEND($1, $2, $3); $$ = $1; }
    ;

opt_write_label_rule
    : { }
    | write_label_rule
    ;

write_label_rule
    : override_or_restrict NOT_ AUTHORIZED WRITE SECURITY LABEL_
      { YYGUARD; BUILD($$, RPN_SecurityLabelPolicy, $1, $2, $3, $4, $5, $6); }
    ;

override_or_restrict
    : OVERRIDE
    | RESTRICT
    ;

label_components
    : label_component { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | label_components ',' label_component { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* COMPONENT name value, ...: the values are the component's up to the next
   COMPONENT. */
label_component
    : COMPONENT name1 component_values { YYGUARD; BUILD($1, RPN_SecurityLabelComponent, $1, $2, $3); $$ = $1; }
    ;

security_policy_alterations
    : security_policy_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | security_policy_alterations security_policy_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

security_policy_alteration
    : ADD SECURITY LABEL_ COMPONENT name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | write_label_rule
    | use_or_ignore group_or_role AUTHORIZATIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

use_or_ignore
    : USE
    | IGNORE_
    ;

group_or_role
    : GROUP
    | ROLE
    ;

opt_element_placement
    : { }
    | BEFORE string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AFTER string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ROOT
    | UNDER string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UNDER string_constant over_elements { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

over_elements
    : OVER string_constant { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | over_elements ',' OVER string_constant { YYGUARD; APPEND($1, $2, $3, $4); $$ = $1; }
    ;

/* ---- Audit policies ---- */
audit_categories
    : audit_category { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | audit_categories ',' audit_category { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

audit_category
    : audit_category_word STATUS audit_status { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | EXECUTE with_or_without DATA STATUS audit_status { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3, $4, $5); }
    ;

audit_category_word
    : ALL
    | AUDIT
    | CHECKING
    | CONTEXT
    | EXECUTE
    | OBJMAINT
    | SECMAINT
    | SYSADMIN
    | VALIDATE
    ;

audit_status
    : BOTH
    | FAILURE
    | NONE
    | SUCCESS
    ;

audit_error_type
    : NORMAL
    | AUDIT
    ;

audit_policy_alterations
    : audit_policy_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | audit_policy_alterations audit_policy_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

audit_policy_alteration
    : CATEGORIES audit_categories { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ERROR_ TYPE audit_error_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Trusted contexts ---- */
trusted_context_items
    : trusted_context_item { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | trusted_context_items trusted_context_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

trusted_context_item
    : ATTRIBUTES '(' trusted_attributes ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NO DEFAULT ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DEFAULT ROLE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ENABLE
    | DISABLE
    | WITH USE FOR trusted_users { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

trusted_attributes
    : trusted_attribute { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | trusted_attributes ',' trusted_attribute { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

trusted_attribute
    : ADDRESS string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADDRESS string_constant WITH ENCRYPTION string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | ENCRYPTION string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trusted_users
    : trusted_user { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | trusted_users ',' trusted_user { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

trusted_user
    : name1 opt_trusted_user_role opt_trusted_authentication { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PUBLIC opt_trusted_authentication { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_trusted_user_role
    : { }
    | ROLE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_trusted_authentication
    : { }
    | with_or_without AUTHENTICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
