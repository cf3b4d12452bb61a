// The XML command protocol of the application object and the statistics of
// unimplemented parse info.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/apitrace.h"
#include "core/app.h"
#include "base/file_util.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"
#include "base/text_width.h"
#include "rusk/rk_lock.h"
#include "rusk/rk_string.h"
#include "rusk/rk_xml.h"
#include "model/chunktype_names.h"

namespace ZK7NS {

namespace {

using ZK7NSRK::CXmlDoc;
using ZK7NSRK::String;

struct LanguageName {
  const char* name;
  unsigned int id;
};

// Several names may share one id, as udb and udbluw do. The comparison in ProcessXml8 is exact, so
// "ORA" is not found. No entry may use id 0, which stands for an unknown language there.
const LanguageName kLanguages[] = {{"ora", 10}, {"oracle", 10}, {"tsql", 20}, {"azure", 21}, {"mysql", 30},
                                   {"pgsql", 60}, {"udb", 40}, {"udbluw", 40}, {"zos", 41}, {"udbzos", 41},
                                   {"netezza", 70}, {"ntz", 70}, {"tnsnames", 12}, {"tns", 12}};

// Content of the first element `name` (at most max bytes), or the default.
std::string read_element(CXmlDoc& doc, const char* name, const char* def, unsigned long max) {
  // The buffer is zero-filled with one byte to spare, so the copy made from c_str() ends where the
  // content ends.
  std::string buffer(max + 1, '\0');
  doc.Read(String(name), def, &buffer[0], static_cast<unsigned long>(buffer.size()));
  return std::string(buffer.c_str());
}

}  // namespace

// Builds the answer for a request that is turned down. The ID element is written even when empty,
// while COMMAND and LANGUAGE appear only when they are known at the point of failure.
std::string CApp::ProcessXmlError(const std::string& id, const std::string& text, const std::string& command,
                                  const std::string& language) {
  CXmlDoc doc;
  doc.NewElement("ZK7_OUTPUT");
  doc.AddTextElement("ID", id.c_str(), true);
  doc.AddTextElement("SUCCESS", "false", true);
  if (!command.empty()) doc.AddTextElement("COMMAND", command.c_str(), true);
  if (!language.empty()) doc.AddTextElement("LANGUAGE", language.c_str(), true);
  doc.NewElement("MESSAGES");
  doc.NewElement("MESSAGE");
  doc.AddTextElement("TEXT", text.c_str(), true);
  doc.AddTextElement("TEXT_ONELINE", text.c_str(), true);
  doc.EndElement();
  doc.EndElement();
  doc.AddTextElement("ZK7_VERSION", GetFullVersion().c_str(), true);
  doc.Close();
  return std::string(doc.GetText().data());
}

// Checks the document, the command and the language in that order; each failure returns before a
// shell exists, so there is nothing to release. After that the script is split into chunks, and
// their output and messages are collected as XML text and wrapped into one answer. A size of 0
// means the command is zero-terminated.
std::string CApp::ProcessXml8(const char* command, unsigned long size) {
  std::string text = command != nullptr ? (size != 0 ? std::string(command, size) : std::string(command)) : std::string();
  CXmlDoc doc(String(text.c_str()), nullptr);
  if (!doc.IsWellFormed()) return ProcessXmlError("", "XML document not well formed", "", "");
  std::string id = read_element(doc, "ID", "", 199);
  std::string cmd = read_element(doc, "COMMAND", "", 98);
  // Quit is only acknowledged here; the answer is the whole effect of the command in this method.
  if (cmd == "quit") {
    CXmlDoc answer;
    answer.NewElement("ZK7_OUTPUT");
    answer.AddTextElement("SUCCESS", "true", true);
    answer.AddTextElement("COMMAND", "quit", true);
    answer.AddTextElement("ID", id.c_str(), true);
    answer.AddTextElement("ZK7_VERSION", GetFullVersion().c_str(), true);
    answer.Close();
    return std::string(answer.GetText().data());
  }
  if (cmd != "format" && cmd != "parseinfo") return ProcessXmlError(id, "Invalid command", cmd, "");
  Formatter* formatter = BuiltinFormatter();
  if (cmd == "format" && formatter != nullptr) formatter->LoadXmlOptions(doc.ReadXml(String("FORMATTER_OPTIONS")), 0);
  // "parseinfo": version and flags in decimal; text that is no number gives 0.
  long pi_version = 0, pi_flags = 0;
  if (cmd == "parseinfo") {
    pi_version = std::strtol(read_element(doc, "PARSEINFO_VERSION", "", 98).c_str(), nullptr, 10);
    pi_flags = std::strtol(read_element(doc, "PARSEINFO_FLAGS", "", 98).c_str(), nullptr, 10);
  }
  std::string language = read_element(doc, "LANGUAGE", "", 98);
  unsigned int lang = 0;
  for (const LanguageName& l : kLanguages) {
    if (language == l.name) lang = l.id;
  }
  if (lang == 0) return ProcessXmlError(id, "Invalid language", cmd, language);
  // The document's own size bounds the script, instead of a small fixed limit as for the other
  // fields. The test on 2 keeps the unsigned subtraction from wrapping.
  std::string script = read_element(doc, "TEXT", "", text.size() > 2 ? text.size() - 2 : 0);
  Shell* shell = CApp::CreateShell(lang, true);
  if (shell == nullptr) return ProcessXmlError(id, "Cannot create shell", cmd, language);
  if (cmd == "parseinfo") shell->SetReleaseParseInfoVersion(static_cast<unsigned int>(pi_version));
  // From here on an empty element leaves the shell's own setting for terminator and parameter
  // markers untouched.
  std::string terminator = read_element(doc, "CHUNK_TERMINATOR", "", 98);
  if (!terminator.empty()) shell->m_terminator = String(terminator.substr(0, 100).c_str());
  std::string prefix = read_element(doc, "PARAMETER_MARKER_PREFIX", "", 98);
  // The length argument 1 keeps just the first byte of each marker, so a prefix of "&&" becomes
  // "&".
  if (!prefix.empty()) shell->m_param_marker_prefix = String(prefix.c_str(), 1);
  std::string suffix = read_element(doc, "PARAMETER_MARKER_SUFFIX", "", 98);
  if (!suffix.empty()) shell->m_param_marker_suffix = String(suffix.c_str(), 1);
  std::string escape = read_element(doc, "PARAMETER_MARKER_ESCAPE", "", 98);
  if (!escape.empty()) shell->m_param_marker_escape = String(escape.c_str(), 1);
  // Only the exact text "true" switches these two on; "TRUE" or "1" count as false.
  shell->m_double_quoted_identifier = read_element(doc, "DOUBLE_QUOTED_IDENTIFIER", "false", 98) == "true";
  shell->m_decimal_point_is_comma = read_element(doc, "DECIMAL_POINT_IS_COMMA", "false", 98) == "true";
  std::string delimiter = read_element(doc, "STRING_DELIMITER", "", 98);
  // A delimiter other than the two quotes leaves the shell's setting alone. It causes a trace
  // warning, not an error answer.
  if (delimiter == "'" || delimiter == "\"")
    shell->m_string_delimiter = String(delimiter.c_str());
  else if (!delimiter.empty())
    ApiTrace::Instance()->Warning("Invalid arguments for this API: expecting ' or \", got %s", delimiter.c_str());
  std::string trace = read_element(doc, "TRACE", "", 98);
  std::string trace_path = read_element(doc, "TRACE_PATH", "", 98);
  // "1", "10" and "ON" all switch tracing on, whereas "true" does not.
  bool tracing = (!trace.empty() && trace[0] == '1') || String(trace.c_str()).IsCIEqual("on");
  std::string cause = "XmlProcessor ID '" + id + "'";
  if (tracing) {
    // Paired with the second EnableConfined call before the final return, with the same path and
    // cause. There is no return in between; one added there would have to end the trace as well.
    ApiTrace::Instance()->EnableConfined(trace_path.c_str(), 1, cause);
    String input(text.c_str());
    input.StripTrailingWhitespace();
    // Trims surrounding white space for the trace note alone; the parsed document and the script
    // are unaffected.
    long lead = input.LengthEntirelyOf(" \t\r\n");
    if (lead > 0) input = input.Mid(lead, input.length() - static_cast<unsigned long>(lead));
    ApiTrace::Instance()->Note("*** INPUT ID '" + id + "' ***\n" + std::string(input.data(), input.length()));
  }
  std::string messages, data;
  ChunkList* list = shell->SeparateChunks(0, script.c_str(), 0);
  for (Chunk* chunk = list != nullptr ? list->GetFirstChunk() : nullptr; chunk != nullptr;
       chunk = chunk->GetNextChunk()) {
    if (cmd == "parseinfo") {
      // Parse info is XML already and is appended as it is, unlike the formatted text below, which
      // has to be escaped first.
      const String& xml = chunk->GetParseInfoXml(static_cast<unsigned long>(pi_flags), 0);
      data.append(xml.data(), xml.length());
    } else {
      // The lock is held just for the Format call, as the chunks of all requests go through the
      // one formatter from BuiltinFormatter.
      FormatterLock();
      chunk->Format(formatter);
      FormatterUnlock();
      chunk->VerifyFormattedTextAndUndoWhenBad();
      // Has to run before the loop over AllMessages below, which would otherwise miss what
      // formatting reported.
      chunk->AddFormattingMessagesToAllChain();
      String escaped = chunk->Texts().m_formatted_text.EncodedAsXMLElement(false);
      data.append(escaped.data(), escaped.length());
    }
    for (Message* m = chunk->AllMessages().GetFirst(); m != nullptr; m = m->GetNext(1)) {
      if (m->GetSeverity() == Message::SEV_TEST && !InTestMode()) continue;
      // A fresh document per message yields a separate XML fragment; the fragments are joined and
      // later placed inside one MESSAGES element.
      CXmlDoc one;
      m->PrintToCXmlDoc(one);
      one.Close();
      messages.append(one.GetText().data(), one.GetText().length());
    }
  }
  // The chunks go before the shell that produced them. The strings messages and data hold copies,
  // so the answer can still be built afterwards.
  if (list != nullptr) list->Delete();
  shell->Delete();
  CXmlDoc answer;
  answer.NewElement("ZK7_OUTPUT");
  // Success means that the command was carried out. Errors found in the script do not change it;
  // they appear under MESSAGES.
  answer.AddTextElement("SUCCESS", "true", true);
  answer.AddTextElement("COMMAND", cmd.c_str(), true);
  answer.AddTextElement("ID", id.c_str(), true);
  answer.AddTextElement("LANGUAGE", language.c_str(), true);
  if (!messages.empty()) {
    answer.NewElement("MESSAGES");
    answer.AddXmlText(String(messages.c_str(), static_cast<unsigned long>(messages.size())));
    answer.EndElement();
  }
  if (!data.empty()) {
    answer.NewElement("DATA");
    answer.AddXmlText(String(data.c_str(), static_cast<unsigned long>(data.size())));
    answer.EndElement();
  }
  answer.AddTextElement("ZK7_VERSION", GetFullVersion().c_str(), true);
  answer.Close();
  std::string out(answer.GetText().data(), answer.GetText().length());
  if (tracing) {
    ApiTrace::Instance()->Note("*** OUTPUT ID '" + id + "' ***\n" + out);
    ApiTrace::Instance()->EnableConfined(trace_path.c_str(), 0, cause);
  }
  return out;
}

// The returned reference points to a member that the next call overwrites. Widths other than 16
// and 32 get the 8-bit answer.
const std::string& CApp::ProcessXml(int width, const char* command, unsigned long size) {
  m_xml_answer = ProcessXml8(command, size);
  if (width == 16 || width == 32) {
    UTF8ToWidth(m_xml_answer, width, m_xml_answer_wide);
    return m_xml_answer_wide;
  }
  return m_xml_answer;
}

// ---------------------------------------------------------------------------
// Unimplemented parse-info statistics

class UnimplementedPiStat {
 public:
  // The full version text is the key within a list: "11.1" and "11.1.0" are separate entries and
  // are merged only when a report is written.
  std::string version;
  unsigned int implemented = 0;
  unsigned int not_implemented = 0;
  UnimplementedPiStat* next = nullptr;

