// ChunkList: one script being cut into chunks. It copies its shell's
// settings, keeps its own NUL-terminated 8-bit copy of the text with a table
// of line starts, owns the language's parsers and cuts one statement each
// time the next chunk is asked for.
#ifndef ZK7_MODEL_CHUNKLIST_H
#define ZK7_MODEL_CHUNKLIST_H

#include <cstring>

#include "base/guard.h"
#include "model/parser_factory.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_heap.h"
#include "rusk/rk_regexp.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Shell;
class Chunk;
class XPathObject;
class AnyParser;

class ChunkList : public CGuard<ZK7NSRK::CRoot> {
 public:
  ChunkList(Shell* shell, int width, const void* text, unsigned long length);
  // An empty list without text, shell or parsers.
  explicit ChunkList(int);
  virtual ~ChunkList();
  ChunkList(const ChunkList&) = delete;
  ChunkList& operator=(const ChunkList&) = delete;

  void Delete();
  void copy_shell_defaults(Shell* shell);

  AnyParser* CreateSeparatorParser();
  // The deep parsers, made on the first call (null for a language without one).
  AnyParser* CreateStandardDeepParser();
  AnyParser* CreateAlternateDeepParser();
  // The deep parsers made so far (null before the first parse that needs one).
  AnyParser* GetSeparatorParser() const { return m_separator_parser; }
  AnyParser* GetStandardDeepParser() const { return m_standard_parser; }
  AnyParser* GetAlternateDeepParser() const { return m_alternate_parser; }

  Chunk* GetFirstChunk();
  Chunk* GetNextChunk(Chunk* chunk);
  Chunk* get_first_chunk();
  Chunk* get_next_chunk(Chunk* chunk);
  Chunk* GetLastChunk() const;
  Chunk* CreateChunk();
  void AddChunk(Chunk* chunk) { m_chunks.AddTail(chunk); }
  void remove_chunk(Chunk* chunk);
  void DeleteChunk(Chunk* chunk) { remove_chunk(chunk); }
  unsigned int GetChunkCount() const { return m_chunks.GetCount(); }
  bool HoldsChunks() const { return !m_chunks.IsEmpty(); }

  unsigned int GetLanguage() const { return m_language; }
  unsigned int GetLanguageExtensions() const { return m_language_extensions; }
  void SetLanguageExtensions(unsigned int bits) { m_language_extensions = bits; }
  String GetEncoding() const;
  // The same name as a constant text.
  const char* EncodingText() const;
  // The offset of a line and column in the source: the line's start (0 for
  // a line outside the table) and the column less one.
  unsigned long GetSourceCharOffset(unsigned int line, unsigned long column) const {
    unsigned long start = 0;
    if (line >= 1 && line <= GetLineStartCount()) start = GetLineStart(line - 1);
    return column != 0 ? start + column - 1 : start;
  }
  // Entries of the line-start table (0 past its end).
  unsigned int GetLineStartCount() const { return static_cast<unsigned int>(m_line_starts.length() / 4); }
  unsigned long GetLineStart(unsigned int index) const {
    if (index >= GetLineStartCount()) return 0;
    unsigned int value;
    std::memcpy(&value, static_cast<const char*>(m_line_starts) + 4ul * index, 4);
    return value;
  }

  bool SetTargetSqlVersion(String version);
  unsigned int GetTargetSqlVersion() const { return m_target_sql_version; }
  bool SetDefaultParseInfoVersion(unsigned int version);
  unsigned int GetDefaultParseInfoVersion() const { return m_default_parseinfo_version; }
  void SetValidateGeneratedParseinfo(long value) { m_validate_parseinfo = value != 0; }

  // List-wide XPath iterators are not made: the expression form does
  // nothing; the object form cuts every chunk and builds each chunk's parse
  // info for the list's default version (none for version 0). Both null.
  Chunk* CreateXPathIteratorFromExpr(const char* expression) { return nullptr; }
  Chunk* CreateXPathIteratorFromObject(XPathObject* object);

  // Code analysis: whether a rule's findings are recorded (rules 0 to 9999).
  bool RuleEnabled(unsigned int rule) const { return rule < kRuleCount && m_rule_filter[rule] != 0; }

