// The END of a block in the DB2 splitters (DB2 LUW and z/OS): which END
// token ends the innermost open block, by the block's letter and the token
// before END. Each splitter passes its own grammar's tokens.
#ifndef ZK7_DIALECTS_DB2_DB2_BLOCK_END_H
#define ZK7_DIALECTS_DB2_DB2_BLOCK_END_H

namespace ZK7NS {
namespace db2_split {

// A splitter grammar's END tokens, and the tokens before END that let it end
// a block; -1 for one that the splitter does not take there (no token equals it).
struct BlockEndTokens {
  int end, end2, endcase2, endfor2, endif2, endloop2, endrepeat2, endwhile2;
  int atomic2, begin, begin2, is, do_, then, else_, loop, loop2;
};

// The END token after the token ctx (';' for a semicolon) in a block of the
// given letter: 'B' compound, 'C' CASE, 'F' FOR, 'I' IF, 'L' LOOP, 'R'
// REPEAT (repeat: REPEAT follows END), 'W' WHILE; 0 or another letter is no
// block, a plain END.
inline int BlockEnd(const BlockEndTokens& t, char block, int ctx, bool repeat) {
  const bool after_semicolon = ctx == ';';
  switch (block) {
    case 'B':
      return after_semicolon || ctx == t.atomic2 || ctx == t.begin || ctx == t.begin2 || ctx == t.is ? t.end2 : t.end;
    case 'C':
      return t.endcase2;
    case 'F':
      return after_semicolon || ctx == t.do_ ? t.endfor2 : t.end;
    case 'I':
      return after_semicolon || ctx == t.then || ctx == t.else_ ? t.endif2 : t.end;
    case 'L':
      return after_semicolon || ctx == t.loop || ctx == t.loop2 ? t.endloop2 : t.end;
    case 'R':
      return repeat ? t.endrepeat2 : t.end;
    case 'W':
      return after_semicolon || ctx == t.do_ ? t.endwhile2 : t.end;
    default:
      return t.end;
  }
}

}  // namespace db2_split
}  // namespace ZK7NS

#endif
