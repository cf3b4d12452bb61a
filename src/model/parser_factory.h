// The parsers of each language. A chunk list asks here for its separator,
// standard deep and alternate deep parser; each language's parsers register
// their creator under the language id (the built-in ones through
// RegisterBuiltinLanguageParsers, tests their own). A language without a creator gets no
// parsers, so its chunk lists cut nothing.
#ifndef ZK7_MODEL_PARSER_FACTORY_H
#define ZK7_MODEL_PARSER_FACTORY_H

namespace ZK7NS {

class AnyParser;

enum ParserRole { PARSER_SEPARATOR, PARSER_STANDARD_DEEP, PARSER_ALTERNATE_DEEP };

// Makes a new parser of the role for the language; null when the language
// has no parser of that role. The caller owns the parser.
typedef AnyParser* (*LanguageParserCreator)(ParserRole role, unsigned int language);

// Registers the creator of a language's parsers (null removes it); returns
// the creator it replaces.
LanguageParserCreator RegisterLanguageParsers(unsigned int language, LanguageParserCreator creator);
LanguageParserCreator GetLanguageParsers(unsigned int language);

// A new parser of the role for the language, or null.
AnyParser* CreateParser(ParserRole role, unsigned int language);

// Hands the creator of every language built into the library to `add`;
// runs once, before the first registration or lookup (defined with the
// dialects).
typedef void (*AddLanguageParsers)(unsigned int language, LanguageParserCreator creator);
void RegisterBuiltinLanguageParsers(AddLanguageParsers add);

// Builds, under the init lock and in the classes' fixed order, the
// reserved-word table of every parser class built into the library that
// has none yet; true when it built one (defined with the core's start-up). The
// application core calls it once, on the first accepted call.
bool BuildBuiltinReservedWordTables();

struct GLRNAMES;
// The keyword rows of a language's lexer (ended by a row with an empty
// word), for a feature that needs the language's words; null for a language
// without a built-in table. Answered by the built-in dialects.
const GLRNAMES* GetLanguageKeywords(unsigned int language);

}  // namespace ZK7NS

#endif
