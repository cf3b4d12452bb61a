// Grammar with shift/reduce and reduce/reduce conflicts and actions that
// return control codes, for the engine tests.
#ifndef ZK7_TESTS_PARSER_FORK_PARSER_H
#define ZK7_TESTS_PARSER_FORK_PARSER_H

#include "test_parser_base.h"

// The action kit's guard and conflict ticket, as the dialect grammars
// write them (src/parser/grammar_actions.h).
#ifndef YYGUARD
#define YYGUARD \
  if (yytrial) return 0
#endif
#ifndef CONFLICT_TICKET
#define CONFLICT_TICKET() this->AssignNextConflictTicket()
#endif

namespace ZK7NS {

class ForkParser : public TestParserBase {
#include "test_fork_decl.inc"
  ForkParser() : TestParserBase(GLR_TABLE_ARGS, "FORK", nullptr) {}
  int m_rr_a = 0, m_rr_b = 0, m_ra = 0, m_rb = 0, m_sr_c = 0, m_sr_d = 0, m_c = 0;
  int m_ax = 0, m_ay = 0, m_tx = 0, m_ty = 0, m_k93b = 0, m_p96a = 0, m_p96b = 0;
  int m_q97a = 0, m_q97b = 0, m_alone = 0, m_good = 0, m_recovered = 0;
  bool m_explore_switched = false;
  int m_alt = 0, m_normal = 0;
  int m_tkg = 0, m_tkx = 0;
  std::string m_log;
};

}  // namespace ZK7NS

#endif
