// CApp: the single application object. It stands behind every API function
// without a handle: environment and environment file, dump directory, name
// lookups, system messages, the XML command protocol, capability labels and
// the options-dialog object. The services it gives every layer (test mode,
// versions, language names) are its base, AppServices.
#ifndef ZK7_CORE_APP_H
#define ZK7_CORE_APP_H

#include <string>

#include "base/app_services.h"
#include "base/guard.h"
#include "rusk/rk_root.h"

namespace ZK7NS {

class UnimplementedPiStat;

// The options-dialog object; at most one per application object.
class OptGui : public CGuard<ZK7NSRK::CRoot> {
 public:
  OptGui() : CGuard<ZK7NSRK::CRoot>(HT_GUI) {}
  ~OptGui() override {}
  void Delete();
};

// Host callback for system messages: answer <- callback(text, caption, style).
typedef int (*SystemMessageCallback)(const void* text, const void* caption, unsigned int style);

class Shell;

class CApp : public AppServices {
 public:
  CApp();
  ~CApp() override;
  CApp(const CApp&) = delete;
  CApp& operator=(const CApp&) = delete;

  void Init();

  // Options dialog.
  OptGui* CreateOptGui();
  void DeleteOptGui(OptGui* gui);

  static bool ExistsLabel(const char* text);
  void DumpStatistics() {}

  // Environment file and dump directory.
  const std::string& GetEnvNames() const { return m_env_names; }
  const std::string& GetEnvContentLog() const { return m_env_log; }
  // Applies an environment file (normally "zk7env.txt" of the current
  // directory) to the process environment; returns false when it was not read.
  bool ApplyEnvironmentFile(const char* path);

  // Names and ids.
  // A new shell for the language; utf8: 8-bit text handed to it is UTF-8.
  // The caller owns it.
  static Shell* CreateShell(unsigned int language, bool utf8);
  static const char* LookupChunktypeByID(unsigned int id, int width);
  static const char* LookupFriendlyChunktypeByID(unsigned int id, int width);
  static unsigned int LookupChunktypeByName(const std::string& name);
  // The language's chunk types as a zero-terminated array (null for a
  // language without a list), and their names or display names joined by
  // line feeds in the width asked for (empty without a list).
  static const unsigned int* GetChunktypeIDList(unsigned int language);
  static const char* GetChunktypeNameList(unsigned int language, int width);
  static const char* GetChunktypeFriendlyNameList(unsigned int language, int width);
  static const char* LookupRpByID(unsigned int id);
  static unsigned int LookupRpByName(const std::string& name);
  const char* LookupByID(unsigned int id, int width);
  static const char* LookupPieByID(unsigned int id, int width);
  static const char* LookupPiaByID(unsigned int id, int width);
  static unsigned int LookupPieByName(const std::string& name);
  static unsigned int LookupPiaByName(const std::string& name);

  // System messages.
  unsigned int SystemMessage(const char* text, const char* caption, unsigned int style) override;
  SystemMessageCallback SetSystemMessageCallback(SystemMessageCallback cb, int width);

  // Whether the target SQL version text is one the language accepts.
  static bool IsSqlVersionValid(const char* version, unsigned int language);

  // XML command protocol.
  const std::string& ProcessXml(int width, const char* command, unsigned long size);
  std::string ProcessXml8(const char* command, unsigned long size);
  static std::string ProcessXmlError(const std::string& id, const std::string& text,
                                     const std::string& command, const std::string& language);

  // Code-analysis tags: the scan's XML answer in the call's width.
  const std::string& ScanCodeAnalysisTags(const char* text, long b, int width);

  // Unimplemented parse-info statistics.
  void InitUnimplementedParseInfo();
  void ResetUnimplementedParseInfo();
  void SetUnimplementedParseInfoCurrentChunktype(unsigned int type);
  void SetGeneratingUnimplementedParseInfo(bool on) { m_pi_generating = on; }
  void TallyUnimplementedParseInfoVersion(const char* version);
  // Counts one language token of parse info under its SQL version text, in
  // the implemented or the not-implemented counter; safe from any thread.
  static void TallyUnimplementedParseInfo(const char* version, bool not_implemented);
  std::string ListUnimplementedParseInfoText() const;
  std::string ListUnimplementedParseInfoWiki() const;

  // Result buffers of the dispatcher (8-bit and wide form each).
  std::string m_xml_answer;
  std::string m_xml_answer_wide;
  std::string m_stats;
  std::string m_stats_wide;
  std::string m_tags_answer;
  std::string m_tags_answer_wide;

  static const char* const m_labels[];

 private:
  void add_to_pi_stats(UnimplementedPiStat*& list, const char* version);

  OptGui* m_optgui;
  std::string m_env_names;
  std::string m_env_log;
  SystemMessageCallback m_callback;
  int m_callback_width;
  std::string m_lookup_wide;

  bool m_pi_generating;
  unsigned int m_pi_chunktype;
  UnimplementedPiStat* m_pi_overall;
  UnimplementedPiStat** m_pi_by_type;
  unsigned int* m_pi_statements;
};

// The application object; null before the first call and after clean-up.
extern CApp* pApp;

// Parser debugging switch called by grammar actions: does nothing, false.
bool SetYYDebug(bool on);

}  // namespace ZK7NS

#endif
