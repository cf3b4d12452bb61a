// How each catalogue item prints itself: HTML fragments with the spans the
// style sheet knows, text lines in the catalogue's own tags, and the
// debugging dump with the property clauses.
#include <cstdio>

#include "xspecs/xspecs_engine.h"
#include "xspecs/xspecs_model.h"

namespace ZK7NS {

namespace {

// HTML collapses runs of plain blanks, so each level is written as three non-breaking spaces.
// Depth 2 gives six.
void htmltabs(String& out, unsigned int d) {
  for (unsigned int i = 0; i < d; ++i) out += "&nbsp;&nbsp;&nbsp;";
}
// Text output indents four blanks a level, while tabs below writes one blank per unit of depth.
// That is why the Dump methods pass depth + 4 to their children and the text printers pass depth +
// 1.
void texttabs(String& out, unsigned int d) { out.AddFill(' ', 4ul * d); }
void tabs(String& out, unsigned int d) { out.AddFill(' ', d); }

// "C" once per depth (at most eight), right-aligned as the text tags have it.
void ctag(String& out, unsigned int d, const char* rest) {
  int w = static_cast<int>(d > 8 ? 8 : d);
  // The width is the depth and the precision is capped at 8, so printf never reads past the eight
  // letters. Depth 3 gives CCC, depth 10 gives two blanks and eight letters, and depth 0 gives
  // just the rest.
  out.printf("%*.*s%s", static_cast<int>(d), w, "CCCCCCCC", rest);
}

// The printers take their switches (language, version, compare mode, notes, examples) from this
// engine and use the pointer unchecked, so an engine has to be active before anything is printed.
XSpecsEngine* eng() { return XSpecsEngine::Active(); }

}  // namespace

// ---- versions, properties, sets ---------------------------------------------------

String XSpecsVersion::Format() const {
  String r;
  // Zero means an open end. From 9 to 12 gives 9-12, from 9 alone gives 9, to 12 alone gives -12,
  // and both zero give an empty string, which Dump replaces by a word.
  if (m_from != 0) r.printf("%d", static_cast<int>(m_from));
  if (m_to != 0) r.printf("-%d", static_cast<int>(m_to));
  return r;
}

void XSpecsVersion::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  if (m_from == 0 && m_to == 0)
    out += "novers";
  else
    out += Format();
}

void XSpecsVersion::PrintHTML(XSpecsIter, String& out, bool&, unsigned int) { out += Format(); }
void XSpecsVersion::PrintText(XSpecsIter, String& out, unsigned int) { out += Format(); }

void XSpecsProperty::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out += "[";
  out += FormatLanguage(m_language);
  const char* m = CardinalityMarker(m_cardinality);
  if (*m != 0) out.printf(" %s", m);
  // The depth of 1 serves as the blank that separates the version from what stands before it.
  if (m_version != nullptr)
    m_version->Dump(out, 1);
  else
    out += " novers";
  if (m_color == COLOR_GREY) out += " grey";
  if (m_color == COLOR_BLUE) out += " blue";
  out += "]";
}

void XSpecsPropertySet::Dump(String& out, unsigned int depth) const {
  if (m_dots) out += " ... ";
  if (m_properties.empty())
    out += " 0 ";
  else
    for (XSpecsProperty* p : m_properties) p->Dump(out, depth);
  // The fluor text appears only while the engine's switch for it is on, here as in the two font
  // methods.
  if (!m_fluor.IsEmpty() && eng()->m_fluor) out.printf(" FLUOR %s", m_fluor.data());
}

void XSpecsPropertySet::SetFont(String& out) {
  // The two flags record which spans this set has open, and ResetFont closes just those. They live
  // in the set itself, so every SetFont or SetDeltaFont needs its ResetFont before the same set is
  // opened again.
  m_fluor_open = m_color_open = false;
  XSpecsEngine* e = eng();
  if (!m_fluor.IsEmpty() && e->m_fluor) {
    out += "<span class=\"Fluor\">&nbsp;";
    out += m_fluor;
    out += " &nbsp;";
    m_fluor_open = true;
  }
  for (unsigned int i = 0; i < kLanguages; ++i) {
    const Slot& s = m_slots[i];
    // The first slot that is unmasked and fits the engine's language decides the colour, and the
    // loop then ends. With engine language 0 every language fits, so the order of the slots
    // decides.
    if (s.masked || s.masked_by_parent) continue;
    if (e->m_language != 0 && m_language_dict[i].language != e->m_language) continue;
    unsigned int c = s.color;
    // A mask of 2 forces grey. A mask of 4 forces blue but lets a grey slot stay grey, so slot
    // colour 2 under mask 4 remains 2 and any other slot colour becomes 4.
    if (m_color_mask == 2)
      c = 2;
    else if (m_color_mask == 4)
      c = s.color == 2 ? 2 : 4;
    if (c == 4) {
      out += "<span class=\"Blue\">";
      m_color_open = true;
    } else if (c == 2) {
      out += "<span class=\"Grey\">";
      m_color_open = true;
    }
    break;
  }
}

