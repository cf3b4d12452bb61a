// zk7cli: command-line host of the ZK7 library.
//
// Loads the shared library at run time and talks to it only through the
// exported entry points, as any host would: it cuts a script into chunks and
// prints each chunk (type, name, terminator, text), deep-parses it and prints
// its messages and, on request, its tokens, parse info and formatted text.
// Exit code: 0 when no chunk has an error message, 1 when one has, 2 when
// the run could not be made (options, input file, library).
#include <dlfcn.h>

#include <cerrno>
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
    kLanguageName = 5024,
    kSetSystemMessageCallback = 5046,
    kBuiltinFormatter = 5051,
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
    kChunkFormat = 5314,
    kShellHighestGeneratedPiVersion = 5177,
    kShellSetPiVersion = 5121,
    kChunkParse = 5336,
    kChunkText = 5321,
    kChunkTerminator = 5332,
    kChunkName = 5333,
    kFormatterStatus = 5390,
    kChunkHasErrors = 5425,
    kMsgNext = 5401,
    kMsgLine = 5403,
    kMsgColumn = 5404,
    kMsgTextOneLine = 5412,
    kTokNext = 5501,
    kTokId = 5503,
};

// Every language id the library knows; which of them cut is asked of the
// library itself (see cutting_languages).
const long kLanguageIds[] = {10, 11, 12, 20, 21, 30, 40, 41, 50, 60, 70};

// A script that every SQL splitter cuts into at least one chunk.
const char kProbeScript[] = "SELECT 1 FROM dual;\n";

struct Options {
    const char* library = ZK7_DEFAULT_LIBRARY;
    const char* file = nullptr;
    long language = 10;  // Oracle
    bool tokens = false;
    bool parse_info = false;
    long pi_flags = 0;
    bool format = false;
    bool thread = false;
    bool help = false;
};

void usage(FILE* out)
{
    std::fprintf(out,
        "usage: zk7cli [OPTIONS] SCRIPT\n"
        "Cuts SCRIPT into chunks with the ZK7 library and prints each chunk (type,\n"
        "name, terminator, text) and the messages of its deep parse.\n"
        "  --lib PATH          the library to load (default %s)\n"
        "  --lang ID           language id (default 10, Oracle); an id whose language\n"
        "                      cuts nothing yet is refused with the list of those that cut\n"
        "  --tokens            print every chunk's tokens\n"
        "  --parseinfo[=FLAGS] print every chunk's parse-info XML in the newest version\n"
        "                      the library generates for the language; FLAGS is a number\n"
        "                      (decimal, 0x hexadecimal), default 0\n"
        "  --format            print every chunk's text as the built-in formatter lays it\n"
        "                      out, with the formatter's status\n"
        "  --thread            work on a second thread, as multi-threaded hosts do\n"
        "  --help              print this text and exit\n"
        "Exit code: 0 no chunk has an error message, 1 a chunk has an error message,\n"
        "2 bad options, a script that cannot be read or holds a NUL byte, or a library\n"
        "that cannot be loaded.\n",
        ZK7_DEFAULT_LIBRARY);
}

// A whole number in decimal or 0x hexadecimal, nothing else.
bool parse_number(const char* text, long& out)
{
    if (!*text)
        return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 0);
    if (errno || *end)
        return false;
    out = v;
    return true;
}

// Reads the arguments; on a fault prints why and returns false.
bool parse_args(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            o.help = true;
        } else if (!std::strcmp(a, "--lib") || !std::strcmp(a, "--lang")) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zk7cli: %s needs a value\n", a);
                return false;
            }
            const char* v = argv[++i];
            if (!std::strcmp(a, "--lib")) {
                o.library = v;
            } else if (!parse_number(v, o.language)) {
                std::fprintf(stderr, "zk7cli: --lang takes a language id (a number), not '%s'\n", v);
                return false;
            }
        } else if (!std::strcmp(a, "--tokens")) {
            o.tokens = true;
        } else if (!std::strcmp(a, "--thread")) {
            o.thread = true;
        } else if (!std::strcmp(a, "--format")) {
            o.format = true;
        } else if (!std::strcmp(a, "--parseinfo")) {
            o.parse_info = true;
        } else if (!std::strncmp(a, "--parseinfo=", 12)) {
            o.parse_info = true;
            if (!parse_number(a + 12, o.pi_flags)) {
                std::fprintf(stderr, "zk7cli: --parseinfo= takes a number, not '%s'\n", a + 12);
                return false;
            }
        } else if (a[0] == '-' && a[1]) {
            std::fprintf(stderr, "zk7cli: unknown option %s\n", a);
            return false;
        } else if (!o.file) {
            o.file = a;
        } else {
            std::fprintf(stderr, "zk7cli: one script only (%s, then %s)\n", o.file, a);
            return false;
        }
    }
    if (!o.file && !o.help) {
        std::fprintf(stderr, "zk7cli: no script given\n");
        return false;
    }
    return true;
}

// Reads the whole file; on a fault prints the system's reason.
bool read_file(const char* path, std::string& out)
{
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "zk7cli: cannot read %s: %s\n", path, std::strerror(errno));
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err) {
        std::fprintf(stderr, "zk7cli: cannot read %s: %s\n", path, std::strerror(err));
        return false;
    }
    // The library takes NUL-terminated text: a NUL byte would end the script
    // there without a word.
    size_t nul = out.find('\0');
    if (nul != std::string::npos) {
        std::fprintf(stderr, "zk7cli: %s holds a NUL byte at offset %zu; a script is text\n",
                     path, nul);
        return false;
    }
    return true;
}

