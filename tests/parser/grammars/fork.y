/* Conflicts and control codes: each part starts with its own keyword. */
%token ID 300
%token RR SR SOC AMB TIK K93 K93X K94 K96 K96A K97 K97A K98 KBAD ERR SR2 DD XPL ALT
%token Y Z SEMI W TKG TKX NST
%%
start : RR rr
      | SR sr
      | SOC soc_mark sr
      | AMB amb
      | TIK tik
      | K93 k93
      | K93X ID [ return GLR_KILL_THREAD; ]
      | K94 ID [ return GLR_HARD_ABORT; ]
      | K96 k96
      | K96A ID [ if (!yytrial) ++m_alone; return GLR_KEEP_ONLY_THREAD; ]
      | K97 k97
      | K97A ID [ if (!yytrial) ++m_alone; return GLR_KILL_THREAD_IF_OTHERS; ]
      | K98 acc98 rest
      | KBAD ID { return 5; }
      | ERR errs
      | SR2 sr sr
      | DD dd
      | XPL xmark sr
      | ALT ID [ if (yyalt) ++m_alt; ] { ++m_normal; }
      | TKG tkgs [ CONFLICT_TICKET(); YYGUARD; ++m_tkg; ]
      | TKX tkgs [ ++m_tkx; YYGUARD; ]
      | NST nest
      ;
tkgs : ID | tkgs ID ;
/* Right-recursive: the end token reduces a stack as deep as the text. */
nest : ID | ID nest | sr nest ;
rr : ra Y Y { ++m_rr_a; }
   | rb Y Z { ++m_rr_b; }
   ;
ra : ID { ++m_ra; } ;
rb : ID { ++m_rb; } ;
sr : c Y { ++m_sr_c; m_log += "sr_c "; }
   | ID Y Z { ++m_sr_d; m_log += "sr_d "; }
   ;
c : ID { ++m_c; m_log += "c "; } ;
soc_mark : [ SetShiftOnConflict(true); ] ;
amb : ax | ay ;
ax : ID { ++m_ax; } ;
ay : ID { ++m_ay; } ;
tik : tx | ty ;
tx : ID [ AssignNextConflictTicket(); ] { ++m_tx; } ;
ty : ID [ AssignNextConflictTicket(); ] { ++m_ty; } ;
k93 : k93a | k93b ;
k93a : ID [ return GLR_KILL_THREAD; ] ;
k93b : ID { ++m_k93b; } ;
k96 : p96a Y | p96b Y ;
p96a : ID [ if (!yytrial) ++m_p96a; return GLR_KEEP_ONLY_THREAD; ] ;
p96b : ID { ++m_p96b; } ;
k97 : q97a Y | q97b Y ;
q97a : ID [ if (!yytrial) ++m_q97a; return GLR_KILL_THREAD_IF_OTHERS; ] ;
q97b : ID { ++m_q97b; } ;
acc98 : ID { return GLR_ACCEPT; } ;
rest : ID ID ;
errs : estmt | errs estmt ;
dd : da tail Y { m_log += "dd_a "; }
   | db tail Z { m_log += "dd_b "; }
   ;
da : ID ;
db : ID ;
tail : W ;
xmark : [ if (!yytrial) m_explore_switched = SwitchToExploreMode(); ] ;
estmt : ID SEMI { ++m_good; }
      | error SEMI { ++m_recovered; }
      ;
%%