  // Reduces the version to its first two numbers: "11.1.0" gives "11.1" and "9" gives "9.0". Empty
  // text, or one with both numbers 0, gives plain "0", which the wiki report relies on for its OLD
  // column.
  std::string GetShortVersion() const {
    int major = atoi(version.c_str());
    size_t dot = version.find('.');
    int minor = dot != std::string::npos ? atoi(version.c_str() + dot + 1) : 0;
    if (major == 0 && minor == 0) return "0";
    return StrPrintf("%d.%d", major, minor);
  }
  // The percentage is rounded down: 2 implemented and 1 not give 66. An entry without counts shows
  // 0 instead of dividing by zero.
  std::string Dump() const {
    unsigned int total = implemented + not_implemented;
    return StrPrintf("\n%-20.20s  %3d%%    %8d impl.   %8d not impl.", version.c_str(),
                     total != 0 ? static_cast<int>(implemented * 100 / total) : 0, static_cast<int>(implemented),
                     static_cast<int>(not_implemented));
  }
};

namespace {

// Returns the number after the given count of dots, or 0 when there are fewer: for "11.2.0" field
// 1 is 2, for "9" it is 0. So "9" and "9.0.0" compare as equal.
int version_field(const std::string& v, int field) {
  size_t pos = 0;
  for (int i = 0; i < field; ++i) {
    pos = v.find('.', pos);
    if (pos == std::string::npos) return 0;
    ++pos;
  }
  return atoi(v.c_str() + pos);
}

// Compares by number, not by text, so 9.2 sorts before 10.1. Equal versions give false in both
// directions, as the sort requires.
bool comp_versions(const UnimplementedPiStat* a, const UnimplementedPiStat* b) {
  for (int f = 0; f < 3; ++f) {
    int x = version_field(a->version, f), y = version_field(b->version, f);
    if (x != y) return x < y;
  }
  return false;
}

// Sorting brings entries with the same short version together, so one running group is enough. If
// 11.1.0 has 3 implemented and 1 not, and 11.1.6 has 1 and 3, the line for 11.1 shows 4 and 4, or
// 50%. At most the first 100 entries of the list are reported.
std::string list_text(const UnimplementedPiStat* list) {
  std::string out;
  const UnimplementedPiStat* items[100];
  int n = 0;
  for (const UnimplementedPiStat* s = list; s != nullptr && n < 100; s = s->next) items[n++] = s;
  if (n == 0) return out;
  std::stable_sort(items, items + n, comp_versions);
  UnimplementedPiStat group;
  group.version = items[0]->GetShortVersion();
  for (int i = 0; i < n; ++i) {
    std::string sv = items[i]->GetShortVersion();
    if (sv != group.version) {
      out += group.Dump();
      group.version = sv;
      group.implemented = group.not_implemented = 0;
    }
    group.implemented += items[i]->implemented;
    group.not_implemented += items[i]->not_implemented;
  }
  out += group.Dump();
  return out;
}

void free_list(UnimplementedPiStat* s) {
  while (s != nullptr) {
    // The successor has to be read before the entry is deleted.
    UnimplementedPiStat* next = s->next;
    delete s;
    s = next;
  }
}

}  // namespace

namespace {
// Guards the statistics: chunks of different threads tally at once.
ZK7NSRK::RkCriticalSection g_pi_stats_lock("zk7_pi_statistics");

// Releases the lock on every way out of the scope. InitUnimplementedParseInfo,
// TallyUnimplementedParseInfoVersion and add_to_pi_stats do not lock by themselves; the methods
// that hold a StatsLock call them.
struct StatsLock {
  StatsLock() { g_pi_stats_lock.lock(); }
  ~StatsLock() { g_pi_stats_lock.unlock(); }
};
}  // namespace

void CApp::TallyUnimplementedParseInfo(const char* version, bool not_implemented) {
  StatsLock lock;
  if (pApp == nullptr) return;
  // The shared flag selects the counter, so it is set for this one tally and then restored. A
  // value set through SetGeneratingUnimplementedParseInfo thus survives the call.
  bool saved = pApp->m_pi_generating;
  pApp->m_pi_generating = not_implemented;
  pApp->TallyUnimplementedParseInfoVersion(version);
  pApp->m_pi_generating = saved;
}

// Overwrites the pointers without freeing anything. That suits a fresh object or the end of
// ResetUnimplementedParseInfo; on filled statistics the lists would leak.
void CApp::InitUnimplementedParseInfo() {
  m_pi_generating = false;
  m_pi_chunktype = 0;
  m_pi_overall = nullptr;
  m_pi_by_type = nullptr;
  m_pi_statements = nullptr;
}

void CApp::ResetUnimplementedParseInfo() {
  StatsLock lock;
  free_list(m_pi_overall);
  // The lists have to be freed before the array that holds their heads. The two delete[] calls
  // accept null, the loop does not.
  if (m_pi_by_type != nullptr) {
    for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) free_list(m_pi_by_type[i]);
  }
  delete[] m_pi_by_type;
  delete[] m_pi_statements;
  InitUnimplementedParseInfo();
}