bool XSpecsPropertySet::SetDeltaFont(String& out, bool old_active, bool new_active) {
  m_fluor_open = m_color_open = false;
  XSpecsEngine* e = eng();
  // In compare mode the colour comes from the slot of the comparison language alone, and only if
  // the item is active on the new side. A negative slot number means that the language has no
  // slot.
  if (new_active && e->m_cmp_language != 0) {
    int i = SlotOfLanguage(e->m_cmp_language);
    if (i >= 0 && !m_slots[i].masked) {
      if (m_slots[i].color == 4) {
        out += "<span class=\"Blue\">";
        m_color_open = true;
      } else if (m_slots[i].color == 2) {
        out += "<span class=\"Grey\">";
        m_color_open = true;
      }
    }
  }
  const char* span = nullptr;
  if (old_active && !new_active) span = "<span class=\"Deleted\">";
  if (new_active && !old_active) span = "<span class=\"Added\">";
  // An item active on both sides or on neither has not changed. A colour span may still be open at
  // this point, so the caller has to call ResetFont even after a false result.
  if (span == nullptr) return false;
  // Unlike in SetFont, the fluor span is closed at once. This leaves m_fluor_open free to stand
  // for the Added or Deleted span opened below.
  if (!m_fluor.IsEmpty() && e->m_fluor) {
    out += "<span class=\"Fluor\">";
    out += m_fluor;
    out += " &nbsp;&nbsp;&nbsp;</span>";
  }
  out += span;
  m_fluor_open = true;
  return true;
}

void XSpecsPropertySet::ResetFont(String& out) {
  // Both spans have the same end tag, so the order in which they were opened does not matter.
  // Clearing the flags makes a second call harmless.
  if (m_fluor_open) out += "</span>";
  if (m_color_open) out += "</span>";
  m_fluor_open = m_color_open = false;
}

void XSpecsPropertySet::out_card(const String& marker, String& out) {
  out += "<span class=\"Cardinality\">&nbsp;&nbsp;";
  out += marker;
  out += "</span>";
}

void XSpecsPropertySet::LanguageCardinalityHTML(String& out) const {
  XSpecsEngine* e = eng();
  bool sep = false;
  for (XSpecsProperty* p : m_properties) {
    // Properties outside the engine's version are passed over first, so they leave neither an icon
    // nor a comma.
    if (!IsActive(p->m_language, static_cast<unsigned int>(e->m_version))) continue;
    bool shown = false;
    // With engine language 0 each property is shown with the icon of its language, and a language
    // without a row in the table is left out. With a set language no icon is needed, and only
    // properties of that language or of language 0 count.
    if (e->m_language == 0) {
      int row = SlotOfLanguage(p->m_language);
      if (row >= 0) {
        if (sep) {
          out += ",&nbsp;";
          sep = false;
        }
        out += "&nbsp;<img src=\"";
        out += e->m_image_prefix.EncodedAsXMLAttr(false);
        out += String(m_language_dict[row].name).InLowercase();
        out += ".gif\"\">";
        shown = true;
      }
    } else {
      shown = p->m_language == 0 || p->m_language == e->m_language;
    }
    if (!shown || p->m_cardinality == 2) continue;
    // With engine language 0 the comma has already been written in front of the icon and sep
    // cleared, so this branch serves the single-language case.
    if (sep) {
      out += ",";
      sep = false;
    }
    unsigned int c = p->m_cardinality;
    // Only these codes print a marker, and only a printed marker asks for a comma. An icon without
    // a marker is therefore followed directly by the next icon.
    if (c == 3 || c == 4 || c == 5 || c == 7) {
      out_card(String(XSpecsProperty::CardinalityMarker(c)), out);
      sep = true;
    }
  }
}

void XSpecsPropertySet::LanguageCardinalityText(String& out) const {
  XSpecsEngine* e = eng();
  bool sep = false;
  for (XSpecsProperty* p : m_properties) {
    if (!IsActive(p->m_language, static_cast<unsigned int>(e->m_version))) continue;
    bool shown = false;
    if (e->m_language == 0) {
      if (SlotOfLanguage(p->m_language) >= 0) {
        if (sep) {
          out += ", ";
          sep = false;
        }
        shown = true;
      }
    } else {
      shown = p->m_language == 0 || p->m_language == e->m_language;
    }
    if (!shown) continue;
    // With engine language 0 the comma and blank were written above and sep cleared, so no second
    // comma follows. In contrast to the HTML version, sep is set for every shown property, even
    // one whose marker is empty.
    if (sep) out += ",";
    const char* m = XSpecsProperty::CardinalityMarker(p->m_cardinality);
    if (*m != 0) out.printf("  %s", m);
    sep = true;
  }
}

