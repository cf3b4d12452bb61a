#!/usr/bin/env bash
# Tells how this machine runs a 32-bit (i386) program, printing one word:
#   native    the kernel runs it
#   emulator  the kernel cannot, the user-mode emulator ($QEMU_I386, default
#             qemu-i386, Debian package qemu-user) can
#   none      neither (or no 32-bit test program could be made)
# ZK7_I386_EMULATE=1 skips the native try, so the emulator path can be
# checked on a machine that runs 32-bit programs itself.
# The test program is a two-instruction static executable (exit(0)), made
# with the assembler and linker alone, so no 32-bit C library is needed.
set -uo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '.globl _start\n_start:\n movl $1, %%eax\n xorl %%ebx, %%ebx\n int $0x80\n' >"$tmp/exit0.s"
if ! gcc -m32 -nostdlib -static -o "$tmp/exit0" "$tmp/exit0.s" 2>/dev/null; then
  echo none
  exit 0
fi
if [ "${ZK7_I386_EMULATE:-0}" != 1 ] && "$tmp/exit0" 2>/dev/null; then
  echo native
elif command -v "${QEMU_I386:-qemu-i386}" >/dev/null && "${QEMU_I386:-qemu-i386}" "$tmp/exit0" 2>/dev/null; then
  echo emulator
else
  echo none
fi
