// Formatter objects: construction and destruction, option loading (INI
// file, INI text of the deprecated option-source functions, XML, right
// margin), the template-set operations and the application's formatters.
#include "formatter/tbf.h"

#include <mutex>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/model_services.h"
#include "model/shell.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

namespace {

void trace_note(const String& text) { trace_Note(std::string(text.data(), text.length())); }

// Built from pointer and length, with the case kept, so index lookups are case-sensitive.
std::string key_of(const String& s) { return std::string(s.data(), s.length()); }

// The application's formatters: the built-in one and those the host made,
// freed together at clean-up.
std::mutex g_formatters_mutex;
Formatter* g_builtin = nullptr;
std::vector<Formatter*> g_created;

// Deleted as every host object is: with the runtime checker active the
// memory stays and shows the deleted cookie.
void release(Formatter* f) {
  if (f == nullptr) return;
  if (runtimechecker_Delete(f)) {
    f->~Formatter();
    f->Kill();
    runtimechecker_Keep(f, sizeof(Formatter));
  } else {
    delete f;
  }
}

}  // namespace

void FormatterLock() { ZK7NSRK::fmt_api_lock.lock(); }
void FormatterUnlock() { ZK7NSRK::fmt_api_lock.unlock(); }

Formatter::Formatter()
    : CGuard<ZK7NSRK::CRoot>(HT_FMT),
      m_newlineMode(0),
      m_optionsKind(0),
      m_constants(new TplConstants()),
      m_optionTags(new OptionTags()),
      m_set_complete(false),
      m_template_shell(nullptr),
      m_template_list(nullptr) {}

Formatter::~Formatter() {
  delete m_optionTags;
  delete m_constants;
  // Each message is unlinked before it is deleted, which moves the list head on and ends the loop.
  while (Message* m = m_messages.GetFirst()) {
    m_messages.Remove(m);
    m->Delete();
  }
  // The vectors own the entries. The index maps point to the same objects, so nothing is deleted
  // through them.
  for (TemplateEntry* e : m_templates) delete e;
  for (TemplateEntry* e : m_macros) delete e;
  if (m_template_list != nullptr) m_template_list->Delete();
  if (m_template_shell != nullptr) m_template_shell->Delete();
}

int Formatter::LoadRightMargin(int margin) {
  FormatterLockHolder hold;
  return m_optionTags->SetRightMargin(margin);
}

bool Formatter::LoadXmlOptions(const String& xml, int keep) {
  String note("Loading formatter XML options : ");
  note += xml;
  trace_note(note);
  FormatterLockHolder hold;
  // A keep of 0 passes true here and any other value passes false; LoadOptionsIfFilenameSet passes
  // true each time, as if keep were 0.
  m_optionTags->ReadXml(keep == 0, xml);
  return true;
}

bool Formatter::LoadOptionsFile(const String& path, int keep) {
  String note("Loading formatter options file from ");
  note += path;
  trace_note(note);
  FormatterLock();
  bool ok = m_optionTags->ReadIni(keep == 0, path.data());
  FormatterUnlock();
  if (!ok) {
    String missing("Formatter options INI file NOT FOUND or file has invalid sections ");
    missing += path;
    trace_note(missing);
  }
  return ok;
}

// False means either that no source is set, which leaves no trace note, or that reading it failed,
// which does.
bool Formatter::LoadOptionsIfFilenameSet() {
  if (m_optionsFile.IsEmpty()) return false;
  trace_note(
      "*** DEPRECATED API *** Performance penalty by loading formatter options using ZK7_xyz_SET_OPTIONS... API - "
      "You should use ZK7_FMT_LOAD_OPTIONS_FROM_INIFILE instead.");
  FormatterLock();
  // Kind 3 names INI content, kind 0 a file.
  bool ok = m_optionsKind == 3 ? m_optionTags->ReadIniText(true, m_optionsFile)
                               : m_optionTags->ReadIni(true, m_optionsFile.data());
  // The constants are renewed at once, under the same lock as the read and whether or not it
  // succeeded.
  m_optionTags->UpdateConstants(m_constants);
  FormatterUnlock();
  if (!ok) {
    String missing("Formatter options INI file NOT FOUND or file has invalid sections ");
    missing += m_optionsFile;
    trace_note(missing);
  }
  return ok;
}

