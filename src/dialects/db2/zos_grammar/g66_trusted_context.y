/* ALTER TRUSTED CONTEXT and CREATE TRUSTED CONTEXT: attributes, default
   role, security label and the users with their options. */

statement
    : trusted_context_statement
    ;

trusted_context_statement
    : ALTER TRUSTED CONTEXT simple_name trusted_context_alterations
      { YYGUARD; ZOS_STMT($$, RPN_AlterTrustedContext, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.1.0", "ALTER TRUSTED CONTEXT"); }
    | CREATE TRUSTED CONTEXT simple_name BASED UPON CONNECTION USING SYSTEM AUTHID identifier
      trusted_context_options opt_with_use_for
      { YYGUARD; ZOS_STMT($$, RPN_CreateTrustedContext, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13);
        SUPPORTED($$, "9.1.0", "CREATE TRUSTED CONTEXT"); }
    ;

trusted_context_alterations
    : trusted_context_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | trusted_context_alterations trusted_context_alteration { YYGUARD; APPEND($1, $2); }
    ;

trusted_context_alteration
    : ALTER trusted_context_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD ATTRIBUTES '(' context_attributes ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | DROP ATTRIBUTES '(' context_attribute_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | add_replace_word USE FOR context_users { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP USE FOR context_user_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

add_replace_word
    : ADD
    | REPLACE
    ;

trusted_context_options
    : trusted_context_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | trusted_context_options trusted_context_option { YYGUARD; APPEND($1, $2); }
    ;

trusted_context_option
    : SYSTEM AUTHID identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ATTRIBUTES '(' context_attributes ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NO DEFAULT ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DEFAULT ROLE identifier opt_role_owner { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NO DEFAULT SECURITY LABEL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DEFAULT SECURITY LABEL_ identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | enable_disable_word
    ;

enable_disable_word
    : ENABLE
    | DISABLE
    ;

opt_role_owner
    : { }
    | WITHOUT ROLE AS OBJECT OWNER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | WITH ROLE AS OBJECT OWNER AND QUALIFIER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

context_attributes
    : context_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | context_attributes ',' context_attribute { YYGUARD; APPEND($1, $2, $3); }
    ;

context_attribute
    : ADDRESS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SERVAUTH StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENCRYPTION StringLiteral
      { YYGUARD;
        if (!::ZK7NS::zos_act::EncryptionValueValid($2)) {
          int zos_rc_ = ::ZK7NS::ora_act::Message(*this, $2, SEV_ERROR, EXPECTING_TEXT("NONE LOW or HIGH"));
          if (zos_rc_ != 0) return zos_rc_;
        }
        BUILD($$, TMP_LIST, $1, $2); }
    | JOBNAME jobname_values { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

jobname_values
    : StringLiteral { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | jobname_values ',' StringLiteral { YYGUARD; APPEND($1, $2, $3); }
    ;

context_attribute_names
    : context_attribute_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | context_attribute_names ',' context_attribute_name { YYGUARD; APPEND($1, $2, $3); }
    ;

context_attribute_name
    : ADDRESS
    | SERVAUTH
    | JOBNAME
    | ADDRESS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SERVAUTH StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | JOBNAME StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_with_use_for
    : { }
    | WITH USE FOR context_users { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

context_users
    : context_user { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | context_users ',' context_user { YYGUARD; APPEND($1, $2, $3); }
    ;

context_user
    : identifier opt_context_user_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXTERNAL SECURITY PROFILE identifier opt_context_user_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | PUBLIC opt_context_user_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

context_user_names
    : context_user_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | context_user_names ',' context_user_name { YYGUARD; APPEND($1, $2, $3); }
    ;

context_user_name
    : identifier
    | EXTERNAL SECURITY PROFILE identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | PUBLIC
    ;

opt_context_user_options
    : { }
    | context_user_options
    ;

context_user_options
    : context_user_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | context_user_options context_user_option { YYGUARD; APPEND($1, $2); }
    ;

/* The ROLE and AUTHENTICATION pieces of a user. */
context_user_option
    : ROLE identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SECURITY LABEL_ identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | with_without AUTHENTICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
