#include "parser/grammar_actions.h"
#include "parser/join_actions.h"
// A message text with a question mark, which is no condition.
#define NAME_CHECK(v, text) MESSAGE((v), SEV_ERROR, (text))
#define TYPE_OF(target, ...)                      \
  do {                                            \
    BUILD((target), RPN_DataType, __VA_ARGS__);   \
    NAME_CHECK((target), "CHAR, VARCHAR?");       \
  } while (0)
