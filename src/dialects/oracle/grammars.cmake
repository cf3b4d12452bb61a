# Grammars of the Oracle family.
#
# The Oracle SQL and PL/SQL grammar is written in fragments so that rule
# ranges can be written side by side:
#   grammar/ora_head.y         prologue (%{ %}), %start, precedence, extra
#                              %token lines; no "%%"
#   ora_tokens.inc             the %token lines with the fixed terminal numbers
#   grammar/r<first>-<last>.y  the rules <first>..<last>, four digits each
#                              (r0000-0199.y, r0200-0399.y, ...), in rule
#                              order; every alternative carries its rule
#                              number as /*#N*/, checked by the generator
#   grammar/h2_<nn>_<topic>.y  the second half of the grammar (rules 2600 on),
#                              whose numbers only the generator fixes: no
#                              /*#N*/ marks, joined after the numbered ranges
#                              in name order
# The build joins them in that order, with "%%" after the declarations, into
# one ora.y (in the build tree) and generates OraParser's tables from it.
# Rule numbers between written fragments are padded with rules that are never
# reduced, so each fragment keeps its numbers while earlier ranges are open. A
# fragment holds whole nonterminal groups as the rule order gives them; a
# nonterminal reopened later in the numbering is reopened in the fragment of
# that later rule. Rule ranges need not be multiples of 200, but must not
# overlap.
set(ZK7_ORA_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_ORA_RULE_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_ORA_GRAMMAR_DIR}/r[0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9].y)
list(SORT ZK7_ORA_RULE_FRAGMENTS)
file(GLOB ZK7_ORA_UNNUMBERED CONFIGURE_DEPENDS ${ZK7_ORA_GRAMMAR_DIR}/h2_*.y)
list(SORT ZK7_ORA_UNNUMBERED)
set(ZK7_ORA_DECLS ${ZK7_ORA_GRAMMAR_DIR}/ora_head.y ${CMAKE_CURRENT_LIST_DIR}/ora_tokens.inc)
zk7_join_grammar(ZK7_ORA_JOINED ora DECLS ${ZK7_ORA_DECLS}
                 RULES ${ZK7_ORA_RULE_FRAGMENTS}
                 UNNUMBERED ${ZK7_ORA_UNNUMBERED}
                 COMMENT "Joining the Oracle grammar fragments")
# The action kit's node builder reads its values before it writes its target;
# the readers take their values by const reference (parser/grammar_actions.h).
set(ZK7_ORA_READERS DollarName MESSAGE MESSAGE_FROM RESERVED_USE PREFIX_TEXT TEXT TEXT_PLUS ID IS_EMPTY
    UPPER_IS UPPER_IN HAS_VALUE_CI HAS_CHILD HAS_SUBCHILD HAS_CHILD_AT CHILD_COUNT)
zk7_add_grammar(ora ${ZK7_ORA_JOINED} CLASS OraParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_parser.h NUMBERED IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_ORA_READERS}
                IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})

# Oracle statement splitter.
zk7_add_grammar(ora_separator ${CMAKE_CURRENT_LIST_DIR}/ora_separator.y CLASS OraSeparatorParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_separator_parser.h)

# The SQL*Plus command grammar of OraSqlPlusParser, in the same fragment
# layout: sqlplus_grammar/sqlplus_head.y, ora_sqlplus_tokens.inc, then the
# rule fragments r<first>-<last>.y (numbered, padded between fragments).
set(ZK7_SQLPLUS_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/sqlplus_grammar)
file(GLOB ZK7_SQLPLUS_RULE_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_SQLPLUS_GRAMMAR_DIR}/r[0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9].y)
list(SORT ZK7_SQLPLUS_RULE_FRAGMENTS)
set(ZK7_SQLPLUS_DECLS ${ZK7_SQLPLUS_GRAMMAR_DIR}/sqlplus_head.y ${CMAKE_CURRENT_LIST_DIR}/ora_sqlplus_tokens.inc)
zk7_join_grammar(ZK7_SQLPLUS_JOINED ora_sqlplus DECLS ${ZK7_SQLPLUS_DECLS}
                 RULES ${ZK7_SQLPLUS_RULE_FRAGMENTS}
                 COMMENT "Joining the SQL*Plus grammar fragments")
