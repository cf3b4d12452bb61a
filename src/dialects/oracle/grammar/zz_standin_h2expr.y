/* TEMPORARY stand-in rules for nonterminals that the expression, name and
   call rules use but whose own rules are not written yet (same conventions
   as zz_standin.y). A group drops out once a fragment defines its
   nonterminal. */

special_arg_list
    : param_list_empty_list
    ;
