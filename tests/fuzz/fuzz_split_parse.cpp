// Fuzz target: a script in any language is cut, every chunk deep-parsed and
// its texts, tokens and messages read. Byte 0 picks the language (mostly one
// that has parsers); byte 1 the way the text is handed over (bit 0), what
// else each chunk goes through (bits 1-3, the plan below) and the parse-info
// flags (bits 4-6 pick from a table, bit 7 takes them from the hash); the
// rest is the script. The parse-info version (30 to 33), the validation of
// generated parse info (on the shell, the list or both), the needle of the
// comparison and search and the options of comparison, search and analysis
// are drawn from a hash of the whole input, so any combination occurs.
//
// One input runs one plan instead of every operation on every chunk: the
// comparison and the searches deep-parse the needle again, the tree dump
// checks every node's shape, the formatter parses its output again, and an
// input that paid for all of them ran a few times a second under the
// sanitizers. Over many inputs every plan runs, and plan 7 draws any mix of
// the operations from the hash (each operation in one such input in four).
// One formatting input in 512 formats a long chunk made of its text too.
#include <string>

#include "fuzz_api.h"

using namespace zk7fuzz;

namespace {

// Formatting with the built-in formatter, before and after the tree is
// transformed for the formatter (a bit of the plans beside the walk's).
const unsigned kOpFormat = 1u << 16;
// The list's analysis XML.
const unsigned kOpListAnalysis = 1u << 17;

const unsigned kPlans[8] = {
    kOpParseInfo,
    kOpDump,
    kOpCompare,
    kOpPieces,  // or the snippets, by a bit of the hash
    kOpAnalysis | kOpListAnalysis,
    kOpFormat,
    kOpParseInfo | kOpFormat,
    0,  // drawn from the hash
};

// Bytes of chunk text and chunks one input formats: formatting costs some
// fifty times the parse of the same text under the sanitizers (it formats,
// parses the output again in a list of its own and compares), a few
// milliseconds even for `select 1;`, and what a long chunk or many chunks
// reach, fewer and shorter chunks of other inputs reach too.
const size_t kFormatBudget = 192;
const int kFormatChunks = 2;

// One formatting input in 512 also formats one long chunk made of its text:
// the script (at most 64 bytes of it) repeated as the statements of a block,
// batch or procedure of its language, about 8 KB, so that the matcher and
// the layout meet long lists of whatever statements the input holds.
const size_t kLongPiece = 64;
const size_t kLongChunk = 8192;

std::string long_chunk(long language, const std::vector<char>& text)
{
    std::string piece;
    for (size_t i = 0; i + 1 < text.size() && piece.size() < kLongPiece; ++i)
        if (text[i] != '\0')
            piece += text[i];
    if (piece.empty())
        return std::string();
    piece += '\n';
    const char* head = "";
    const char* tail = "";
    switch (language) {
    case 10: head = "BEGIN\n"; tail = "END;\n/\n"; break;
    case 11: head = "RUN {\n"; tail = "}\n"; break;
    case 30: head = "DELIMITER //\nCREATE PROCEDURE p()\nBEGIN\n"; tail = "END//\nDELIMITER ;\n"; break;
    case 40: case 41: head = "CREATE PROCEDURE p () LANGUAGE SQL\nBEGIN\n"; tail = "END;\n"; break;
    case 60: head = "DO $$\nBEGIN\n"; tail = "END\n$$;\n"; break;
    case 70: head = "CREATE PROCEDURE p() RETURNS INT LANGUAGE NZPLSQL AS\nBEGIN_PROC\nBEGIN\n"; tail = "END;\nEND_PROC;\n"; break;
    default: break;  // batches (T-SQL, Azure, Sybase) and the rest: the pieces alone
    }
    std::string out = head;
    while (out.size() + piece.size() < kLongChunk)
        out += piece;
    return out + tail;
}

// Cuts the text and formats its chunks with the built-in formatter.
void format_long_chunk(long language, const std::string& script)
{
    void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
    if (!shell)
        return;
    void* list = as_handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()), 0));
    if (list) {
        long formatter = ZK7Proc8(kBuiltinFormatter, nullptr, 0, 0);
        for (void* c = as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0)); c;
             c = as_handle(ZK7Proc8(kChunkNext, c, 0, 0)))
            touch_text(ZK7Proc8(kChunkFormat, c, formatter, 0), 0);
        ZK7Proc8(kListDelete, list, 0, 0);
    }
    ZK7Proc8(kShellDelete, shell, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    build_once_per_process();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    quiet_system_messages();
    long language = pick_language(data[0]);
    uint8_t mode = data[1];
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    static const long kFlags[] = {0, 0x20, 0x40, 0x80, 0x06800000, 0x7F8000E0};
    long pi_flags = (mode & 0x80) ? static_cast<long>(hash)
                                  : kFlags[((mode >> 4) & 7) % (sizeof kFlags / sizeof kFlags[0])];
    long pi_version = 30 + static_cast<long>((hash >> 8) % 4);
    // Validation is dear (the catalogue checks every element and derives
    // its plans for each new setting: a validated input took some 16 ms,
    // seven average ones, and one in sixty-four still cost a tenth of a
    // run): one input in 128 asks for it, on the shell, the list or both.
    unsigned validate = ((hash * 2654435761u) >> 25) == 0 ? 1 + (hash >> 3) % 3 : 0;
    unsigned ops = kPlans[(mode >> 1) & 7];
    if (ops == kOpPieces && ((hash >> 13) & 1))
        ops = kOpSnippets;
    if (ops == 0) {
        // Each operation one time in four (two draws of the hash must
        // agree), so that a mix costs about two plans, not four.
        uint32_t second = hash * 2246822519u;
        ops = ((hash >> 18) & (second >> 25) & 0x7F) |
              ((hash >> 25) & (second >> 24) & 1 ? kOpFormat : 0) |
              ((hash >> 26) & (second >> 23) & 1 ? kOpListAnalysis : 0);
    }
    if ((hash >> 14) & 1)
        ops |= kOpTokenNeedle;
    // Every other input reads each token's and message's main fields only.
    if ((hash * 2246822519u) >> 31)
        ops |= kOpBrief;
    long options = static_cast<long>((hash >> 15) & 0xFFFF);
    std::vector<char> text(data + 2, data + size);
    text.push_back('\0');

    void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
    if (shell) {
        if (pi_version <= 32)
            ZK7Proc8(kShellSetParseInfoVersion, shell, pi_version, 0);
        ZK7Proc8(kShellValidateParseInfo, shell, validate & 1, 0);
        long a = reinterpret_cast<long>(text.data());
        void* list = (mode & 1)
            ? as_handle(ZK7Proc8(kShellInitChunkerNChars, shell, a,
                                 static_cast<long>(text.size() - 1)))
            : as_handle(ZK7Proc8(kShellInitChunker, shell, a, 0));
        if (list) {
            if (pi_version > 32)
                ZK7Proc8(kListSetParseInfoVersion, list, pi_version, 0);
            if (validate & 2)
                ZK7Proc8(kListValidateParseInfo, list, 1, 0);
            walk_list(ZK7Proc8, 0, list, pi_flags, ops, options);
            if (ops & kOpListAnalysis)
                touch_text(ZK7Proc8(kListAnalysisXml, list, options >> 8, 0), 0);
            if (ops & kOpFormat) {
                // The first chunks that fit in the budget are each formatted
                // as parsed or after the tree is transformed for the
                // formatter (two bits of the hash per chunk), or both ways
                // for one chunk in four.
                long formatter = ZK7Proc8(kBuiltinFormatter, nullptr, 0, 0);
                size_t spent = 0;
                int n = 0;
                for (void* c = as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0));
                     c && n < kFormatChunks; c = as_handle(ZK7Proc8(kChunkNext, c, 0, 0))) {
                    size_t length = touch_text(ZK7Proc8(kChunkText, c, 0, 0), 0);
                    if (length > kFormatBudget - spent)
                        continue;
                    spent += length;
                    ++n;
                    unsigned pick = (hash >> (2 * n)) & 3;
                    if (pick != 1)
                        touch_text(ZK7Proc8(kChunkFormat, c, formatter, 0), 0);
                    if (pick != 0) {
                        ZK7Proc8(kChunkTransformForFormatter, c, 0, 0);
                        touch_text(ZK7Proc8(kChunkFormat, c, formatter, 0), 0);
                    }
                }
            }
            ZK7Proc8(kListChunkCount, list, 0, 0);
            ZK7Proc8(kListDelete, list, 0, 0);
        }
        ZK7Proc8(kShellDelete, shell, 0, 0);
    }
    if ((ops & kOpFormat) && ((hash * 3266489917u) >> 23) == 0)
        format_long_chunk(language, long_chunk(language, text));
    return 0;
}
