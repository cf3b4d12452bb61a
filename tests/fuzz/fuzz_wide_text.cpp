// Fuzz target: the 16- and 32-bit entry points with arbitrary code units,
// lone surrogates and values above U+10FFFF included. Byte 0 picks the
// language (mostly one that has parsers), byte 1 the width; the rest are
// code units in host byte order. Each chunk is deep-parsed and its texts,
// tokens and messages read in the call's width; a hash of the whole input
// draws what else it goes through (tree dump, comparison, search, analysis,
// the needle's kind), so that one input pays for a few of them and every
// mix occurs over many inputs. Their options come from byte 1.
#include "fuzz_api.h"

using namespace zk7fuzz;

namespace {

template <typename Unit>
void run(Proc proc, int width, long language, long options, unsigned ops, const uint8_t* data,
         size_t size)
{
    std::vector<Unit> text(size / sizeof(Unit) + 1, 0);
    std::memcpy(text.data(), data, (size / sizeof(Unit)) * sizeof(Unit));
    void* shell = as_handle(proc(kCreateShell, nullptr, language, 0));
    if (!shell)
        return;
    void* list = as_handle(proc(kShellInitChunker, shell,
                                reinterpret_cast<long>(text.data()), 0));
    if (list) {
        walk_list(proc, width, list, 0, ops, options);
        proc(kListDelete, list, 0, 0);
    }
    proc(kShellDelete, shell, 0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    quiet_system_messages();
    long language = pick_language(data[0]);
    long options = static_cast<long>(data[1] >> 1) * 0x0101;
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    unsigned ops = (hash >> 7) & (kOpsSearch | kOpAnalysis | kOpTokenNeedle | kOpDump);
    if (data[1] & 1)
        run<uint32_t>(ZK7Proc32, 32, language, options, ops, data + 2, size - 2);
    else
        run<uint16_t>(ZK7Proc16, 16, language, options, ops, data + 2, size - 2);
    return 0;
}
