// Fuzz target: a script in any language is cut, every chunk deep-parsed and
// every result read, its parse info included. Byte 0 picks the language
// (mostly one that has parsers), byte 1 the way the text is handed over;
// the rest is the script. The parse-info version (30 to 32) and flags are
// drawn from a hash of the whole input, so any flag combination occurs.
#include "fuzz_api.h"

using namespace zk7fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    long language = pick_language(data[0]);
    uint8_t mode = data[1];
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    static const long kFlags[] = {0, 0x20, 0x40, 0x80, 0x06800000, 0x7F8000E0};
    long pi_flags = (mode & 0x80) ? static_cast<long>(hash)
                                  : kFlags[(mode >> 1) % (sizeof kFlags / sizeof kFlags[0])];
    long pi_version = 30 + static_cast<long>((hash >> 8) % 3);
    std::vector<char> text(data + 2, data + size);
    text.push_back('\0');

    void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, language, 0));
    if (shell) {
        ZK7Proc8(kShellSetParseInfoVersion, shell, pi_version, 0);
        long a = reinterpret_cast<long>(text.data());
        void* list = (mode & 1)
            ? as_handle(ZK7Proc8(kShellInitChunkerNChars, shell, a,
                                 static_cast<long>(text.size() - 1)))
            : as_handle(ZK7Proc8(kShellInitChunker, shell, a, 0));
        if (list) {
            walk_list(ZK7Proc8, 0, list, pi_flags);
            ZK7Proc8(kListChunkCount, list, 0, 0);
            ZK7Proc8(kListDelete, list, 0, 0);
        }
        ZK7Proc8(kShellDelete, shell, 0, 0);
    }
    ZK7Proc8(kCleanup, nullptr, 0, 0);
    return 0;
}