// ---- shared definition helpers ------------------------------------------------

void XSpecsBase::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out += m_name;
  if (m_props != nullptr) {
    out += "  ";
    // The 8 is the number of blanks put before each property, not a nesting depth.
    m_props->Dump(out, 8);
  }
}

void XSpecsBase::OpenFont(String& out, bool& flag) {
  if (m_props == nullptr) return;
  if (eng()->m_compare) {
    // In compare mode flag is raised when this item was added or deleted. It is never cleared
    // here, so one changed item marks the whole run that shares the flag. Callers pair this method
    // with CloseFont, and do their tests for inactive items before opening.
    if (m_props->SetDeltaFont(out, IsOldActive(), IsNewActive())) flag = true;
  } else {
    m_props->SetFont(out);
  }
}

void XSpecsBase::CloseFont(String& out) {
  if (m_props != nullptr) m_props->ResetFont(out);
}

namespace {
// These small helpers accept items without a property set or note list and print nothing for them,
// so the item printers need no checks of their own.
void lc_html(const XSpecsBase* b, String& out) {
  if (b->m_props != nullptr) b->m_props->LanguageCardinalityHTML(out);
}
void lc_text(const XSpecsBase* b, String& out) {
  if (b->m_props != nullptr) b->m_props->LanguageCardinalityText(out);
}
void dump_props(const XSpecsBase* b, String& out) {
  if (b->m_props == nullptr) return;
  out += "  ";
  b->m_props->Dump(out, 8);
}
}  // namespace

// ---- notes --------------------------------------------------------------------------

void XSpecsInfo::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out += m_text;
}

void XSpecsInfo::PrintHTML2(XSpecsIter, String& out, bool&, unsigned int depth, bool secondary) {
  if (!IsActiveAny()) return;
  String t = m_text.Unquoted().LTrimmed(" \t").RTrimmed(" \t");
  // The test comes after unquoting and trimming, so a note of nothing but blanks leaves no empty
  // paragraph or span behind.
  if (t.IsEmpty()) return;
  if (depth == 0) out += "<p>";
  String first = t.Left(1).InUppercase();
  // Encoding has to come before the two replacements. Done afterwards, it would escape the line
  // break tags and the non-breaking spaces just inserted, and the reader would see them as text.
  String rest = t.Mid(1, static_cast<unsigned long>(-1)).EncodedAsXMLElement(false);
  rest.ReplaceAll("\n", "<br>\n");
  // The pattern is the two characters backslash and s as written in the catalogue text, not a
  // blank.
  rest.ReplaceAll("\\s", "&nbsp;&nbsp;");
  out += " <span class=\"";
  out += secondary ? "Info2" : "Info";
  out += "\">";
  out += first;
  out += rest;
  lc_html(this, out);
  out += "&nbsp;</span>";
  if (depth == 0) out += "</p>";
}

bool XSpecsInfo::PrintText2(XSpecsIter, String& out, unsigned int depth, bool secondary) {
  if (!IsActiveAny()) return false;
  out += "\n";
  texttabs(out, depth);
  out.printf("I%s: %s", secondary ? "2" : "", m_text.data());
  lc_text(this, out);
  return true;
}

void XSpecsInfoList::Dump(String& out, unsigned int depth) const {
  for (XSpecsInfo* i : m_infos) {
    i->Dump(out, depth);
    out += "\n";
  }
  for (XSpecsInfo* i : m_infos2) {
    i->Dump(out, depth);
    out += "\n";
  }
}

void XSpecsInfoList::PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  XSpecsEngine* e = eng();
  unsigned long before = out.length();
  if (e->m_info)
    for (XSpecsInfo* i : m_infos) i->PrintHTML2(it, out, flag, depth, false);
  // Comparing lengths shows whether a primary note really printed something. Having notes in the
  // list is not enough, since they may be inactive or blank.
  bool wrote = out.length() != before;
  if (e->m_info2) {
    bool first = true;
    for (XSpecsInfo* i : m_infos2) {
      // One line break separates the secondary notes from the primary ones. It goes before the
      // first active secondary note, and inactive ones ahead of it do not use up first.
      if (first && wrote && i->IsActiveAny()) out += "<br>";
      if (i->IsActiveAny()) first = false;
      i->PrintHTML2(it, out, flag, depth, true);
    }
  }
}

void XSpecsInfoList::PrintText(XSpecsIter it, String& out, unsigned int depth) {
  XSpecsEngine* e = eng();
  if (e->m_info)
    for (XSpecsInfo* i : m_infos) i->PrintText2(it, out, depth, false);
  if (e->m_info2)
    for (XSpecsInfo* i : m_infos2) i->PrintText2(it, out, depth, true);
}

