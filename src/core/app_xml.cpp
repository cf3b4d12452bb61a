// The XML command protocol of the application object and the statistics of
// unimplemented parse info.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/apitrace.h"
#include "core/app.h"
#include "core/dispatch_standin.h"
#include "core/file_util.h"
#include "core/text_width.h"
#include "model/chunktype_names.h"

namespace ZK7NS {

namespace {

// --- Reading the command document ------------------------------------------

bool is_name_byte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string trimmed_ws(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// The shallow well-formedness check of command documents.
bool xml_is_well_formed(const std::string& doc) {
  if (doc.size() <= 3) return false;
  size_t pos = 0;
  if (doc.compare(0, 2, "<?") == 0) {
    size_t gt = doc.find('>');
    if (gt == std::string::npos) return false;
    pos = doc.find('<', gt + 1);
    if (pos == std::string::npos) return false;
  }
  if (doc[pos] != '<') return false;
  size_t n = pos + 1;
  while (n < doc.size() && is_name_byte(doc[n])) ++n;
  std::string name = doc.substr(pos + 1, n - pos - 1);
  if (name.empty() || n >= doc.size()) return false;
  if (doc.find("<" + name + ">", n) != std::string::npos || doc.find("<" + name + "/>", n) != std::string::npos)
    return false;
  size_t end = doc.find("</" + name + ">", n);
  if (end == std::string::npos) return false;
  size_t gt = doc.find('>', end);
  return gt == doc.size() - 1;
}

unsigned int hex_value(const std::string& s) {
  unsigned int v = 0;
  for (char c : s) {
    unsigned int d = (c >= '0' && c <= '9') ? static_cast<unsigned int>(c - '0')
                     : (c >= 'a' && c <= 'f') ? static_cast<unsigned int>(c - 'a' + 10)
                     : (c >= 'A' && c <= 'F') ? static_cast<unsigned int>(c - 'A' + 10) : 0;
    v = v * 16 + d;
  }
  return v;
}

void put_code_point(std::string& out, unsigned int c) {
  if (c <= 0x7F) {
    out += static_cast<char>(c);
  } else if (c <= 0x7FF) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c <= 0xFFFF) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string decode_entities(const std::string& s) {
  if (s.find('&') == std::string::npos) return s;
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '&') {
      out += s[i++];
      continue;
    }
    size_t semi = s.find(';', i + 1);
    if (semi == std::string::npos || semi - i - 1 > 9) {
      // No reference: the "&" is dropped, the following bytes copied.
      size_t take = std::min<size_t>(10, s.size() - i - 1);
      out.append(s, i + 1, take);
      i += 1 + take;
      if (i < s.size() && s[i] == ';') ++i;
      continue;
    }
    std::string ref = s.substr(i + 1, semi - i - 1);
    i = semi + 1;
    if (ref == "lt") out += '<';
    else if (ref == "gt") out += '>';
    else if (ref == "amp") out += '&';
    else if (ref == "apos") out += '\'';
    else if (ref == "quot") out += '"';
    else if (ref.size() > 2 && ref[0] == '#' && (ref[1] == 'x' || ref[1] == 'X')) put_code_point(out, hex_value(ref.substr(2)));
    else if (ref.size() > 1 && ref[0] == '#') put_code_point(out, static_cast<unsigned int>(strtoul(ref.c_str() + 1, nullptr, 10)));
  }
  return out;
}

// Content of the first element `name`; the default when it is absent or
// empty. Line feeds become carriage returns; references are decoded.
std::string xml_read(const std::string& doc, const std::string& name, const char* def, size_t max) {
  size_t pos = 0;
  std::string out;
  for (;;) {
    size_t at = doc.find("<" + name, pos);
    if (at == std::string::npos) {
      out = def;
      break;
    }
    size_t after = at + 1 + name.size();
    if (after < doc.size() && doc[after] != ' ' && doc[after] != '>') {
      pos = after;
      continue;
    }
    size_t gt = doc.find('>', after);
    if (gt == std::string::npos || doc[gt - 1] == '/') {
      out = def;
      break;
    }
    size_t lt = doc.find('<', gt + 1);
    std::string content = doc.substr(gt + 1, (lt == std::string::npos ? doc.size() : lt) - gt - 1);
    for (char& c : content) {
      if (c == '\n') c = '\r';
    }
    out = decode_entities(content);
    break;
  }
  if (out.size() > max) out.resize(max);
  return out;
}

// --- Writing the answer -----------------------------------------------------

std::string escape_text(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '\r') {
      out += '\n';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else out += c;
  }
  return out;
}

