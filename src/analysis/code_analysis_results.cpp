// Code-analysis results: rule filter and the CODE_ANALYSIS_RESULTS documents.
#include "analysis/code_analysis_results.h"

#include <cstdio>
#include <cstring>

#include "analysis/advice.h"
#include "base/app_services.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

// A blank text leaves the filter as it was. "10,20" turns on just those two rules, "* -15" turns
// on all but 15, and "10 *" ends with all on, since tokens apply from left to right.
void SetCodeAnalysisRuleList(ChunkList* list, const String& text) {
  list->m_rule_number_seen = false;
  unsigned long skip = 0;
  while (skip < text.length() && (text.data()[skip] == ' ' || text.data()[skip] == '\t')) ++skip;
  list->m_rule_list_text = String(text.data() + skip, text.length() - skip);
  ZK7NSRK::DLList<String>* tokens = list->m_rule_list_text.Breakup(" \n\t\r,", true);
  if (tokens == nullptr) return;
  ZK7NSRK::DLList<String>::Iter it(tokens);
  for (String* t = it.GetFirst(); t != nullptr; t = it.GetNext()) {
    if (t->length() == 0) continue;
    if (*t == "*") {
      std::memset(list->m_rule_filter, 1, sizeof list->m_rule_filter);
      list->m_rule_number_seen = true;
      continue;
    }
    long n = t->AsInt();
    // The first number clears the filter, unless a "*" came before it. So "-15" alone leaves no
    // rule on, and "0" also clears everything although it sets no rule.
    if (!list->m_rule_number_seen) {
      std::memset(list->m_rule_filter, 0, sizeof list->m_rule_filter);
      list->m_rule_number_seen = true;
    }
    // The filter has a place for rules 0 to 9999 only; other numbers are ignored.
    if (n < 0 && -n < static_cast<long>(ChunkList::kRuleCount))
      list->m_rule_filter[-n] = 0;
    else if (n > 0 && n < static_cast<long>(ChunkList::kRuleCount))
      list->m_rule_filter[n] = 1;
  }
  // The token list belongs to this function, while the strings the iterator returns belong to the
  // list, so it is deleted only after the loop.
  delete tokens;
}

// Cancellation is checked after parsing and again after the advice walk; either way the result is
// empty and partial findings are dropped.
String GetCodeAnalysisItems(Chunk* chunk) {
  chunk->ParseChunk(true);
  auto canceled = [chunk] { return chunk->m_chunklist != nullptr && chunk->m_chunklist->m_cancel != 0; };
  if (canceled()) return String();
  CreateAdvice(chunk);
  if (canceled()) return String();
  const CRecommendations* found = RecommendationsOf(chunk);
  return found != nullptr ? found->OutputXML(chunk->GetLanguage()) : String();
}

namespace {

// The opening line's attributes common to both documents.
String opening(const void* list, unsigned int language, unsigned int flags) {
  String lang = String(AppServices::LanguageID2String(language, 0)).InLowercase();
  String out;
  out.printf("<CODE_ANALYSIS_RESULTS chunklist_handle=\"%p\" language=\"%s\" version=\"%s\" parser=\"%s\" flags=\"%u\"",
             list, lang.data(), "1", AppServices::GetVersion().c_str(), flags);
  return out;
}

}  // namespace

// Only widths 16 and 32 convert; any other width returns the UTF-8 text. The reference is to a
// buffer in the chunk, which the next call for that chunk overwrites.
String& GetCodeAnalysisXML(Chunk* chunk, unsigned int flags, int width) {
  String text = opening(chunk->m_chunklist, chunk->GetLanguage(), flags);
  text += ">\n";
  text += GetCodeAnalysisItems(chunk);
  text += "</CODE_ANALYSIS_RESULTS>";
  chunk->Texts().m_code_analysis_xml = text;
  if (width != 16 && width != 32) return chunk->Texts().m_code_analysis_xml;
  bool error = false;
  chunk->Texts().m_converted_code_analysis_xml = text.UTF8AsUTF(width, &error);
  chunk->process_UTF_error(error);
  return chunk->Texts().m_converted_code_analysis_xml;
}

// A cancelled chunk contributes no items, yet the closing element is still written, so the
// document stays complete.
String& GetCodeAnalysisXML(ChunkList* list, unsigned int flags, int width) {
  String text = opening(list, list->GetLanguage(), flags);
  text += " filter=\"";
  // The rule list is caller's text and may hold quotes or angle brackets, hence the encoding
  // before it goes into the attribute.
  text += list->m_rule_list_text.EncodedAsXMLAttr(false);
  text += "\">\n";
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) text += GetCodeAnalysisItems(c);
  text += "</CODE_ANALYSIS_RESULTS>";
  list->m_code_analysis_xml = text;
  if (width != 16 && width != 32) return list->m_code_analysis_xml;
  bool error = false;
  list->m_converted_code_analysis_xml = text.UTF8AsUTF(width, &error);
  return list->m_converted_code_analysis_xml;
}

}  // namespace ZK7NS
