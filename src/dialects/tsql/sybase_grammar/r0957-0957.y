/* The DML_LOGGING setting of ALTER DATABASE, ALTER TABLE and the table options. */

dml_logging_setting
    : /*#957*/ DML_LOGGING Equal dml_logging_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.5.0", "DML_LOGGING"); }
    ;
