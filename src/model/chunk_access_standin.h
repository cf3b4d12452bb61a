// Stand-ins for the chunk services that tokens, nodes, messages and parser
// values need, until the chunk itself is in the library: the chunk heap base
// class, the chunk's language settings, its message and check-event sinks and
// its character position computation. Every name here ends in _standin; the
// whole file goes once the chunk provides these services.
//
// Without the chunk, the stand-in keeps a small registry keyed by the chunk
// pointer: a pool heap per chunk and the settings and sinks a test installs.
#ifndef ZK7_MODEL_CHUNK_ACCESS_STANDIN_H
#define ZK7_MODEL_CHUNK_ACCESS_STANDIN_H

#include <cstddef>

namespace ZK7NSRK {
class RkHeap;
}

namespace ZK7NS {

class Chunk;
class Message;
class Node;
class Token;

// Base class of objects that live on a chunk's heap: deleting one runs its
// destructor and frees nothing; the memory goes with the chunk's heap.
class ChunkHeap_standin {
 public:
  virtual ~ChunkHeap_standin() {}
  static void* operator new(std::size_t size, Chunk* chunk);
  static void* operator new[](std::size_t size, Chunk* chunk);
  static void operator delete(void*) {}
  static void operator delete[](void*) {}
  static void operator delete(void* p, Chunk* chunk);
  static void operator delete[](void* p, Chunk* chunk);
};

// Raw bytes on the chunk's heap (released with the heap).
void* chunk_Allocate_standin(Chunk* chunk, unsigned long size);
// The chunk's heap, created on first use; null for a null chunk.
ZK7NSRK::RkHeap* chunk_GetHeap_standin(Chunk* chunk);

unsigned int chunk_GetLanguage_standin(const Chunk* chunk);
unsigned int chunk_GetLanguageExtensions_standin(const Chunk* chunk);
bool chunk_EightBitIsUTF8_standin(const Chunk* chunk);
bool chunk_IsDeepParserExploring_standin(const Chunk* chunk);
// Hands a message to the chunk's syntax messages; the chunk owns it.
void chunk_AddSyntaxMessage_standin(Chunk* chunk, Message* message);
// Registers a deferred check of an event type for a node.
void chunk_AddAstCheckEvent_standin(Chunk* chunk, int event, Node* node);
// Character column, size and offset of a token from its byte positions.
void chunk_ComputeCharColSizeOffset_standin(Chunk* chunk, Token* token);

// ---- Test side: a registered chunk stands for a real one ----------------

struct ChunkSettings_standin {
  unsigned int language;
  unsigned int extensions;
  bool utf8;
  bool exploring;
  unsigned long source_char_offset;  // character offset of the chunk start
};

// Registers the pointer as a chunk with the settings; its heap is made on
// first use. Messages added to it are collected until the release.
void chunk_Register_standin(Chunk* chunk, const ChunkSettings_standin& settings);
// Releases the chunk's heap (every object on it) and deletes its messages.
void chunk_Release_standin(Chunk* chunk);
// The messages added to the chunk, in order, and their number.
Message* chunk_GetSyntaxMessage_standin(const Chunk* chunk, unsigned int index);
unsigned int chunk_GetSyntaxMessageCount_standin(const Chunk* chunk);
// The check events registered for the chunk.
unsigned int chunk_GetAstCheckEventCount_standin(const Chunk* chunk);

}  // namespace ZK7NS

#endif
