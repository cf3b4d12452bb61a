// Fuzz target: API misuse. The input is a program of small steps that create
// and delete shells, chunk lists and chunks and call arbitrary function
// numbers with handles drawn from live, deleted and wrong-typed objects and
// with arguments of each function's declared kinds. The runtime
// checker is on, so deleted objects keep their memory and read as deleted;
// a step may switch it off and on again, so objects are also made and
// deleted with the checker off. Only the checker keeps a deleted object's
// memory, so handles enter the pool only while it is on, and the pool is
// emptied when it goes off: a host that hands over a freed object's handle
// with the checker off is outside what any library can check.
// The checker's store of kept objects gets a small limit, so that its
// release (which frees the kept objects) happens within inputs, at any
// point of a deletion; after a release the handles of deleted objects are
// dropped, as their memory is gone.
// The catalogue's reports and documents (usage reports, its HTML and text
// documents) print the whole catalogue, megabytes each time: an input makes
// one such call, later ones are skipped, and only one input in sixteen
// (drawn from a hash of the whole input, so a mutation draws again) makes
// any. Inputs that reach such a call stay in the corpus and their mutations
// keep the call; allowed in every input, the reports took over two fifths
// of a run and most of the target's variance between runs. The two documents (about a second
// each under the sanitizers) are asked for only with a handle that is not a
// live shell, which the handle check answers; printed for a live shell they
// are the catalogue tests' matter.
// A reset (ZK7_RESET_DLL) releases the catalogue engine with the
// application object, and the next input that validates parse info or asks
// for a report builds the catalogue again (about a second under the
// sanitizers, a thousand ordinary inputs): only one input in sixteen, drawn
// from another part of the hash, may reset or make a formatter from a file or
// text (which ends the input with a reset, below).
// Every object an input makes is deleted at its end (shells, chunk lists,
// XPath objects, the options dialog; tokenizers at once), and the checker's
// records of them are dropped, so the next input starts from the state the
// library keeps per process. Formatters made from a file or a buffer have
// no delete function: the application object releases them, so an input
// that made one ends with a reset (ZK7_RESET_DLL), as a host would release
// them; without it they would pile up over the run and be reported as leaks
// at its exit.
#include "fuzz_api.h"

#include <algorithm>

#include "core/api_table.h"
#include "base/guard.h"
#include "core/handlecheck.h"
#include "xspecs/xspecs_api.h"

using namespace zk7fuzz;

namespace {

// Functions that take a callback address, or whose job is to write files
// outside the test's control, are not called with arbitrary arguments.
// Formatters made from a template file or text.
const int kCreateFormatterFromFile = 5453;
const int kCreateFormatterFromBuffer = 5454;

// The catalogue's HTML and text documents.
const int kCatalogueHtml = 5172;
const int kCatalogueText = 5173;

// The runtime checker's list of every live handle, a line each: an input
// calls it once (called again and again with thousands of handles live, it
// took over a quarter of a run, on the paths of its first call).
const int kRuntimeCheckProbe = 5020;

// The deprecated option sources of the built-in formatter (a file name or
// INI text, through a shell or a chunk list). The source is kept by the
// process-wide built-in formatter and read again by every chunk list made
// after it, so an input that sets one clears it at its end (the same call
// with an empty text): otherwise every later input would pay for reading it
// at each list and behave differently from the same input run alone.
const int kShellSetOptionsFile = 5112;
const int kShellSetOptionsBuffer = 5123;
const int kListSetOptionsFile = 5242;
const int kListSetOptionsBuffer = 5243;

bool sets_options_source(int func)
{
    return func == kShellSetOptionsFile || func == kShellSetOptionsBuffer ||
           func == kListSetOptionsFile || func == kListSetOptionsBuffer;
}

bool excluded(int func)
{
    switch (func) {
    case 5008:  // trace switch: writes trace files
    case 5021:  // runtime-check switch: writes its log
    case 5043:  // message callback (a code address)
    case 5046:  // system-message callback (a code address)
    case 5220:  // internal self test: writes its log
    case 5099:  // clean-up: called by the step that means it
        return true;
    default:
        return false;
    }
}

class Reader {
public:
    Reader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool more() const { return i_ < n_; }
    uint8_t byte() { return i_ < n_ ? d_[i_++] : 0; }
    uint16_t word() { return static_cast<uint16_t>(byte() | (byte() << 8)); }
private:
    const uint8_t* d_;
    size_t n_;
    size_t i_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const kTexts[] = {
        "", "select 1 from dual;", "begin null; end;\n/\n", "Oracle", "RPN_Chunk",
        "<ZK7_INPUT/>", "ZK7_CHK_GET_TEXT", "\xff\xfe\x80", "create table t (a int);",
    };
    const int kTextCount = sizeof kTexts / sizeof kTexts[0];
    static const Proc kProcs[] = {ZK7Proc8, ZK7Proc16, ZK7Proc32};
    // The texts in each width, zero-terminated.
    static std::vector<std::vector<uint32_t>> storage;
    static const void* wide[3][sizeof kTexts / sizeof kTexts[0]];
    if (storage.empty()) {
        for (int t = 0; t < kTextCount; ++t) {
            wide[0][t] = kTexts[t];
            size_t n = std::strlen(kTexts[t]);
            std::vector<uint32_t> u16((n + 2) / 2 + 1, 0), u32(n + 1, 0);
            uint16_t* p16 = reinterpret_cast<uint16_t*>(u16.data());
            for (size_t i = 0; i < n; ++i) {
                p16[i] = static_cast<unsigned char>(kTexts[t][i]);
                u32[i] = static_cast<unsigned char>(kTexts[t][i]);
            }
            storage.push_back(u16);
            storage.push_back(u32);
        }
        for (int t = 0; t < kTextCount; ++t) {
            wide[1][t] = storage[2 * t].data();
            wide[2][t] = storage[2 * t + 1].data();
        }
    }

