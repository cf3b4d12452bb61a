// Piece: one statement or stand-alone comment of a chunk, with its type and
// subtype, name, extent and XML description (its parse info is defined in
// parseinfo/chunk_pieces_pit.cpp).
#include "model/piece.h"

#include <cstring>

#include "base/language_names.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/model_services.h"
#include "model/node.h"
#include "model/token.h"
#include "rusk/rk_list.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// The words after DBCC whose statements get a subtype of their own: the
// chunk type "Dbcc" + the word with only its first letter upper case.
const char* const kDbccWords[] = {
    "ADDTEMPDB", "BYTES", "CHECKALLOC", "CHECKCATALOG", "CHECKCONSTRAINTS", "CHECKDB",
    "CHECKFILEGROUP", "CHECKIDENT", "CHECKINDEX", "CHECKSTORAGE", "CHECKTABLE", "CHECKVERIFY",
    "CLEANTABLE", "COMPLETE_XACT", "CONCURRENCYVIOLATION", "DBREINDEX", "DBREPAIR", "DES",
    "DROPCLEANBUFFERS", "ENGINE", "FIX_TEXT", "FLUSH", "FLUSHPROCINDB", "FLUSHSTATS",
    "FORGET_XACT", "FREEPROCCACHE", "FREESESSIONCACHE", "FREESYSTEMCACHE", "HELP", "INDEXALLOC",
    "INDEXDEFRAG", "INPUTBUFFER", "LOCK", "LOG", "LOGINFO", "MEMORYSTATUS", "MEMUSAGE",
    "MONITOR", "NEWALLOC", "OPENTRAN", "OUTPUTBUFFER", "PAGE", "PERFMON", "PGLINKAGE",
    "PINTABLE", "PRAVAILABLETEMPDBS", "PRINTOLOG", "PROCCACHE", "REBUILD_TEXT", "REINDEX",
    "RESOURCE", "SERVERLIMITS", "SHOWCONTIG", "SHOWFILESTATS", "SHOW_STATISTICS",
    "SHRINKDATABASE", "SHRINKFILE", "SQLPERF", "SQLTEXT", "STACKUSED", "TABLEALLOC", "TEXTALL",
    "TEXTALLOC", "TRACEFLAGS", "TRACEOFF", "TRACEON", "TRACESTATUS", "TUNE", "UNPINTABLE",
    "UPDATEUSAGE", "UPGRADE_OBJECT", "USEROPTIONS", "BUFFER", "DBINFO", "CONFIG", "CACHESTATS",
    "ERRORLOG", "SQLMGRSTATS", "ADDINSTANCE", "SETINSTANCE", "INCREMENTINSTANCE",
    "DELETEINSTANCE", "ACTIVECURSORS", "ADDEXTENDEDPROC", "ADDUSEROBJECT", "AUDITEVENT",
    "AUTOPILOT", "BALANCEFACTOR", "BUFCOUNT", "CACHEPROFILE", "CALLFULLTEXT", "CHECKDBTS",
    "CHECKPRIMARYFILE", "CLEARSPACECACHES", "COLLECTSTATS", "CURSORSTATS", "DBRECOVER",
    "DBREINDEXALL", "DBTABLE", "DEBUGBREAK", "DETACHDB", "DROPEXTENDEDPROC", "DROPUSEROBJECT",
    "DUMPTRIGGER", "EXTENTINFO", "FILEHEADER", "FIXALLOCATION", "FREEZE_IO", "GETVALUE",
    "ICECAPQUERY", "IND", "INVALIDATE_TEXTPTR", "INVALIDATE_TEXTPTR_OBJID", "IOTRACE", "LATCH",
    "LOCKOBJECTSCHEMA", "MATVIEW", "MEMOBJLIST", "MEMORYMAP", "MEMOSPY", "MONITOREVENTS",
    "NO_TEXTPTR", "PERFLOG", "PROCBUF", "PRTIPAGE", "PSS", "READPAGE", "REBUILD_LOG",
    "RENAMECOLUMN", "ROW_LOCK", "RULEOFF", "RULEON", "SETCPUWEIGHT", "SETIOWEIGHT",
    "SHOWDBAFFINITY", "SHOWOFFRULES", "SHOWONRULES", "SHOWTABLEAFFINITY", "SHOWTEXT",
    "SHOWWEIGHTS", "STACKDUMP", "TAPE_CONTROL", "TEC", "THAW_IO", "UPGRADEDB", "USAGEGOVERNOR",
    "USEPLAN", "WAKEUP", "WRITEPAGE", "QUORUM", "NODETRACEOFF", "NODETRACEON",
    "SET_SCOPE_IN_CLUSTER",
};

