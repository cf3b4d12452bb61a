// Stand-in chunk services: a registry of chunk pointers with a pool heap,
// settings, collected messages and check events each. Replaced by the chunk.
#include "model/chunk_access_standin.h"

#include <new>

#include "model/message.h"
#include "model/token.h"
#include "rusk/rk_heap.h"
#include "rusk/rk_memory.h"

namespace ZK7NS {

namespace {

// Keeps a linked list of records, one per chunk pointer, and answers the chunk service calls from
// it. Calls that store something go through find_or_add and create the record on demand; calls
// that only read go through find and give 0, false or null for a chunk without one. The list head
// is a plain global with no lock, so callers must not use it from several threads at once. A
// record lives until chunk_Release_standin.
struct Registered {
  Chunk* chunk;
  ChunkSettings_standin settings;
  ZK7NSRK::RkHeap* heap;
  Message** messages;
  unsigned int nmessages;
  unsigned int capmessages;
  unsigned int nevents;
  Registered* next;
};

Registered* g_registered = nullptr;

Registered* find(const Chunk* chunk) {
  for (Registered* r = g_registered; r != nullptr; r = r->next)
    if (r->chunk == chunk) return r;
  return nullptr;
}

Registered* find_or_add(Chunk* chunk) {
  Registered* r = find(chunk);
  if (r != nullptr) return r;
  r = new Registered();
  r->chunk = chunk;
  // Defaults for a chunk that was never registered. An unknown chunk reads as not UTF-8, but once
  // a heap request, say, has made its record, it reads as UTF-8.
  r->settings = ChunkSettings_standin{0, 0, true, false, 0};
  r->heap = nullptr;
  r->messages = nullptr;
  r->nmessages = r->capmessages = 0;
  r->nevents = 0;
  r->next = g_registered;
  g_registered = r;
  return r;
}

}  // namespace

void* ChunkHeap_standin::operator new(std::size_t size, Chunk* chunk) {
  return chunk_Allocate_standin(chunk, size);
}
void* ChunkHeap_standin::operator new[](std::size_t size, Chunk* chunk) {
  return chunk_Allocate_standin(chunk, size);
}
void ChunkHeap_standin::operator delete(void* p, Chunk* chunk) {
  // Looks up with find, so freeing never creates a record. The language calls this form when a
  // constructor throws inside new (chunk) T; a plain delete takes the one-argument form.
  Registered* r = find(chunk);
  if (r != nullptr && r->heap != nullptr && p != nullptr) r->heap->Free(p);
}
void ChunkHeap_standin::operator delete[](void* p, Chunk* chunk) {
  Registered* r = find(chunk);
  if (r != nullptr && r->heap != nullptr && p != nullptr) r->heap->Free(static_cast<char*>(p) - 4);
}

ZK7NSRK::RkHeap* chunk_GetHeap_standin(Chunk* chunk) {
  if (chunk == nullptr) return nullptr;
  Registered* r = find_or_add(chunk);
  if (r->heap == nullptr) r->heap = new ZK7NSRK::RkHeap(0);
  return r->heap;
}

void* chunk_Allocate_standin(Chunk* chunk, unsigned long size) {
  ZK7NSRK::RkHeap* heap = chunk_GetHeap_standin(chunk);
  return heap != nullptr ? heap->Allocate(size) : nullptr;
}

unsigned int chunk_GetLanguage_standin(const Chunk* chunk) {
  Registered* r = find(chunk);
  return r != nullptr ? r->settings.language : 0;
}
unsigned int chunk_GetLanguageExtensions_standin(const Chunk* chunk) {
  Registered* r = find(chunk);
  return r != nullptr ? r->settings.extensions : 0;
}
bool chunk_EightBitIsUTF8_standin(const Chunk* chunk) {
  Registered* r = find(chunk);
  return r != nullptr && r->settings.utf8;
}
bool chunk_IsDeepParserExploring_standin(const Chunk* chunk) {
  Registered* r = find(chunk);
  return r != nullptr && r->settings.exploring;
}

void chunk_AddSyntaxMessage_standin(Chunk* chunk, Message* message) {
  if (message == nullptr) return;
  // The call takes ownership even without a chunk: the message is deleted at once, and the caller
  // must not use it afterwards.
  if (chunk == nullptr) {
    message->Delete();
    return;
  }
  Registered* r = find_or_add(chunk);
  if (r->nmessages == r->capmessages) {
    // Capacity runs 0, 8, 16, 32: the ninth message makes 16 slots and copies eight pointers. The
    // messages themselves do not move.
    unsigned int cap = r->capmessages == 0 ? 8 : r->capmessages * 2;
    Message** grown = new Message*[cap];
    for (unsigned int i = 0; i < r->nmessages; ++i) grown[i] = r->messages[i];
    delete[] r->messages;
    r->messages = grown;
    r->capmessages = cap;
  }
  r->messages[r->nmessages++] = message;
}

void chunk_AddAstCheckEvent_standin(Chunk* chunk, int, Node*) {
  if (chunk == nullptr) return;
  // Only the number is kept; event type and node are dropped.
  ++find_or_add(chunk)->nevents;
}

void chunk_ComputeCharColSizeOffset_standin(Chunk* chunk, Token* token) {
  if (token == nullptr) return;
  // Byte positions as character positions; the chunk refines this.
  token->m_charcol = token->m_bytecol;
  token->m_charoffset = token->m_byteoffset;
  // A size that is already set is kept. A two-byte UTF-8 letter gets size 1 when the chunk is
  // UTF-8, otherwise 2.
  if (token->m_charsize == 0) {
    if (chunk_EightBitIsUTF8_standin(chunk) && token->m_text != nullptr) {
      bool error = false;
      token->m_charsize = ZK7NSRK::String::UTF8CharSize(token->m_text, token->m_textlen, &error);
    } else {
      token->m_charsize = token->m_textlen;
    }
  }
}

void chunk_Register_standin(Chunk* chunk, const ChunkSettings_standin& settings) {
  // Replaces the settings only: heap, messages and event count survive a second registration.
  find_or_add(chunk)->settings = settings;
}

void chunk_Release_standin(Chunk* chunk) {
  // Walks the pointers that lead to the records, so the head unlinks like any other record. An
  // unknown chunk changes nothing.
  for (Registered** link = &g_registered; *link != nullptr; link = &(*link)->next) {
    Registered* r = *link;
    if (r->chunk != chunk) continue;
    // Messages go before the heap, since deleting one may still touch memory on it.
    for (unsigned int i = 0; i < r->nmessages; ++i) r->messages[i]->Delete();
    delete[] r->messages;
    delete r->heap;
    *link = r->next;
    delete r;
    return;
  }
}

Message* chunk_GetSyntaxMessage_standin(const Chunk* chunk, unsigned int index) {
  Registered* r = find(chunk);
  return r != nullptr && index < r->nmessages ? r->messages[index] : nullptr;
}
unsigned int chunk_GetSyntaxMessageCount_standin(const Chunk* chunk) {
  Registered* r = find(chunk);
  return r != nullptr ? r->nmessages : 0;
}
unsigned int chunk_GetAstCheckEventCount_standin(const Chunk* chunk) {
  Registered* r = find(chunk);
  return r != nullptr ? r->nevents : 0;
}

}  // namespace ZK7NS