void CApp::SetUnimplementedParseInfoCurrentChunktype(unsigned int type) {
  StatsLock lock;
  // An out-of-range type falls back to slot 0. Its statement is counted there, but tallies made
  // under type 0 go to the overall list alone.
  if (type >= CHUNKTYPE_SLOTS) type = 0;
  m_pi_chunktype = type;
  // Both arrays are always allocated together, so testing one covers the other. The trailing ()
  // sets all heads to null and all counters to 0.
  if (m_pi_statements == nullptr) {
    m_pi_by_type = new UnimplementedPiStat*[CHUNKTYPE_SLOTS]();
    m_pi_statements = new unsigned int[CHUNKTYPE_SLOTS]();
  }
  ++m_pi_statements[type];
}

// Finds the entry by its exact version text or puts a new one at the front. The list head is
// passed by reference so that the caller's pointer follows.
void CApp::add_to_pi_stats(UnimplementedPiStat*& list, const char* version) {
  UnimplementedPiStat* s = list;
  while (s != nullptr && s->version != version) s = s->next;
  if (s == nullptr) {
    s = new UnimplementedPiStat();
    s->version = version;
    s->next = list;
    list = s;
  }
  if (m_pi_generating)
    ++s->not_implemented;
  else
    ++s->implemented;
}

