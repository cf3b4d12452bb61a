// Chunk settings of the dialect bases.
#include "parser/dialect_bases.h"

#include <cstring>

#include "model/chunk.h"

namespace ZK7NS {

// Dialect settings are read and written straight on the current chunk. With no current chunk the
// setters do nothing and the getters answer false, so callers need no check of their own.
void DialectBase::set_double_quoted_identifier(bool on) {
  if (Chunk* f = fields()) f->m_double_quoted_identifier = on;
}
bool DialectBase::get_double_quoted_identifier() const {
  Chunk* f = fields();
  return f != nullptr && f->m_double_quoted_identifier;
}
void DialectBase::set_decimal_point_is_comma(bool on) {
  if (Chunk* f = fields()) f->m_decimal_point_is_comma = on;
}
bool DialectBase::get_decimal_point_is_comma() const {
  Chunk* f = fields();
  return f != nullptr && f->m_decimal_point_is_comma;
}
void DialectBase::set_next_string_delimiter(const char* text) {
  Chunk* f = fields();
  if (f == nullptr || text == nullptr) return;
  // Text other than exactly one quote character, the empty string included, leaves the pending
  // delimiter as it was.
  if (std::strcmp(text, "'") == 0 || std::strcmp(text, "\"") == 0) f->EditSettings().next_string_delimiter = text;
}
bool DialectBase::host_identifiers_enabled() const {
  Chunk* f = fields();
  return f != nullptr && f->m_host_identifiers;
}
void DialectBase::enable_host_identifiers(bool on) {
  if (Chunk* f = fields()) f->m_host_identifiers = on;
}

}  // namespace ZK7NS
