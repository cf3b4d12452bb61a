// Shared helpers of the fuzz targets: they reach the library only through its
// exported entry points, the way a host does.
//
// What the library builds once per process (the parse-info catalogue, the
// keyword and shape tables, the application object, the heap pool) stays
// from one input to the next: each input deletes every object it made and
// leaves the rest, so libFuzzer's per-input count of allocations and frees
// (with LeakSanitizer behind it) still sees any object one input leaks. The
// replay program ends with ZK7_CLEANUP and a leak check.
#ifndef ZK7_TESTS_FUZZ_API_H
#define ZK7_TESTS_FUZZ_API_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" {
long ZK7Proc8(int func, void* handle, long a, long b);
long ZK7Proc16(int func, void* handle, long a, long b);
long ZK7Proc32(int func, void* handle, long a, long b);
}

namespace zk7fuzz {

typedef long (*Proc)(int, void*, long, long);

// API function numbers the targets use.
enum : int {
    kCleanup = 5099,
    kResetDll = 9003,
    kSetSystemMessageCallback = 5046,
    kCreateShell = 5005,
    kRuntimeCheck = 5021,
    kShellDelete = 5101,
    kShellSetParseInfoVersion = 5121,
    kShellValidateParseInfo = 5171,
    kBuiltinFormatter = 5051,
    kShellInitChunker = 5117,
    kShellInitChunkerNChars = 5118,
    kShellInitChunkerFile = 5119,
    kShellCreateTokenizer = 5511,
    kTokenizerDelete = 5512,
    kShellCreateXPathObject = 5901,
    kItemCreateXPathObject = 5904,
    kXPathObjectDelete = 5193,
    kCreateOptionsDialog = 5040,
    kOptionsDialogDelete = 5041,
    kListFirstChunk = 5201,
    kListDelete = 5202,
    kListChunkCount = 5234,
    kListSetParseInfoVersion = 5221,
    kListValidateParseInfo = 5270,
    kListAnalysisXml = 5218,
    kChunkNext = 5301,
    kChunkType = 5302,
    kChunkFirstMessage = 5308,
    kChunkFirstToken = 5309,
    kChunkLastToken = 5310,
    kChunkAstDump = 5311,
    kChunkParseInfoXml = 5313,
    kChunkHasAst = 5317,
    kChunkText = 5321,
    kChunkTerminator = 5332,
    kChunkName = 5333,
    kChunkParse = 5336,
    kChunkMessageCount = 5337,
    kChunkLine = 5341,
    kChunkAnalysisXml = 5217,
    kChunkAnalyze = 5460,
    kChunkFormat = 5314,
    kChunkTransformForFormatter = 5210,
    kChunkCompareWithString = 5374,
    kChunkFindPieceByString = 5375,
    kPieceFindNext = 5379,
    kChunkFindSnippetByString = 5395,
    kSnippetFindNext = 5797,
    kMsgNext = 5401,
    kMsgText = 5402,
    kMsgLine = 5403,
    kMsgColumn = 5404,
    kMsgOffset = 5405,
    kMsgTextOneLine = 5412,
    kMsgSeverity = 5415,
    kMsgToken = 5416,
    kTokNext = 5501,
    kTokId = 5503,
    kTokText = 5504,
    kTokLine = 5505,
    kTokCharColumn = 5506,
    kTokCharOffset = 5507,
    kTokCharLength = 5508,
    kTokCat = 5510,
};

// The eleven language ids a shell can be made for.
static const long kLanguages[] = {10, 11, 12, 20, 21, 30, 40, 41, 50, 60, 70};

inline void* as_handle(long r)
{
    return (r == 0 || r == -1) ? nullptr : reinterpret_cast<void*>(r);
}

// The targets' system-message callback: a message the library would show
// the user is answered as the library answers it without a host callback
// (1, go on), and written nowhere, so no prompt reaches the output.
extern "C" inline int zk7fuzz_silent_system_message(const void*, const void*, unsigned int)
{
    return 1;
}

// Registers the callback. Called at the start of every input: a clean-up or
// reset deletes the application object and the callback with it.
inline void quiet_system_messages()
{
    ZK7Proc8(kSetSystemMessageCallback, nullptr,
             reinterpret_cast<long>(&zk7fuzz_silent_system_message), 0);
}

// The languages whose chunk lists cut a plain statement, found once through
// the entry points.
inline const std::vector<long>& cutting_languages()
{
    static const std::vector<long> languages = [] {
        std::vector<long> found;
        static const char probe[] = "select 1 from dual;\n";
        quiet_system_messages();
        for (long language : kLanguages) {
            void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
            if (!shell)
                continue;
            void* list = as_handle(ZK7Proc8(kShellInitChunker, shell,
                                            reinterpret_cast<long>(probe), 0));
            if (list) {
                // The count covers the chunks cut so far: ask for the first.
                if (as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0)))
                    found.push_back(language);
                ZK7Proc8(kListDelete, list, 0, 0);
            }
            ZK7Proc8(kShellDelete, shell, 0, 0);
        }
        return found;
    }();
    return languages;
}

