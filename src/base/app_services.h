// AppServices: the part of the application object that every layer reads:
// test mode, argument conversion, language names and properties, versions
// and parse-info versions, the dump directory, system messages and the
// dispatcher's result buffers. The application object of the core (CApp)
// derives from it and publishes itself as the current one at start-up.
#ifndef ZK7_BASE_APP_SERVICES_H
#define ZK7_BASE_APP_SERVICES_H

#include <string>

namespace ZK7NS {

class AppServices {
 public:
  AppServices() {}
  virtual ~AppServices() {}
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // The application object; null before the first call and after clean-up.
  static AppServices* Current() { return __atomic_load_n(&m_current, __ATOMIC_ACQUIRE); }
  static void SetCurrent(AppServices* app) { __atomic_store_n(&m_current, app, __ATOMIC_RELEASE); }

  // Test mode.
  static void SetInTestMode(int flag);
  static bool InTestMode() { return m_in_testmode; }
  static bool InTestModeAsNewDLL() { return m_in_testmode && m_in_testmode_as_new_dll; }

  static unsigned int GetZkProcessId();
  // UTF-8 form of a text argument: width 16/32 gives a new buffer (owned set
  // true, free with delete[]) read past the text's byte-order mark; width 0
  // the text itself past a UTF-8 BOM.
  static const char* ConvertToUTF8(const void* text, bool& owned, int width);

  // Dump directory.
  const std::string& GetDumpPath() const { return m_dump_path; }

  // Language names and properties.
  static unsigned int GetLanguageProperties(unsigned int language);
  static const char* LanguageID2String(unsigned int id, int width);
  static unsigned int LanguageString2ID(const std::string& name);

  // System messages: shown through the host's callback or on stderr.
  virtual unsigned int SystemMessage(const char* text, const char* caption, unsigned int style) = 0;

  // Versions.
  static std::string GetFullVersion();
  static std::string GetVersion();
  static unsigned int DecodeVersion(const std::string& version);
  static bool IsListedParseInfoVersion(unsigned int version);
  static bool GeneratedParseInfoVersionIsValid(unsigned int version, unsigned int language);
  static bool SpecParseInfoVersionIsValid(unsigned int version, unsigned int language);
  static unsigned int GetHighestGeneratedParseInfoVersion();
  static unsigned int GetLowestSpecParseInfoVersion(unsigned int language);
  static unsigned int GetHighestSpecParseInfoVersion(unsigned int language);
  static unsigned int GetLowestGeneratedParseInfoVersion(unsigned int language);
  static unsigned int GetHighestGeneratedParseInfoVersion(unsigned int language);

  // Result buffers of the dispatcher (8-bit and wide form).
  std::string m_result;
  std::string m_result_wide;

 protected:
  static bool m_in_testmode;
  static bool m_in_testmode_as_new_dll;
  std::string m_dump_path;

 private:
  static AppServices* m_current;
};

// The library's file version text, "5.182.11220.31941".
const char* get_file_version();

// The kept 16- and 32-bit copies of one text, one for each setting of the
// byte-order mark: [width 16, 32][mark off, on].
struct KeptWide {
  const char* copy[2][2];
};

// `text` in the width asked for: width 16 and 32 give the copy kept in `kept`
// for the byte-order mark's current setting, converted on first use and kept
// for the life of the process (safe from any thread); any other width gives
// `text` itself.
const char* KeptInWidth(const char* text, int width, KeptWide& kept);

}  // namespace ZK7NS

#endif
