// A message text with commas passed down through another macro.
#define NAME_CHECK(v, text) MESSAGE((v), SEV_ERROR, (text))
#define TYPE_CHECK(v) NAME_CHECK((v), "CHAR, VARCHAR, NCHAR")
#define TYPE_OF(target, ...)                    \
  do {                                          \
    BUILD((target), RPN_DataType, __VA_ARGS__); \
    TYPE_CHECK(target);                         \
  } while (0)