const unsigned int kStmt = 40277;            // RPN_Stmt
const unsigned int kSemicolon = 10123;       // RPT_Semicolon
const unsigned int kQName = 40470;           // RPN_QName
const unsigned int kComma = 10092;           // RPT_Comma
const unsigned int kLeftParen = 10108;       // RPT_LeftParen
const unsigned int kFree = 20796;            // RPT_FREE
const unsigned int kSet = 21811;             // RPT_SET
const unsigned int kConstraints = 20379;     // RPT_CONSTRAINTS
const unsigned int kIntegrity = 22409;       // RPT_INTEGRITY
const unsigned int kAlter = 20091;           // RPT_ALTER
const unsigned int kCreate = 20417;          // RPT_CREATE
const unsigned int kDrop = 20606;            // RPT_DROP
const unsigned int kDropIndex = 40133;       // RPN_DropIndex
const unsigned int kIndexOn = 40403;         // RPN_IndexOn

const unsigned int kTypeNoCode = 2;
const unsigned int kTypeDbcc = 74;
const unsigned int kTypeSet = 141;
const unsigned int kSubtypeDbccFreeDll = 910;
const unsigned int kSubtypeIntegrity = 1002;

// Positions count from 1: position 3 takes two sibling steps from the first child. A null node or
// too few children gives null.
Node* child_at(const Node* n, unsigned int position) {
  Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr;
  for (unsigned int i = 1; i < position && c != nullptr; ++i) c = c->GetNextSibling();
  return c;
}

// Tells build_name which nodes to enter in its search for the object name. The kIndexOn kind
// counts as a body under three statement kinds only; elsewhere the search steps over it.
bool is_body(unsigned int kind, unsigned int stmtkind) {
  if (kind == 40468 || kind == 40385 || kind == 40519 || kind == 40533) return true;
  return kind == kIndexOn && (stmtkind == 40652 || stmtkind == 40676 || stmtkind == 40704);
}

}  // namespace

// Works from the kind's symbolic name, so the word list needs no numeric kinds. For example
// RPT_CHECKDB loses its prefix, matches CHECKDB and is looked up as "DbccCheckdb".
unsigned int Piece::DbccSubtype(unsigned int keywordkind) {
  const char* name = RpNameOfKind(keywordkind);
  // Only names with the RPT_ prefix can match; a kind with an RPN_ name, such as kQName, has no
  // subtype.
  if (std::strncmp(name, "RPT_", 4) != 0) return 0;
  name += 4;
  for (const char* word : kDbccWords) {
    if (std::strcmp(word, name) != 0) continue;
    String type("Dbcc");
    type.add_char(word[0]);
    type += String(word + 1).InLowercase();
    unsigned int id = ChunktypeByName(type);
    // An id above CHUNKTYPE_LAST is not a usable type, so it becomes 0, which the constructor
    // takes as "no subtype".
    return id <= CHUNKTYPE_LAST ? id : 0;
  }
  return 0;
}