// The loaders above mostly change m_optionTags alone; the constants catch up here, on the first
// call that finds m_changed set. A const call can therefore still write to m_constants.
TplConstants* Formatter::GetTplConstants() const {
  if (m_optionTags != nullptr && m_optionTags->m_changed) m_optionTags->UpdateConstants(m_constants);
  return m_constants;
}

// Null means the list holds no error; messages of other severities are skipped.
Message* Formatter::GetFirstError() const {
  for (Message* m = m_messages.GetFirst(); m != nullptr; m = m->GetNext(0))
    if (m->GetSeverity() == Message::SEV_ERROR) return m;
  return nullptr;
}

bool Formatter::IsNameKnown(const String& name) const { return FindTemplate(name) != nullptr; }

bool Formatter::IsGroupComplete(const String& name) const {
  for (const std::string& g : m_completed_groups)
    if (g == key_of(name)) return true;
  return false;
}

// Opening A, then B, then A again leaves A and B completed with A current, so a reopened group
// still counts as complete. Opening the current group again adds nothing, and the last one opened
// is not completed by this call.
void Formatter::OpenGroup(const String& name) {
  // Opening another group completes the one defined last.
  if (!m_groupName.IsEmpty() && !(m_groupName == name)) m_completed_groups.push_back(key_of(m_groupName));
  m_groupName = name;
}

TemplateEntry* Formatter::FindTemplate(const String& name) const {
  // Uses find, not the index operator, which would insert a null entry for each unknown name.
  auto it = m_templateIndex.find(key_of(name));
  return it != m_templateIndex.end() ? it->second : nullptr;
}

TemplateEntry* Formatter::FindMacro(const String& signature) const {
  auto it = m_macroIndex.find(key_of(signature));
  return it != m_macroIndex.end() ? it->second : nullptr;
}

void Formatter::AddTemplate(TemplateEntry* entry) {
  m_templates.push_back(entry);
  // emplace keeps the entry already there. With a duplicate name, FindTemplate goes on returning
  // the first one, while the later one sits only in m_templates and is freed from there.
  m_templateIndex.emplace(key_of(entry->m_name), entry);
}

void Formatter::AddMacro(TemplateEntry* entry) {
  m_macros.push_back(entry);
  // For a macro, m_name has to hold the signature, since that is what FindMacro looks up.
  m_macroIndex.emplace(key_of(entry->m_name), entry);
}

// ---------------------------------------------------------------- application's formatters

Formatter* BuiltinFormatter() {
  // Null before InitZkf and after TermZkf. The mutex covers reading the pointer, not the use of
  // the formatter afterwards.
  std::lock_guard<std::mutex> lock(g_formatters_mutex);
  return g_builtin;
}

void InitZkf() {
  Formatter* f = new Formatter();
  // Registered with a checker that already runs; a checker made later
  // registers the built-in formatter itself.
  if (runtimechecker_Active()) runtimechecker_Add(f, HT_FMT);
  std::lock_guard<std::mutex> lock(g_formatters_mutex);
  g_builtin = f;
}

void TermZkf() {
  Formatter* builtin;
  std::vector<Formatter*> created;
  {
    // The pointers are taken out under the mutex and released after it is dropped, so no
    // destructor runs while it is held. A second call finds null and an empty vector and frees
    // nothing.
    std::lock_guard<std::mutex> lock(g_formatters_mutex);
    builtin = g_builtin;
    g_builtin = nullptr;
    created.swap(g_created);
  }
  release(builtin);
  for (Formatter* f : created) release(f);
}

namespace {

Formatter* create_formatter(const char* file, const char* text) {
  Formatter* f = new Formatter();
  if (!f->LoadTemplates(file, String(text != nullptr ? text : ""))) {
    // A plain delete is enough: the formatter is not yet registered with the checker nor listed in
    // g_created. Its load messages go with it, and the caller gets only null.
    delete f;
    return nullptr;
  }
  if (runtimechecker_Active()) runtimechecker_Add(f, HT_FMT);
  std::lock_guard<std::mutex> lock(g_formatters_mutex);
  // From here on the list holds the formatter, and TermZkf releases it.
  g_created.push_back(f);
  return f;
}

}  // namespace

// A null path is passed on as an empty name, and the text is empty as well.
Formatter* CreateFormatterFromFile(const char* path) { return create_formatter(path != nullptr ? path : "", ""); }

Formatter* CreateFormatterFromBuffer(const char* text) { return create_formatter("", text); }

}  // namespace ZK7NS