namespace {
void infos_html(XSpecsInfoList* l, XSpecsIter it, String& out, bool& flag, unsigned int d) {
  if (l != nullptr) l->PrintHTML(it, out, flag, d);
}
void infos_text(XSpecsInfoList* l, XSpecsIter it, String& out, unsigned int d) {
  if (l != nullptr) l->PrintText(it, out, d);
}
}  // namespace

// ---- values ---------------------------------------------------------------------------

void XSpecsValue::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out += m_name;
  dump_props(this, out);
  out += "\n";
}

namespace {
const char* kind_pattern(unsigned int kind) {
  switch (kind) {
    // The string kinds 7 to 14 are shown by a sample of how such a string starts. All other kinds
    // share the plain dots.
    case 7: return "Q...";
    case 8: return "U...";
    case 9: return "B...";
    case 10: return "E'\\...";
    case 11: return "N...";
    case 12: return "G...";
    case 13: return "_... '...' '...'";
    case 14: return "$...";
    default: return "...";
  }
}
const char* kind_text_word(unsigned int kind) {
  static const char* const w[] = {"lc string",       "uc string",       "unquoted string", "quoted string",
                                  "q_quoted string", "u_quoted string", "b_quoted string", "e_quoted string",
                                  "n_quoted string", "g_quoted string", "mysql_quoted string", "dlr_quoted string"};
  // The table starts at kind 3, so the index is kind - 3: kind 3 picks the first entry and kind 14
  // the twelfth and last. Kinds outside this range get the general word, and the test must change
  // along with the table.
  return kind >= 3 && kind <= 14 ? w[kind - 3] : "string";
}
}  // namespace

void XSpecsValue::PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, bool& separator,
                             bool quoted) {
  if (!IsActiveAny()) return;
  // The caller owns separator and passes the same variable for a whole list. The first active
  // value sets it and each later one writes a bar in front. Inactive values return earlier, so
  // they cause no stray bars.
  if (separator)
    out += " | ";
  else
    separator = true;
  OpenFont(out, flag);
  String shown;
  // There are three forms. The name string stands for a class of strings and shows a pattern, a
  // name without a leading quote is a placeholder in italics, and a name with a leading quote is a
  // literal.
  if (m_name == "string") {
    if (quoted) shown += "\"";
    shown += kind_pattern(m_kind);
    if (quoted) shown += "\"";
  } else if (m_name.data()[0] != '"') {
    shown += quoted ? "<i>\"" : "<i>";
    shown += m_name;
    shown += quoted ? "\"</i>" : "</i>";
  } else {
    // A literal carries its quotes in the name already. As an attribute value "yes" keeps them,
    // while as element content it is shown as yes.
    shown += quoted ? m_name : m_name.Unquoted();
  }
  if (m_kind == 2) shown += " <span class=\"ValueTag\">(case of input text)</span>";
  out += "<span class=\"Value\">";
  out += shown;
  out += "</span>";
  lc_html(this, out);
  CloseFont(out);
  // The notes follow after the font is closed, so they do not take on the value's colour. Depth 1
  // keeps them inline, because a note at depth 0 is wrapped in a paragraph.
  infos_html(m_infos, it, out, flag, 1);
}

void XSpecsValue::PrintText2(XSpecsIter it, String& out, unsigned int depth, bool quoted) {
  if (!IsActiveAny()) return;
  out += "\n";
  texttabs(out, depth);
  out += "V: ";
  if (m_name == "string") {
    out += kind_text_word(m_kind);
  } else {
    // The ci prefix marks a literal of kind 2, so "yes" of that kind prints as V: ci "yes".
    // Placeholder names of kind 2 get no prefix.
    if (m_kind == 2 && m_name.data()[0] == '"') out += "ci ";
    out += m_name;
  }
  lc_text(this, out);
  infos_text(m_infos, it, out, depth + 1);
}

void XSpecsValueList::Dump(String& out, unsigned int depth) const {
  for (XSpecsValue* v : m_values) v->Dump(out, depth);
}

void XSpecsValueList::PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, bool quoted) {
  bool sep = false;
  for (XSpecsValue* v : m_values) v->PrintHTML2(it, out, flag, depth, sep, quoted);
}

void XSpecsValueList::PrintText2(XSpecsIter it, String& out, unsigned int depth, bool quoted) {
  for (XSpecsValue* v : m_values) v->PrintText2(it, out, depth, quoted);
}

// ---- attributes -----------------------------------------------------------------------

void XSpecsAttributeList::Dump(String& out, unsigned int depth) const {
  for (XSpecsAttribute* a : m_attributes) a->Dump(out, depth);
}

