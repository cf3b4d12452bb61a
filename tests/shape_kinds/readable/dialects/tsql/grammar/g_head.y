%{
#include "dialects/common/join_words.h"
%}
%token WORD
