chunk : beep_mark statement ;
beep_mark : [ if (!yytrial) StartStatement(); ] ;

statement
  : { SetType(1); }
  | Hash_Comment [ if (!yytrial) SetType(4); return GLR_ACCEPT; ]
  | entry
  | directive
  | unknown_start free_text
  | TerminatorToken [ if (!yytrial) SetType(1); return GLR_ACCEPT; ]
  ;

/* name [words] = [words] ( ... ): the chunk is complete when the outermost
   group closes. */
entry : entry_head before_paren group [ return GLR_ACCEPT; ] ;
entry_head : NetServiceNameIdentifier before_equal Equal { AppendName($1); SetType(1170); } ;
before_equal : | before_equal loose_token ;
before_paren : | before_paren loose_token ;
loose_token : Identifier | any_token ;
group : '(' group_content ')' ;
group_content : | group_content group_item ;
group_item : group | any_token ;
any_token : error [ if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; ] ;

/* zk7pragma text [; or line end] */
directive : directive_kw free_text ;
directive_kw : ZK7PRAGMA { SetType(295); } ;

/* A line that cannot start an entry: its rest is free text. */
unknown_start : error [ if (!yytrial) SetType(1); if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; ] ;

free_text
  : text_mode FreeTextToken
  | text_mode FreeTextToken TerminatorToken [ return GLR_ACCEPT; ]
  | text_mode TerminatorToken [ return GLR_ACCEPT; ]
  ;
text_mode : [ SetFreeTextMode(1); ] ;