// Both constructors call this before anything else, so a piece made from a null statement or
// comment still has its plain fields set: unknown type, no text, length 0.
void Piece::init(Chunk* chunk) {
  m_type = CHUNKTYPE_UNKNOWN;
  m_subtype = CHUNKTYPE_UNDEFINED;
  m_line = 0;
  m_column = 0;
  m_textlen = 0;
  m_text = nullptr;
  m_stmt = nullptr;
  m_dangling = nullptr;
  m_firsttoken = nullptr;
  m_lasttoken = nullptr;
  m_chunk = chunk;
  m_pits = nullptr;
  m_currentpit = nullptr;
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_PCE);
}

Piece::Piece(Chunk* chunk, const Node* stmt, const Token* last) : DerivedDLLinks(HT_PCE) {
  init(chunk);
  m_stmt = stmt;
  m_lasttoken = last;
  if (stmt == nullptr) return;
  // Type, name and start position come from the statement inside the kStmt wrapper. A wrapper
  // without a child stands for itself, so eff is not null from here on.
  const Node* eff = stmt->m_id == kStmt ? stmt->GetFirstChildNode() : stmt;
  if (eff == nullptr) eff = stmt;
  unsigned int stmtkind = eff->m_id;
  unsigned int language = chunk != nullptr ? chunk->GetLanguage() : 0;

  // The order matters: a lone semicolon is kTypeNoCode in every language. After that, a language
  // with batches maps the statement kind to a type, and other languages reuse the type of the
  // whole chunk. Without a chunk the language is 0.
  if (stmtkind == kSemicolon)
    m_type = kTypeNoCode;
  else if ((LanguageProperties(language) & LANGUAGE_PROPERTY_BATCHES) != 0)
    m_type = RPN_To_ChunkType::Map(stmtkind);
  else
    m_type = chunk != nullptr ? chunk->m_type : CHUNKTYPE_UNKNOWN;

  // The second child is the word after DBCC. If it has no subtype of its own, the shape "word (
  // FREE" is tried, as in DBCC mydll (FREE), where the third child is the parenthesis and the
  // fourth is FREE.
  if (m_type == kTypeDbcc) {
    Node* word = child_at(eff, 2);
    if (word != nullptr) {
      unsigned int sub = DbccSubtype(word->m_id);
      if (sub != 0) {
        m_subtype = sub;
      } else {
        Node* third = child_at(eff, 3);
        Node* fourth = child_at(eff, 4);
        if (third != nullptr && fourth != nullptr && third->m_id == kLeftParen && fourth->m_id == kFree)
          m_subtype = kSubtypeDbccFreeDll;
      }
    }
  } else if (m_type == kTypeSet) {
    Node* first = eff->GetFirstChildNode();
    Node* next = first != nullptr ? first->GetNextSibling() : nullptr;
    // A SET followed directly by CONSTRAINTS or INTEGRITY gets the subtype for language 40 only;
    // in other languages the subtype stays undefined.
    if (first != nullptr && first->m_id == kSet && next != nullptr &&
        (next->m_id == kConstraints || next->m_id == kIntegrity) && language == 40)
      m_subtype = kSubtypeIntegrity;
  }

  build_name(eff, stmtkind);

  const Token* first = eff->m_first;
  // The length is a difference of pointers, so both tokens must point into the same text buffer,
  // with the last one not ending before the first begins.
  if (first != nullptr && last != nullptr && first->m_text != nullptr && last->m_text != nullptr &&
      last->m_text + last->m_textlen >= first->m_text) {
    m_text = first->m_text;
    // Covers everything between the two tokens, including blanks and comments. With the first
    // token at byte 100 and a last token of 5 bytes at 130, the length is 130 + 5 - 100 = 35.
    m_textlen = static_cast<unsigned long>(last->m_text + last->m_textlen - first->m_text);
    m_line = first->m_line;
    m_column = first->CharCol();
  } else if (first != nullptr) {
    // Without a usable range the piece still reports where it starts, but its text stays null and
    // its length 0.
    m_line = first->m_line;
    m_column = first->CharCol();
  }
}

