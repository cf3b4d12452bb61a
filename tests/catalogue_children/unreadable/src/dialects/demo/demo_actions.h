/* Both macros build through BUILD; NAMED passes its arguments as one string literal. */
#define TYPE_OF(target, ...) BUILD((target), RPN_DataType, __VA_ARGS__)
#define NAMED(target, ...) BUILD((target), RPN_QName, #__VA_ARGS__)
