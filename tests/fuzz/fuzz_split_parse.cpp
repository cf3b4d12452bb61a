// Fuzz target: a script in any language is cut, every chunk deep-parsed and
// every result read, its parse info included. Byte 0 picks the language
// (mostly one that has parsers), byte 1 the way the text is handed over;
// the rest is the script. The parse-info version (30 to 33), its flags, the
// validation of generated parse info (on the shell, the list or both) and
// the options of comparison, search and analysis are drawn from a hash of the
// whole input, so any combination occurs. One input in two also formats
// every chunk with the built-in formatter, before and after its tree is
// transformed for the formatter.
#include "fuzz_api.h"

using namespace zk7fuzz;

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
                                  : kFlags[(mode >> 1) % (sizeof kFlags / sizeof kFlags[0])];
    long pi_version = 30 + static_cast<long>((hash >> 8) % 4);
    unsigned validate = (hash >> 12) & 3;
    bool format = ((hash >> 14) & 1) != 0;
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
            walk_list(ZK7Proc8, 0, list, pi_flags, true, options);
            touch_text(ZK7Proc8(kListAnalysisXml, list, options >> 8, 0), 0);
            if (format) {
                long formatter = ZK7Proc8(kBuiltinFormatter, nullptr, 0, 0);
                int guard = 0;
                for (void* c = as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0));
                     c && guard < 100000;
                     c = as_handle(ZK7Proc8(kChunkNext, c, 0, 0)), ++guard) {
                    touch_text(ZK7Proc8(kChunkFormat, c, formatter, 0), 0);
                    ZK7Proc8(kChunkTransformForFormatter, c, 0, 0);
                    touch_text(ZK7Proc8(kChunkFormat, c, formatter, 0), 0);
                }
            }
            ZK7Proc8(kListChunkCount, list, 0, 0);
            ZK7Proc8(kListDelete, list, 0, 0);
        }
        ZK7Proc8(kShellDelete, shell, 0, 0);
    }
    return 0;
}