    quiet_system_messages();
    ZK7NS::RuntimeChecker* checker = ZK7NS::RuntimeChecker::Instance();
    static const bool limited = (checker->SetDeadLimit(64 * 1024), true);
    (void)limited;
    ZK7Proc8(kRuntimeCheck, nullptr, 0, 1);
    std::vector<void*> handles;    // objects made while the checker was on, live or deleted
    bool checker_on = true;
    std::vector<void*> shells, lists;
    std::vector<void*> xpath_objects, guis;  // made by arbitrary calls, live
    std::vector<void*> deleted;    // shells and lists an arbitrary call deleted (kept by the checker)
    unsigned long releases = checker->DeadReleases();
    // After a release of the store, no handle of a deleted object is used again.
    auto after_release = [&] {
        if (checker->DeadReleases() == releases)
            return;
        releases = checker->DeadReleases();
        handles.clear();
        // A call that was refused left its object live (and registered).
        for (void* d : deleted)
            if (!checker->Exists(d, ZK7NS::HT_SHL) && !checker->Exists(d, ZK7NS::HT_CLS))
                for (std::vector<void*>* v : {&shells, &lists})
                    v->erase(std::remove(v->begin(), v->end(), d), v->end());
        deleted.clear();
    };
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    bool catalogue_called = ((hash * 2654435761u) >> 28) != 0;
    const bool may_reset = (((hash * 2654435761u) >> 24) & 15) == 0;
    bool probed = false;
    bool made_formatter = false;
    bool set_options_source = false;
    Reader in(data, size);
    int steps = 0;
    while (in.more() && steps++ < 64) {
        after_release();
        uint8_t op = in.byte() % 9;
        switch (op) {
        case 0: {  // a shell
            void* s = as_handle(ZK7Proc8(kCreateShell, nullptr,
                                         kLanguages[in.byte() % 11], 0));
            if (s) { shells.push_back(s); if (checker_on) handles.push_back(s); }
            break;
        }
        case 1: {  // a chunk list over one of the texts
            if (shells.empty()) break;
            void* s = shells[in.byte() % shells.size()];
            void* l = as_handle(ZK7Proc8(kShellInitChunker, s,
                reinterpret_cast<long>(kTexts[in.byte() % kTextCount]), 0));
            if (l) { lists.push_back(l); if (checker_on) handles.push_back(l); }
            break;
        }
        case 2: {  // chunks, tokens and messages of a list
            if (lists.empty() || !checker_on) break;
            void* l = lists[in.byte() % lists.size()];
            void* c = as_handle(ZK7Proc8(kListFirstChunk, l, 0, 0));
            if (c) {
                handles.push_back(c);
                void* t = as_handle(ZK7Proc8(kChunkFirstToken, c, 0, 0));
                if (t) handles.push_back(t);
                void* m = as_handle(ZK7Proc8(kChunkFirstMessage, c, 0, 0));
                if (m) handles.push_back(m);
            }
            break;
        }
        case 3: {  // delete a list (its chunks go with it)
            if (lists.empty()) break;
            size_t i = in.byte() % lists.size();
            ZK7Proc8(kListDelete, lists[i], 0, 0);
            lists.erase(lists.begin() + static_cast<long>(i));
            break;
        }
        case 4: {  // delete a shell
            if (shells.empty()) break;
            size_t i = in.byte() % shells.size();
            ZK7Proc8(kShellDelete, shells[i], 0, 0);
            shells.erase(shells.begin() + static_cast<long>(i));
            break;
        }
        case 8:  // the runtime checker off or on
            checker_on = in.byte() & 1;
            ZK7Proc8(kRuntimeCheck, nullptr, 0, checker_on ? 1 : 0);
            if (!checker_on)
                handles.clear();
            break;
        default: {  // an arbitrary call
            // Unknown numbers are called with plain values; known ones get
            // an argument of their declared kind (a host cannot hand the
            // library a text that is not one), handles of any state included.
            int func = 4990 + in.word() % 5030;
            if (excluded(func))
                break;
            if (func == kRuntimeCheckProbe) {
                if (probed)
                    break;
                probed = true;
            }
            if (!may_reset && (func == kResetDll || func == kCreateFormatterFromFile ||
                               func == kCreateFormatterFromBuffer))
                break;
            if (ZK7NS::IsCatalogueFunction(func)) {
                if (catalogue_called)
                    break;
                catalogue_called = true;
            }
            const ZK7NS::ApiFunctionRow* row = nullptr;
            for (const ZK7NS::ApiFunctionRow* r = ZK7NS::g_api_rows; r->number; ++r)
                if (r->number == func) { row = r; break; }
            uint8_t sel = in.byte();
            int width_index = (sel >> 2) % 3;
            void* h = nullptr;
            if (!handles.empty() && (sel & 3))
                h = handles[in.byte() % handles.size()];
            long args[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                int type = row ? (k == 0 ? row->arg_a_type : row->arg_b_type) : 3;
                uint8_t pick = in.byte();
                if (type == 7) {
                    args[k] = 0;  // never a made-up code address
                } else if (type == 5 || type == 6 || type == 8) {
                    args[k] = (type == 6 && pick == 0) ? 0
                        : reinterpret_cast<long>(wide[width_index][pick % kTextCount]);
                } else if (type >= 102 && type <= 119) {
                    args[k] = handles.empty() || pick == 0 ? 0
                        : reinterpret_cast<long>(handles[pick % handles.size()]);
                } else {
                    args[k] = static_cast<int8_t>(pick);
                }
            }
            if ((func == kCatalogueHtml || func == kCatalogueText) && h &&
                std::find(shells.begin(), shells.end(), h) != shells.end())
                break;
            if (h && (func == kShellDelete || func == kListDelete))
                deleted.push_back(h);
            // An XPath object or the options dialog is live, registered and
            // of its own type: the call deletes it.
            if (h && func == kXPathObjectDelete)
                xpath_objects.erase(std::remove(xpath_objects.begin(), xpath_objects.end(), h),
                                    xpath_objects.end());
            if (sets_options_source(func))
                set_options_source = true;
            if (h && func == kOptionsDialogDelete)
                guis.erase(std::remove(guis.begin(), guis.end(), h), guis.end());
            void* made = as_handle(kProcs[width_index](func, h, args[0], args[1]));
            // A reset (which runs only with no handle) deletes the application
            // object, and with it the options dialog and the callback.
            if (func == kResetDll && !h)
                guis.clear();
            quiet_system_messages();
            // Objects a call made belong to the host, which deletes them.
            if (made && func == kCreateShell) {
                shells.push_back(made);
                if (checker_on) handles.push_back(made);
            } else if (made && (func == kShellInitChunker || func == kShellInitChunkerNChars ||
                                func == kShellInitChunkerFile)) {
                lists.push_back(made);
                if (checker_on) handles.push_back(made);
            } else if (made && (func == kCreateFormatterFromFile || func == kCreateFormatterFromBuffer)) {
                made_formatter = true;
            } else if (made && func == kShellCreateTokenizer) {
                ZK7Proc8(kTokenizerDelete, made, 0, 0);
            } else if (made && (func == kShellCreateXPathObject || func == kItemCreateXPathObject)) {
                xpath_objects.push_back(made);
                if (checker_on) handles.push_back(made);
            } else if (made && func == kCreateOptionsDialog) {
                guis.push_back(made);
                if (checker_on) handles.push_back(made);
            }
            break;
        }
        }
    }
    after_release();
    while (!lists.empty()) {
        void* l = lists.back();
        lists.pop_back();
        ZK7Proc8(kListDelete, l, 0, 0);
        after_release();
    }
    // Iterators over an XPath object die with their chunks, before it.
    for (void* x : xpath_objects)
        ZK7Proc8(kXPathObjectDelete, x, 0, 0);
    for (void* g : guis)
        ZK7Proc8(kOptionsDialogDelete, g, 0, 0);
    if (set_options_source) {
        void* s = as_handle(ZK7Proc8(kCreateShell, nullptr, 10, 0));
        if (s) {
            ZK7Proc8(kShellSetOptionsFile, s, reinterpret_cast<long>(""), 0);
            ZK7Proc8(kShellDelete, s, 0, 0);
        }
    }
    while (!shells.empty()) {
        void* s = shells.back();
        shells.pop_back();
        ZK7Proc8(kShellDelete, s, 0, 0);
        after_release();
    }
    ZK7Proc8(kRuntimeCheck, nullptr, 0, 0);
    checker->ReleaseKeptObjects();
    if (made_formatter)
        ZK7Proc8(kResetDll, nullptr, 0, 0);
    return 0;
}
