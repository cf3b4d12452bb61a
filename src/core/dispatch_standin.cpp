// TEMPORARY STAND-IN LAYER: neutral answers for the objects of subsystems
// that are not built yet (see dispatch_standin.h). Replace case by case as
// the document model, parsers, parse info, analysis, XPath, catalogue and
// formatter land.
#include "core/dispatch_standin.h"

#include <cstdio>

#include "core/api_table.h"
#include "core/guard.h"
#include "core/main.h"
#include "core/text_width.h"

namespace ZK7NS {

namespace {

// Functions without a handle whose work belongs to later subsystems.
bool is_standin_global(int f) {
  switch (f) {
    case 5005:  // create shell (document model)
    case 5013:  // message translations (document model)
    case 5025:  // language strings (document model)
    case 5053: case 5054:  // catalogue usage
    case 5033: case 5051: case 5090: case 5091: case 5092: case 5093: case 5094:
    case 5453: case 5454:  // built-in formatter and its constants
      return true;
    default:
      return false;
  }
}

// Functions on objects that answer the same whatever the object.
bool is_constant(int f) {
  switch (f) {
    case 5115: case 5116: case 5119: case 5132: case 5143: case 5145: case 5179: case 5180: case 5181:
    case 5182: case 5183: case 5186: case 5215: case 5216: case 5322: case 9001: case 9997: case 5174:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsStandinFunction(int function) {
  int expected = ApiExpectedHandleType(function);
  if (expected == 0) return false;
  if (expected == HT_NULL) return is_standin_global(function);
  if (expected == HT_GUI) return false;
  return !is_constant(function);
}

// When the chunk-list cases are wired: 5027 (ZK7_CLS_STOP_CANCELING) clears
// the cancel flag that 5026 sets, and 5221 (ZK7_CLS_SET_PARSE_INFO_VERSION)
// returns the validity result of setting the version, like 5121 and 5312.
long Dispatch_standin(int function, void* handle, long long a, long long b, int width) {
  (void)handle; (void)a; (void)b; (void)width;
  const ApiFunctionRow* row = ApiRowOf(function);
  int rc = row != nullptr ? row->result_type : -1;
  if (rc == API_VT_TEXT || rc == API_VT_TEXT_OR_NULL || rc == API_VT_XML)
    return reinterpret_cast<long>(empty_string);
  return 0;
}

void BuildReservedWordTables_standin() {}
void ReleaseSubsystemTables_standin() {}
void InitZkf_standin(CApp* app) { (void)app; }
void TermZkf_standin(CApp* app) { (void)app; }


namespace {
const char* bad_id_in_width(int width) {
  static std::string w16, w32;
  static const char* const p16 = UTF8ToWidth("bad_ID", 16, w16);
  static const char* const p32 = UTF8ToWidth("bad_ID", 32, w32);
  return width == 16 ? p16 : width == 32 ? p32 : "bad_ID";
}
}  // namespace

const char* PieNameByID_standin(unsigned int id, int width) { (void)id; return bad_id_in_width(width); }
const char* PiaNameByID_standin(unsigned int id, int width) { (void)id; return bad_id_in_width(width); }
unsigned int PieIdByName_standin(const std::string& name) { (void)name; return static_cast<unsigned int>(-1); }
unsigned int PiaIdByName_standin(const std::string& name) { (void)name; return static_cast<unsigned int>(-1); }

void* CreateShell_standin(unsigned int language, bool utf8) {
  (void)language; (void)utf8;
  return nullptr;
}

const void* TraceOwnerOf_standin(unsigned int type, const void* object) {
  (void)type; (void)object;
  return nullptr;
}

void TraceDetails_standin(std::string& out, unsigned int type, const void* object, std::string& last_data) {
  (void)out; (void)type; (void)object; (void)last_data;
}

}  // namespace ZK7NS

namespace ZK7NS {
std::string MessageXml_standin(int severity, const std::string& text, unsigned int line, unsigned long column,
                               unsigned long offset) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += "&amp;";
    else if (c == '<') escaped += "&lt;";
    else if (c == '>') escaped += "&gt;";
    else escaped += c;
  }
  char loc[160];
  snprintf(loc, sizeof loc, "<MESSAGE severity=\"%d\" line=\"%u\" col=\"%lu\" offset=\"%lu\">", severity, line,
           column, offset);
  return std::string(loc) + escaped + "</MESSAGE>\n";
}
}  // namespace ZK7NS
