%token WORD
