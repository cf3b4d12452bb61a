// The dispatcher cases of the document model. Each case reads or writes the
// object's fields or calls its method and hands the result back in the
// call's width, in the buffer of the object that owns it.
#include "core/dispatch_model.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/diag.h"
#include "core/apitrace.h"
#include "core/api_table.h"
#include "core/app.h"
#include "core/main.h"
#include "base/language_names.h"
#include "base/text_arg.h"
#include "base/text_width.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/shell.h"
#include "model/snippet.h"
#include "model/token.h"
#include "model/tokenizer.h"
#include "rusk/rk_channel.h"

namespace ZK7NS {

namespace {

using ZK7NSRK::String;

// Every function number answered here.
constexpr int kModelFunctions[] = {
    // no handle
    5005, 5013, 5025,
    // shell
    5101, 5102, 5103, 5104, 5105, 5106, 5107, 5108, 5109, 5110, 5111, 5113, 5114, 5117, 5118, 5120, 5121,
    5124, 5133, 5134, 5136, 5137, 5138, 5139, 5140, 5142, 5144, 5147, 5148, 5149, 5151, 5152, 5153, 5154,
    5155, 5156, 5157, 5158, 5159, 5163, 5165, 5166, 5167, 5168, 5169, 5171, 5176, 5177, 5178, 5184, 5185,
    5187, 5188, 5189, 5190, 5191, 5511,
    // chunk list
    5026, 5027, 5201, 5202, 5221, 5233, 5234, 5251, 5261, 5262, 5263, 5270,
    // chunk
    5050, 5210, 5230, 5238, 5239, 5260, 5264, 5265, 5271, 5301, 5302, 5303, 5304, 5305, 5308, 5309, 5310,
    5311, 5312, 5313, 5315, 5317, 5318, 5321, 5324, 5325, 5326, 5329, 5330, 5331, 5332, 5333, 5335, 5336,
    5337, 5341, 5342, 5343, 5344, 5345, 5352, 5389, 5397, 5398, 5399, 5425,
    // message, token, tokenizer, node
    5401, 5402, 5403, 5404, 5405, 5412, 5413, 5414, 5415, 5416, 5421, 5422, 5423, 5424, 5501, 5502, 5503,
    5504, 5505, 5506, 5507, 5508, 5510, 5512, 5513, 5514, 5515, 5601,
    // piece, snippet
    5272, 5701, 5702, 5703, 5704, 5705, 5706, 5707, 5713, 5721, 5733, 5741, 5742, 5743, 5744, 5745, 5791,
    5792, 5793, 5794, 5795, 5796,
};

long ptr(const void* p) { return reinterpret_cast<long>(p); }

// A setting's text in the call's width: its own text for width 0, else
// converted into its wide copy.
long text_in_width(const String& text, String& wide, int width) {
  // A width other than 16 or 32 gets a pointer straight into the setting, so it holds only while
  // that setting is unchanged.
  if (width != 16 && width != 32) return ptr(static_cast<const char*>(text));
  // The converted text is kept in the owner's wide string because the returned pointer must
  // outlive this call. Asking for the same setting again at 16 or 32 replaces it. The null second
  // argument means that a conversion error is not reported.
  wide = text.UTF8AsUTF(width, nullptr);
  return ptr(static_cast<const char*>(wide));
}

// A chunk's text result in the call's width; conversion errors go to the chunk.
long chunk_text_in_width(Chunk* chunk, const String& text, String& wide, int width) {
  if (width != 16 && width != 32) return ptr(static_cast<const char*>(text));
  bool error = false;
  wide = text.UTF8AsUTF(width, &error);
  // Called after each conversion, failed or not, so the chunk itself decides what the flag means
  // for it.
  chunk->process_UTF_error(error);
  return ptr(static_cast<const char*>(wide));
}

// A script argument: 8-bit text past a leading UTF-8 byte-order mark, so
// that every position counts from the first character after it (the 16- and
// 32-bit conversions skip their own mark).
const void* script_text(long long a, int width) {
  const char* text = reinterpret_cast<const char*>(a);
  return width == 16 || width == 32 ? static_cast<const void*>(text) : PastUTF8Mark(text);
}

// Copies at most max bytes and needs a non-null text. With max 100, a text of 120 bytes keeps its
// first 100 and one of 5 bytes is kept whole.
String cut(const char* text, unsigned long max) {
  unsigned long n = strlen(text);
  return String(text, n < max ? n : max);
}

// The first byte of a text as a one-byte setting; null empties it.
void set_first_byte(String& setting, long long a, int width) {
  // A null argument is a valid way to clear the setting, so it is handled before any text
  // conversion.
  if (a == 0) {
    setting = "";
    return;
  }
  TextArg t(a, width);
  // The length is 0 or 1 by the first byte: "@@" is stored as "@", and an empty text becomes an
  // empty setting rather than a string holding one zero byte.
  setting = t.get() != nullptr ? String(t.get(), t.get()[0] != 0 ? 1 : 0) : String("");
}

// Gives the zero character for a null text and for an empty one alike, so the settings of 5142,
// 5144 and 5178 are set to zero by either.
char first_char(long long a, int width) {
  TextArg t(a, width);
  return t.get() != nullptr ? t.get()[0] : 0;
}

// SQL*Plus compatibility: "x.y.z" as x*10000 + y*100 + z while the
// leading number is 99 or less; otherwise that number.
unsigned int sqlplus_version(const char* text) {
  long first = strtol(text, nullptr, 10);
  // A leading number above 99 is taken as already combined: "120201" comes back as 120201.
  if (first > 99) return static_cast<unsigned int>(first);
  long field[3] = {0, 0, 0};
  const char* p = text;
  for (int i = 0; i < 3 && p != nullptr; ++i) {
    field[i] = strtol(p, nullptr, 10);
    p = strchr(p, '.');
    if (p != nullptr) ++p;
  }
  return static_cast<unsigned int>(field[0] * 10000 + field[1] * 100 + field[2]);
}

// Moves past messages of severity SEV_TEST unless the program is in test mode. Both 5308, the
// first message, and 5401, the next one, go through here, so a host's loop never lands on a test
// message outside test mode. Null comes back when nothing else is left.
Message* skip_test_messages(Message* m) {
  if (CApp::InTestMode()) return m;
  while (m != nullptr && m->GetSeverity() == Message::SEV_TEST) m = m->GetNext(1);
  return m;
}

// True while the chunk's list carries the flag that 5026 sets and 5027 clears. A null chunk, or
// one without a list, counts as not cancelled, so callers can pass a piece's chunk unchecked.
bool list_canceling(const Chunk* chunk) {
  return chunk != nullptr && chunk->m_chunklist != nullptr && chunk->m_chunklist->m_cancel != 0;
}

// Turns a null string into empty_string, so text functions that use this hand the host a readable
// pointer even when there is no text.
long string_result(const String* s) { return s != nullptr ? ptr(static_cast<const char*>(*s)) : ptr(empty_string); }

// Tree dumps: the channel is emptied before each dump, so a dump text stays
// valid until the same thread's next dump of its kind. Each host thread has
// its own channels, so that threads dumping at once do not share one.
ZK7NSRK::CChannel& dump_channel(int which) {
  // Slot 0 serves the chunk dumps of 5311 and slot 1 the node dumps of 5601, so a host can hold
  // one dump of each kind at the same time.
  thread_local ZK7NSRK::CChannel channels[2];
  return channels[which];
}

// For a width other than 16 or 32 the result points into the channel itself and ends with its next
// Clear. Otherwise it points into the caller's wide string, which has to outlive the call; both
// callers pass a thread_local one.
long dump_result(ZK7NSRK::CChannel& channel, String& wide, int width) {
  if (width != 16 && width != 32) return ptr(static_cast<const char*>(channel.GetData()));
  wide = channel.GetData().UTF8AsUTF(width, nullptr);
  return ptr(static_cast<const char*>(wide));
}

// Serves the three functions that take no handle, which is why they are picked out before the null
// check in Dispatch_model.
__attribute__((noinline)) long dispatch_global(int f, long long a, long long b, int width) {
  switch (f) {
    case 5005:
      // Only whether the call is a wide one is passed on: width 0 gives false, 16 and 32 both give
      // true.
      return ptr(CApp::CreateShell(static_cast<unsigned int>(a), width > 0));
    case 5013: {
      TextArg lang(a, width);
      TextArg dir(b, width);
      return Message::SetLanguage(lang.get(), dir.get());
    }
    case 5025:
      return ptr(Shell::GetLanguageStrings(width));
    default:
      return -1;
  }
}

// Needs a non-null shell, which Dispatch_model has checked. Setters answer 0 unless they report
// whether a value was taken, and a number without a case gives -1.
__attribute__((noinline)) long dispatch_shell(int f, Shell* s, long long a, long long b, int width) {
  switch (f) {
    case 5101: s->Delete(); return 0;
    case 5102: s->m_batch_is_top_item = a != 0; return 0;
    case 5103: return s->m_batch_is_top_item ? 1 : 0;
    case 5104: {
      TextArg t(a, width);
      // Null leaves the terminator alone; it is not the same as an empty text, which is judged
      // below by the language.
      if (t.get() == nullptr) return 0;
      // Where a terminator ends a batch on a line of its own, an empty one
      // is never found and the whole script stays one batch. Elsewhere it
      // would end every statement at once and drop the rest of the
      // script: the terminator in force stays.
      bool batches = (CApp::GetLanguageProperties(s->m_language) & LANGUAGE_PROPERTY_BATCHES) != 0;
      if (t.get()[0] == 0 && !batches)
        ApiTrace::Instance()->Warning("Empty chunk terminator ignored: the terminator stays as it was");
      else
        s->m_terminator = cut(t.get(), 100);
      return 0;
    }
    case 5105: s->m_decimal_point_is_comma = a != 0; return 0;
    case 5106: {
      TextArg t(a, width);
      // The whole text must be exactly one of the two quote characters. Anything else, null
      // included, leaves the delimiter as it was and only writes a warning.
      if (t.get() != nullptr && (strcmp(t.get(), "'") == 0 || strcmp(t.get(), "\"") == 0))
        s->m_string_delimiter = t.get();
      else
        ApiTrace::Instance()->Warning("Invalid arguments for this API: expecting ' or \", got %s", t.or_empty());
      return 0;
    }
    case 5107: return text_in_width(s->m_terminator, s->m_terminator_u, width);
    case 5108: return s->m_decimal_point_is_comma ? 1 : 0;
    case 5109: return text_in_width(s->m_string_delimiter, s->m_string_delimiter_u, width);
    case 5110: set_first_byte(s->m_param_marker_prefix, a, width); return 0;
    case 5111: return text_in_width(s->m_param_marker_prefix, s->m_param_marker_prefix_u, width);
    case 5113: s->m_user_value = static_cast<unsigned long>(a); return 0;
    case 5114: return static_cast<long>(s->m_user_value);
    case 5117:
      // Null is answered here with a null list, before the text is looked at for a byte-order
      // mark.
      if (a == 0) return 0;
      return ptr(s->SeparateChunks(width, script_text(a, width), 0));
    case 5118: {
      if (a == 0) return 0;
      // An 8-bit text is read no further than its terminator, whatever
      // count the host gives; a leading byte-order mark counts against it.
      unsigned long n = static_cast<unsigned long>(b);
      // Wide texts, and an 8-bit text with a count of 0, go on with their count unchanged. For the
      // 8-bit text 0 means reading up to the terminator, the same as 5117.
      if (width != 0 || n == 0) return ptr(s->SeparateChunks(width, script_text(a, width), n));
      const char* text = reinterpret_cast<const char*>(a);
      // strnlen looks at no more than n bytes, so the text may lack a terminator within its count.
      // "SELECT 1" with a count of 50 gives 8, and with a count of 6 gives 6.
      n = strnlen(text, n);
      // The length is tested first, so a text shorter than the three-byte mark is not examined for
      // one. A count of 10 on a text with the mark leaves 7 bytes to separate.
      if (n >= 3 && PastUTF8Mark(text) != text) {
        text += 3;
        n -= 3;
        // A count of 0 would read on to the terminator.
        if (n == 0) text = "";
      }
      return ptr(s->SeparateChunks(width, text, n));
    }
    case 5120: return s->m_file_error;
    case 5121: return s->SetReleaseParseInfoVersion(static_cast<unsigned int>(a)) ? 1 : 0;
    case 5124: {
      TextArg t(a, width);
      return ptr(s->BuildSqlFromXml(t.or_empty(), width));
    }
    case 5133: s->m_batch_is_batch = a != 0; return 0;
    case 5134: s->m_commented_terminator = a != 0; return 0;
    case 5136: return s->m_batch_is_batch ? 1 : 0;
    case 5137: return s->m_commented_terminator ? 1 : 0;
    case 5138: s->SetLanguageExtensions(static_cast<unsigned int>(a)); return 0;
    case 5139: return static_cast<long>(s->m_language);
    case 5140:
      // Acts only for 8-bit calls; with a wide call the argument has no effect. Turning UTF-8 on
      // also clears the encoding name, because the two settings exclude each other, and turning it
      // off leaves the name as it is.
      if (width == 0) {
        s->m_utf8 = a != 0;
        if (a != 0) s->m_encoding_name = "";
      }
      return 0;
    case 5142: s->m_sqlplus_sqlterminator = first_char(a, width); return 0;
    case 5144: s->m_sqlplus_cmdsep = first_char(a, width); return 0;
    case 5147: {
      TextArg t(a, width);
      // Naming an encoding switches UTF-8 off, the counterpart of 5140. A null or empty name only
      // clears the name and does not touch m_utf8, so a UTF-8 setting made earlier stays in force.
      if (t.get() != nullptr && t.get()[0] != 0) {
        s->m_encoding_name = t.get();
        s->m_utf8 = false;
      } else {
        s->m_encoding_name = "";
      }
      return 0;
    }
    case 5148: return text_in_width(s->m_param_marker_suffix, s->m_param_marker_suffix_u, width);
    case 5149: return text_in_width(s->m_param_marker_escape, s->m_param_marker_escape_u, width);
    case 5151: {
      TextArg t(a, width);
      return s->SetTargetSqlVersion(String(t.or_empty())) ? 1 : 0;
    }
    // Several numbers share one case here and below, so a change to such a case changes the answer
    // of each of them.
    case 5152: case 5165: return ptr(s->GetChunktypeIDList());
    case 5153: case 5166: return ptr(s->GetChunktypeNameList(width));
    case 5155: case 5167: return ptr(s->GetChunktypeFriendlyNameList(width));
    case 5154: case 5163: s->m_double_quoted_identifier = a != 0; return 0;
    case 5156: case 5157: return s->m_double_quoted_identifier ? 1 : 0;
    case 5158: set_first_byte(s->m_param_marker_suffix, a, width); return 0;
    case 5159: set_first_byte(s->m_param_marker_escape, a, width); return 0;
    case 5168: {
      TextArg t(a, width);
      // Null clears the expression, unlike 5104, where null keeps the old value. The text is
      // limited to 1000 bytes.
      s->m_user_batch_regexp = t.get() != nullptr ? cut(t.get(), 1000) : String("");
      return 0;
    }
    case 5169: return text_in_width(s->m_user_batch_regexp, s->m_user_batch_regexp_u, width);
    case 5171: s->SetValidateGeneratedParseinfo(static_cast<long>(a)); return 0;
    case 5176: return s->IsValidParseInfoVersion(static_cast<unsigned int>(a)) ? 1 : 0;
    case 5177: return static_cast<long>(CApp::GetHighestGeneratedParseInfoVersion(s->m_language));
    case 5178: s->m_sqlplus_escape = first_char(a, width); return 0;
    case 5184:
      // The argument is taken only for a language whose properties include bit 0x04. For the
      // others the flag keeps its value, the host still gets 0, and the warning is the only sign.
      if ((CApp::GetLanguageProperties(s->m_language) & 0x04) != 0)
        s->m_keep_all_whitespace = a != 0;
      else
        ApiTrace::Instance()->Warning("This API not supported for language %s", CApp::LanguageID2String(s->m_language, 0));
      return 0;
    case 5185: return s->m_keep_all_whitespace ? 1 : 0;
    case 5187: {
      TextArg t(a, width);
      // Null keeps the version set before; a text without leading digits gives 0, since strtol
      // finds no number in it.
      if (t.get() != nullptr) s->m_sqlplus_version = sqlplus_version(t.get());
      return 0;
    }
    case 5188: return CApp::GeneratedParseInfoVersionIsValid(static_cast<unsigned int>(a), s->m_language) ? 1 : 0;
    case 5189: return CApp::SpecParseInfoVersionIsValid(static_cast<unsigned int>(a), s->m_language) ? 1 : 0;
    case 5190: s->m_embedded_start_as_comment = a != 0; return 0;
    case 5191: return s->m_embedded_start_as_comment ? 1 : 0;
    case 5511: return ptr(s->CreateTokenizer());
    default: return -1;
  }
}

// Needs a non-null list. The cancel flag it writes is the one list_canceling reads, so 5026 also
// changes what the parse and parse-info functions of the list's chunks answer.
__attribute__((noinline)) long dispatch_chunklist(int f, ChunkList* l, long long a, long long b, int width) {
  (void)b; (void)width;
  switch (f) {
    case 5026: l->m_cancel = 1; return 0;
    // Clears the flag that 5026 sets, so a list can be parsed again.
    case 5027: l->m_cancel = 0; return 0;
    case 5201: return ptr(l->GetFirstChunk());
    case 5202: l->Delete(); return 0;
    // Answers whether the version was taken, as the shell's and the chunk's setters do.
    case 5221: return l->SetDefaultParseInfoVersion(static_cast<unsigned int>(a)) ? 1 : 0;
    case 5233: return static_cast<long>(l->GetLanguage());
    case 5234: return static_cast<long>(l->GetChunkCount());
    case 5251: {
      TextArg t(a, width);
      return l->SetTargetSqlVersion(String(t.or_empty())) ? 1 : 0;
    }
    case 5261: return static_cast<long>(l->GetDefaultParseInfoVersion());
    case 5262: l->m_default_parseinfo_flags = static_cast<unsigned long>(a); return 0;
    case 5263: return static_cast<long>(static_cast<int>(l->m_default_parseinfo_flags));
    case 5270: l->SetValidateGeneratedParseinfo(static_cast<long>(a)); return 0;
    default: return -1;
  }
}

// Cancelling is checked first and wins: the answer is 0 even if the parse itself succeeded.
// Otherwise a chunk that cannot be parsed counts as success, so a false result with CanBeParsed()
// false gives 1, while a false result with CanBeParsed() true gives 0.
__attribute__((noinline)) long parse_chunk(Chunk* c) {
  bool r = c->ParseChunk(true);
  // This has to follow ParseChunk, because the flag may be set while the parse is running.
  if (list_canceling(c)) return 0;
  if (!r && !c->CanBeParsed()) return 1;
  return r ? 1 : 0;
}

// Holds the chunk functions other than the next chunk and the parse, which dispatch_chunk answers
// before coming here.
__attribute__((noinline)) long chunk_functions(int f, Chunk* c, long long a, long long b, int width) {
  switch (f) {
    case 5050: return static_cast<long>(c->m_start_byte_offset);
    case 5210: c->TransformASTForFormatter(); return 0;
    case 5230: c->DeleteHeap(); return 0;
    case 5238: return static_cast<long>(c->GetSourceOffsetInput2Formatted(static_cast<unsigned long>(a)));
    case 5239: return static_cast<long>(c->GetSourceOffsetFormatted2Input(static_cast<unsigned long>(a)));
    case 5260: return static_cast<long>(c->GetEffectiveParseInfoVersion());
    case 5264: c->Side().m_overriding_parseinfo_flags = static_cast<unsigned long>(a); return 0;
    case 5265: return static_cast<long>(c->GetEffectiveParseInfoFlags());
    case 5271: {
      // A zero second argument is refused before anything is written.
      if (b == 0) return 0;
      bool ok = c->WriteParseInfoXmlIntoHandle(static_cast<int>(a), static_cast<int>(b));
      // A cancelled write is kept out of the diagnostics, yet the host still gets the writer's own
      // result.
      if (ok && !list_canceling(c)) {
        char text[40];
        snprintf(text, sizeof text, "into file: rc = %d", 1);
        diag(0, "DumpParseInfoXml", "ZK7ParseInfo.xml", text);
      }
      return ok ? 1 : 0;
    }
    case 5302: case 5303: case 5315: return static_cast<long>(c->m_type);
    case 5304: return ptr(c->m_chunklist);
    case 5305:
      // A chunk that belongs to a list is deleted through that list; only one without a list
      // deletes itself. After either the handle must not be used again.
      if (c->m_chunklist != nullptr) c->m_chunklist->DeleteChunk(c);
      else c->Delete();
      return 0;
    case 5308: return ptr(skip_test_messages(c->AllMessages().GetFirst()));
    case 5309: return ptr(c->m_tokens.GetFirst());
    case 5310: return ptr(c->m_tokens.GetLast());
    case 5311: {
      // The wide copy is kept per thread like the channel, so the returned pointer outlives this
      // block and another thread's dump does not replace it.
      thread_local String wide;
      ZK7NSRK::CChannel& channel = dump_channel(0);
      // Without this the new dump would be added behind the text of the thread's previous one.
      channel.Clear();
      c->Serialize_Structure_Save(channel, 0, a != 0, static_cast<unsigned long>(b));
      long r = dump_result(channel, wide, width);
      diag(width, "DumpChunkStruct", "ZK7ChunkStruct.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5312: return c->SetOverridingParseInfoVersion(static_cast<int>(a)) ? 1 : 0;
    case 5313: {
      String& xml = c->GetParseInfoXml(static_cast<unsigned long>(a), width);
      // Checked after the XML is made, since a cancel may arrive meanwhile. The host then gets
      // empty_string instead of a possibly incomplete document, and nothing goes to the
      // diagnostics.
      if (list_canceling(c)) return ptr(empty_string);
      diag(width, "DumpParseInfoXml", "ZK7ParseInfo.xml", xml);
      return ptr(static_cast<const char*>(xml));
    }
    case 5317: return c->m_root != nullptr ? 1 : 0;
    case 5318: return c->m_autocompleted_tree ? 1 : 0;
    case 5321: {
      long r = ptr(static_cast<const char*>(c->GetText(width)));
      diag(width, "DumpChunkText", "ZK7ChunkText.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5324: return static_cast<long>(c->GetLanguage());
    case 5325: case 5326: return static_cast<long>(c->m_subtype);
    case 5329: {
      // A chunk without a tree answers 0, and so does a root without children, which the null test
      // on the last child covers.
      if (c->m_root == nullptr) return 0;
      const Node* last = c->m_root->GetLastChildNode();
      return last != nullptr && last->GetID() == 40004 ? 1 : 0;
    }
    case 5330: return ptr(c->GetFirstPiece());
    case 5331: return static_cast<long>(c->GetPieceCount());
    case 5332: return ptr(c->GetTerminator(width));
    case 5333: return ptr(c->GetName(width));
    case 5337: return static_cast<long>(c->AllMessages().GetCount());
    case 5341: return static_cast<long>(c->m_start_line);
    case 5342: return static_cast<long>(c->m_start_col);
    case 5343: return static_cast<long>(c->GetSourceCharOffset());
    case 5344: return static_cast<long>(c->GetCharSize());
    case 5345: {
      long r = ptr(static_cast<const char*>(c->MakeXML(static_cast<unsigned int>(a), width)));
      diag(width, "DumpChunkXml", "ZK7ChunkXml.xml", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5352: {
      TextArg t(a, width);
      return c->SetTargetSqlVersion(String(t.or_empty())) ? 1 : 0;
    }
    case 5389: return ptr(static_cast<const char*>(c->GetAltInfo()));
    case 5397: return c->CanBeParsed() ? 1 : 0;
    case 5398: return static_cast<long>(c->Side().m_formatting_page_count);
    case 5399: return c->m_zkf_bulkcopy ? 1 : 0;
    case 5425: return c->GetFirstError() != nullptr ? 1 : 0;
    default: return -1;
  }
}

// A host's loop over a list's chunks, most of its calls: the next chunk and
// the parse go to their work at once, without the frame and the table of
// the other functions.
inline long dispatch_chunk(int f, Chunk* c, long long a, long long b, int width) {
  if (f == 5301) return ptr(c->GetNextChunk());
  // Both numbers run the same parse and answer alike.
  if (f == 5335 || f == 5336) return parse_chunk(c);
  return chunk_functions(f, c, a, b, width);
}

// The text functions go through string_result, so a message without the requested text gives
// empty_string and not null. The position functions read the message's fields directly.
__attribute__((noinline)) long dispatch_message(int f, Message* m, int width) {
  switch (f) {
    case 5401: return ptr(skip_test_messages(m->GetNext(1)));
    case 5402: {
      long r = string_result(m->GetMsg(width));
      diag(width, "DumpMessageText", "ZK7MessageText.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5403: return static_cast<long>(m->m_start.line);
    case 5404: return static_cast<long>(m->m_start.column);
    case 5405: return static_cast<long>(m->m_start.offset);
    case 5412: case 5416: {
      // One case serves two texts, the one-line message for 5412 and the error token for 5416;
      // both reach the diagnostics under the same name.
      long r = string_result(f == 5412 ? m->GetMsgOneLine(width) : m->GetErrorTokenAsString(width));
      diag(width, "DumpMessageTextOneLine", "ZK7MessageTextOneLine.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5413: {
      long r = string_result(m->GetExpectedTokenListText(width));
      diag(width, "DumpExpectedTokenlistText", "ZK7ExpectedTokenlist.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5414: {
      long r = string_result(m->GetExpectedTokenListXML(width));
      diag(width, "DumpExpectedTokenlistXml", "ZK7ExpectedTokenlist.xml", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5415: return m->GetSeverity();
    case 5421: return m->m_type;
    // A message without an ending of its own answers with its start. This and the next two cases
    // choose by the same flag, so line, column and offset describe one and the same place.
    case 5422: return static_cast<long>(m->m_hasending ? m->m_ending.line : m->m_start.line);
    case 5423: return static_cast<long>(m->m_hasending ? m->m_ending.column : m->m_start.column);
    case 5424: return static_cast<long>(m->m_hasending ? m->m_ending.offset : m->m_start.offset);
    default: return -1;
  }
}

// Neighbours come back as raw pointers, so a null answer from 5501 or 5502 is what tells the host
// that there is no further token that way.
__attribute__((noinline)) long dispatch_token(int f, Token* t, int width) {
  switch (f) {
    case 5501: return ptr(t->GetNextToken());
    case 5502: return ptr(t->GetPrevToken());
    case 5503: return static_cast<long>(t->GetID());
    case 5504: {
      long r = string_result(t->GetText(width));
      diag(width, "DumpTokenText", "ZK7TokenText.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5505: return static_cast<long>(t->m_line);
    case 5506: return static_cast<long>(t->CharCol());
    case 5507: return static_cast<long>(t->CharOffset());
    case 5508: return static_cast<long>(t->CharSize());
    case 5510: return t->GetCat();
    default: return -1;
  }
}

// 5513 does the work, and 5514 and 5515 then read the state and the first token from the same
// object, so a host calls them after it. 5512 ends the handle.
__attribute__((noinline)) long dispatch_tokenizer(int f, Tokenizer* z, long long a, long long b, int width) {
  switch (f) {
    case 5512: z->Delete(); return 0;
    case 5513: {
      TextArg t(a, width);
      // A null line is replaced by the text of or_empty(), so the tokenizer is run in that case
      // too.
      z->TokenizeLine(String(t.or_empty()), static_cast<int>(b));
      return 0;
    }
    case 5514: return static_cast<long>(z->GetOutputState());
    case 5515: return ptr(z->GetFirstToken());
    default: return -1;
  }
}

// Follows the chunk functions closely, but a piece may have no chunk. Where the chunk is used here
// it is tested for null, either directly or inside list_canceling.
__attribute__((noinline)) long dispatch_piece(int f, Piece* p, long long a, long long b, int width) {
  switch (f) {
    case 5272: {
      // The same refusal as for 5271: a zero second argument gives 0 and nothing is written.
      if (b == 0) return 0;
      bool ok = p->WriteParseInfoXmlIntoHandle(static_cast<int>(a), static_cast<int>(b));
      if (ok && !list_canceling(p->m_chunk)) diag(0, "DumpParseInfoXml", "ZK7ParseInfo.xml", "into file: rc = 1");
      return ok ? 1 : 0;
    }
    case 5701: return ptr(p->GetNextPiece());
    case 5702: case 5703: case 5705: return static_cast<long>(static_cast<int>(p->m_type));
    case 5704: return ptr(p->m_chunk);
    case 5706: case 5707: return static_cast<long>(static_cast<int>(p->m_subtype));
    case 5713: {
      String* xml = p->GetParseInfoXml(static_cast<unsigned long>(a), width);
      // The check follows the call for the same reason as in 5313: a cancel that arrives while the
      // XML is being made must not leave the host with an incomplete text.
      if (list_canceling(p->m_chunk)) return ptr(empty_string);
      long r = string_result(xml);
      diag(width, "DumpPieceParseInfoXml", "ZK7PieceParseInfo.xml", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5721: {
      long r = string_result(p->GetText(width));
      diag(width, "DumpPieceText", "ZK7PieceText.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5733: return string_result(p->GetName(width));
    case 5741: return static_cast<long>(p->m_line);
    case 5742: return static_cast<long>(p->m_column);
    case 5743: return static_cast<long>(p->GetSourceCharOffset());
    case 5744:
      // Only a piece whose chunk holds UTF-8 needs its characters counted, because one character
      // may take several bytes there. In the other cases, a piece without a chunk included, the
      // stored length is the answer.
      if (p->m_chunk != nullptr && p->m_chunk->EightBitIsUTF8()) {
        // The piece keeps its text as a pointer and a length, while the counting function takes a
        // string, so a copy of exactly m_textlen bytes is made first.
        p->m_textresult = String(p->m_text, p->m_textlen);
        bool error = false;
        unsigned long n = String::UTF8CharSize(p->m_textresult, p->m_textresult.length(), &error);
        p->m_chunk->process_UTF_error(error);
        return static_cast<long>(n);
      }
      return static_cast<long>(p->m_textlen);
    case 5745: {
      // MakeXML fills m_xml, which the next statement reads, so it has to run first.
      p->MakeXML(static_cast<unsigned long>(a));
      // With a chunk at hand a conversion error is recorded there; without one the plain
      // conversion is used, which reports none.
      long r = p->m_chunk != nullptr ? chunk_text_in_width(p->m_chunk, p->m_xml, p->m_wxml, width)
                                     : text_in_width(p->m_xml, p->m_wxml, width);
      diag(width, "DumpPieceXml", "ZK7PieceXml.xml", reinterpret_cast<const char*>(r));
      return r;
    }
    default: return -1;
  }
}

// Needs a non-null snippet and reads its place, size and text. 5796 leads back to the chunk it
// holds.
__attribute__((noinline)) long dispatch_snippet(int f, Snippet* s, int width) {
  switch (f) {
    case 5791: return static_cast<long>(s->m_line);
    case 5792: return static_cast<long>(s->m_column);
    case 5793: return static_cast<long>(s->GetSourceCharOffset());
    case 5794: return static_cast<long>(s->m_size);
    case 5795: {
      long r = ptr(s->GetText(width));
      diag(width, "DumpPieceText", "ZK7SnippetText.txt", reinterpret_cast<const char*>(r));
      return r;
    }
    case 5796: return ptr(s->m_chunk);
    default: return -1;
  }
}

__attribute__((noinline)) long dispatch_node(int f, Node* n, long long a, long long b, int width) {
  // Nodes have this one function, so any other number is turned away before the thread's channel
  // is emptied.
  if (f != 5601) return -1;
  thread_local String wide;
  ZK7NSRK::CChannel& channel = dump_channel(1);
  // Channel 1 is emptied here, which ends the text of this thread's previous node dump but leaves
  // its chunk dump in channel 0 alone.
  channel.Clear();
  n->Serialize_Structure_Save(channel, 0, a != 0, static_cast<unsigned long>(b));
  long r = dump_result(channel, wide, width);
  diag(width, "DumpNodeStruct", "ZK7NodeStruct.txt", reinterpret_cast<const char*>(r));
  return r;
}

}  // namespace

namespace {

// Gives each listed number one bit, counted from kModelSetFirst, so membership can be tested
// without a search. A number 130 above the first falls into word 130 / 64 = 2 at bit 130 % 64 = 2.
// A number listed twice just sets the same bit again.
constexpr ModelFunctionSet make_model_function_set() {
  ModelFunctionSet set{};
  for (int f : kModelFunctions) {
    int i = f - kModelSetFirst;
    // The 1 must be a 64-bit value, as the shift goes up to 63.
    set.bits[i / 64] |= 1ULL << (i % 64);
  }
  return set;
}

// Runs in the compiler through the assertion below, so a listed number outside the range stops the
// build. The upper limit is exclusive: kModelSetFirst + kModelSetSize itself does not fit.
constexpr bool model_functions_in_set_range() {
  for (int f : kModelFunctions)
    if (f < kModelSetFirst || f >= kModelSetFirst + kModelSetSize) return false;
  return true;
}
static_assert(model_functions_in_set_range(), "model function numbers lie outside the bit set");

}  // namespace

// Computed at compile time from the list, so a number added to kModelFunctions enters the set by
// itself; it still needs a case in its type's dispatcher.
constexpr ModelFunctionSet kModelFunctionSet = make_model_function_set();

// Each handle type's dispatcher stays out of line: this one only picks it
// and jumps there, so that a call runs through the code of its own type.
long Dispatch_model(int function, void* handle, long long a, long long b, int width) {
  int f = function;
  // These three take no handle, so they have to be answered before a null handle is turned away.
  if (f == 5005 || f == 5013 || f == 5025) return dispatch_global(f, a, b, width);
  // The functions below use the handle without testing it again, so null must stop here; it gives
  // the same -1 as an unknown number.
  if (handle == nullptr) return -1;
  // The node function is recognised by its number alone and does not go through the handle type
  // lookup.
  if (f == 5601) return dispatch_node(f, static_cast<Node*>(handle), a, b, width);
  // By the function's handle type: the entry point has checked the handle
  // (token handles may come without a readable guard).
  switch (ApiExpectedHandleType(f)) {
    // The casts here check nothing at run time. The type recorded for a function must therefore
    // match the dispatcher that holds its case, or the object would be read as another type.
    case HT_SHL: return dispatch_shell(f, static_cast<Shell*>(handle), a, b, width);
    case HT_CLS: return dispatch_chunklist(f, static_cast<ChunkList*>(handle), a, b, width);
    case HT_CHK: return dispatch_chunk(f, static_cast<Chunk*>(handle), a, b, width);
    case HT_MSG: return dispatch_message(f, static_cast<Message*>(handle), width);
    case HT_TOK: return dispatch_token(f, static_cast<Token*>(handle), width);
    case HT_TKZ: return dispatch_tokenizer(f, static_cast<Tokenizer*>(handle), a, b, width);
    case HT_PCE: return dispatch_piece(f, static_cast<Piece*>(handle), a, b, width);
    case HT_SNI: return dispatch_snippet(f, static_cast<Snippet*>(handle), width);
    default: return -1;
  }
}

}  // namespace ZK7NS
