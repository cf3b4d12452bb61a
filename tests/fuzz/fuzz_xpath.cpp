// Fuzz target: the input is an XPath expression. It is compiled into an
// object (messages and tree dump read) and evaluated over the parse info of
// a parsed Oracle chunk; every item (up to a bound) is read, and the first
// item starts a second evaluation of the same text.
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

}  // namespace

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
        void* list = as_handle(ZK7Proc8(kShellInitChunker, shell, reinterpret_cast<long>(kScript), 0));
        void* chunk = list ? as_handle(ZK7Proc8(kListFirstChunk, list, 0, 0)) : nullptr;
        if (chunk) {
            ZK7Proc8(5312, chunk, 32, 0);
            void* it = as_handle(ZK7Proc8(5196, chunk, reinterpret_cast<long>(expr.c_str()), 0));
            if (it) {
                long first = ZK7Proc8(5197, it, 0, 0);
                if (first != 0) {
                    void* again = as_handle(ZK7Proc8(5205, as_handle(first), reinterpret_cast<long>(expr.c_str()), 0));
                    if (again) read_items(again, ZK7Proc8(5197, again, 0, 0));
                }
                read_items(it, first);
                ZK7Proc8(5194, it, 0, 0);
            }
            if (object) {
                void* by_object = as_handle(ZK7Proc8(5086, chunk, reinterpret_cast<long>(object), 0));
                if (by_object) read_items(by_object, ZK7Proc8(5197, by_object, 0, 0));
            }
        }
        if (object) ZK7Proc8(5193, object, 0, 0);
        if (list) ZK7Proc8(kListDelete, list, 0, 0);
        ZK7Proc8(kShellDelete, shell, 0, 0);
    }
    return 0;
}
