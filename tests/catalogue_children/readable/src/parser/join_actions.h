// Reached only through the dialect header's include.
#define JOIN_WORDS(target, ...)                   \
  do {                                            \
    BUILD((target), RPN_Identifier, __VA_ARGS__); \
    RENAME_KEYWORDS(target);                      \
  } while (0)
