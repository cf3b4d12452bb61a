// Valid Oracle forms that outside scripts use and the parser once refused,
// and the placement of the function-argument checks, through the shipped
// library's entry points. Each case parses one statement and compares its
// messages (one-line text at line:column) and, where it matters, a piece of
// its structure dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host_harness.h"

namespace {

using zk7host::ProcFn;

int g_fail = 0;

int quiet(const void*, const void*, unsigned int) { return 6; }

std::string text_of(ProcFn p, int function, void* handle) {
  long r = p(function, handle, 0, 0);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
}

// The one-line texts of the chunk's messages (they lead with the place),
// separated by " | ".
std::string messages_of(ProcFn p, void* chunk) {
  std::string out;
  for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0)) {
    if (!out.empty()) out += " | ";
    out += text_of(p, 5412, reinterpret_cast<void*>(m));
  }
  return out;
}

// The structure dump without indentation, locations and version notes: one
// kind or token text per line, joined by blanks, so a test can look for a
// run of nodes.
std::string flat_dump(ProcFn p, void* chunk) {
  std::string dump = text_of(p, 5311, chunk), out;
  size_t start = 0;
  while (start < dump.size()) {
    size_t end = dump.find('\n', start);
    if (end == std::string::npos) end = dump.size();
    std::string l = dump.substr(start, end - start);
    start = end + 1;
    size_t indent = l.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    std::string label = l.substr(indent);
    if (label[0] == '<') continue;
    size_t text = label.find("  [");
    if (text != std::string::npos)
      label = label.substr(text + 3, label.find(']', text) - text - 3);
    else
      label = label.substr(0, label.find(' '));
    if (!out.empty()) out += " ";
    out += label;
  }
  return out;
}

struct Case {
  const char* sql;
  const char* messages;  // "" for a clean parse
  const char* dump_has;  // a run of the flattened structure dump, or ""
};

void check_cases(const Case* begin, const Case* end) {
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        ProcFn p = e.p8;
        p(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        void* shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
        for (const Case* c = begin; c != end; ++c) {
          void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(c->sql), 0));
          void* chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
          p(5336, chunk, 0, 0);
          std::string got = messages_of(p, chunk);
          if (got != c->messages) {
            fprintf(stderr, "%s\n  messages: %s\n  want:     %s\n", c->sql, got.c_str(), c->messages);
            ++g_fail;
          }
          std::string dump = flat_dump(p, chunk);
          if (*c->dump_has && dump.find(c->dump_has) == std::string::npos) {
            fprintf(stderr, "%s\n  dump: %s\n  lacks: %s\n", c->sql, dump.c_str(), c->dump_has);
            ++g_fail;
          }
          p(5202, list, 0, 0);
        }
        p(5101, shell, 0, 0);
      },
      &g_fail);
}

// Members selected on a parenthesised expression or on a parenthesised cast.
const Case kMemberAccess[] = {
    {"SELECT (t.c).a FROM t", "",
     "Expr QName Expr ( Expr QName t . c ) . a"},
    {"SELECT (t.c).m() FROM t", "", "Expr QName Expr ( Expr QName t . c ) . m ParamListEmpty ( )"},
    {"SELECT (t.c).m(1).n FROM t", "", ". m ( ParamList Param Expr 1 ) . n"},
    {"BEGIN x := (v).attr; END;", "", "Expr QName Expr ( Expr QName v ) . attr"},
    {"BEGIN x := (SELF AS t).m(); END;", "",
     "Expr QName Expr ( Expr Expr QName SELF AS DataType QName t ) . m"},
    {"SELECT (o AS t) FROM x", "", "Expr ( Expr Expr QName o AS DataType QName t )"},
};

TEST(OracleMendedForms, MembersOfParenthesisedExpressionsAndCasts) {
  check_cases(std::begin(kMemberAccess), std::end(kMemberAccess));
}

