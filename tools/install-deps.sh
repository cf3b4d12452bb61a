#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian): the compiler
# with its 32-bit libraries (the i386 library), the grammar toolchain, the
# test and benchmark libraries, and a JDK (the Java binding and its test).
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v byacc >/dev/null || need+=(byacc)
command -v python3 >/dev/null || need+=(python3)
command -v nm >/dev/null || need+=(binutils)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
command -v javac >/dev/null || need+=(default-jdk-headless)
dpkg -s g++-multilib >/dev/null 2>&1 || need+=(g++-multilib)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${need[@]}"
fi
