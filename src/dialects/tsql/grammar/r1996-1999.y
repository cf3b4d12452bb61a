/* Rules 1996..1999: the state, cursor, automatic and SQL option groups
   among the options of ALTER DATABASE ... SET (the cursor group is named
   database_cursor_option: cursor_option is the DECLARE CURSOR option). */

database_set_option
    : /*#1996*/ database_state_option
    | /*#1997*/ database_cursor_option
    | /*#1998*/ auto_option
    | /*#1999*/ sql_option
    ;