// Fills m_name for ALTER, CREATE and DROP statements with the first qualified name found, followed
// by further names in a list. For other verbs, and for the three statement kinds excluded below,
// the name stays empty.
void Piece::build_name(const Node* eff, unsigned int stmtkind) {
  const Node* verb = eff->GetFirstChildNode();
  if (verb == nullptr) return;
  if (verb->m_id != kAlter && verb->m_id != kCreate && verb->m_id != kDrop) return;
  if (stmtkind == 40647 || stmtkind == 40762 || stmtkind == 40769) return;

  const Node* n = verb->GetNextSibling();
  while (n != nullptr && n->m_id != kQName) {
    // Entering a body is one-way: the search goes on among the body's children and does not return
    // to the siblings after it.
    n = is_body(n->m_id, stmtkind) ? n->GetFirstChildNode() : n->GetNextSibling();
  }
  if (n == nullptr) return;
  m_name = n->GetRebuildedText();

  const Node* next = n->GetNextSibling();
  if (next == nullptr) return;
  // A list continues only if a name or comma follows directly. kDropIndex is exempt because other
  // nodes may stand between its names.
  if (next->m_id != kQName && next->m_id != kComma && stmtkind != kDropIndex) return;
  // Names are joined by line feeds: siblings a, comma, b give "a\nb". The first other node ends
  // the list, except under kDropIndex, where it is skipped.
  for (const Node* s = next; s != nullptr; s = s->GetNextSibling()) {
    if (s->m_id == kQName) {
      m_name += "\n";
      m_name += s->GetRebuildedText();
    } else if (s->m_id != kComma && stmtkind != kDropIndex) {
      break;
    }
  }
}

// The comment token is both first and last token, and m_text points into the token's text, so that
// text must outlive the piece.
Piece::Piece(Chunk* chunk, const Token* comment) : DerivedDLLinks(HT_PCE) {
  init(chunk);
  m_firsttoken = comment;
  m_lasttoken = comment;
  if (comment == nullptr) return;
  // Nine token kinds fall into three groups of three, one chunk type per group; kind 10016, for
  // example, gives type 4.
  switch (comment->m_id) {
    case 10007:
    case 10015:
    case 10024:
      m_type = 3;
      break;
    case 10008:
    case 10016:
    case 10025:
      m_type = 4;
      break;
    case 10009:
    case 10017:
    case 10026:
      m_type = 5;
      break;
    default:
      m_type = CHUNKTYPE_UNKNOWN;
      break;
  }
  m_text = comment->m_text;
  m_textlen = comment->m_textlen;
  m_line = comment->m_line;
  m_column = comment->CharCol();
}

// When the runtime checker claims the piece, it is destroyed in place and its memory handed to
// runtimechecker_Keep instead of being freed here. Otherwise it is deleted normally, so it must
// come from new. Either way the caller must not use the pointer afterwards.
void Piece::Delete() {
  if (runtimechecker_Delete(this)) {
    this->~Piece();
    Kill();
    runtimechecker_Keep(this, sizeof(Piece));
    return;
  }
  delete this;
}

// A comment piece has its token stored; a statement piece finds it through the same unwrapping of
// kStmt as the constructor, so both agree on where the text starts.
const Token* Piece::first_token() const {
  if (m_firsttoken != nullptr) return m_firsttoken;
  if (m_stmt == nullptr) return nullptr;
  const Node* eff = m_stmt->m_id == kStmt ? m_stmt->GetFirstChildNode() : m_stmt;
  return eff != nullptr ? eff->m_first : m_stmt->m_first;
}

// Moves only the end of the piece: start pointer, line and column stay as the constructor set
// them. A node without a last token is recorded but leaves the extent alone.
void Piece::ExtendWithDanglingTokens(const Node* dangling) {
  m_dangling = dangling;
  if (dangling == nullptr || dangling->m_last == nullptr) return;
  const Token* last = dangling->m_last;
  while (last->GetNextToken() != nullptr) last = last->GetNextToken();
  // The loop above follows the token chain to its end, which may lie beyond the node's own last
  // token.
  m_lasttoken = last;
  const Token* first = first_token();
  if (first != nullptr && first->m_text != nullptr && last->m_text != nullptr &&
      last->m_text + last->m_textlen >= first->m_text)
    m_textlen = static_cast<unsigned long>(last->m_text + last->m_textlen - first->m_text);
}

