// The catalogue's API functions: usage reports into the application's
// result buffers (and the "DumpXmlSpecsUsage" dump file), documentation
// into the shell's result buffers.
#include "xspecs/xspecs_api.h"

#include <string>

#include "base/app_services.h"
#include "base/diag.h"
#include "base/text_width.h"
#include "model/shell.h"
#include "rusk/rk_lock.h"
#include "rusk/rk_xml.h"
#include "xspecs/xspecs_engine.h"

namespace ZK7NS {

bool IsCatalogueFunction(int function) {
  return function == 5053 || function == 5054 || function == 5172 || function == 5173;
}

namespace {

long ptr(const void* p) { return reinterpret_cast<long>(p); }

// A text argument as UTF-8 for the length of the call.
std::string text_arg(long long value, int width) {
  if (value == 0) return std::string();
  bool owned = false;
  const char* t = AppServices::ConvertToUTF8(reinterpret_cast<const void*>(value), owned, width);
  std::string r = t != nullptr ? t : "";
  if (owned) delete[] t;
  return r;
}

long shell_result(Shell* s, const String& text, int width) {
  s->m_catalogue_text = text;
  if (width == 16 || width == 32) {
    bool error = false;
    s->m_catalogue_text_u = s->m_catalogue_text.UTF8AsUTF(width, &error);
    return ptr(s->m_catalogue_text_u.data());
  }
  return ptr(s->m_catalogue_text.data());
}

}  // namespace

long CatalogueApi(int function, void* handle, long long a, long long b, int width) {
  XSpecsEngine* e = XSpecsEngine::Instance();
  switch (function) {
    case 5053:
    case 5054: {
      if (a < 0 || b < 0 || a > 1000000 || b > 1000000) return ptr(empty_string);
      String report = e->GetDefinitionUsage(function == 5053, static_cast<unsigned int>(a),
                                            static_cast<unsigned int>(b));
      AppServices* app = AppServices::Current();
      if (app == nullptr) return ptr(empty_string);
      app->m_result.assign(report.data());
      long r;
      if (width == 16 || width == 32)
        r = ptr(UTF8ToWidth(app->m_result, width, app->m_result_wide));
      else
        r = ptr(app->m_result.c_str());
      // The dump goes through the private file creation (0600, no symbolic links).
      diag(width, "DumpXmlSpecsUsage", "XmlSpecsUsage.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5172:
    case 5173: {
      Shell* s = static_cast<Shell*>(handle);
      if (s == nullptr) return ptr(empty_string);
      std::string params = text_arg(a, width);
      String doc;
      // One stretch under the print lock: the settings, the cross references
      // and the printers' state are shared by every caller, and a validation
      // on another thread sets the same settings.
      ZK7NSRK::pispecs_prt_lock_print.lock();
      if (function == 5172) {
        std::string prefix = text_arg(b, width);
        bool old = ZK7NSRK::CXmlDoc::SuppressIndentation(false);
        e->SetParameters(params.c_str());
        doc = e->PrintHTML(b != 0 ? prefix.c_str() : nullptr);
        ZK7NSRK::CXmlDoc::SuppressIndentation(old);
      } else {
        params += " info info2";
        e->SetParameters(params.c_str());
        doc = e->PrintText();
      }
      ZK7NSRK::pispecs_prt_lock_print.unlock();
      return shell_result(s, doc, width);
    }
    default:
      return 0;
  }
}

const char* CatalogueLanguageCode(unsigned int language) {
  int s = XSpecsPropertySet::SlotOfLanguage(language);
  return s < 0 ? "default" : XSpecsPropertySet::m_language_dict[s].name;
}

void ReleaseCatalogue() {
  if (XSpecsEngine::Exists()) XSpecsEngine::Release();
}

const char* XSpecsProductVersion() {
  static const std::string v = AppServices::GetVersion();
  return v.c_str();
}

}  // namespace ZK7NS
