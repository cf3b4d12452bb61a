// XSpecsParser: reads the catalogue language (line-number markers, tag
// words, names, strings, cardinalities, dots) and builds the model objects
// through the grammar's actions, appending titles, element definitions and
// macro definitions to the engine's catalogue list.
#ifndef ZK7_XSPECS_XSPECS_PARSER_H
#define ZK7_XSPECS_XSPECS_PARSER_H

#include <string>

#include "parser/glrnames.h"
#include "parser/parserGLR.h"
#include "parser/reserved_words.h"
#include "xspecs/xspecs_model.h"

namespace ZK7NS {

// The parser base is a template over its value type, so the token's number, text and position are
// reached through these static functions. If a field of YYPiSpecsToken is renamed or retyped, this
// is the place to adapt.
template <>
struct GLRValueTraits<YYPiSpecsToken> {
  static void SetTokenNumber(YYPiSpecsToken& v, int n) { v.token = n; }
  static void SetTextAndPosition(YYPiSpecsToken& v, const char* t, std::uint32_t l, std::uint64_t c,
                                 std::uint64_t o) {
    // Only the text and its position are stored. TextLength below reads len, which none of these
    // setters touch, so the code that fills a token has to set len itself.
    v.text = t;
    v.line = l;
    v.column = c;
    v.offset = o;
  }
  static void SetLineColumn(YYPiSpecsToken& v, std::uint32_t l, std::uint64_t c) {
    v.line = l;
    v.column = c;
  }
  static std::uint32_t Line(const YYPiSpecsToken& v) { return v.line; }
  static std::uint64_t Column(const YYPiSpecsToken& v) { return v.column; }
  static std::uint64_t Offset(const YYPiSpecsToken& v) { return v.offset; }
  static std::uint64_t TextLength(const YYPiSpecsToken& v) { return v.len; }
};

class XSpecsTokenList : public GLRExpectedTokenList {
 public:
  // CreateTokenList returns this class instead of the plain base list, and that is how this
  // override gets to decide the wording of token names.
  GLRString NiceToken(GLRString name) const override;
};

class XSpecsEngine;

class XSpecsParser : public GLRParser<YYPiSpecsToken> {
#include "xspecs_decl.inc"
  // No access specifier stands before this line, so the members from here down to the private
  // section have whatever access the included fragment leaves in force.
  explicit XSpecsParser(XSpecsEngine* engine);
  ~XSpecsParser() override;

  static const GLRNAMES m_names[];
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

  static const unsigned int kMaxWord = 999;

  void Init() { ParseInit(); }
  int yylex() override;
  int yylex1();
  void SetToken(std::uint32_t kind);
  int GetType() const override { return 0; }
  const char* GetName() const override { return "XML SPECS"; }
  GLRExpectedTokenList* CreateTokenList() override { return new XSpecsTokenList(); }
  // Switches on the message part that lists the expected tokens. CreateTokenList supplies the list
  // object and SignalMessageTokenList takes it in.
  void OnParseInit() override { SetCreateExpectedTokenListMessage(true); }

  // A message arrives in pieces between SignalMessageBegin and SignalMessageEnd, and the m_msg
  // fields hold the pieces in between. The overrides with empty bodies drop their piece: the UTF-8
  // flag, the byte size and the token value.
  void SignalMessageBegin() override;
  void SignalMessageUTF8(bool utf8) override {}
  void SignalMessageTypeAndSeverity(int type, int severity) override;
  void SignalMessageByteLoc(const Location& loc) override;
  void SignalMessageByteSize(std::uint64_t size) override {}
  void SignalMessageSource(const char* source) override;
  void SignalMessageText(const char* text) override;
  void SignalMessageText(int message_id) override;
  void SignalMessageToken(const YYPiSpecsToken& value) override {}
  void SignalMessageTokenList(GLRExpectedTokenList* list) override;
  void SignalMessageEnd() override;

  // Grammar action helpers.
  // Catalogue objects belong to the engine's arena.
  template <class T>
  T* keep(T* object) {
    // This uses m_arena and not m_tokens, because m_tokens holds objects of one parse while
    // catalogue objects have to outlive it. Callers must not delete what they pass in.
    return m_arena->Keep(object);
  }
  void catalog(const YYPiSpecsToken& t);
  static YYPiSpecsToken absent();
  YYPiSpecsToken make_body(XSpecsRoot* values, XSpecsRoot* attrs, XSpecsRoot* children);
  YYPiSpecsToken body_part(const YYPiSpecsToken& body, int part) const;
  template <class T>
  static T* list_of(const YYPiSpecsToken& t) {
    // The cast is unchecked. T has to be the class that the grammar rule put into value, since a
    // wrong T compiles and goes unnoticed here. The same holds for set below.
    return static_cast<T*>(t.value);
  }
  static XSpecsPropertySet* set(const YYPiSpecsToken& t) { return static_cast<XSpecsPropertySet*>(t.value); }
  XSpecsItemList* new_item_list(const YYPiSpecsToken& first);
  XSpecsRoot* child_element(const YYPiSpecsToken& name, const YYPiSpecsToken& tag, const YYPiSpecsToken& props,
                            const YYPiSpecsToken& notes, const YYPiSpecsToken& body);
  XSpecsPropertySet* new_set();
  XSpecsPropertySet* set_of(XSpecsRoot* property);
  YYPiSpecsToken finish_set(const YYPiSpecsToken& set, const YYPiSpecsToken& dots, const YYPiSpecsToken& fluor);
  XSpecsPropertySet* note_set(const YYPiSpecsToken& plain, const YYPiSpecsToken& langs);
  YYPiSpecsToken info(const YYPiSpecsToken& text, const YYPiSpecsToken& props);
  YYPiSpecsToken example_given(const YYPiSpecsToken& t) const;
  YYPiSpecsToken example_word(const YYPiSpecsToken& t) const;
  YYPiSpecsToken name_from_token(const YYPiSpecsToken& t);
  // The token goes back through result here, because the return value is an int. group_check
  // follows the same pattern.
  int macro_definition(YYPiSpecsToken& result, const YYPiSpecsToken& name, const YYPiSpecsToken& props,
                       const YYPiSpecsToken& notes, const YYPiSpecsToken& children);
  int group_check(YYPiSpecsToken& result, const YYPiSpecsToken& mark, const YYPiSpecsToken& props,
                  const YYPiSpecsToken& fluor);
  // Reports a text as a parser message at a token.
  void report(const char* text, const YYPiSpecsToken& at);

 private:
  // Each parser has its own iterator, whereas the word table m_ResWordList is static and shared.
  ResWordTable::Iter m_words;
  XSpecsEngine* m_engine;
  XSpecsArena* m_arena;
  XSpecsArena m_tokens;  // plain token objects and body holders of one parse
  std::uint32_t m_pending_kind;
  // The message under construction.
  bool m_in_message;
  int m_msg_severity;
  std::uint32_t m_msg_line;
  std::uint64_t m_msg_column;
  std::uint64_t m_msg_offset;
  std::string m_msg_source;
  std::string m_msg_text;
  std::string m_msg_list;
  bool m_msg_has_list;
};

}  // namespace ZK7NS

#endif
