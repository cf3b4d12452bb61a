// The dispatcher cases of the formatter (see dispatch_formatter.h).
#include "core/dispatch_formatter.h"

#include <sys/stat.h>

#include "base/diag.h"
#include "core/apitrace.h"
#include "core/main.h"
#include "base/text_arg.h"
#include "base/text_width.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/message.h"

namespace ZK7NS {

namespace {

// Answers the numbered API calls that concern formatters: a lookup over this list tells whether a
// number belongs here, and one switch then does the work. The handle is taken as a Formatter,
// except for 5314 and 5316, where it is a chunk and the formatter comes as the first argument. The
// constants and option-source calls ignore the handle and change the built-in formatter between
// FormatterLock and FormatterUnlock. Results travel as long, so pointers and numbers share one
// return type. A new number needs both an entry in this list and a case in the switch.
constexpr int kFormatterFunctions[] = {5033, 5051, 5052, 5055, 5090, 5091, 5092, 5093, 5094, 5112, 5123, 5200,
                                       5242, 5243, 5314, 5316, 5319, 5390, 5450, 5451, 5452, 5453, 5454};

long ptr(const void* p) { return reinterpret_cast<long>(p); }

// False for a null name, for a name stat cannot reach and for a directory; a symbolic link counts
// as what it points to, since stat follows links.
bool is_file(const char* name) {
  struct stat st;
  return name != nullptr && stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// A name that is not an existing file only earns a trace note: the load is still tried, and its
// own result decides between 1 and 0.
long load_options_file(Formatter* f, const TextArg& t, long long b) {
  if (f == nullptr) return 0;
  ApiTrace* trace = ApiTrace::Instance();
  if (trace->IsOn() && !is_file(t.get())) trace->Note(std::string("INI file '") + t.or_empty() + "' is not an existing file");
  return f->LoadOptionsFile(t.or_empty(), b != 0 ? 1 : 0) ? 1 : 0;
}

// The deprecated option-source functions: the built-in formatter keeps the
// first 255 bytes of a file name (kind 0) or of INI text (kind 3).
long set_options_source(const TextArg& t, int kind) {
  Formatter* f = BuiltinFormatter();
  if (f == nullptr) return 0;
  FormatterLock();
  String text(t.or_empty());
  // Kind and text change under one lock, so a thread that takes the lock finds a pair that belongs
  // together.
  f->m_optionsKind = kind;
  f->m_optionsFile = text.Left(255);
  FormatterUnlock();
  return 0;
}

long constants_call(int function, const TextArg& a, const TextArg& b, long long bflag, int width) {
  Formatter* f = BuiltinFormatter();
  // 5094 answers with text, so without a formatter it gives empty_string rather than a null
  // pointer; the other functions give 0.
  if (f == nullptr) return function == 5094 ? ptr(empty_string) : 0;
  FormatterLock();
  TplConstants* constants = f->GetTplConstants();
  long result = 0;
  switch (function) {
    case 5090: constants->Clear(); break;
    // The table is emptied first, so constants the host added do not survive the return to the
    // defaults.
    case 5091: {
      constants->Clear();
      OptionTags defaults;
      defaults.UpdateConstants(constants);
      break;
    }
    case 5092:
      if (bflag != 0)
        constants->InsertOrReplace(a.or_empty());
      else
        constants->Remove(a.or_empty());
      break;
    case 5093: constants->InsertOrReplace(a.or_empty(), String(b.or_empty())); break;
    case 5094: {
      String dump = constants->Dump();
      // The dump is a local string that ends with this block, so the text is copied into the
      // formatter, where the returned pointer stays usable after the return. The next 5094 call
      // overwrites it.
      f->m_dump.assign(dump.data(), dump.length());
      if (width == 16 || width == 32)
        result = ptr(UTF8ToWidth(f->m_dump, width, f->m_dump_wide));
      else
        result = ptr(f->m_dump.c_str());
      break;
    }
    default: break;
  }
  FormatterUnlock();
  return result;
}

}  // namespace

bool IsFormatterFunction(int function) {
  for (int f : kFormatterFunctions)
    if (f == function) return true;
  return false;
}

long Dispatch_formatter(int function, void* handle, long long a, long long b, int width) {
  Formatter* f = static_cast<Formatter*>(handle);
  switch (function) {
    case 5033: {
      TextArg t(a, width);
      return load_options_file(BuiltinFormatter(), t, b);
    }
    case 5051: return ptr(BuiltinFormatter());
    case 5052: {
      TextArg t(a, width);
      return load_options_file(f, t, b);
    }
    case 5055: {
      TextArg t(a, width);
      return f != nullptr && f->LoadXmlOptions(t.or_empty(), b != 0 ? 1 : 0) ? 1 : 0;
    }
    case 5090: case 5091: case 5092: case 5093: case 5094: {
      // The second argument is a flag for 5092 but a text pointer for 5093. It is wrapped as text
      // only for 5093, because a flag of 1 would otherwise be read as an address.
      TextArg ta(function == 5092 || function == 5093 ? a : 0, width);
      TextArg tb(function == 5093 ? b : 0, width);
      return constants_call(function, ta, tb, b, width);
    }
    case 5112: {
      TextArg t(a, width);
      ApiTrace* trace = ApiTrace::Instance();
      if (trace->IsOn() && !is_file(t.get())) trace->Note(std::string("INI file '") + t.or_empty() + "' is not an existing file");
      return set_options_source(t, 0);
    }
    case 5242: {
      TextArg t(a, width);
      return set_options_source(t, 0);
    }
    case 5123: case 5243: {
      TextArg t(a, width);
      return set_options_source(t, 3);
    }
    case 5200: return f != nullptr ? f->LoadRightMargin(static_cast<int>(a)) : 0;
    case 5314: case 5316: {
      Chunk* c = static_cast<Chunk*>(handle);
      Formatter* with = reinterpret_cast<Formatter*>(a);
      String& text = function == 5314 ? c->ApiFormat(with, width) : c->ApiWrap(with, width);
      diag(width, function == 5314 ? "DumpFormatted" : "DumpWrapped",
           function == 5314 ? "ZK7Formatted.txt" : "ZK7Wrapped.txt", text.data());
      return ptr(text.data());
    }
    case 5319:
      if (f != nullptr) {
        FormatterLockHolder hold;
        f->m_newlineMode = static_cast<int>(a);
      }
      return 0;
    case 5390: return f != nullptr ? ptr(f->m_status.data()) : ptr(empty_string);
    case 5450: return f != nullptr ? ptr(f->m_messages.GetFirst()) : 0;
    case 5451: return f != nullptr ? static_cast<long>(f->m_messages.GetCount()) : 0;
    case 5452: return f != nullptr && f->GetFirstError() != nullptr ? 1 : 0;
    case 5453: {
      TextArg t(a, width);
      return ptr(CreateFormatterFromFile(t.or_empty()));
    }
    case 5454: {
      TextArg t(a, width);
      return ptr(CreateFormatterFromBuffer(t.or_empty()));
    }
    default: return 0;
  }
}

}  // namespace ZK7NS