std::string text_element(const char* name, const std::string& text) {
  if (text.empty()) return StrPrintf("<%s />\n", name);
  return StrPrintf("<%s>", name) + escape_text(text) + StrPrintf("</%s>\n", name);
}

struct LanguageName {
  const char* name;
  unsigned int id;
};

const LanguageName kLanguages[] = {{"ora", 10}, {"oracle", 10}, {"tsql", 20}, {"azure", 21}, {"mysql", 30},
                                   {"pgsql", 60}, {"udb", 40}, {"udbluw", 40}, {"zos", 41}, {"udbzos", 41},
                                   {"netezza", 70}, {"ntz", 70}, {"tnsnames", 12}, {"tns", 12}};

}  // namespace

std::string CApp::ProcessXmlError(const std::string& id, const std::string& text, const std::string& command,
                                  const std::string& language) {
  std::string a = "<ZK7_OUTPUT>\n";
  a += text_element("ID", id);
  a += text_element("SUCCESS", "false");
  if (!command.empty()) a += text_element("COMMAND", command);
  if (!language.empty()) a += text_element("LANGUAGE", language);
  a += "<MESSAGES>\n<MESSAGE>\n";
  a += text_element("TEXT", text);
  a += text_element("TEXT_ONELINE", text);
  a += "</MESSAGE>\n</MESSAGES>\n";
  a += text_element("ZK7_VERSION", GetFullVersion());
  a += "</ZK7_OUTPUT>\n";
  return a;
}

std::string CApp::ProcessXml8(const char* command, unsigned long size) {
  std::string doc = command != nullptr ? (size != 0 ? std::string(command, size) : std::string(command)) : std::string();
  std::string trimmed_doc = trimmed_ws(doc);
  if (!xml_is_well_formed(trimmed_doc)) return ProcessXmlError("", "XML document not well formed", "", "");
  std::string id = xml_read(doc, "ID", "", 199);
  std::string cmd = xml_read(doc, "COMMAND", "", 98);
  if (cmd == "quit") {
    std::string a = "<ZK7_OUTPUT>\n";
    a += text_element("SUCCESS", "true");
    a += text_element("COMMAND", "quit");
    a += text_element("ID", id);
    a += text_element("ZK7_VERSION", GetFullVersion());
    a += "</ZK7_OUTPUT>\n";
    return a;
  }
  if (cmd != "format" && cmd != "parseinfo") return ProcessXmlError(id, "Invalid command", cmd, "");
  std::string language = xml_read(doc, "LANGUAGE", "", 98);
  unsigned int lang = 0;
  for (const LanguageName& l : kLanguages) {
    if (language == l.name) lang = l.id;
  }
  if (lang == 0) return ProcessXmlError(id, "Invalid language", cmd, language);
  std::string text = xml_read(doc, "TEXT", "", doc.size() >= 2 ? doc.size() - 2 : 0);
  std::string trace = xml_read(doc, "TRACE", "", 98);
  std::string trace_path = xml_read(doc, "TRACE_PATH", "", 98);
  void* shell = CreateShell_standin(lang, true);
  if (shell == nullptr) return ProcessXmlError(id, "Cannot create shell", cmd, language);
  // Shell settings, chunk cutting, formatting and parse info are handled by
  // the document model once it exists; until then no shell is created.
  (void)text;
  (void)trace;
  (void)trace_path;
  return ProcessXmlError(id, "Cannot create shell", cmd, language);
}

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
  std::string version;
  unsigned int implemented = 0;
  unsigned int not_implemented = 0;
  UnimplementedPiStat* next = nullptr;

  std::string GetShortVersion() const {
    int major = atoi(version.c_str());
    size_t dot = version.find('.');
    int minor = dot != std::string::npos ? atoi(version.c_str() + dot + 1) : 0;
    if (major == 0 && minor == 0) return "0";
    return StrPrintf("%d.%d", major, minor);
  }
  std::string Dump() const {
    unsigned int total = implemented + not_implemented;
    return StrPrintf("\n%-20.20s  %3d%%    %8d impl.   %8d not impl.", version.c_str(),
                     total != 0 ? static_cast<int>(implemented * 100 / total) : 0, static_cast<int>(implemented),
                     static_cast<int>(not_implemented));
  }
};

