#!/usr/bin/env bash
# Installs the Debian packages a command needs when they are missing.
#   bash tools/install-deps.sh          the main build (tools/main.sh): the
#                                       compiler, CMake, byacc and python3
#                                       (the grammar toolchain)
#   bash tools/install-deps.sh test     adds what tools/test.sh needs: clang
#                                       and its sanitizer and libFuzzer
#                                       runtimes, GoogleTest, a JDK (the Java
#                                       binding and its test), the 32-bit
#                                       compiler libraries (the i386 library),
#                                       binutils (export checks), ccache, and
#                                       qemu-user when this kernel cannot run
#                                       32-bit programs
#   bash tools/install-deps.sh bench    adds Google Benchmark (tools/bench.sh)
#                                       and libpg_query (the peer benchmark)
set -euo pipefail
profile="${1:-main}"
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
command -v byacc >/dev/null || need+=(byacc)
command -v python3 >/dev/null || need+=(python3)
case "$profile" in
  main) ;;
  test)
    command -v clang++ >/dev/null || need+=(clang)
    ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
      need+=(libclang-rt-14-dev)
    [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
    command -v javac >/dev/null || need+=(default-jdk-headless)
    dpkg -s g++-multilib >/dev/null 2>&1 || need+=(g++-multilib)
    command -v nm >/dev/null || need+=(binutils)
    command -v ccache >/dev/null || need+=(ccache)
    # The emulator only where the kernel cannot run a 32-bit program (or the
    # caller forces the emulator with ZK7_I386_EMULATE=1).
    if [ "$(bash "$(dirname "$0")/i386-run.sh")" != native ]; then
      command -v qemu-i386 >/dev/null || need+=(qemu-user)
    fi
    ;;
  bench)
    [ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
    [ -f /usr/include/pg_query.h ] || need+=(libpg-query-dev)
    ;;
  *) echo "install-deps.sh: unknown profile '$profile' (main, test or bench)" >&2; exit 2 ;;
esac
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${need[@]}"
fi