void XSpecsAttributeList::PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  // m_odd is static and shared by all attribute lists, so each list starts it afresh. It flips
  // only after an active attribute, so that inactive ones do not disturb the alternating row
  // style.
  XSpecsAttribute::m_odd = true;
  for (XSpecsAttribute* a : m_attributes) {
    if (!a->IsActiveAny()) continue;
    a->PrintHTML(it, out, flag, depth);
    XSpecsAttribute::m_odd = !XSpecsAttribute::m_odd;
  }
}

void XSpecsAttributeList::PrintText(XSpecsIter it, String& out, unsigned int depth) {
  XSpecsAttribute::m_odd = true;
  for (XSpecsAttribute* a : m_attributes) {
    if (!a->IsActiveAny()) continue;
    a->PrintText(it, out, depth);
    XSpecsAttribute::m_odd = !XSpecsAttribute::m_odd;
  }
}

void XSpecsAttribute::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out.printf("%s=", m_name.data());
  dump_props(this, out);
  out += "\n";
  if (m_values != nullptr) m_values->Dump(out, depth + 4);
}

void XSpecsAttribute::print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  if (!HasAnyColor()) return;
  // The break stands inside the span, so each attribute starts a line of its own, indented three
  // levels deeper than its element. At depth 0 that makes nine non-breaking spaces.
  out += m_odd ? "<span class=\"AttrOdd\">" : "<span class=\"AttrEven\">";
  out += "<br>\n";
  htmltabs(out, depth + 3);
  OpenFont(out, flag);
  out.printf(" %s", m_name.data());
  lc_html(this, out);
  // Notes are printed only with the definition at depth 0. A nested element shows its attributes
  // without them, whereas print_text writes the notes at every depth.
  if (depth == 0) infos_html(m_infos, it, out, flag, 1);
  out += "&nbsp;=&nbsp;";
  if (m_values != nullptr) m_values->PrintHTML2(it, out, flag, 0, true);
  CloseFont(out);
  out += "</span>";
}

void XSpecsAttribute::print_text(XSpecsIter it, String& out, unsigned int depth) {
  if (!HasAnyColor()) return;
  out += "\n";
  texttabs(out, depth);
  out.printf("A: %s", m_name.data());
  lc_text(this, out);
  infos_text(m_infos, it, out, depth + 1);
  if (m_values != nullptr) m_values->PrintText2(it, out, depth + 1, true);
}

// ---- examples ----------------------------------------------------------------------

void XSpecsExampleList::Dump(String& out, unsigned int depth) const {
  for (XSpecsExample* x : m_examples) x->Dump(out, depth);
}

void XSpecsExampleList::PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth,
                                   const String& element) {
  for (XSpecsExample* x : m_examples) x->PrintHTML2(it, out, flag, depth, element);
}

// ---- item lists and items -----------------------------------------------------------

void XSpecsItemList::Dump(String& out, unsigned int depth) const {
  // An entry may hold no item, hence the null test here and in the two printers. Dump shows
  // inactive items too, while the printers leave them out.
  for (XSpecsItemListItem* e : m_entries)
    if (e->item != nullptr) e->item->Dump(out, depth);
}

void XSpecsItemList::PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  for (XSpecsItemListItem* e : m_entries)
    if (e->item != nullptr && e->item->IsActiveAny()) e->item->PrintHTML(it, out, flag, depth);
}

void XSpecsItemList::PrintText(XSpecsIter it, String& out, unsigned int depth) {
  for (XSpecsItemListItem* e : m_entries)
    if (e->item != nullptr && e->item->IsActiveAny()) e->item->PrintText(it, out, depth);
}

void XSpecsItem::Dump(String& out, unsigned int depth) const {
  XSpecsBase::Dump(out, depth);
  out += "\n";
  if (m_children != nullptr) m_children->Dump(out, depth + 4);
}

void XSpecsItem::PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  // An item without a printer of its own adds nothing itself and passes its children on one level
  // deeper.
  if (m_children != nullptr) m_children->PrintHTML(it, out, flag, depth + 1);
}

void XSpecsItem::PrintText(XSpecsIter it, String& out, unsigned int depth) {
  if (m_children != nullptr) m_children->PrintText(it, out, depth + 1);
}

void XSpecsNameTag::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out.printf(" %s(", m_name.data());
  for (std::size_t i = 0; i < m_params.size(); ++i) {
    if (i > 0) out += ", ";
    out += m_params[i];
  }
  out += ")\n";
}

void XSpecsNameTag::PrintHTML(XSpecsIter, String& out, bool&, unsigned int) {
  for (std::size_t i = 0; i < m_params.size(); ++i) {
    if (i == 0)
      out.printf(" %s=\"", m_name.data());
    else
      out += " | ";
    out.printf("%s\"", m_params[i].data());
  }
}

void XSpecsNameTag::PrintText(XSpecsIter, String& out, unsigned int) {
  if (!m_params.empty()) out.printf(" tag %s ", m_name.data());
}

