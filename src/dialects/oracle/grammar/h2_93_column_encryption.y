/* Column encryption: besides USING 'algorithm', IDENTIFIED BY and [NO] SALT
   the list may name the integrity algorithm as a bare string ('SHA-1',
   'NOMAC'); it becomes an algorithm node of its own. */

encryption_algorithm
    : string_literal { YYGUARD; BUILD($$, RPN_EncryptionAlgorithm, $1); }
    ;