unsigned int Piece::GetLanguage() const { return m_chunk != nullptr ? m_chunk->GetLanguage() : 0; }

// Widths other than 16 and 32 get the stored name itself, so a write through the pointer changes
// the piece. The wide form is converted again on each call and replaces the previous one.
String* Piece::GetName(int width) const {
  if (width != 16 && width != 32) return const_cast<String*>(&m_name);
  bool error = false;
  m_wname = m_name.UTF8AsUTF(width, &error);
  return &m_wname;
}

// Rebuilds the 8-bit copy on each call, even for a wide result. The returned pointer belongs to
// the piece, and its contents are replaced by a later call. Conversion errors are passed to the
// chunk.
String* Piece::GetText(int width) const {
  m_textresult = String(m_text, m_textlen);
  if (width != 16 && width != 32) return &m_textresult;
  bool error = false;
  m_wtextresult = m_textresult.UTF8AsUTF(width, &error);
  if (m_chunk != nullptr) m_chunk->process_UTF_error(error);
  return &m_wtextresult;
}

unsigned long Piece::GetSize() const {
  if (m_chunk != nullptr && m_chunk->EightBitIsUTF8()) {
    bool error = false;
    // Counts characters, not bytes: a two-byte UTF-8 letter adds 1 here but 2 to m_textlen.
    unsigned long n = String::UTF8CharSize(m_text, m_textlen, &error);
    m_chunk->process_UTF_error(error);
    return n;
  }
  return m_textlen;
}

// The chunk list turns line and column into an offset in the whole source; a piece without a chunk
// or list answers 0.
unsigned long Piece::GetSourceCharOffset() const {
  if (m_chunk == nullptr || m_chunk->m_chunklist == nullptr) return 0;
  return m_chunk->m_chunklist->GetSourceCharOffset(m_line, m_column);
}

unsigned long Piece::GetEndSourceCharOffset() const {
  if (m_lasttoken == nullptr) return GetSourceCharOffset();
  // The end is inclusive: a last token at offset 20 with 3 characters ends at 22.
  return m_lasttoken->CharOffset() + m_lasttoken->CharSize() - 1;
}

// The result is kept in m_xml, so the returned reference lives as long as the piece and shows the
// text of the latest call.
const String& Piece::MakeXML(unsigned long flags) const {
  ZK7NSRK::CXmlDoc doc;
  if (m_chunk != nullptr) {
    doc.is_utf8 = m_chunk->EightBitIsUTF8();
    doc.AddDeclaration(m_chunk->GetEncodingName());
  }
  doc.NewElement("PIECE");
  doc.AddAttribute("version", "10");
  doc.AddAttribute("type", ChunktypeName(m_type));
  if (m_subtype != CHUNKTYPE_UNDEFINED) doc.AddAttribute("subtype", ChunktypeName(m_subtype));
  doc.AddAttribute("content", ChunktypeName(m_type));
  doc.AddAttribute("name", m_name);
  doc.AddAttribute("line", String(m_line));
  doc.AddAttribute("col", String(m_column));
  // Called only to fill m_textresult, which the TEXT element below writes; it must run first.
  GetText(0);
  doc.AddAttribute("size", String(GetSize()));
  doc.AddAttribute("offset", String(GetSourceCharOffset()));
  // Bit 0 of the flags leaves out the text; the attributes are written regardless.
  if ((flags & 1) == 0) doc.AddTextElement("TEXT", m_textresult, true);
  doc.EndElement();
  doc.Close();
  m_xml = doc.GetText();
  return m_xml;
}

}  // namespace ZK7NS