// ---- elements -------------------------------------------------------------------------

void XSpecsElement::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out.printf("<%s>", m_name.data());
  if (m_tag != nullptr) m_tag->Dump(out, 0);
  dump_props(this, out);
  out += "\n";
  if (m_values != nullptr) m_values->Dump(out, depth + 4);
  if (m_attrs != nullptr) m_attrs->Dump(out, depth + 4);
  if (m_children != nullptr) m_children->Dump(out, depth + 4);
}

void XSpecsElement::print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  if (!HasAnyColor()) return;
  XSpecsEngine* e = eng();
  OpenFont(out, flag);
  htmltabs(out, depth);
  String anchor = GetLinkName();
  // Depth 0 is the definition. It sets the anchor that references link to, and its own link leads
  // to the XREF entry of the same name. Deeper levels are uses of the element.
  if (depth == 0) {
    out.printf("&lt;<a name=\"%s\" href=\"#XREF_%s\">%s</a>", anchor.data(), anchor.data(), m_name.data());
    if (m_tag != nullptr) out.printf("&nbsp;&nbsp;<span class=\"Value\">(%s)</span>", m_tag->m_name.data());
  } else {
    XSpecsItem* def = nullptr;
    // A use gets a link only if an active definition is found, since otherwise the link would lead
    // nowhere. An element with neither tag nor dots is not looked up and is printed as plain text.
    if (m_tag != nullptr)
      def = e->FindActiveCatalogItem(m_name, m_tag->m_name);
    else if (HasDots())
      def = e->FindActiveCatalogItem(m_name, String());
    if (def != nullptr)
      out.printf("&lt;<a href=\"#%s\">%s</a>", anchor.data(), m_name.data());
    else
      out.printf("&lt;%s", m_name.data());
    // A tagged use also shows the attributes that tell its definition apart from others of the
    // same name. The class test has to precede the cast, because a catalogue item found by name
    // need not be an element.
    if (m_tag != nullptr && def != nullptr && def->IsOfClass(XS_ELEMENT)) {
      XSpecsElement* d = static_cast<XSpecsElement*>(def);
      if (d->m_tag != nullptr && d->m_attrs != nullptr) {
        for (const String& p : d->m_tag->m_params) {
          XSpecsBase* a = d->m_attrs->FindAttribute(p);
          // A tag parameter that names no attribute of the definition, or an attribute without
          // values, is passed over.
          if (a == nullptr || static_cast<XSpecsAttribute*>(a)->m_values == nullptr) continue;
          out.printf("&nbsp;%s&nbsp;=&nbsp;", a->m_name.data());
          // Starting sep anew for each attribute keeps bars between the values of one attribute
          // and out of the gap between two attributes.
          bool sep = false;
          for (XSpecsValue* v : static_cast<XSpecsAttribute*>(a)->m_values->m_values)
            v->PrintHTML2(it, out, flag, 0, sep, true);
        }
        out += "&nbsp;...";
      }
    }
  }
  bool has_attrs = m_attrs != nullptr;
  // Values are tested before children, so an element that has values does not print its children
  // in HTML. In each branch the attributes, if present, come before the closing bracket of the
  // start tag.
  if (m_values != nullptr) {
    if (has_attrs) {
      lc_html(this, out);
      m_attrs->PrintHTML(it, out, flag, depth);
      out += " &gt;<br>\n";
    } else {
      lc_html(this, out);
      // A single value of kind 0 is shown as an empty element with a self-closing tag. The jump
      // then skips both the value and the end tag, which would otherwise follow a tag already
      // closed.
      if (m_values->m_values.size() == 1 && m_values->m_values[0]->m_kind == 0) {
        out += " /&gt;";
        goto values_done;
      }
      out += " &gt; ";
    }
    m_values->PrintHTML2(it, out, flag, depth + 1, false);
    out.printf(" &lt;/%s&gt;", m_name.data());
  values_done:;
  } else if (m_children != nullptr) {
    if (has_attrs) {
      lc_html(this, out);
      m_attrs->PrintHTML(it, out, flag, depth);
      out += " &gt;<br>\n";
    } else {
      out += " &gt; ";
      lc_html(this, out);
      out += "<br>\n";
    }
    m_children->PrintHTML(it, out, flag, depth + 2);
    htmltabs(out, depth);
    out.printf("&lt;/%s&gt;", m_name.data());
  } else if (has_attrs) {
    lc_html(this, out);
    m_attrs->PrintHTML(it, out, flag, depth);
    // The dots tell the reader that the attributes shown here are not the full content.
    if (HasDots()) {
      out += "<br>\n";
      htmltabs(out, depth);
      out += "&nbsp;...";
    }
    out += "&nbsp;/&gt;";
  } else {
    lc_html(this, out);
  }
  CloseFont(out);
  // A use with dots omits the notes. They come after CloseFont, outside the colour and change
  // spans.
  if (!HasDots()) infos_html(m_infos, it, out, flag, depth);
  if (m_examples != nullptr && e->m_examples) {
    out += "<br><br><b>EXAMPLES</b><br>\n";
    m_examples->PrintHTML2(it, out, flag, depth, m_name);
  }
  out += depth == 0 && e->m_examples ? "<br><hr width=\"100\" align=\"left\">\n" : "<br>\n";
}