// Builds before the first input what the library builds on first use and
// keeps for the process: its tables and the parse-info catalogue (a parse
// info made and validated). The fuzzing programs call it from
// LLVMFuzzerInitialize, so that the first inputs do not pay for it (nor
// libFuzzer's second run of each of them with a leak check, as they keep
// what they built).
inline void build_once_per_process()
{
    static const char script[] = "select a from t where b = 1;\n";
    quiet_system_messages();
    void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, 10, 0));
    if (!shell)
        return;
    ZK7Proc8(kShellSetParseInfoVersion, shell, 32, 0);
    ZK7Proc8(kShellValidateParseInfo, shell, 1, 0);
    void* list = as_handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(script), 0));
    if (list) {
        void* chunk = as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0));
        if (chunk)
            ZK7Proc8(kChunkParseInfoXml, chunk, 0, 0);
        ZK7Proc8(kListDelete, list, 0, 0);
    }
    ZK7Proc8(kShellDelete, shell, 0, 0);
}

// The language of an input: mostly one that cuts and parses, one time in
// eight any language id (those without parsers cut nothing).
inline long pick_language(uint8_t b)
{
    const std::vector<long>& cutting = cutting_languages();
    if (!cutting.empty() && (b & 7) != 7)
        return cutting[(b >> 3) % cutting.size()];
    return kLanguages[b % (sizeof kLanguages / sizeof kLanguages[0])];
}

// Reads a text result in the call's width to its terminator, so that a result
// that is not terminated shows up as a memory error.
inline size_t touch_text(long r, int width)
{
    if (r == 0 || r == -1)
        return 0;
    size_t n = 0;
    if (width == 0) {
        n = std::strlen(reinterpret_cast<const char*>(r));
    } else if (width == 16) {
        const uint16_t* p = reinterpret_cast<const uint16_t*>(r);
        while (p[n]) ++n;
    } else {
        const uint32_t* p = reinterpret_cast<const uint32_t*>(r);
        while (p[n]) ++n;
    }
    return n;
}

// A text result copied with its terminator, in the call's width, so that it
// can be handed back to the library after later calls reuse its buffer.
inline std::vector<uint32_t> copy_text(long r, int width)
{
    size_t n = touch_text(r, width);
    size_t unit = width == 0 ? 1 : width / 8;
    std::vector<uint32_t> out((n + 1) * unit / 4 + 1, 0);
    if (n)
        std::memcpy(out.data(), reinterpret_cast<const void*>(r), n * unit);
    return out;
}

// What one input does with each chunk beyond cutting, deep-parsing and
// reading its texts, tokens and messages. The targets draw these bits from
// the input, so each input pays for a few operations and every operation and
// combination still occurs over many inputs.
enum : unsigned {
    kOpCompare = 1u << 0,    // compare the chunk with the needle
    kOpPieces = 1u << 1,     // search the needle as pieces, to the end
    kOpSnippets = 1u << 2,   // search the needle as snippets, to the end
    kOpAnalysis = 1u << 3,   // the analysis XML and the analysis results
    kOpTokenNeedle = 1u << 4, // the needle is the first token's text, not the chunk's
    kOpDump = 1u << 5,       // the tree dump
    kOpParseInfo = 1u << 6,  // the parse-info XML
    // Each token's id and text only, each message's text only: the token
    // positions, categories and the messages' one-line texts and positions
    // are read in the other inputs (a call per field of every token was a
    // good part of an input's calls).
    kOpBrief = 1u << 7,
    kOpsSearch = kOpCompare | kOpPieces | kOpSnippets,
};

