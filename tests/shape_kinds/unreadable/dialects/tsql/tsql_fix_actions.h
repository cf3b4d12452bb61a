/* Has BUILD make an RPN_Identifier in target from two parts. */
#define TWO_WORDS(target, first, second) BUILD((target), RPN_Identifier, (first), (second))
