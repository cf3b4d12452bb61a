// Replays fuzz inputs without libFuzzer: each argument is a file or a folder
// of files, each handed once to the target (which deletes what the input
// made and keeps the library's once-per-process state for the next input).
// Used by the test suite to run the seed corpus and every kept crash input in
// the ordinary sanitizer build, and by tools/fuzz.sh to replay the grown
// corpus. Starts with the target's LLVMFuzzerInitialize, where it has one,
// as libFuzzer does. Ends with the target's release of what it keeps for the process
// (zk7fuzz_release_shared, where the target has one), ZK7_CLEANUP and a
// LeakSanitizer check.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "leakcheck/leak_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" long ZK7Proc8(int func, void* handle, long a, long b);
// A target that keeps objects for the whole process deletes them here.
extern "C" void zk7fuzz_release_shared() __attribute__((weak));
// A target's start-up before the first input, as libFuzzer calls it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

bool run_file(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::vector<uint8_t> buf;
    uint8_t tmp[65536];
    size_t n;
    while ((n = std::fread(tmp, 1, sizeof tmp, f)) > 0)
        buf.insert(buf.end(), tmp, tmp + n);
    std::fclose(f);
    LLVMFuzzerTestOneInput(buf.data(), buf.size());
    return true;
}

int run_path(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return run_file(path) ? 1 : 0;
    int count = 0;
    DIR* d = opendir(path.c_str());
    if (!d)
        return 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        count += run_path(path + "/" + e->d_name);
    }
    closedir(d);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int i = 1; i < argc; ++i)
        count += run_path(argv[i]);
    std::printf("replayed %d inputs\n", count);
    std::fflush(stdout);
    if (zk7fuzz_release_shared)
        zk7fuzz_release_shared();
    // After the clean-up nothing may be left.
    return zk7leak::cleanup_and_check(ZK7Proc8) == 0 ? 0 : 1;
}