void CApp::TallyUnimplementedParseInfoVersion(const char* version) {
  // A null version is tallied as empty text and shows up as "0" in the reports.
  if (version == nullptr) version = "";
  add_to_pi_stats(m_pi_overall, version);
  if (m_pi_chunktype != 0) {
    if (m_pi_statements == nullptr) {
      m_pi_by_type = new UnimplementedPiStat*[CHUNKTYPE_SLOTS]();
      m_pi_statements = new unsigned int[CHUNKTYPE_SLOTS]();
    }
    add_to_pi_stats(m_pi_by_type[m_pi_chunktype], version);
  }
}

std::string CApp::ListUnimplementedParseInfoText() const {
  StatsLock lock;
  unsigned int total = 0;
  if (m_pi_statements != nullptr) {
    // Counts the statements of all types, including those that have no tally and therefore no
    // section of their own below.
    for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) total += m_pi_statements[i];
  }
  std::string out = StrPrintf("TOTALS  (%d statements)", static_cast<int>(total));
  out += list_text(m_pi_overall);
  if (m_pi_by_type == nullptr) return out;
  unsigned int order[CHUNKTYPE_SLOTS];
  unsigned int n = 0;
  for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) {
    if (m_pi_by_type[i] != nullptr) order[n++] = i;
  }
  // Orders the sections by display name; types with equal names stay in order of their id.
  std::stable_sort(order, order + n, [](unsigned int a, unsigned int b) {
    return std::strcmp(FriendlyChunktypeName(a), FriendlyChunktypeName(b)) < 0;
  });
  for (unsigned int k = 0; k < n; ++k) {
    unsigned int t = order[k];
    out += StrPrintf("\n\n%s  (%d statements)", FriendlyChunktypeName(t), static_cast<int>(m_pi_statements[t]));
    out += list_text(m_pi_by_type[t]);
  }
  return out;
}

