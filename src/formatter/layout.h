// The layout engine's entry points: formatting one chunk with a formatter's
// templates, and the built-in template text.
#ifndef ZK7_FORMATTER_LAYOUT_H
#define ZK7_FORMATTER_LAYOUT_H

#include "rusk/rk_string.h"

namespace ZK7NS {

class Chunk;
class Formatter;

// Lays the chunk out with the formatter's templates (the built-in template
// when the formatter has none) into the chunk's output text; returns the
// status code of the chunk's format step (200 when formatted).
int RunLayout(Chunk* chunk, Formatter* formatter);

// The built-in template, in the template language.
const char* BuiltinTemplateText();
// The built-in template's PostgreSQL part, compiled joined before the main text.
const char* BuiltinTemplateTextPgSql();
// The built-in template's list aliases and list templates, joined before the
// main text (which uses the aliases).
const char* BuiltinTemplateTextLists();
// The whole built-in template as a formatter compiles it: the PostgreSQL part,
// the list part, then the main text.
ZK7NSRK::String BuiltinTemplateTextJoined();

}  // namespace ZK7NS

#endif