void XSpecsElement::print_text(XSpecsIter it, String& out, unsigned int depth) {
  if (!HasAnyColor()) return;
  out += "\n";
  texttabs(out, depth);
  // The indentation and the letters add up: depth 2 gives eight blanks, then CC, then the E tag.
  ctag(out, depth, "E: ");
  out += m_name;
  if (m_tag != nullptr) {
    out.printf(" $%s", m_tag->m_name.data());
    // At depth 0 the tag is followed by its parameters in parentheses, limited to those that are
    // attributes of the active definition. Deeper uses show the tag name alone.
    if (depth == 0) {
      XSpecsItem* def = eng()->FindActiveCatalogItem(m_name, m_tag->m_name);
      if (def != nullptr && def->IsOfClass(XS_ELEMENT)) {
        XSpecsElement* d = static_cast<XSpecsElement*>(def);
        if (d->m_tag != nullptr && d->m_attrs != nullptr)
          for (const String& p : d->m_tag->m_params)
            if (d->m_attrs->FindAttribute(p) != nullptr) out.printf("(%s)", p.data());
      }
    }
  }
  if (HasDots()) {
    if (m_attrs != nullptr) {
      out += "\n";
      texttabs(out, depth);
    }
    out += " ...";
  }
  lc_text(this, out);
  infos_text(m_infos, it, out, depth + 1);
  if (m_values != nullptr) m_values->PrintText2(it, out, depth + 1, false);
  if (m_attrs != nullptr) m_attrs->PrintText(it, out, depth + 1);
  if (m_children != nullptr) m_children->PrintText(it, out, depth + 1);
}

// ---- macros, groups, titles ------------------------------------------------------

void XSpecsMacro::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out.printf("[%s]", m_name.data());
  dump_props(this, out);
  out += "\n";
  if (m_children != nullptr) m_children->Dump(out, depth + 4);
}

void XSpecsMacro::print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  if (!HasAnyColor()) return;
  String anchor = XSpecsAnchor(m_name);
  // For a definition the languages stand above the name, outside the font spans. The length
  // comparison avoids an empty line when no property was shown. A use prints them after its name
  // instead.
  if (depth == 0 && m_props != nullptr) {
    unsigned long before = out.length();
    m_props->LanguageCardinalityHTML(out);
    if (out.length() != before) out += "<br>";
  }
  OpenFont(out, flag);
  if (depth == 0) {
    out.printf("<span class=\"Macro\">[<a name=\"%s\" href=\"#XREF_%s\">%s]</a></span><br>", anchor.data(),
               anchor.data(), m_name.data());
  } else {
    htmltabs(out, depth);
    out.printf("<span class=\"Macro\"><a href=\"#%s\">[%s]</a></span>", anchor.data(), m_name.data());
    lc_html(this, out);
    out += "<br>\n";
  }
  // The children are printed before the font is closed, so in compare mode an added or deleted
  // macro marks its whole content.
  if (m_children != nullptr) m_children->PrintHTML(it, out, flag, depth + 2);
  CloseFont(out);
  if (depth == 0) infos_html(m_infos, it, out, flag, 0);
}

void XSpecsMacro::print_text(XSpecsIter it, String& out, unsigned int depth) {
  if (!HasAnyColor()) return;
  out += "\n";
  texttabs(out, depth);
  ctag(out, depth, "M: ");
  out.printf("%s ", m_name.data());
  lc_text(this, out);
  if (m_children != nullptr) m_children->PrintText(it, out, depth + 1);
  infos_text(m_infos, it, out, depth + 1);
}

void XSpecsGroup::Dump(String& out, unsigned int depth) const {
  tabs(out, depth);
  out += "{";
  dump_props(this, out);
  out += "\n";
  if (m_children != nullptr) m_children->Dump(out, depth + 4);
  tabs(out, depth);
  out += "}\n";
}

void XSpecsGroup::print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  // A group without a property set is not printed at all, in HTML or in text, and neither are its
  // children.
  if (m_props == nullptr || !HasAnyColor()) return;
  OpenFont(out, flag);
  htmltabs(out, depth);
  unsigned int k = GroupKind();
  // Kinds 1 and 2 are put into words here and as =1 and >0 in the text form. In HTML any other
  // kind gets just the brace.
  out += k == 1 ? "<span class=\"GroupTag\">exactly one of</span>&nbsp;{"
                : k == 2 ? "<span class=\"GroupTag\">at least one of</span>&nbsp;{" : "&nbsp;{";
  lc_html(this, out);
  out += "<br>\n";
  if (m_children != nullptr) m_children->PrintHTML(it, out, flag, depth + 2);
  htmltabs(out, depth);
  out += "}";
  CloseFont(out);
  out += "<br>\n";
}