// System messages of the library go to stderr as a note each, without the
// dialog prompt the library appends to some ("YES = continue, ..."): a
// command-line host answers "continue".
int system_message(const void* text, const void* caption, unsigned int)
{
    std::string t = text ? static_cast<const char*>(text) : "";
    size_t prompt = t.find("\n\nYES = ");
    if (prompt != std::string::npos)
        t.erase(prompt);
    std::fprintf(stderr, "zk7: %s: %s\n", caption ? static_cast<const char*>(caption) : "",
                 t.c_str());
    return 1;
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

// The number of chunks the language's splitter cuts from the probe script
// (0 for an unknown id or a language that cuts nothing yet).
int probe_chunks(const Host& host, long language)
{
    void* shell = host.handle(kCreateShell, nullptr, language);
    if (!shell)
        return 0;
    int count = 0;
    void* list = host.handle(kShellInitChunker, shell, reinterpret_cast<long>(kProbeScript));
    if (list) {
        for (void* c = host.handle(kListFirstChunk, list); c; c = host.handle(kChunkNext, c))
            ++count;
        host.call(kListDelete, list);
    }
    host.call(kShellDelete, shell);
    return count;
}

// "10 Oracle, 30 MySQL, ...": the languages whose splitter cuts the probe.
std::string cutting_languages(const Host& host)
{
    std::string out;
    for (long id : kLanguageIds) {
        if (probe_chunks(host, id) == 0)
            continue;
        if (!out.empty())
            out += ", ";
        out += std::to_string(id) + " " + host.text(kLanguageName, nullptr, id);
    }
    return out;
}

// Prints one chunk; returns whether it holds an error message.
bool print_chunk(const Host& host, void* chunk, int index, const Options& o, bool with_pi)
{
    long type = host.call(kChunkType, chunk);
    std::printf("=== chunk %d: type %ld %s\n", index, type,
                host.text(kChunkTypeName, nullptr, type));
    std::printf("name: %s\n", host.text(kChunkName, chunk));
    std::printf("terminator: %s\n", host.text(kChunkTerminator, chunk));
    std::printf("text:\n%s\n", host.text(kChunkText, chunk));
    // Deep-parse the chunk so that its messages are complete.
    host.call(kChunkParse, chunk);
    if (with_pi) {
        std::printf("parse info:\n%s\n",
                    host.text(kChunkParseInfoXml, chunk, o.pi_flags));
    }
    if (o.format) {
        // Null formatter: the library's built-in one, whose status text
        // tells how far the layout went.
        std::string formatted = host.text(kChunkFormat, chunk, 0);
        void* formatter = host.handle(kBuiltinFormatter);
        std::printf("formatted (%s):\n%s\n", host.text(kFormatterStatus, formatter),
                    formatted.c_str());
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
    return host.call(kChunkHasErrors, chunk) == 1;
}

// Cuts the script, prints every chunk, then cleans the library up.
int run(const Host& host, const Options& o, const std::string& script)
{
    host.call(kSetSystemMessageCallback, nullptr, reinterpret_cast<long>(&system_message));
    if (probe_chunks(host, o.language) == 0) {
        std::fprintf(stderr, "zk7cli: language %ld cuts nothing; languages that cut: %s\n",
                     o.language, cutting_languages(host).c_str());
        host.call(kCleanup);
        return 2;
    }
    std::printf("ZK7 version %s\n", host.text(kProductVersion));

    void* shell = host.handle(kCreateShell, nullptr, o.language);
    if (!shell) {
        std::fprintf(stderr, "zk7cli: the library created no shell for language %ld\n",
                     o.language);
        host.call(kCleanup);
        return 2;
    }
    // Parse info in the newest version the library generates for the language.
    long version = host.call(kShellHighestGeneratedPiVersion, shell);
    if (version > 0)
        host.call(kShellSetPiVersion, shell, version);
    bool with_pi = o.parse_info && version > 0;
    if (o.parse_info && !with_pi)
        std::printf("parse info: the library generates no parse-info version for language %ld %s\n",
                    o.language, host.text(kLanguageName, nullptr, o.language));
    void* list = host.handle(kShellInitChunker, shell,
                             reinterpret_cast<long>(script.c_str()));
    int count = 0;
    bool errors = false;
    if (list) {
        for (void* c = host.handle(kListFirstChunk, list); c;
             c = host.handle(kChunkNext, c))
            errors = print_chunk(host, c, ++count, o, with_pi) || errors;
        host.call(kListDelete, list);
    }
    std::printf("%d chunks\n", count);
    host.call(kShellDelete, shell);
    host.call(kCleanup);
    return errors ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse_args(argc, argv, o)) {
        std::fprintf(stderr, "zk7cli: --help lists the options\n");
        return 2;
    }
    if (o.help) {
        usage(stdout);
        return 0;
    }
    std::string script;
    if (!read_file(o.file, script))
        return 2;
    void* lib = dlopen(o.library, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "zk7cli: cannot load %s: %s\n", o.library, dlerror());
        return 2;
    }
    ProcFn proc = reinterpret_cast<ProcFn>(dlsym(lib, "ZK7Proc8"));
    if (!proc) {
        std::fprintf(stderr, "zk7cli: %s has no entry point ZK7Proc8\n", o.library);
        return 2;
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
