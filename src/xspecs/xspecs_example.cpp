// Catalogue examples: a fragment wrapped into a script of its language,
// parsed through the library's own 8-bit entry point as a host would (that
// step is the core's: core/xspecs_example_parse.cpp), and shown as source
// and as parse info with the documented element highlighted.
#include <string>

#include "xspecs/xspecs_engine.h"

namespace ZK7NS {

// Takes the earliest hit among three spellings of the opening tag, so that a name which is merely
// the start of a longer one is not matched. start is the position of '<'; end is the '>' of a
// self-closed tag, otherwise the newline before the closing tag. For "  <A>\n    <B/>\n  </A>", A
// gives 2 and 14, and B searched from 5 gives 10 and 13.
bool XSpecsExample::MatchElement(const String& xml, unsigned long from, const String& name, long long& start,
                                 long long& end) {
  long best = -1;
  const char* forms[] = {">", " ", "/"};
  for (const char* f : forms) {
    String pat = String("<") + name + f;
    if (from > xml.length()) return false;
    long p = xml.Find(pat.data(), from, xml.length() - from);
    if (p >= 0 && (best < 0 || p < best)) best = p;
  }
  if (best < 0) return false;
  long gt = xml.Find('>', static_cast<unsigned long>(best) + 1, xml.length() - best - 1);
  if (gt < 0) return false;
  start = best;
  end = gt;
  // An element with content is closed by a tag at the same indentation on a line of its own. The
  // column of '<' is rebuilt as fill after a newline, which keeps a nested element of the same
  // name from ending the outer one.
  if (xml.data()[gt - 1] != '/') {
    long bol = best;
    while (bol > 0 && xml.data()[bol - 1] != '\n') --bol;
    String close("\n");
    close.AddFill(' ', static_cast<unsigned long>(best - bol));
    close += "</";
    close += name;
    long c = xml.Find(close.data(), static_cast<unsigned long>(best), xml.length() - best);
    if (c < 0) return false;
    end = c;
  }
  return true;
}

// Builds the smallest script in which the fragment can stand and names in outer the element that
// will enclose it. False means there is no wrapping for this language and kind, and PrintHTML2
// then stops after the source.
bool XSpecsExample::Wrap(unsigned int language, const String& kind, const String& s, unsigned int version,
                         String& script, String& outer) {
  outer = version <= 19 ? "MODULE" : "CHUNK";
  bool tsql = language == 20 || language == 21 || language == 50;
  bool mysql = language == 30 || language == 60;
  bool udb = language == 40 || language == 41 || language == 70;
  if (kind.IsEmpty()) {
    if (tsql) {
      script = s;
    } else {
      script = s;
      // The terminator goes on a new line because a fragment ending in a line comment would
      // otherwise swallow it. The wrappers below break the line for the same reason.
      if (s.RTrimmed(" \t\r\n").Right(1) != ";") script += "\n;";
    }
    return true;
  }
  if (language == 11 || language == 12) return false;
  if (kind == "decl") {
    if (language == 10) script = String("declare ") + s + "\n; begin null; end;";
    else if (tsql) script = String("declare ") + s;
    else if (mysql) script = String("create procedure p_mysql () begin declare ") + s + "\n; end;";
    else if (udb) script = String("create procedure p_udb begin declare ") + s + "\n; end;";
    else return false;
    outer = "VAR_DECL";
  } else if (kind == "expr") {
    // Language 70 is caught here and in the stmt branch before the udb test, so its udb form is
    // used for declarations alone.
    if (language == 10 || language == 70) script = String("begin x := ") + s + "\n; end;";
    else if (tsql) script = String("create procedure p_tsql as set @x = ") + s + "\n;";
    else if (mysql) script = String("create procedure p_mysql () begin set x = ") + s + "\n; end;";
    else if (udb) script = String("create procedure p_udb begin set x = ") + s + "\n; end;";
    else return false;
    outer = "RHS";
  } else if (kind == "stmt") {
    if (language == 10 || language == 70) script = String("begin ") + s + "\n; end;";
    else if (tsql) script = s;
    else if (mysql) script = String("create procedure p_mysql () begin ") + s + "\n; end;";
    else if (udb) script = String("create procedure p_udb () begin ") + s + "\n; end;";
    else return false;
    // A tsql statement is left bare, so there is no block around it and outer keeps the
    // version-dependent default.
    if (!tsql) outer = "BLOCK";
  } else {
    return false;
  }
  return true;
}

void XSpecsExample::PrintHTML2(XSpecsIter, String& out, bool&, unsigned int, const String& element) {
  if (!IsActiveAny()) return;
  XSpecsEngine* e = XSpecsEngine::Active();
  String s = m_sql.Unquoted();
  out += "<pre><span class=\"ExampleSource\"><b>";
  out += s.EncodedAsXMLElement(false);
  out += "</b>&nbsp;&nbsp;";
  if (m_props != nullptr) m_props->LanguageCardinalityHTML(out);
  out += "</span></pre>";
  unsigned int language = e->m_language;
  // Parsing needs one definite language. When the engine has none set, the example's own
  // properties can supply it, provided exactly one language slot is live; otherwise the source
  // alone is shown.
  if (language == 0 && m_props != nullptr) language = m_props->GetLanguageWhenOnlyOne();
  if (language == 0) return;
  unsigned int version = static_cast<unsigned int>(e->m_version);
  String script, outer, xml;
  bool ok = true;
  // Given parse info replaces the parser run, but just for an example without a kind. With a kind
  // set, the fragment is wrapped and parsed even if m_given is filled.
  if (m_kind.IsEmpty() && !m_given.IsEmpty()) {
    xml = m_given.Unquoted();
    outer = version <= 19 ? "MODULE" : "CHUNK";
  } else {
    if (!Wrap(language, m_kind, s, version, script, outer)) return;
    unsigned int flags = 0;
    if (e->m_examples_data_tokens) flags |= 0x01000000;
    if (e->m_examples_language_tokens) flags |= 0x02000000;
    if (e->m_examples_comment_tokens) flags |= 0x04000000;
    ok = Parse(language, script, xml, version, flags);
  }
  if (e->m_fluor) {
    out += "<big><font color=\"#0000FF\">[type= ";
    out += m_kind;
    out += ", outer=";
    out += outer;
    out += ", elem=";
    out += element;
    if (m_with_context) out += ", with context";
    out += "]</font></big><br>";
  }
  if (!ok) {
    out += "<pre><span class=\"BadExample\">";
    if (e->m_fluor) {
      out += "123456789|123456789|123456789|123456789|123456789|123456789|123456789|123456789|123456789|123456789|\n";
      out += script.EncodedAsXMLElement(false);
      out += "<br>";
      out += xml.EncodedAsXMLElement(false);
    } else {
      out += "(this example could not be parsed)<br>";
    }
    out += "</span></pre>";
    return;
  }
  long long os = -1, oe = -1;
  if (!MatchElement(xml, 0, outer, os, oe) || element == outer) {
    // MatchElement may have written start and end before it failed on a missing closing tag, so
    // both are reset. With os at -1 the walk below starts at 0 and searches the whole text, which
    // is also wanted when the element is the outer one itself.
    os = oe = -1;
  } else {
    long gt = xml.Find('>', static_cast<unsigned long>(os), xml.length() - static_cast<unsigned long>(os));
    // Moves os from the '<' of the outer opening tag to its '>', so that the walk starts just
    // inside the outer element.
    if (gt >= 0) os = gt;
  }
  out += "<pre><span class=\"ExampleXMLDimmed\">";
  if (m_with_context) {
    if (os < 1)
      out += xml.EncodedAsXMLElement(false);
    else
      out += xml.Left(static_cast<unsigned long>(os + 1)).EncodedAsXMLElement(false);
  }
  long long a = os + 1;
  long long s0 = 0, t0 = 0;
  // Each round moves past the match, so the walk ends within the text.
  while (a >= 0 && static_cast<unsigned long long>(a) < xml.length() &&
         MatchElement(xml, static_cast<unsigned long>(a), element, s0, t0)) {
    // For a self-closed element t0 is already its '>'; for the other form t0 is the newline before
    // the closing tag, and this search finds that tag's '>'. One past it is where the highlight
    // stops and the next round begins.
    long gt = xml.Find('>', static_cast<unsigned long>(t0), xml.length() - static_cast<unsigned long>(t0));
    long long t = gt >= 0 ? gt + 1 : static_cast<long long>(xml.length());
    if (a < s0) out += xml.Mid(static_cast<long>(a), static_cast<unsigned long>(s0 - a)).EncodedAsXMLElement(false);
    out += "<span class=\"ExampleXML\">";
    out += xml.Mid(static_cast<long>(s0), static_cast<unsigned long>(t - s0)).XML2ColouredHTML(false);
    out += "</span>";
    if (t <= a) break;
    a = t;
  }
  if (a < oe) out += xml.Mid(static_cast<long>(a), static_cast<unsigned long>(oe - a)).EncodedAsXMLElement(false);
  if (m_with_context && oe >= 0 && static_cast<unsigned long long>(oe + 1) < xml.length())
    out += xml.Mid(static_cast<long>(oe + 1), static_cast<unsigned long>(-1)).EncodedAsXMLElement(false);
  out += "</span></pre>";
}

}  // namespace ZK7NS
