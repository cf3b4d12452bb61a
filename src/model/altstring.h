// Alternate text: the growable buffer on a chunk's heap in which the
// alternate grammar actions build a compact, grouped description of a
// statement instead of a parse tree.
#ifndef ZK7_MODEL_ALTSTRING_H
#define ZK7_MODEL_ALTSTRING_H

#include "model/chunk_heap.h"

namespace ZK7NS {

class Chunk;

class Altstring : public ChunkHeap {
 public:
  explicit Altstring(Chunk* chunk) : m_length(0), m_capacity(0), m_buffer(nullptr), m_chunk(chunk) {}
  virtual ~Altstring();

  // Capacity for a text of n bytes and its NUL: 32 up to 32 bytes, else
  // the smallest power of two above n.
  static unsigned long alloc(unsigned long n);

  Altstring& operator+=(char c);
  void add_char(char c);
  void add_string(const char* text, unsigned long n);
  void add_string(const char* text);
  void set(const char* text, unsigned long n);
  void clear();

  const char* text() const { return m_buffer != nullptr ? m_buffer : ""; }
  unsigned long length() const { return m_length; }
  bool empty() const { return m_length == 0; }

  unsigned long m_length;
  unsigned long m_capacity;
  char* m_buffer;
  Chunk* m_chunk;

 private:
  Altstring(const Altstring&) = delete;
  Altstring& operator=(const Altstring&) = delete;
  // A new buffer of the capacity holding the current text.
  bool grow(unsigned long capacity);
};

}  // namespace ZK7NS

#endif
