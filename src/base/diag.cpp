// The diagnostics switches.
#include "base/diag.h"

#include <cctype>
#include <cstdlib>

#include "base/file_util.h"
#include "base/text_width.h"
#include "rusk/rk_lock.h"
#include "rusk/rk_sys.h"

namespace ZK7NS {

// Reads the diagnostics switches from the environment variable ZK7DIAG once and answers lookups by
// key. The constructor turns the value into a list with a comma on both sides of each entry, the
// form GetValue searches. diag_write, GetPath and beep_if_asked all decide through GetValue.
Diag* Diag::m_instance = nullptr;

Diag::Diag(const char* env_value) : m_set(env_value != nullptr), m_ready(false) {
  if (env_value == nullptr) return;
  m_list = ",";
  int pending = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(env_value);
  while (*p != 0) {
    if (*p == ' ') {
      ++pending;
      ++p;
    } else if (*p == ',') {
      m_list += ',';
      pending = 0;
      ++p;
      while (*p != 0 && std::isspace(*p)) ++p;
    } else {
      // Blanks are held back until more text follows, so those before a comma are dropped: "Beep ,
      // Dir=a b" becomes ",Beep,Dir=a b,".
      m_list.append(static_cast<size_t>(pending), ' ');
      pending = 0;
      m_list += static_cast<char>(*p++);
    }
  }
  m_list += ",";
  m_ready = true;
}

Diag* Diag::make_instance() {
  ZK7NSRK::diag_lock.lock();
  // Looked up again under the lock, as another thread may have made the object meanwhile.
  Diag* d = m_instance;
  if (d == nullptr) {
    d = new Diag(getenv("ZK7DIAG"));
    __atomic_store_n(&m_instance, d, __ATOMIC_RELEASE);
  }
  ZK7NSRK::diag_lock.unlock();
  return d;
}

namespace {
std::string lowered(const std::string& s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}
}  // namespace

// Null means the key is absent, an empty text that it stands without a value. A returned value
// lasts until the next lookup that finds one.
const char* Diag::GetValue(const std::string& key) const {
  if (!m_ready || !m_set) return nullptr;
  std::string k = lowered(key);
  std::string list = lowered(m_list);
  if (list.find("," + k + ",") != std::string::npos) return "";
  size_t pos = list.find("," + k + "=");
  if (pos == std::string::npos) return nullptr;
  size_t start = pos + k.size() + 2;
  size_t end = m_list.find(',', start);
  // Cut from the list as written, so the value keeps its letter case; lowering changes no lengths,
  // so positions agree.
  m_last_value = m_list.substr(start, end - start);
  return m_last_value.c_str();
}

void Diag::beep_if_asked(beep_freq freq) const {
  if (GetValue("Beep") != nullptr) ::Beep(static_cast<unsigned long>(freq), 100);
}

std::string Diag::GetPath() const {
  const char* v = GetValue("Dir");
  return v != nullptr ? std::string(v) : std::string();
}

void diag_write(int width, const char* key, const char* file, const char* text) {
  Diag* d = Diag::Instance();
  // Without switches no key is looked up: the key's text is not even made.
  if (!d->IsOn() || text == nullptr || d->GetValue(key) == nullptr) return;
  std::string path = PathConcat(d->GetPath(), file);
  std::string data = (width == 16 || width == 32) ? WidthToUTF8(text, width) : std::string(text);
  WritePrivateFile(path, data);
}

}  // namespace ZK7NS
