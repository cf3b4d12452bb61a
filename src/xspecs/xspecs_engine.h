// XSpecsEngine: the process-wide catalogue of the parse-info vocabulary.
// Built once from the built-in catalogue text, resolved and checked; answers
// lookups by name, holds the print settings the activity tests read, prints
// the documentation and the definition-usage reports.
#ifndef ZK7_XSPECS_XSPECS_ENGINE_H
#define ZK7_XSPECS_XSPECS_ENGINE_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "xspecs/xspecs_model.h"

namespace ZK7NS {

// One entry of the built-in catalogue table: a logical line and its source line.
struct XSpecsTextLine {
  const char* text;
  std::int32_t line;
};
extern const XSpecsTextLine xmlspecs_text[];

class XSpecsValidationPlans;

// A cross-reference pair collected while the HTML document prints.
struct XSpecsXref {
  const XSpecsItem* top;
  const XSpecsItem* item;
};

class XSpecsEngine {
 public:
  XSpecsEngine();
  ~XSpecsEngine();
  XSpecsEngine(const XSpecsEngine&) = delete;
  XSpecsEngine& operator=(const XSpecsEngine&) = delete;

  // The process-wide engine, built on first use from the built-in text.
  static XSpecsEngine* Instance();
  // The engine the model's lookups and settings refer to on this thread:
  // the one being built or made current for a scope, else Instance().
  static XSpecsEngine* Active();
  // Releases the process-wide engine (clean-up); the next Instance builds anew.
  static void Release();
  static bool Exists();

  // Makes an engine the active one of this thread for a scope.
  class Scope {
   public:
    explicit Scope(XSpecsEngine* e);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    XSpecsEngine* m_prev;
  };

  // Parses a table of lines (the built-in one by default) into the catalogue.
  bool Parse();
  bool ParseTable(const XSpecsTextLine* table);
  // Parses a plain text (tests, tools): every line numbered from 1.
  bool ParseText(const char* text);
  void AfterParse();
  void AfterParseItem1(const XSpecsBase* parent, XSpecsBase* item);
  void AfterParseItem1_Check(const XSpecsBase* parent, XSpecsBase* item, XSpecsItem* first_child);
  void AfterParseItem2(const XSpecsBase* parent, XSpecsBase* item);
  void AfterParseError(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  DLList<XSpecsItem>* FindAnyCatalogItemList(const String& name, const String& tag) const;
  DLList<XSpecsItem>* FindActiveCatalogItemList(const String& name, const String& tag) const;
  XSpecsItem* FindActiveCatalogItem(const String& name, const String& tag) const;
  XSpecsItem* FindAnyCatalogItem(const String& name, const String& tag) const;
  bool ExistsMacroName(const String& name) const;

  static String GetSpecificationText(const XSpecsTextLine* table);
  String GetSpecificationText() const { return GetSpecificationText(xmlspecs_text); }
  String GetDefinitionUsage(bool used, unsigned int language, unsigned int version);
  void GetItemDefinitionUsage(String& report, XSpecsBase* item, String path, bool used, unsigned int language,
                              unsigned int version);
  String GetCatalogDump() const;
  void Reset();

  // Documentation.
  void SetParameters(const char* parameters);
  String PrintHTML(const char* image_prefix);
  String PrintText();
  void PrintHeaderHTML(String& out);
  void PrintXrefHTML(String& out);
  void PrintTrailerHTML(String& out);
  void AddSubtreeToXref(const XSpecsItem* top, const XSpecsItem* item);
  static int sort_on_child_parent(void const* a, void const* b);

  // The catalogue's objects and top-level items.
  XSpecsArena& Arena() { return m_arena; }
  void Catalog(XSpecsItem* item) {
    m_catalog.AddTail(item);
    m_index[std::string(item->m_name.data(), item->m_name.length())].push_back(item);
  }
  DLList<XSpecsItem>& Catalogue() { return m_catalog; }
  // The messages the parse and the checks reported, in order (also shown
  // through the application's system message).
  const std::vector<std::string>& Messages() const { return m_messages; }
  void Report(const char* caption, const String& text);

  // What validations derive from the catalogue alone under the current
  // activity settings (language, version, comparison pair): built on first
  // need and kept for the life of the catalogue, for the most recently used
  // settings. Called by a validation under the print lock.
  XSpecsValidationPlans& ValidationPlans();

  // Settings.
  unsigned int m_language;
  int m_version;
  unsigned int m_colors;
  bool m_info;
  bool m_info2;
  bool m_examples;
  bool m_examples_data_tokens;
  bool m_examples_language_tokens;
  bool m_examples_comment_tokens;
  bool m_fluor;
  String m_image_prefix;
  bool m_compare;
  unsigned int m_cmp_language;
  int m_cmp_version;

 private:
  XSpecsArena m_arena;
  DLList<XSpecsItem> m_catalog;  // references; the arena owns the items
  std::vector<XSpecsXref> m_xrefs;
  std::vector<std::string> m_messages;
  // The top-level items of each name, in catalogue order: the lookups by
  // name run for every element a validation checks.
  std::unordered_map<std::string, std::vector<XSpecsItem*>> m_index;
  const std::vector<XSpecsItem*>* named(const String& name) const;
  // The validation plans of the settings met most recently, newest last:
  // enough sets for every language with parse info under each parse-info
  // version, so that validations alternating between them (a host with
  // several lists, a fuzz run) do not rebuild their plans each time. The
  // entries of all sets together stay within XSpecsValidationPlans::kMaxEntries.
  struct PlanSet {
    unsigned int language;
    int version;
    bool compare;
    unsigned int cmp_language;
    int cmp_version;
    std::unique_ptr<XSpecsValidationPlans> plans;
  };
  static const std::size_t kPlanSets = 64;
  std::vector<PlanSet> m_plan_sets;

  static XSpecsEngine* m_instance;
};

// A short product version text for document headers.
const char* XSpecsProductVersion();

}  // namespace ZK7NS

#endif