std::string CApp::ListUnimplementedParseInfoWiki() const {
  StatsLock lock;
  // Columns: the distinct short versions of the overall list.
  const UnimplementedPiStat* items[100];
  int n = 0;
  for (const UnimplementedPiStat* s = m_pi_overall; s != nullptr && n < 100; s = s->next) items[n++] = s;
  std::stable_sort(items, items + n, comp_versions);
  int language = 0;  // 10 Oracle, 20 T-SQL, 40 DB2 LUW, 30 MySQL
  // The language is inferred from one characteristic version per product. If several occur, the
  // one found last in the list decides; if none does, it stays 0.
  for (const UnimplementedPiStat* s = m_pi_overall; s != nullptr; s = s->next) {
    if (s->version == "11.1.0") language = 10;
    else if (s->version == "6.5.0") language = 20;
    else if (s->version == "8.1.2") language = 40;
    else if (s->version == "5.1.1") language = 30;
  }
  // Versions up to this major number get no column of their own. For Oracle the limit is 8, so 8.1
  // is left out and 9.0 is kept; -1 turns the limit off.
  int old_major = language == 10 ? 8 : language == 20 || language == 40 ? 7 : language == 30 ? 3 : -1;
  std::string columns[100];
  int ncol = 0;
  for (int i = 0; i < n && ncol < 100; ++i) {
    std::string sv = items[i]->GetShortVersion();
    // The short version "0" is exempt from the limit, since it becomes the OLD column.
    if (sv != "0" && old_major >= 0 && atoi(sv.c_str()) <= old_major) continue;
    bool have = false;
    for (int c = 0; c < ncol; ++c) have = have || columns[c] == sv;
    if (!have) columns[ncol++] = sv;
  }
  int old_col = -1;
  for (int c = 0; c < ncol; ++c) {
    if (columns[c] == "0") old_col = c;
  }
  std::string out = "\n| *Chunk type* |  *Clauses classified by Version*  ";
  // One bar per version column gives the heading as many cells as the rows below: name, versions,
  // statement count.
  for (int c = 0; c < ncol; ++c) out += "|";
  out += "  *#Statements*  |";
  auto version_header = [&]() {
    std::string h = StrPrintf("\n| _Generated by ZK7.%s_ |", GetVersion().c_str());
    for (int c = 0; c < ncol; ++c) h += StrPrintf("  _%s_  |", columns[c] == "0" ? "OLD" : columns[c].c_str());
    h += " |";
    return h;
  };
  // Builds one table line, or nothing for a null list. Counts are first summed per column, because
  // several full versions can share a short one.
  auto row = [&](const char* name, const UnimplementedPiStat* list, unsigned int statements) {
    if (list == nullptr) return std::string();
    unsigned int impl[100] = {0}, notimpl[100] = {0};
    bool marked[100] = {false};
    for (const UnimplementedPiStat* s = list; s != nullptr; s = s->next) {
      std::string sv = s->GetShortVersion();
      int col = -1;
      for (int c = 0; c < ncol; ++c) {
        if (columns[c] == sv) col = c;
      }
      if (col >= 0) {
        impl[col] += s->implemented;
        notimpl[col] += s->not_implemented;
        marked[col] = true;
      } else if (ncol > 0) {
        // A version without a column is added to OLD, or to the first column if there is no OLD.
        // With Oracle, 8.1.7 ends up there. It does not mark the column, and unmarked cells are
        // printed blank.
        int target = old_col >= 0 ? old_col : 0;
        impl[target] += s->implemented;
        notimpl[target] += s->not_implemented;
      }
    }
    std::string r = StrPrintf("\n| %s |", name);
    for (int c = 0; c < ncol; ++c) {
      if (!marked[c]) {
        r += " |";
        continue;
      }
      unsigned int total = impl[c] + notimpl[c];
      int p = total != 0 ? static_cast<int>(impl[c] * 100 / total) : 0;
      // The faces step up at 5, 35, 65 and 96 percent; 1 implemented of 3 is 33% and gives ":(".
      const char* face = p <= 4 ? ":o" : p <= 34 ? ":(" : p <= 64 ? ":-I" : p <= 95 ? ":)" : ":D";
      r += StrPrintf("  %s %d%%  |", face, p);
    }
    r += StrPrintf("  %d  |", static_cast<int>(statements));
    return r;
  };
  out += version_header();
  unsigned int total = 0;
  if (m_pi_statements != nullptr) {
    for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) total += m_pi_statements[i];
  }
  out += row("TOTALS", m_pi_overall, total);
  if (m_pi_by_type != nullptr) {
    unsigned int order[CHUNKTYPE_SLOTS];
    unsigned int k = 0;
    for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) {
      if (m_pi_by_type[i] != nullptr) order[k++] = i;
    }
    std::stable_sort(order, order + k, [](unsigned int a, unsigned int b) {
      return std::strcmp(FriendlyChunktypeName(a), FriendlyChunktypeName(b)) < 0;
    });
    for (unsigned int j = 0; j < k; ++j) {
      // Repeats the version line before rows 20, 40 and so on, counted from 0. Row 0 is excluded
      // because the table already starts with that line.
      if (j > 0 && j % 20 == 0) out += version_header();
      out += row(FriendlyChunktypeName(order[j]), m_pi_by_type[order[j]], m_pi_statements[order[j]]);
    }
  }
  out += "\n| _The above information was obtained by generating parse info over all type-1 examples. The rightmost "
         "column shows the number of processed statements as an indication for accuracy. An empty cell means that "
         "their exists no construct or clause with that version._ ||";
  for (int c = 0; c < ncol; ++c) out += "|";
  return out;
}

}  // namespace ZK7NS
