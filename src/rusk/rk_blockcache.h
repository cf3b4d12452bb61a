// RkBlockCache: a bounded process-level store of large blocks of the general
// heap (the parsers' stacks) that were given back, kept for the next user
// instead of being returned to the system: the C library hands large blocks
// back to the system when they are freed (or trims the top of its heap), so
// that a next parse of a deep statement would fault the same pages in again.
#ifndef ZK7_RUSK_RK_BLOCKCACHE_H
#define ZK7_RUSK_RK_BLOCKCACHE_H

namespace ZK7NSRK {

// Blocks smaller than this are not kept (the C library keeps them itself).
const unsigned long kBlockCacheMin = 16UL * 1024;
// At most this many blocks of at most this many bytes in all are kept.
const unsigned long kBlockCacheCount = 32;
const unsigned long kBlockCacheBytes = 16UL * 1024 * 1024;

// A block of at least `bytes` bytes (and at most four times as many), from
// the store when it has one, else from zkmalloc; its size is stored in
// *size. Null without memory.
void* RkBlockTake(unsigned long bytes, unsigned long* size);
// Gives back a block of `size` bytes that RkBlockTake returned: kept when
// it is large enough and the store has room, else freed. Null is ignored.
void RkBlockGive(void* block, unsigned long size);
// Frees every kept block (the clean-up does this).
void RkBlockCacheRelease();
// Bytes of the blocks kept now.
unsigned long RkBlockCacheBytes();

}  // namespace ZK7NSRK

#endif