// Runs the comparison, search and analysis functions that ops asks for on a
// parsed chunk: the chunk is compared with its own text or its first token's
// text (each a fresh parse of that text) and the same text is searched for
// as pieces and snippets, following each search to its end; then the
// analysis results are read with the given flags.
inline void analyse_chunk(Proc proc, int width, void* c, long options, unsigned ops)
{
    if (ops & kOpsSearch) {
        std::vector<uint32_t> needle;
        if (ops & kOpTokenNeedle) {
            void* first = as_handle(proc(kChunkFirstToken, c, 0, 0));
            needle = first ? copy_text(proc(kTokText, first, 0, 0), width)
                           : std::vector<uint32_t>(1, 0);
        } else {
            needle = copy_text(proc(kChunkText, c, 0, 0), width);
        }
        long a = reinterpret_cast<long>(needle.data());
        if (ops & kOpCompare)
            proc(kChunkCompareWithString, c, a, options & 0xFF);
        int guard = 0;
        if (ops & kOpPieces)
            for (void* p = as_handle(proc(kChunkFindPieceByString, c, a, options & 0xFF));
                 p && guard < 10000; p = as_handle(proc(kPieceFindNext, p, 0, 0)), ++guard) {
            }
        guard = 0;
        if (ops & kOpSnippets)
            for (void* s = as_handle(proc(kChunkFindSnippetByString, c, a, options & 0xFF));
                 s && guard < 10000; s = as_handle(proc(kSnippetFindNext, s, 0, 0)), ++guard) {
            }
    }
    if (ops & kOpAnalysis) {
        touch_text(proc(kChunkAnalysisXml, c, options >> 8, 0), width);
        touch_text(proc(kChunkAnalyze, c, 0, 0), width);
    }
}

// Chunks of one list that analyse_chunk runs on: the comparison and the
// searches parse the needle again, so on every chunk of a long input they
// doubled its parse; what a later chunk would reach there, the first chunks
// of other inputs reach too.
const int kAnalysedChunks = 2;

// Walks every chunk of a list: reads its texts, deep-parses it, reads every
// token and message (all their fields, or with kOpBrief the main ones) and,
// as ops asks, its tree dump, its parse info (with
// pi_flags) and (on the first kAnalysedChunks chunks) the results of
// analyse_chunk with the given options.
inline void walk_list(Proc proc, int width, void* list, long pi_flags, unsigned ops,
                      long options = 0)
{
    int guard = 0;
    for (void* c = as_handle(proc(kListFirstChunk, list, 0, 0)); c && guard < 100000;
         c = as_handle(proc(kChunkNext, c, 0, 0)), ++guard) {
        if (guard == kAnalysedChunks)
            ops &= ~(kOpsSearch | kOpAnalysis);
        proc(kChunkType, c, 0, 0);
        touch_text(proc(kChunkName, c, 0, 0), width);
        touch_text(proc(kChunkTerminator, c, 0, 0), width);
        touch_text(proc(kChunkText, c, 0, 0), width);
        proc(kChunkParse, c, 0, 0);
        if (ops & kOpDump)
            touch_text(proc(kChunkAstDump, c, 1, 0), width);
        if (ops & kOpParseInfo)
            touch_text(proc(kChunkParseInfoXml, c, pi_flags, 0), width);
        proc(kChunkHasAst, c, 0, 0);
        proc(kChunkMessageCount, c, 0, 0);
        analyse_chunk(proc, width, c, options, ops);
        for (void* t = as_handle(proc(kChunkFirstToken, c, 0, 0)); t;
             t = as_handle(proc(kTokNext, t, 0, 0))) {
            proc(kTokId, t, 0, 0);
            touch_text(proc(kTokText, t, 0, 0), width);
            if (ops & kOpBrief)
                continue;
            proc(kTokLine, t, 0, 0);
            proc(kTokCharColumn, t, 0, 0);
            proc(kTokCharOffset, t, 0, 0);
            proc(kTokCharLength, t, 0, 0);
            proc(kTokCat, t, 0, 0);
        }
        for (void* m = as_handle(proc(kChunkFirstMessage, c, 0, 0)); m;
             m = as_handle(proc(kMsgNext, m, 0, 0))) {
            touch_text(proc(kMsgText, m, 0, 0), width);
            if (ops & kOpBrief)
                continue;
            touch_text(proc(kMsgTextOneLine, m, 0, 0), width);
            proc(kMsgLine, m, 0, 0);
            proc(kMsgColumn, m, 0, 0);
            proc(kMsgOffset, m, 0, 0);
        }
    }
}

} // namespace zk7fuzz

#endif
