/* Rules 1721..1771 of the Sybase grammar: the device statements DISK INIT,
   REINIT, MIRROR, UNMIRROR, REMIRROR, REFIT and RESIZE with their name =
   value options, and the string that must read true or false (also taken by
   the TRANSFER TABLE options). Each written option is a transparent list, so
   the statement node holds the option tokens in the order written; the
   options are accepted only in the order of the rules. */

disk_resize_statement
    : /*#1721*/ DISK RESIZE disk_name_option disk_size_option
      { YYGUARD; BUILD($$, RPN_DiskResize, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

disk_remirror_statement
    : /*#1722*/ DISK REMIRROR disk_name_option { YYGUARD; BUILD($$, RPN_DiskRemirror, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

disk_unmirror_statement
    : /*#1723*/ DISK UNMIRROR disk_name_option opt_side_option opt_mode_option
      { YYGUARD; BUILD($$, RPN_DiskUnmirror, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

opt_side_option
    : /*#1724*/
    | /*#1725*/ ',' SIDE Equal mirror_side { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* A side written as a string must name the primary side. */
mirror_side
    : /*#1726*/ string_constant { YYGUARD; SYB_EXPECT_WORD($1, "PRIMARY", "primary"); }
    | /*#1727*/ SECONDARY
    ;

opt_mode_option
    : /*#1728*/
    | /*#1729*/ ',' MODE Equal unmirror_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

unmirror_mode
    : /*#1730*/ RETAIN
    | /*#1731*/ REMOVE
    ;

disk_mirror_statement
    : /*#1732*/ DISK MIRROR disk_name_option ',' mirror_name_option opt_writes_option opt_clear_option
      { YYGUARD; BUILD($$, RPN_DiskMirror, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

opt_clear_option
    : /*#1733*/
    | /*#1734*/ ',' CLEAR Equal disk_boolean_value
      { YYGUARD; SUPPORTED_RANGE($2, "15.5.0", $2, $4, "CLEAR = {TRUE|FALSE}"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_writes_option
    : /*#1735*/
    | /*#1736*/ ',' WRITES Equal mirror_writes_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

mirror_writes_mode
    : /*#1737*/ SERIAL
    | /*#1738*/ NOSERIAL
    ;

mirror_name_option
    : /*#1739*/ MIRROR Equal name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

disk_refit_statement
    : /*#1740*/ DISK REFIT { YYGUARD; BUILD($$, RPN_DiskRefit, $1, $2); WRAP($$, RPN_Stmt); }
    ;

/* CONTIGUOUS in DISK REINIT is undocumented as well as deprecated. */
disk_reinit_statement
    : /*#1741*/ DISK REINIT disk_name_option physname_option opt_vdevno_option disk_size_option opt_vstart_option
                opt_contiguous_option opt_dsync_option opt_directio_option opt_instance_option
      { YYGUARD; UNDOCUMENTED($8, "", "CONTIGUOUS");
        BUILD($$, RPN_DiskReinit, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); WRAP($$, RPN_Stmt); }
    ;

disk_init_statement
    : /*#1742*/ DISK INIT disk_name_option physname_option opt_skip_alloc_option opt_vdevno_option disk_size_option
                opt_device_type_option opt_vstart_option opt_contiguous_option opt_dsync_option opt_directio_option
                opt_instance_option
      { YYGUARD; BUILD($$, RPN_DiskInit, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13); WRAP($$, RPN_Stmt); }
    ;

opt_instance_option
    : /*#1743*/
    | /*#1744*/ ',' INSTANCE Equal name_or_string_expr
      { YYGUARD; SUPPORTED_RANGE($2, "15.5.0", $2, $4, "INSTANCE = 'instance_name'"); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SYB_CLUSTERED($$); }
    ;

opt_device_type_option
    : /*#1745*/
    | /*#1746*/ ',' TYPE Equal name_or_string_expr
      { YYGUARD; SUPPORTED_RANGE($2, "15.5.0", $2, $4, "TYPE = 'type_value'"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_skip_alloc_option
    : /*#1747*/
    | /*#1748*/ ',' SKIP_ALLOC Equal disk_boolean_value
      { YYGUARD; SUPPORTED_RANGE($2, "15.5.0", $2, $4, "SKIP_ALLOC = {TRUE|FALSE}"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

disk_boolean_value
    : /*#1749*/ string_literal_expression
    | /*#1750*/ true_or_false { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 211); }
    ;

/* The value of a yes-or-no option written as a string. */
true_false_string
    : /*#1751*/ string_constant { YYGUARD; if (!SYB_WORD_IS($1, "true", "false")) MESSAGE($1, SEV_ERROR, "Wrong value"); }
    ;

disk_name_option
    : /*#1752*/ NAME Equal name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

physname_option
    : /*#1753*/ ',' PHYSNAME Equal name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_directio_option
    : /*#1754*/
    | /*#1755*/ ',' DIRECTIO Equal disk_boolean_value
      { YYGUARD; SUPPORTED_RANGE($2, "15.0.0", $2, $4, "DIRECTIO = {TRUE|FALSE}"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_dsync_option
    : /*#1756*/
    | /*#1757*/ ',' DSYNC Equal disk_boolean_value
      { YYGUARD; SUPPORTED_RANGE($2, "12.5.1", $2, $4, "DSYNC = {TRUE|FALSE}"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

true_or_false
    : /*#1758*/ TRUE_
    | /*#1759*/ FALSE_
    ;

opt_contiguous_option
    : /*#1760*/
    | /*#1761*/ ',' CONTIGUOUS
      { YYGUARD; DEPRECATED($2, "15.0.0", "Removed from the documentation", "CONTIGUOUS"); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_vdevno_option
    : /*#1762*/
    | /*#1763*/ ',' VDEVNO Equal disk_number_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

disk_number_value
    : /*#1764*/ local_variable_expression
    | /*#1765*/ signed_integer_expression
    | /*#1766*/ string_literal_expression
    ;

cntrltype_value
    : /*#1767*/ signed_integer
    | /*#1768*/ local_variable
    ;

disk_size_option
    : /*#1769*/ ',' SIZE Equal disk_number_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_vstart_option
    : /*#1770*/
    | /*#1771*/ ',' VSTART Equal disk_number_value ',' CNTRLTYPE Equal cntrltype_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;
