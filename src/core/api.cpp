// The dispatcher proc_body: one case per function number. Functions on
// the document model's objects are in dispatch_model.cpp, the other areas in
// their own dispatch files; the catalogue's functions go on to src/xspecs.
#include <cstring>
#include <ctime>

#include "analysis/analysis_api.h"
#include "core/apitrace.h"
#include "core/app.h"
#include "base/diag.h"
#include "core/dispatch_formatter.h"
#include "core/dispatch_model.h"
#include "core/dispatch_parseinfo.h"
#include "core/dispatch_xpath.h"
#include "base/file_util.h"
#include "core/handlecheck.h"
#include "base/language_names.h"
#include "core/main.h"
#include "base/stats.h"
#include "base/text_arg.h"
#include "base/text_width.h"
#include "rusk/rk_selftest.h"
#include "rusk/rk_xml.h"
#include "xspecs/xspecs_api.h"

namespace ZK7NS {

void release_application();

namespace {

// API results are plain longs, so a text or object goes back to the host as its address. This
// relies on long being as wide as a pointer, as it is on 64-bit Linux.
long ptr(const void* p) { return reinterpret_cast<long>(p); }

// A text in the call's width: width 0 the 8-bit buffer itself, else its
// conversion kept in `wide`.
long in_width(const std::string& text8, std::string& wide, int width) {
  // The address handed out points into `wide` or `text8`, so both must outlive the call. That is
  // why the callers pass members of the application object or globals, never locals; the text
  // stays valid until a later call refills the same buffer.
  if (width == 16 || width == 32) return ptr(UTF8ToWidth(text8, width, wide));
  return ptr(text8.c_str());
}

// Version texts live in static buffers, one per width and setting of the
// byte-order mark, each made once (the texts never change, so concurrent
// callers share them safely).
struct VersionTexts {
  // The two sources are cut at different lengths: 19 bytes for the 8-bit answer, 39 for the wide
  // ones. A version of 25 bytes therefore comes back cut to 19 at width 0 but whole at width 16.
  std::string text8, wide_source;
  KeptWide wide = {};
  explicit VersionTexts(const std::string& version)
      : text8(version.substr(0, 19)), wide_source(version.substr(0, 39)) {}
  long in(int width) {
    return ptr(width == 16 || width == 32 ? KeptInWidth(wide_source.c_str(), width, wide) : text8.c_str());
  }
};

// The options-dialog module: none in this library.
long CallGUI(void* gui, int function, long a, long b, int width) {
  (void)gui; (void)function; (void)a; (void)b; (void)width;
  // Functions 5073 and 5082 test for this -1 and turn it into an empty text, while the other
  // dialog functions pass it on to the host.
  return -1;
}

// Globals, because the host receives the address of their characters and reads them after the call
// has returned. A later call of 5073 or 5082 replaces its own pair and so ends the life of the
// text given out before.
std::string g_gui_version, g_gui_version_unicode, g_gui_data, g_gui_data_unicode;

// The combined self test: "RUSK", "SQL COMPARE", "SHELL" and
// "RUNTIME_CHECKER" into the application's result text, 8-bit in every width.
// A group not built into the library reports itself missing and fails the run.
long internal_test(CApp* app) {
  ZK7NSRK::String report;
  ZK7NSRK::RunInternalTest(report);
  // The report is copied into a member, since the local String is gone by the time the host reads
  // the answer.
  app->m_result.assign(report.data());
  return ptr(app->m_result.c_str());
}

}  // namespace

namespace {
long other_functions(long func, void* handle, long long a, long long b, int width);
}  // namespace

// The model's functions, most calls of a host, go straight to their
// dispatcher; the rest out of line.
long proc_body(long func, void* handle, long long a, long long b, int width) {
  if (IsModelFunction(static_cast<int>(func))) return Dispatch_model(static_cast<int>(func), handle, a, b, width);
  return other_functions(func, handle, a, b, width);
}

namespace {

// Kept out of line so that the long switch and its locals do not weigh on proc_body, the path of
// the model calls. The areas are asked in turn, and a number claimed by none of them reaches the
// switch.
__attribute__((noinline)) long other_functions(long func, void* handle, long long a, long long b, int width) {
  CApp* app = pApp;
  if (IsFormatterFunction(static_cast<int>(func)))
    return Dispatch_formatter(static_cast<int>(func), handle, a, b, width);
  if (IsParseInfoFunction(static_cast<int>(func)))
    return Dispatch_parseinfo(static_cast<int>(func), handle, a, b, width);
  if (IsXPathFunction(static_cast<int>(func))) return Dispatch_xpath(static_cast<int>(func), handle, a, b, width);
  if (IsAnalysisFunction(static_cast<int>(func))) return Dispatch_analysis(static_cast<int>(func), handle, a, b, width);
  if (IsCatalogueFunction(static_cast<int>(func))) return CatalogueApi(static_cast<int>(func), handle, a, b, width);
  switch (func) {
    case 5000: case 5001: case 5099:
      return 0;
    case 5002:
      return static_cast<long>(time(nullptr));
    case 5003: {
      // The static is built on the first call only, and C++ makes concurrent first calls wait for
      // it; GetVersion does not run again.
      static VersionTexts version(CApp::GetVersion());
      return version.in(width);
    }
    case 5004: {
      static VersionTexts full_version(CApp::GetFullVersion());
      return full_version.in(width);
    }
    case 5006: {
      TextArg t(a, width);
      // The step through int keeps a 32-bit all-ones answer negative: 0xFFFFFFFF becomes -1 here,
      // whereas 5023 and 5065 widen from unsigned and answer a null text with 4294967295.
      return static_cast<long>(static_cast<int>(CApp::LookupRpByName(t.str())));
    }
    case 5007:
      return ptr(app->LookupByID(static_cast<unsigned int>(a), width));
    case 5008: {
      TextArg t(a, width);
      return static_cast<long>(ApiTrace::Instance()->Enable(t.get(), static_cast<unsigned int>(b), "by ZK7_TRACE API"));
    }
    case 5009: {
      TextArg t(a, width);
      ApiTrace::Instance()->Mark(t.str());
      return 0;
    }
    case 5010:
      ZK7NSRK::String::m_include_BOM = a != 0;
      return 0;
    case 5015: {
      // The range is tested on the full 64-bit value before the cast. Otherwise 4294972296, which
      // is 2^32 + 5000, would shrink to 5000 and name a function that was not asked for.
      int n = (a >= 5000 && a <= 9999) ? static_cast<int>(a) : -1;
      return ptr(ApiFunctionName(n));
    }
    case 5016:
      // Reading the timings clears them, so a second call reports only what came in between. The
      // closing of the trace's summary file takes its table from the same source.
      return ptr(CTimings::FindInstance()->GetApiTextAndReset().c_str());
    case 5017:
      RuntimeChecker::Instance()->ResetApiStatistics();
      return 0;
    case 5018:
      return ptr(RuntimeChecker::Instance()->GetApiStatisticsViolations().c_str());
    case 5019:
      return static_cast<long>(CApp::GetLanguageProperties(static_cast<unsigned int>(a)));
    case 5020:
      return ptr(RuntimeChecker::Instance()->Probe().c_str());
    case 5021: {
      TextArg t(a, width);
      RuntimeChecker::Instance()->Setup(t.get(), static_cast<unsigned int>(b != 0));
      return 0;
    }
    case 5023: {
      TextArg t(a, width);
      if (t.get() == nullptr) return static_cast<long>(static_cast<unsigned int>(-1));
      return static_cast<long>(CApp::LanguageString2ID(t.str()));
    }
    case 5024:
      return ptr(CApp::LanguageID2String(static_cast<unsigned int>(a), width));
    case 5029: {
      TextArg t(a, width);
      return CApp::ExistsLabel(t.get()) ? 1 : 0;
    }
    case 5043: case 5046:
      return ptr(reinterpret_cast<const void*>(
          app->SetSystemMessageCallback(reinterpret_cast<SystemMessageCallback>(a), width)));
    case 5045:
      app->SystemMessage("Test message", "Test header", static_cast<unsigned int>(a));
      return 0;
    case 5034: {
      TextArg t(a, width);
      return ptr(app->ScanCodeAnalysisTags(t.get(), static_cast<long>(b), width).data());
    }
    case 5056:
      ZK7NSRK::CXmlDoc::SuppressIndentation(a == 0);
      return 0;
    case 5057:
      app->ResetUnimplementedParseInfo();
      return 0;
    case 5058:
      // 5058 and 5059 share m_stats and its wide twin, so the answer of one is overwritten by the
      // next call of either.
      app->m_stats = app->ListUnimplementedParseInfoText();
      return in_width(app->m_stats, app->m_stats_wide, width);
    case 5059:
      app->m_stats = app->ListUnimplementedParseInfoWiki();
      return in_width(app->m_stats, app->m_stats_wide, width);
    case 5063: case 5069:
      return ptr(CApp::LookupFriendlyChunktypeByID(static_cast<unsigned int>(a), width));
    case 5064: case 5068:
      return ptr(CApp::LookupChunktypeByID(static_cast<unsigned int>(a), width));
    case 5065: case 5066: {
      TextArg t(a, width);
      if (t.get() == nullptr) return static_cast<long>(static_cast<unsigned int>(-1));
      return static_cast<long>(CApp::LookupChunktypeByName(t.str()));
    }
    case 5095: {
      TextArg t(a, width);
      // A null text is processed as an empty one. The answer is left in members, one for 8-bit and
      // one for the wide widths, and the next line picks between them.
      app->ProcessXml(width, t.get() != nullptr ? t.get() : "", 0);
      long r = (width == 16 || width == 32) ? ptr(app->m_xml_answer_wide.data()) : ptr(app->m_xml_answer.c_str());
      diag(width, "DumpProcessXml", "ZK7ProcessXml.xml", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5096:
      return 1;
    case 5122:
      return static_cast<long>(a != 0 ? CApp::GetHighestGeneratedParseInfoVersion(static_cast<unsigned int>(a))
                                      : CApp::GetHighestGeneratedParseInfoVersion());
    case 5129:
      return -1;
    case 5135: case 5244:
      return ptr(empty_string);
    case 5220:
      return internal_test(app);
    case 5827: {
      TextArg t(a, width);
      return static_cast<long>(static_cast<int>(CApp::LookupPieByName(t.str())));
    }
    case 5828:
      return ptr(CApp::LookupPieByID(static_cast<unsigned int>(a), width));
    case 5837: {
      TextArg t(a, width);
      return static_cast<long>(static_cast<int>(CApp::LookupPiaByName(t.str())));
    }
    case 5838:
      return ptr(CApp::LookupPiaByID(static_cast<unsigned int>(a), width));
    case 9002:
      CApp::SetInTestMode(static_cast<int>(a));
      Diag::Instance()->SwitchOff();
      return 0;
    case 9003:
      // Both calls on `app` come before release_application, and `app` is not touched after it.
      app->DumpStatistics();
      app->Init();
      release_application();
      return 0;

    // Options dialog: created and deleted here, everything else forwarded.
    case 5040:
      return ptr(app->CreateOptGui());
    case 5041:
      if (handle != nullptr) app->DeleteOptGui(static_cast<OptGui*>(handle));
      return 0;
    case 5047:
      return 0;
    case 5070: case 5071: case 5074: case 5075: case 5077: case 5078: case 5079: case 5080:
      return CallGUI(handle, static_cast<int>(func), static_cast<long>(a), static_cast<long>(b), width);
    case 5072: case 5083: case 5084: case 5085: {
      // The dialog takes its text as UTF-16.
      std::string utf16;
      // `utf16` is declared outside the branch because `arg` may point into it until CallGUI
      // returns. At width 16 the host's own address is passed on unchanged.
      long arg = static_cast<long>(a);
      if (width != 16) {
        TextArg t(a, width);
        UTF8ToWidth(t.str(), 16, utf16);
        arg = ptr(utf16.data());
      }
      return CallGUI(handle, static_cast<int>(func), arg, static_cast<long>(b), width);
    }
    case 5073: {
      // The module answers with the address of a UTF-16 text, or -1.
      long answer = CallGUI(handle, static_cast<int>(func), static_cast<long>(a), static_cast<long>(b), width);
      // The answer is read as an address only after both tests. The text is then copied to UTF-8
      // and converted to the caller's width, so the module's own buffer is not handed out.
      if (answer == -1 || !PlausibleAddress(answer)) return ptr(empty_string);
      g_gui_data = WidthToUTF8(reinterpret_cast<const void*>(answer), 16);
      return in_width(g_gui_data, g_gui_data_unicode, width);
    }
    case 5081:
      return CallGUI(nullptr, static_cast<int>(func), static_cast<long>(a), static_cast<long>(b), width);
    case 5082: {
      // The module answers with the address of an 8-bit text, or -1.
      long answer = CallGUI(nullptr, static_cast<int>(func), static_cast<long>(a), static_cast<long>(b), width);
      if (answer == -1 || !PlausibleAddress(answer)) return ptr(empty_string);
      g_gui_version = reinterpret_cast<const char*>(answer);
      return in_width(g_gui_version, g_gui_version_unicode, width);
    }

    // Functions without an implementation in any area.
    case 5115: case 5116: case 5119: case 5132: case 5143: case 5145: case 5179: case 5180: case 5181:
    case 5182: case 5183: case 5186: case 5215: case 5216: case 5322: case 9001: case 9997:
      return -1;
    case 5174:
      return 0;
    default:
      // Unknown numbers answer the same -1 as the unimplemented ones above, so the host cannot
      // tell the two apart by the result.
      return -1;
  }
}

}  // namespace

}  // namespace ZK7NS
