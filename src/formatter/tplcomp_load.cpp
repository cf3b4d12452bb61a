// The template loader: reads a template file (a regular file of bounded
// size) or takes template text, and compiles it into the formatter.
#include "formatter/tbf.h"
#include "model/message.h"

namespace ZK7NS {

namespace {

constexpr unsigned long kMaxTemplateBytes = 16ul << 20;

void add_load_message(Formatter* f, const String& text) {
  Message* m = new Message();
  m->m_text = text;
  m->m_onelinetext = text;
  m->m_severity = Message::SEV_ERROR;
  m->m_type = Message::TYPE_SYNTAX;
  m->m_source = "formatter";
  f->m_messages.AddTail(m);
}

}  // namespace

bool Formatter::LoadTemplates(const char* file, const String& text) {
  String source = text;
  if (file != nullptr && *file != 0 && !ReadRegularFile(file, kMaxTemplateBytes, &source)) {
    String msg("Cannot read template file '");
    msg += file;
    msg += "'";
    add_load_message(this, msg);
    return false;
  }
  return CompileTemplateText(source);
}

}  // namespace ZK7NS
