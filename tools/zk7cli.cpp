// zk7cli: command-line host of the ZK7 library.
//
// Loads the shared library at run time and talks to it only through the
// exported entry points, as any host would: it cuts a script into chunks and
// prints each chunk (type, name, terminator, text), deep-parses it and prints
// its messages and, on request, its tokens, parse info and formatted text.
// The script comes from a file, or from standard input ("-" or no file).
// Languages are given by id or by any name the library accepts for one.
// Exit code: 0 when no chunk has an error message, 1 when one has, 2 when
// the run could not be made (options, input, language, library).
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
    kLanguageIdByName = 5023,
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

// The library's language ids lie below this; which ids are languages, their
// names and which of them cut are asked of the library itself (see
// cutting_languages).
const long kLanguageIdLimit = 100;

// A script that every SQL splitter cuts into at least one chunk.
const char kProbeScript[] = "SELECT 1 FROM dual;\n";

struct Options {
    const char* library = ZK7_DEFAULT_LIBRARY;
    const char* file = nullptr;  // null or "-": standard input
    const char* language_name = nullptr;  // --lang NAME, resolved by the library
    long language = 10;  // Oracle
    bool tokens = false;
    bool parse_info = false;
    long pi_flags = 0;
    bool format = false;
    bool thread = false;
    bool help = false;
};

// `list` ("a, b, c") broken after its commas into lines of at most `width`
// columns, each line after the first indented by `indent` blanks.
std::string wrapped(const std::string& list, size_t indent, size_t width)
{
    std::string out;
    size_t column = indent;
    size_t at = 0;
    while (at < list.size()) {
        size_t comma = list.find(", ", at);
        size_t end = comma == std::string::npos ? list.size() : comma + 1;
        std::string item = list.substr(at, end - at);
        if (column > indent && column + 1 + item.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += item;
        column += item.size();
        at = comma == std::string::npos ? list.size() : comma + 2;
    }
    return out;
}

// The options; `languages` is the library's list (cutting_languages), or
// why there is none.
void usage(FILE* out, const std::string& languages)
{
    std::fprintf(out,
        "usage: zk7cli [OPTIONS] SCRIPT\n"
        "Cuts SCRIPT (\"-\" or none: standard input) into chunks with the ZK7 library\n"
        "and prints each chunk (type, name, terminator, text) and the messages of its\n"
        "deep parse.\n"
        "  --lib PATH          the library to load (default %s)\n"
        "  --lang NAME|ID      the language, by a name the library accepts for it (in\n"
        "                      any case) or by id; default 10, Oracle. Languages:\n"
        "                      %s\n"
        "  --tokens            print every chunk's tokens\n"
        "  --parseinfo[=FLAGS] print every chunk's parse-info XML in the newest version\n"
        "                      the library generates for the language; FLAGS is a number\n"
        "                      (decimal, 0x hexadecimal), default 0\n"
        "  --format            print every chunk's text as the built-in formatter lays it\n"
        "                      out, with the formatter's status\n"
        "  --thread            work on a second thread, as multi-threaded hosts do\n"
        "  --help              print this text and exit\n"
        "Exit code: 0 no chunk has an error message, 1 a chunk has an error message,\n"
        "2 bad options, an unknown language, a script that cannot be read or holds a\n"
        "NUL byte, or a library that cannot be loaded.\n",
        ZK7_DEFAULT_LIBRARY, wrapped(languages, 22, 78).c_str());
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
            if (!std::strcmp(a, "--lib"))
                o.library = v;
            else if (parse_number(v, o.language))
                o.language_name = nullptr;
            else
                o.language_name = v;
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
    return true;
}

// Whether the script comes from standard input.
bool from_stdin(const char* file)
{
    return !file || !std::strcmp(file, "-");
}

// Reads the whole file (null or "-": standard input); on a fault prints the
// system's reason.
bool read_file(const char* file, std::string& out)
{
    const bool in = from_stdin(file);
    const char* path = in ? "standard input" : file;
    FILE* f = in ? stdin : std::fopen(file, "rb");
    if (!f) {
        std::fprintf(stderr, "zk7cli: cannot read %s: %s\n", path, std::strerror(errno));
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    int err = std::ferror(f) ? errno : 0;
    if (!in)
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

// The library's name of a language id; "" for an id of no language.
std::string language_name(const Host& host, long id)
{
    std::string name = host.text(kLanguageName, nullptr, id);
    return name == "bad_ID" ? std::string() : name;
}

// The id the library gives a language name, or -1 for a name of none.
long language_by_name(const Host& host, const char* name)
{
    long id = host.call(kLanguageIdByName, nullptr, reinterpret_cast<long>(name));
    return id > 0 && id < kLanguageIdLimit && !language_name(host, id).empty() ? id : -1;
}

// "10 Oracle, 30 MySQL, ...": the languages whose splitter cuts the probe,
// each with the library's name for it and "(by id)" after a name that the
// library does not take back (the other names it accepts for a language
// cannot be listed through the entry points).
std::string cutting_languages(const Host& host)
{
    std::string out;
    for (long id = 1; id < kLanguageIdLimit; ++id) {
        std::string name = language_name(host, id);
        if (name.empty() || probe_chunks(host, id) == 0)
            continue;
        if (!out.empty())
            out += ", ";
        out += std::to_string(id) + " " + name;
        if (language_by_name(host, name.c_str()) != id)
            out += " (by id)";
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
    long language = o.language;
    if (o.language_name) {
        language = language_by_name(host, o.language_name);
        if (language < 0) {
            std::fprintf(stderr, "zk7cli: no language is named '%s'; languages (names in any case): %s\n",
                         o.language_name, cutting_languages(host).c_str());
            host.call(kCleanup);
            return 2;
        }
    }
    if (probe_chunks(host, language) == 0) {
        std::fprintf(stderr, "zk7cli: language %ld cuts nothing; languages that cut: %s\n",
                     language, cutting_languages(host).c_str());
        host.call(kCleanup);
        return 2;
    }
    std::printf("ZK7 version %s\n", host.text(kProductVersion));

    void* shell = host.handle(kCreateShell, nullptr, language);
    if (!shell) {
        std::fprintf(stderr, "zk7cli: the library created no shell for language %ld\n",
                     language);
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
                    language, host.text(kLanguageName, nullptr, language));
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

// The library's 8-bit entry point; null, with the reason in `why`, when
// the library cannot be loaded or lacks it.
ProcFn load_library(const char* path, std::string& why)
{
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        why = std::string("cannot load ") + path + ": " + dlerror();
        return nullptr;
    }
    ProcFn proc = reinterpret_cast<ProcFn>(dlsym(lib, "ZK7Proc8"));
    if (!proc)
        why = std::string(path) + " has no entry point ZK7Proc8";
    return proc;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse_args(argc, argv, o)) {
        std::fprintf(stderr, "zk7cli: --help lists the options\n");
        return 2;
    }
    std::string script;
    if (!o.help && !read_file(o.file, script))
        return 2;
    std::string why;
    ProcFn proc = load_library(o.library, why);
    if (o.help) {
        // The languages come from the library; without it the options still do.
        if (proc) {
            Host host(proc);
            usage(stdout, cutting_languages(host));
            host.call(kCleanup);
        } else {
            usage(stdout, "(listed once the library loads; " + why + ")");
        }
        return 0;
    }
    if (!proc) {
        std::fprintf(stderr, "zk7cli: %s\n", why.c_str());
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
