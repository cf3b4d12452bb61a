// Formatter: one formatter configuration (options, template constants,
// compiled templates and macros, load messages, newline mode, status of the
// last operation) and the application's built-in formatter and the
// formatters the host creates.
#ifndef ZK7_FORMATTER_TBF_H
#define ZK7_FORMATTER_TBF_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/guard.h"
#include "formatter/tbf_v4options.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_root.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

class Chunk;
class ChunkList;
class Message;
class Node;
class Shell;

// A compiled template or macro definition.
class TemplateEntry {
 public:
  TemplateEntry() {}
  virtual ~TemplateEntry() {}
  String m_name;
  void* m_engine_first = nullptr;
  void* m_engine_second = nullptr;
  String m_base;
  Node* m_tree = nullptr;
  std::vector<Node*> m_nodes;
  bool m_E = false;
  int m_N = 0;
  int m_X = 0;
  bool m_fyke_group = false;
  bool m_fyke_mark = false;
};

// What the layout engine keeps of a formatter from chunk to chunk (its
// settings, template lists and matcher caches); read and renewed under the
// formatter lock.
class FormatterCache {
 public:
  virtual ~FormatterCache() {}
};

class Formatter : public CGuard<ZK7NSRK::CRoot> {
 public:
  Formatter();
  ~Formatter() override;
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;

  int LoadRightMargin(int margin);
  bool LoadXmlOptions(const String& xml, int keep);
  bool LoadOptionsFile(const String& path, int keep);
  bool LoadOptionsIfFilenameSet();
  TplConstants* GetTplConstants() const;
  Message* GetFirstError() const;

  // Newline text of the output.
  const char* NewlineText() const { return m_newlineMode == 0 ? "\n" : m_newlineMode == 1 ? "\r\n" : "\r"; }
  // The text with every line end (CR LF, LF or a lone CR, each one line end)
  // written as the newline text; unchanged in newline mode 0.
  String WithLineEnds(const String& text) const;

  // Template-set operations of the template compiler.
  bool IsNameKnown(const String& name) const;
  bool IsGroupComplete(const String& name) const;
  void OpenGroup(const String& name);
  TemplateEntry* FindTemplate(const String& name) const;
  TemplateEntry* FindMacro(const String& signature) const;
  void CompleteTemplateSet() { m_set_complete = true; }
  void AddTemplate(TemplateEntry* entry);
  void AddMacro(TemplateEntry* entry);
  // Compiles a template file (name) or text; true when it compiled without
  // an error message.
  bool LoadTemplates(const char* file, const String& text);
  // Compiles template text into the tables; true without error messages.
  bool CompileTemplateText(const String& text);

  std::vector<TemplateEntry*> m_templates;
  std::map<std::string, TemplateEntry*> m_templateIndex;
  String m_groupName;
  std::vector<TemplateEntry*> m_macros;
  std::map<std::string, TemplateEntry*> m_macroIndex;
  int m_newlineMode;
  String m_status;
  ZK7NSRK::DLLHeader<Message, 0> m_messages;
  // Options source of the deprecated option-source functions: kind 0 a file
  // name, 3 INI text.
  String m_optionsFile;
  int m_optionsKind;
  TplConstants* m_constants;
  OptionTags* m_optionTags;
  std::string m_dump;
  std::string m_dump_wide;
  // Set once the engine has given this formatter the built-in template.
  bool m_builtin_loaded = false;
  std::unique_ptr<FormatterCache> m_layout_cache;

 private:
  bool m_set_complete;
  std::vector<std::string> m_completed_groups;
  // The shell, list and chunk that hold the compiled template trees.
  Shell* m_template_shell;
  ChunkList* m_template_list;
};

// The formatter lock: formatting runs, template constants, option loading.
// It is re-entrant: a thread that holds it (the API's format call around a
// chunk's format run) takes it again without waiting.
void FormatterLock();
void FormatterUnlock();

// Holds the formatter lock for its scope.
class FormatterLockHolder {
 public:
  FormatterLockHolder() { FormatterLock(); }
  ~FormatterLockHolder() { FormatterUnlock(); }
  FormatterLockHolder(const FormatterLockHolder&) = delete;
  FormatterLockHolder& operator=(const FormatterLockHolder&) = delete;
};

// Integer value of a sum of numbers and constant names ("[min" / "[max").
int evaluate_minmax(const String& text, Formatter* formatter);

// The application's formatters: the built-in one and those the host made.
Formatter* BuiltinFormatter();
void InitZkf();
void TermZkf();
Formatter* CreateFormatterFromFile(const char* path);
Formatter* CreateFormatterFromBuffer(const char* text);

}  // namespace ZK7NS

#endif
