// Fuzz target: the input is an XPath expression. It is compiled into an
// object (messages and tree dump read) and evaluated over the parse info of
// a parsed Oracle chunk; every item (up to a bound) is read, the first item
// starts a second evaluation of the same text and the compiled object a
// third (both skipped when the first evaluation used up its work bound).
//
// The chunk, its deep parse and its parse info are made once per process,
// like the library's own tables (before the first input, in the fuzzing
// program): they are the same for every input and cost more than most
// evaluations. Each input deletes its XPath object, its
// iterators and its shell; the replay program deletes the shared list and
// shell (zk7fuzz_release_shared) before its clean-up and leak check.
#include <string>

#include "fuzz_api.h"

using namespace zk7fuzz;

namespace {

const char* const kScript =
    "select a, b.c, count(*) from t1, (select x from t2 where y > 2) v where a = 1 and b.c in (3, 'q') "
    "group by a, b.c order by 1;";

// Items read from one iterator. A short expression can ask for millions of
// items (up to the evaluation's work bound); reading each through a dozen
// entry points would keep one input for minutes, and the items past the
// first thousands take no new paths. The iterator is then deleted mid-run.
const long kItemsRead = 20000;

// Reads the items of a run from `first` (the run's first item) on.
void read_items(void* it, long first) {
    long n = 0;
    for (long i = first; i != 0 && n < kItemsRead; i = ZK7Proc8(5198, it, 0, 0), ++n) {
        void* item = as_handle(i);
        ZK7Proc8(5520, item, 0, 0);
        ZK7Proc8(5521, item, 0, 0);
        ZK7Proc8(5522, item, 0, 0);
        ZK7Proc8(5523, item, 0, 0);
        ZK7Proc8(5280, item, 0, 0);
        ZK7Proc8(5283, item, 0, 0);
        ZK7Proc8(5284, item, 0, 0);
        ZK7Proc8(5256, item, reinterpret_cast<long>("PIA_value"), 0);
        for (long m = ZK7Proc8(5207, it, 0, 0); m != 0; m = ZK7Proc8(kMsgNext, as_handle(m), 0, 0))
            ZK7Proc8(kMsgText, as_handle(m), 0, 0);
    }
    ZK7Proc8(5199, it, 0, 0);
}

// True when the iterator's evaluation ran into its work bound. The same
// expression is then not evaluated again from an item or through the
// compiled object: it would spend the whole bound again (about a second
// under the sanitizers) on the paths the first evaluation took.
bool used_up_work_bound(void* it) {
    for (long m = ZK7Proc8(5207, it, 0, 0); m != 0; m = ZK7Proc8(kMsgNext, as_handle(m), 0, 0)) {
        const char* text = reinterpret_cast<const char*>(ZK7Proc8(kMsgText, as_handle(m), 0, 0));
        if (text != nullptr && text != reinterpret_cast<const char*>(-1) &&
            std::strstr(text, "Evaluation too large") != nullptr)
            return true;
    }
    return false;
}

// The chunk every expression is evaluated over, with its parse info made:
// one shell and list for the process, deleted by zk7fuzz_release_shared.
struct Shared {
    void* shell = nullptr;
    void* list = nullptr;
    void* chunk = nullptr;
};
Shared g_shared;

void* shared_chunk() {
    if (g_shared.shell)
        return g_shared.chunk;
    g_shared.shell = as_handle(ZK7Proc8(kCreateShell, nullptr, 10, 0));
    if (!g_shared.shell)
        return nullptr;
    g_shared.list = as_handle(ZK7Proc8(kShellInitChunker, g_shared.shell, reinterpret_cast<long>(kScript), 0));
    g_shared.chunk = g_shared.list ? as_handle(ZK7Proc8(kListFirstChunk, g_shared.list, 0, 0)) : nullptr;
    if (g_shared.chunk) {
        ZK7Proc8(5312, g_shared.chunk, 32, 0);
        // One evaluation builds the parse info now rather than in the first
        // input.
        void* it = as_handle(ZK7Proc8(5196, g_shared.chunk, reinterpret_cast<long>("count(//*)"), 0));
        if (it) ZK7Proc8(5194, it, 0, 0);
    }
    return g_shared.chunk;
}

}  // namespace

// Deletes the shared chunk's list and shell (the replay program calls it
// before its clean-up and leak check).
extern "C" void zk7fuzz_release_shared()
{
    if (g_shared.list) ZK7Proc8(kListDelete, g_shared.list, 0, 0);
    if (g_shared.shell) ZK7Proc8(kShellDelete, g_shared.shell, 0, 0);
    g_shared = Shared();
}

// The shared chunk and its parse info are made before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quiet_system_messages();
    shared_chunk();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quiet_system_messages();
    std::string expr(reinterpret_cast<const char*>(data), size);
    expr = expr.c_str();  // the text ends at its first zero byte, as the API reads it
    void* shell = as_handle(ZK7Proc8(kCreateShell, nullptr, 10, 0));
    if (shell) {
        void* object = as_handle(ZK7Proc8(5901, shell, 0, 0));
        if (object) {
            ZK7Proc8(5903, object, reinterpret_cast<long>(expr.c_str()), 1);
            for (long m = ZK7Proc8(5902, object, 0, 0); m != 0; m = ZK7Proc8(kMsgNext, as_handle(m), 0, 0))
                ZK7Proc8(kMsgText, as_handle(m), 0, 0);
            ZK7Proc8(5905, object, 0, 0);
            ZK7Proc8(5320, object, 1, 0);
        }
        void* chunk = shared_chunk();
        if (chunk) {
            bool too_large = false;
            void* it = as_handle(ZK7Proc8(5196, chunk, reinterpret_cast<long>(expr.c_str()), 0));
            if (it) {
                long first = ZK7Proc8(5197, it, 0, 0);
                too_large = used_up_work_bound(it);
                void* again = nullptr;
                if (first != 0 && !too_large) {
                    again = as_handle(ZK7Proc8(5205, as_handle(first), reinterpret_cast<long>(expr.c_str()), 0));
                    if (again) read_items(again, ZK7Proc8(5197, again, 0, 0));
                }
                read_items(it, first);
                too_large = too_large || used_up_work_bound(it);
                if (again) ZK7Proc8(5194, again, 0, 0);
                ZK7Proc8(5194, it, 0, 0);
            }
            if (object && !too_large) {
                void* by_object = as_handle(ZK7Proc8(5086, chunk, reinterpret_cast<long>(object), 0));
                if (by_object) {
                    read_items(by_object, ZK7Proc8(5197, by_object, 0, 0));
                    ZK7Proc8(5194, by_object, 0, 0);
                }
            }
        }
        if (object) ZK7Proc8(5193, object, 0, 0);
        ZK7Proc8(kShellDelete, shell, 0, 0);
    }
    return 0;
}
