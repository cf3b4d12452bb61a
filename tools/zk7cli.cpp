// zk7cli: command-line host of the ZK7 library.
//
// Loads the shared library at run time and talks to it only through the
// exported entry points, as any host would: it cuts a script into chunks and
// prints each chunk (type, name, terminator, text), deep-parses it and prints
// its messages and, on request, its tokens and parse info.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

typedef long (*ProcFn)(int, void*, long, long);

// API function numbers used by this host.
enum : int {
    kCleanup = 5099,
    kProductVersion = 5003,
    kCreateShell = 5005,
    kChunkTypeName = 5064,
    kStringById = 5007,
    kShellDelete = 5101,
    kShellInitChunker = 5117,
    kListFirstChunk = 5201,
    kListDelete = 5202,
    kChunkNext = 5301,
    kChunkType = 5302,
    kChunkFirstMessage = 5308,
    kChunkFirstToken = 5309,
    kChunkParseInfoXml = 5313,
    kShellHighestGeneratedPiVersion = 5177,
    kShellSetPiVersion = 5121,
    kChunkParse = 5336,
    kChunkText = 5321,
    kChunkTerminator = 5332,
    kChunkName = 5333,
    kMsgNext = 5401,
    kMsgLine = 5403,
    kMsgColumn = 5404,
    kMsgTextOneLine = 5412,
    kTokNext = 5501,
    kTokId = 5503,
};

struct Options {
    const char* library = ZK7_DEFAULT_LIBRARY;
    const char* file = nullptr;
    long language = 10;  // Oracle
    bool tokens = false;
    bool parse_info = false;
    long pi_flags = 0;
    bool thread = false;
};

void usage()
{
    std::fprintf(stderr,
        "usage: zk7cli [--lib PATH] [--lang ID] [--tokens] [--parseinfo[=FLAGS]] SCRIPT\n"
        "  --lang ID       language id: 10 Oracle, 11 RMAN, 12 TNSnames, 20 TSQL,\n"
        "                  21 Azure, 30 MySQL, 40 UDB_LUW, 41 UDB_zOS, 50 Sybase,\n"
        "                  60 PgSQL, 70 Netezza (default 10)\n"
        "  --tokens        print every chunk's tokens\n"
        "  --parseinfo     print every chunk's parse-info XML\n"
        "  --thread        work on a second thread, as multi-threaded hosts do\n");
}

bool parse_args(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--lib") && i + 1 < argc) {
            o.library = argv[++i];
        } else if (!std::strcmp(a, "--lang") && i + 1 < argc) {
            o.language = std::strtol(argv[++i], nullptr, 10);
        } else if (!std::strcmp(a, "--tokens")) {
            o.tokens = true;
        } else if (!std::strcmp(a, "--thread")) {
            o.thread = true;
        } else if (!std::strcmp(a, "--parseinfo")) {
            o.parse_info = true;
        } else if (!std::strncmp(a, "--parseinfo=", 12)) {
            o.parse_info = true;
            o.pi_flags = std::strtol(a + 12, nullptr, 0);
        } else if (a[0] == '-' && a[1]) {
            return false;
        } else if (!o.file) {
            o.file = a;
        } else {
            return false;
        }
    }
    return o.file != nullptr;
}

bool read_file(const char* path, std::string& out)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

class Host {
public:
    explicit Host(ProcFn fn) : proc_(fn) {}

    long call(int func, void* handle = nullptr, long a = 0, long b = 0) const
    {
        return proc_(func, handle, a, b);
    }
    void* handle(int func, void* h = nullptr, long a = 0, long b = 0) const
    {
        long r = call(func, h, a, b);
        return r == -1 ? nullptr : reinterpret_cast<void*>(r);
    }
    // A text result, or "" when the library refuses or answers null.
    const char* text(int func, void* h = nullptr, long a = 0, long b = 0) const
    {
        long r = call(func, h, a, b);
        if (r == 0 || r == -1)
            return "";
        return reinterpret_cast<const char*>(r);
    }

private:
    ProcFn proc_;
};

void print_chunk(const Host& host, void* chunk, int index, const Options& o)
{
    long type = host.call(kChunkType, chunk);
    std::printf("=== chunk %d: type %ld %s\n", index, type,
                host.text(kChunkTypeName, nullptr, type));
    std::printf("name: %s\n", host.text(kChunkName, chunk));
    std::printf("terminator: %s\n", host.text(kChunkTerminator, chunk));
    std::printf("text:\n%s\n", host.text(kChunkText, chunk));
    // Deep-parse the chunk so that its messages are complete.
    host.call(kChunkParse, chunk);
    if (o.parse_info) {
        std::printf("parse info:\n%s\n",
                    host.text(kChunkParseInfoXml, chunk, o.pi_flags));
    }
    if (o.tokens) {
        for (void* t = host.handle(kChunkFirstToken, chunk); t;
             t = host.handle(kTokNext, t)) {
            long id = host.call(kTokId, t);
            std::printf("token %ld %s\n", id, host.text(kStringById, nullptr, id));
        }
    }
    for (void* m = host.handle(kChunkFirstMessage, chunk); m;
         m = host.handle(kMsgNext, m)) {
        std::printf("message (%ld,%ld): %s\n", host.call(kMsgLine, m),
                    host.call(kMsgColumn, m), host.text(kMsgTextOneLine, m));
    }
}

// Cuts the script, prints every chunk, then cleans the library up.
int run(const Host& host, const Options& o, const std::string& script)
{
    std::printf("ZK7 version %s\n", host.text(kProductVersion));

    void* shell = host.handle(kCreateShell, nullptr, o.language);
    if (!shell) {
        std::fprintf(stderr, "zk7cli: the library created no shell for language %ld\n",
                     o.language);
        host.call(kCleanup);
        return 1;
    }
    // Parse info in the newest version the library generates for the language.
    long version = host.call(kShellHighestGeneratedPiVersion, shell);
    if (version > 0)
        host.call(kShellSetPiVersion, shell, version);
    void* list = host.handle(kShellInitChunker, shell,
                             reinterpret_cast<long>(script.c_str()));
    int count = 0;
    if (list) {
        for (void* c = host.handle(kListFirstChunk, list); c;
             c = host.handle(kChunkNext, c))
            print_chunk(host, c, ++count, o);
        host.call(kListDelete, list);
    }
    std::printf("%d chunks\n", count);
    host.call(kShellDelete, shell);
    host.call(kCleanup);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse_args(argc, argv, o)) {
        usage();
        return 2;
    }
    std::string script;
    if (!read_file(o.file, script)) {
        std::fprintf(stderr, "zk7cli: cannot read %s\n", o.file);
        return 1;
    }
    void* lib = dlopen(o.library, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "zk7cli: cannot load %s: %s\n", o.library, dlerror());
        return 1;
    }
    ProcFn proc = reinterpret_cast<ProcFn>(dlsym(lib, "ZK7Proc8"));
    if (!proc) {
        std::fprintf(stderr, "zk7cli: %s has no entry point ZK7Proc8\n", o.library);
        return 1;
    }
    Host host(proc);
    int rc = 0;
    if (o.thread) {
        std::thread worker([&] { rc = run(host, o, script); });
        worker.join();
    } else {
        rc = run(host, o, script);
    }
    return rc;
}
