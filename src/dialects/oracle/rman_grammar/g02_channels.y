/* Channels and the device, format and size clauses. */

allocate_channel_command
    : ALLOCATE CHANNEL name device_type
      { YYGUARD; BUILD($$, RPN_AllocateChannel, $1, $2, $3, $4); STMT($$); }
    | ALLOCATE CHANNEL name device_type alloc_operands
      { YYGUARD; BUILD($$, RPN_AllocateChannel, $1, $2, $3, $4, $5); STMT($$); }
    | ALLOCATE AUXILIARY CHANNEL name device_type
      { YYGUARD; BUILD($$, RPN_AllocateChannel, $1, $2, $3, $4, $5); STMT($$); }
    | ALLOCATE AUXILIARY CHANNEL name device_type alloc_operands
      { YYGUARD; BUILD($$, RPN_AllocateChannel, $1, $2, $3, $4, $5, $6); STMT($$); }
    ;

maintenance_channel_command
    : ALLOCATE CHANNEL FOR MAINTENANCE device_type
      { YYGUARD; BUILD($$, RPN_AllocateChannel, $1, $2, $3, $4, $5); STMT($$); }
    | ALLOCATE CHANNEL FOR MAINTENANCE device_type alloc_operands
      { YYGUARD; BUILD($$, RPN_AllocateChannel, $1, $2, $3, $4, $5, $6); STMT($$); }
    | RELEASE CHANNEL { YYGUARD; BUILD($$, RPN_ReleaseChannel, $1, $2); STMT($$); }
    ;

release_channel_command
    : RELEASE CHANNEL name { YYGUARD; BUILD($$, RPN_ReleaseChannel, $1, $2, $3); STMT($$); }
    ;

device_type
    : DEVICE TYPE opt_eq device { YYGUARD; BUILD($$, RPN_DeviceType, $1, $2, $3, $4); }
    | TYPE opt_eq device { YYGUARD; BUILD($$, RPN_DeviceType, $1, $2, $3); }
    ;

device
    : DISK { YYGUARD; BUILD($$, RPN_DeviceSpecifier, $1); }
    | name { YYGUARD; BUILD($$, RPN_DeviceSpecifier, $1); }
    ;

device_clause
    : DEVICE TYPE opt_eq device_list { YYGUARD; BUILD($$, RPN_DeviceType, $1, $2, $3, $4); }
    ;

device_list
    : device { YYGUARD; BUILD($$, RPN_DeviceSpecifierList, $1); }
    | device_list ',' device { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

format_list
    : string_value
    | format_list ',' string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

format_spec
    : format_list { YYGUARD; BUILD($$, RPN_FormatSpecification, $1); }
    | NEW_ { YYGUARD; BUILD($$, RPN_FormatSpecification, $1); }
    ;

size
    : number { YYGUARD; BUILD($$, RPN_Size, $1); }
    | number K { YYGUARD; BUILD($$, RPN_Size, $1, $2); }
    | number M { YYGUARD; BUILD($$, RPN_Size, $1, $2); }
    ;

alloc_operands
    : alloc_operand { YYGUARD; BUILD($$, RPN_AllocOperandList, $1); }
    | alloc_operands alloc_operand { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alloc_operand
    : CONNECT connect_string { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2); }
    | AUXILIARY FORMAT opt_eq format_spec { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3, $4); }
    | FORMAT opt_eq format_list { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); }
    | MAXOPENFILES opt_eq int_value { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); }
    | MAXPIECESIZE opt_eq size { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); }
    | PARMS opt_eq string_value { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); }
    | RATE opt_eq size { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); }
    | SEND string_value { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2); }
    | DEBUG opt_eq int_value
      { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); DEPRECATED($$, "9.0.1", "DEBUG [=] level", "ALLOCATE CHANNEL"); }
    | TRACE opt_eq int_value
      { YYGUARD; BUILD($$, RPN_AllocOperandItem, $1, $2, $3); DEPRECATED($$, "9.0.1", "TRACE [=] level", "ALLOCATE CHANNEL"); }
    ;

send_command
    : SEND string_value send_parms { YYGUARD; BUILD($$, RPN_Send, $1, $2, $3); STMT($$); }
    | SEND send_option string_value send_parms { YYGUARD; BUILD($$, RPN_Send, $1, $2, $3, $4); STMT($$); }
    ;

send_option
    : CHANNEL send_channels { YYGUARD; BUILD($$, RPN_SendOption, $1, $2); }
    | device_clause { YYGUARD; BUILD($$, RPN_SendOption, $1); }
    ;

send_channels
    : text
    | send_channels ',' text { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

send_parms
    : { }
    | PARMS name { YYGUARD; BUILD($$, RPN_SendParms, $1, $2); }
    ;

setlimit_command
    : SETLIMIT CHANNEL name setlimit_options
      { YYGUARD; BUILD($$, RPN_SetLimit, $1, $2, $3, $4); DEPRECATED($$, "8.0.5", "", "SETLIMIT CHANNEL"); STMT($$); }
    ;

setlimit_options
    : setlimit_option { YYGUARD; BUILD($$, RPN_SetlimitOptionList, $1); }
    | setlimit_options setlimit_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

setlimit_option
    : READRATE opt_eq int_value { YYGUARD; BUILD($$, RPN_SetlimitOptionItem, $1, $2, $3); }
    | KBYTES opt_eq int_value { YYGUARD; BUILD($$, RPN_SetlimitOptionItem, $1, $2, $3); }
    | MAXOPENFILES opt_eq int_value { YYGUARD; BUILD($$, RPN_SetlimitOptionItem, $1, $2, $3); }
    ;