zk7_add_grammar(ora_sqlplus ${ZK7_SQLPLUS_JOINED} CLASS OraSqlPlusParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_sqlplus_parser.h NUMBERED IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_ORA_READERS}
                IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})

# The RMAN splitter: declarations, terminals, rules.
set(ZK7_RMAN_SEP_PARTS ${CMAKE_CURRENT_LIST_DIR}/ora_rman_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/ora_rman_separator_tokens.inc)
zk7_join_grammar(ZK7_RMAN_SEP_JOINED ora_rman_separator DECLS ${ZK7_RMAN_SEP_PARTS}
                 UNNUMBERED ${CMAKE_CURRENT_LIST_DIR}/ora_rman_separator_rules.y
                 COMMENT "Joining the RMAN splitter grammar")
zk7_add_grammar(ora_rman_separator ${ZK7_RMAN_SEP_JOINED} CLASS OraRManSeparatorParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_rman_separator_parser.h)

# The RMAN command grammar in topic fragments: rman_grammar/rman_head.y, the
# terminals of ora_rman_tokens.inc, then "%%" and rman_grammar/g<nn>_<topic>.y
# in name order (rule numbers fixed by the generator only).
set(ZK7_RMAN_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/rman_grammar)
file(GLOB ZK7_RMAN_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_RMAN_GRAMMAR_DIR}/g[0-9][0-9]_*.y)
list(SORT ZK7_RMAN_FRAGMENTS)
set(ZK7_RMAN_DECLS ${ZK7_RMAN_GRAMMAR_DIR}/rman_head.y ${CMAKE_CURRENT_LIST_DIR}/ora_rman_tokens.inc)
zk7_join_grammar(ZK7_RMAN_JOINED ora_rman DECLS ${ZK7_RMAN_DECLS}
                 UNNUMBERED ${ZK7_RMAN_FRAGMENTS}
                 COMMENT "Joining the RMAN grammar fragments")
zk7_add_grammar(ora_rman ${ZK7_RMAN_JOINED} CLASS OraRManParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_rman_parser.h)

# Network-names files (language 12): the deep grammar in oranames_grammar/
# (oranames_head.y, ../oranames_tokens.inc, then oranames_rules.y) and the
# splitter grammar in oranames_grammar/separator/, joined the same way.
set(ZK7_ORANAMES_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/oranames_grammar)
set(ZK7_ORANAMES_DECLS ${ZK7_ORANAMES_GRAMMAR_DIR}/oranames_head.y ${CMAKE_CURRENT_LIST_DIR}/oranames_tokens.inc)
zk7_join_grammar(ZK7_ORANAMES_JOINED oranames DECLS ${ZK7_ORANAMES_DECLS}
                 UNNUMBERED ${ZK7_ORANAMES_GRAMMAR_DIR}/oranames_rules.y
                 COMMENT "Joining the network-names grammar")
zk7_add_grammar(oranames ${ZK7_ORANAMES_JOINED} CLASS OranamesParser VALUE AnyParserValue
                HEADER dialects/oracle/oranames_parser.h)
set(ZK7_ORANAMES_SEP_DECLS ${ZK7_ORANAMES_GRAMMAR_DIR}/separator/oranames_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/oranames_separator_tokens.inc)
zk7_join_grammar(ZK7_ORANAMES_SEP_JOINED oranames_separator DECLS ${ZK7_ORANAMES_SEP_DECLS}
                 UNNUMBERED ${ZK7_ORANAMES_GRAMMAR_DIR}/separator/oranames_separator_rules.y
                 COMMENT "Joining the network-names splitter grammar")
zk7_add_grammar(oranames_separator ${ZK7_ORANAMES_SEP_JOINED} CLASS OranamesSeparatorParser VALUE AnyParserValue
                HEADER dialects/oracle/oranames_separator_parser.h)