  // ---- fields
  unsigned char m_cancel;
  // Code analysis: the rule filter (every rule on until a rule list is set),
  // the last rule list as set, and the last list-wide results document.
  static constexpr unsigned int kRuleCount = 10000;
  unsigned char m_rule_filter[kRuleCount];
  bool m_rule_number_seen;
  String m_rule_list_text;
  String m_code_analysis_xml;
  String m_converted_code_analysis_xml;
  ZK7NSRK::DLLHeader<Chunk, 0> m_chunks;
  Chunk* m_first_handed_out;
  unsigned int m_language;
  unsigned int m_language_extensions;
  AnyParser* m_separator_parser;
  AnyParser* m_standard_parser;
  AnyParser* m_alternate_parser;
  int m_width;
  bool m_utf8;
  String m_encoding_name;
  char* m_text;
  unsigned long m_length;
  String m_line_starts;  // 32-bit entries
  unsigned int m_target_sql_version;
  unsigned int m_default_parseinfo_version;
  unsigned long m_default_parseinfo_flags;
  bool m_validate_parseinfo;
  bool m_keep_all_whitespace;
  String m_terminator;
  // The DB2 command recognition prefix the cut starts from, when the shell
  // gave one (see Shell::m_command_recognition).
  bool m_command_recognition_set;
  String m_command_recognition;
  bool m_batch_is_batch;
  bool m_batch_is_top_item;
  bool m_commented_terminator;
  bool m_double_quoted_identifier;
  bool m_decimal_point_is_comma;
  String m_string_delimiter;
  String m_param_marker_prefix;
  String m_param_marker_suffix;
  String m_param_marker_escape;
  String m_user_batch_regexp;
  ZK7NSRK::Regexp m_user_batch_re;  // compiled when the text is not empty
  bool m_host_identifiers;
  char m_sqlplus_cmdsep;
  char m_sqlplus_sqlterminator;
  char m_sqlplus_escape;
  bool m_sqlplus_blanklines;
  char m_sqlplus_blockterminator;
  unsigned int m_sqlplus_version;
  char m_sqlplus_define;
  bool m_embedded_start_as_comment;
  // Formatter blank-line state carried from chunk to chunk.
  // minimum, last line, written, limit; and the copy saved before a run.
  bool m_fmt_blank_flag;
  unsigned int m_fmt_blank_numbers[4];
  bool m_fmt_blank_saved_flag;
  unsigned int m_fmt_blank_saved[4];
  // Where the heaps of the list's chunks take their blocks during a chunk's
  // first deep parse (Chunk::MakeHeapFromList): one after the other, the
  // unused end of each given back to the next when the parse is done.
  ZK7NSRK::RkHeapArena m_heap_arena;

 private:
  void init_empty();
  void build_line_starts();
  // The chunks made by CreateChunk live in blocks of the list, made a few
  // at a time (each block twice the last, up to kMaxBlockSlots) and let go
  // with the list; a deleted chunk's slot serves the next chunk. While the
  // runtime checker is on, chunks are made one by one, as it expects.
  struct ChunkBlock {
    ChunkBlock* next;
    unsigned long bytes;
  };
  static constexpr unsigned int kFirstBlockSlots = 4;
  static constexpr unsigned int kMaxBlockSlots = 64;
  // Slots of one size, cut from blocks of the list's block chain.
  struct SlotRun {
    void* free = nullptr;  // each holds the next one's address
    char* next = nullptr;
    unsigned int left = 0;
    unsigned int next_slots = kFirstBlockSlots;
  };
  // A slot of the run; its blocks join `chain`, taken from the heaps'
  // window when `window` is set (null then when the window has no room).
  void* take_slot(SlotRun& run, unsigned long slot_bytes, ChunkBlock** chain, bool window);
  // take_slot's way when the run is used up, out of line (once a block of
  // slots): a new block for the run; false without memory.
  __attribute__((cold, noinline)) static bool add_slot_block(SlotRun& run, unsigned long slot_bytes,
                                                             ChunkBlock** chain, bool window);
  void* take_chunk_slot();
  void free_chunk_blocks();
  ChunkBlock* m_chunk_blocks = nullptr;
  SlotRun m_chunk_slots;
  // The side records (ChunkSide) of the chunks made by CreateChunk: a chunk
  // whose parse info is read makes one, and a slot of the list costs less
  // than a block of the C library made and freed per chunk.
  SlotRun m_side_slots;
  bool m_chunk_slot_kept = false;  // a slot the checker keeps: the blocks go to it
  // The name fields of those chunks (the few with a name): slots of blocks
  // of the heaps' window, so that a chunk links its name in 32 bits.
  SlotRun m_name_slots;
  ChunkBlock* m_name_blocks = nullptr;
 public:
  // A deleted chunk's slot, back for reuse (kept: the checker keeps it).
  void release_chunk_slot(Chunk* chunk, bool kept);
  // A slot for the side record of a chunk made by CreateChunk, and back.
  void* take_side_slot();
  void release_side_slot(void* slot);
  // A slot of the window for the name field of a chunk made by CreateChunk
  // (null without room), and back.
  void* take_name_slot();
  void release_name_slot(void* slot);
 private:
  // Defined with the parsers (parser/chunklist_cut.cpp).
  Chunk* cut_one_chunk();
  void start_separator_parser();
  void delete_parsers();
  // Defined with the formatter (formatter/chunk_format.cpp).
  void load_builtin_formatter_options();
};

}  // namespace ZK7NS

#endif