namespace {

int version_field(const std::string& v, int field) {
  size_t pos = 0;
  for (int i = 0; i < field; ++i) {
    pos = v.find('.', pos);
    if (pos == std::string::npos) return 0;
    ++pos;
  }
  return atoi(v.c_str() + pos);
}

bool comp_versions(const UnimplementedPiStat* a, const UnimplementedPiStat* b) {
  for (int f = 0; f < 3; ++f) {
    int x = version_field(a->version, f), y = version_field(b->version, f);
    if (x != y) return x < y;
  }
  return false;
}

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
    UnimplementedPiStat* next = s->next;
    delete s;
    s = next;
  }
}

}  // namespace

void CApp::InitUnimplementedParseInfo() {
  m_pi_generating = false;
  m_pi_chunktype = 0;
  m_pi_overall = nullptr;
  m_pi_by_type = nullptr;
  m_pi_statements = nullptr;
}

void CApp::ResetUnimplementedParseInfo() {
  free_list(m_pi_overall);
  if (m_pi_by_type != nullptr) {
    for (unsigned int i = 0; i < CHUNKTYPE_SLOTS; ++i) free_list(m_pi_by_type[i]);
  }
  delete[] m_pi_by_type;
  delete[] m_pi_statements;
  InitUnimplementedParseInfo();
}

void CApp::SetUnimplementedParseInfoCurrentChunktype(unsigned int type) {
  if (type >= CHUNKTYPE_SLOTS) type = 0;
  m_pi_chunktype = type;
  if (m_pi_statements == nullptr) {
    m_pi_by_type = new UnimplementedPiStat*[CHUNKTYPE_SLOTS]();
    m_pi_statements = new unsigned int[CHUNKTYPE_SLOTS]();
  }
  ++m_pi_statements[type];
}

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
  unsigned int total = 0;
  if (m_pi_statements != nullptr) {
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
  // Columns: the distinct short versions of the overall list.
  const UnimplementedPiStat* items[100];
  int n = 0;
  for (const UnimplementedPiStat* s = m_pi_overall; s != nullptr && n < 100; s = s->next) items[n++] = s;
  std::stable_sort(items, items + n, comp_versions);
  int language = 0;  // 10 Oracle, 20 T-SQL, 40 DB2 LUW, 30 MySQL
  for (const UnimplementedPiStat* s = m_pi_overall; s != nullptr; s = s->next) {
    if (s->version == "11.1.0") language = 10;
    else if (s->version == "6.5.0") language = 20;
    else if (s->version == "8.1.2") language = 40;
    else if (s->version == "5.1.1") language = 30;
  }
  int old_major = language == 10 ? 8 : language == 20 || language == 40 ? 7 : language == 30 ? 3 : -1;
  std::string columns[100];
  int ncol = 0;
  for (int i = 0; i < n && ncol < 100; ++i) {
    std::string sv = items[i]->GetShortVersion();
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
  for (int c = 0; c < ncol; ++c) out += "|";
  out += "  *#Statements*  |";
  auto version_header = [&]() {
    std::string h = StrPrintf("\n| _Generated by ZK7.%s_ |", GetVersion().c_str());
    for (int c = 0; c < ncol; ++c) h += StrPrintf("  _%s_  |", columns[c] == "0" ? "OLD" : columns[c].c_str());
    h += " |";
    return h;
  };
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
