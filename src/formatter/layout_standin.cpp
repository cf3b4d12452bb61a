// TEMPORARY layout engine boundary until the layout engine lands: the chunk
// run parses the chunk and reports honestly that nothing was laid out, so
// the caller's fallback path (wrapper and "not formatted" message) runs.
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"

namespace ZK7NS {

int Chunk::format_by_zkf() {
  if (m_chunklist != nullptr) {
    m_chunklist->m_fmt_blank_saved_flag = m_chunklist->m_fmt_blank_flag;
    for (int i = 0; i < 4; ++i) m_chunklist->m_fmt_blank_saved[i] = m_chunklist->m_fmt_blank_numbers[i];
  }
  compute_formatter_deadline();
  if (!CanBeParsed()) return 300;
  bool ok = ParseChunk(false);
  if (!ok) return 300;
  if (m_root == nullptr) return 301;
  // No layout engine yet: no template can match.
  return 353;
}

}  // namespace ZK7NS