// DDL forms of Oracle 11.2 the grammar refused.
const Case kDdl[] = {
    {"CREATE MATERIALIZED VIEW mv AS WITH c AS (SELECT 1 x FROM dual) SELECT x FROM c", "",
     "CreateAs AS Expr CommonTableClause WITH"},
    {"CREATE SNAPSHOT mv AS WITH c AS (SELECT 1 x FROM dual) SELECT x FROM c", "", "CreateAs AS Expr CommonTableClause WITH"},
    {"CREATE MATERIALIZED VIEW mv AS SELECT x FROM c", "", "CreateAs AS Expr"},
    {"ALTER TABLESPACE t ADD DATAFILE", "", "AlterTablespace ALTER TABLESPACE QName t ADD DATAFILE"},
    {"ALTER TABLESPACE t ADD TEMPFILE", "", "ADD TEMPFILE"},
    {"ALTER TABLESPACE t ADD DATAFILE AUTOEXTEND ON MAXSIZE 1G", "", "ADD DATAFILE AUTOEXTEND ON"},
    {"CREATE TABLESPACE t DATAFILE AUTOEXTEND OFF", "", "DATAFILE AUTOEXTEND OFF"},
    {"CREATE TABLESPACE t DATAFILE SIZE 10M, AUTOEXTEND ON", "", ""},
    {"TRUNCATE TABLE t DROP ALL STORAGE", "", "TruncateTable TRUNCATE TABLE QName t DROP ALL STORAGE"},
    {"CREATE TABLE t (c VARCHAR2(10) ENCRYPT 'NOMAC' NO SALT)", "",
     "ColumnEncrypt ENCRYPT EncryptionAlgorithm Expr 'NOMAC' EncryptionSalt NO SALT"},
    {"CREATE TABLE t (c VARCHAR2(10) ENCRYPT USING 'AES256' 'SHA-1')", "",
     "EncryptionAlgorithm USING Expr 'AES256' EncryptionAlgorithm Expr 'SHA-1'"},
    {"ALTER TABLE t ADD (c VARCHAR2(10) ENCRYPT USING '3DES168' IDENTIFIED BY pw 'NOMAC' SALT)", "",
     "EncryptionPassword IDENTIFIED BY QName pw EncryptionAlgorithm Expr 'NOMAC' EncryptionSalt SALT"},
};

TEST(OracleMendedForms, OracleManagedFilesTruncateAndColumnEncryption) {
  check_cases(std::begin(kDdl), std::end(kDdl));
}

// The function-argument checks stand at the word they are about and are
// raised only where their form applies.
const Case kArgumentChecks[] = {
    {"SELECT TRIM(LEADING 'x' FROM a) FROM dual", "", ""},
    {"SELECT TRIM(BOTH FROM a) FROM dual", "", ""},
    {"SELECT SUBSTR(LEADING 'x' FROM a) FROM dual",
     "ERROR line 1, col 15, ending_line 1, ending_col 21, Found 'LEADING', [LEADING|TRAILING|BOTH] [Expression] "
     "FROM Expression not allowed here (reserved for TRIM only)",
     ""},
    // No direction word: the word itself is refused, the TRIM-only check stays silent.
    {"SELECT f(a 'x' b) FROM dual",
     "ERROR line 1, col 10, ending_line 1, ending_col 10, Found 'a', Expecting: LEADING, TRAILING, BOTH | "
     "ERROR line 1, col 16, ending_line 1, ending_col 16, Found 'b', Expecting: FROM",
     ""},
    {"SELECT SUBSTR(a FROM b) FROM dual",
     "ERROR line 1, col 15, ending_line 1, ending_col 22, Found 'a', FROM not allowed here (reserved for TRIM and "
     "EXTRACT only)",
     ""},
};

TEST(OracleMendedForms, ArgumentChecksStandAtTheirWord) {
  check_cases(std::begin(kArgumentChecks), std::end(kArgumentChecks));
}

}  // namespace