void XSpecsGroup::print_text(XSpecsIter it, String& out, unsigned int depth) {
  if (m_props == nullptr || !HasAnyColor()) return;
  out += "\n";
  texttabs(out, depth);
  unsigned int k = GroupKind();
  if (k == 1)
    ctag(out, depth, "G: =1");
  else if (k == 2)
    ctag(out, depth, "G: >0");
  else
    out += "G???";
  if (m_children != nullptr) m_children->PrintText(it, out, depth + 1);
}

void XSpecsTitle::Dump(String& out, unsigned int depth) const {
  out += m_title;
  out += "\n";
}

void XSpecsTitle::PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) {
  // Activity is checked only at depth 0, where the iterator gives the title's place in the
  // catalogue. At other depths the title is printed without the test.
  if (depth == 0 && !IsActiveTitle(it)) return;
  String a = Anchor();
  String t;
  // The T_ anchor and the TOC_ link mirror those in PrintTOC_HTML, so heading and contents entry
  // lead to each other. Both prefixes have to be changed together, and in PrintSummaryTOC_HTML as
  // well.
  t.printf("<a name=\"T_%s\" href=\"#TOC_%s\">%s</a>", a.data(), a.data(), m_title.data());
  switch (m_level) {
    case 1: out.printf("<br><br><br><h1>%s</h1>\n", t.data()); break;
    case 2: out.printf("<br><br><h2>%s</h2>\n", t.data()); break;
    case 3: out.printf("<br><h3>%s</h3>\n", t.data()); break;
    case 4: out.printf("<h4>%s</h4>\n", t.data()); break;
    default: out += t; break;
  }
  infos_html(m_infos, it, out, flag, depth);
  // A printed title raises flag whether or not anything changed, while an inactive one returns
  // before this line and leaves flag alone.
  flag = true;
}

void XSpecsTitle::PrintText(XSpecsIter it, String& out, unsigned int depth) {
  if (depth == 0 && !IsActiveTitle(it)) return;
  switch (m_level) {
    // The number of line breaks before the title falls with its level, from eight for level 1 to
    // two for level 4, so that the text file shows its structure without markup.
    case 1: out.printf("\n\n\n\n\n\n\n\nT1: \"%s\"\n", m_title.data()); break;
    case 2: out.printf("\n\n\n\n\n\nT2: \"%s\"\n", m_title.data()); break;
    case 3: out.printf("\n\n\n\nT3: \"%s\"\n", m_title.data()); break;
    case 4: out.printf("\n\nT4: \"%s\"\n", m_title.data()); break;
    default: out += m_title; break;
  }
  infos_text(m_infos, it, out, depth);
}

void XSpecsTitle::PrintSummaryTOC_HTML(String& out) const {
  String a = Anchor();
  out.printf("<h3><a href=\"#TOC_%s\">%s</a></h3>\n", a.data(), m_title.data());
}

void XSpecsTitle::PrintTOC_HTML(String& out, unsigned int& state, bool active) const {
  // An inactive title returns before state is touched, so it neither opens nor closes a list.
  if (!active) return;
  String a = Anchor();
  String entry;
  entry.printf("<a name=\"TOC_%s\" href=\"#T_%s\">%s</a>", a.data(), a.data(), m_title.data());
  switch (m_level) {
    case 1:
    case 2:
    case 3: {
      // Close the lists of deeper levels, open this level's list under its
      // parent's entry.
      while (state > m_level) {
        out += "</ul>\n";
        --state;
      }
      // A list is opened only when the title is exactly one level below the open one. From state
      // 0, levels 1, 2 and 3 open three lists, and a following level 1 closes two of them. A jump
      // from 1 to 3 opens none and leaves state at 1.
      if (state == m_level - 1) {
        out += "\n<ul>\n";
        state = m_level;
      }
      char cls[48];
      snprintf(cls, sizeof cls, "<li class=\"TocTitle%u\">", m_level);
      out += cls;
      out += entry;
      if (m_level == 3) out += "\n";
      break;
    }
    case 4:
      // A fourth level gets its own list only below a level 3 entry. In any other state the entry
      // joins the list that is open. The state left after the last title tells the caller how many
      // lists still have to be closed.
      if (state == 3) {
        out += "<ul>\n";
        state = 4;
      }
      out += "<li class=\"TocTitle4\">";
      out += entry;
      out += "\n";
      break;
    default:
      break;
  }
}

}  // namespace ZK7NS
