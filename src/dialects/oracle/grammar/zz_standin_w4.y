/* TEMPORARY stand-in rules for the nonterminals that the PL/SQL declaration,
   package, object type, loop, cursor and routine rules use but whose own
   rules are written elsewhere (data types, names, ALTER TYPE). A group drops
   out by itself once a fragment defines its nonterminal. */

type_reference
    : type_spec
    ;

column_name_or_host_variable
    : object_name
    | host_variable
    ;

variable_target
    : name_or_call
    | host_variable
    ;

opt_force
    :
    | FORCE
    ;

opaque_size
    : '*'
    | integer_value
    ;
