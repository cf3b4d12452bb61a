// Diag: the diagnostics switches read once from ZK7DIAG, a comma-separated
// list of keys with optional values.
#ifndef ZK7_BASE_DIAG_H
#define ZK7_BASE_DIAG_H

#include <string>

namespace ZK7NS {

class Diag {
 public:
  static Diag* Instance() {
    Diag* d = __atomic_load_n(&m_instance, __ATOMIC_ACQUIRE);
    return d != nullptr ? d : make_instance();
  }

  // Null when the key is absent or the switches are off; "" for a key
  // without value; else its value (valid until the next lookup that finds one).
  const char* GetValue(const std::string& key) const;
  // The value of "Dir", empty when absent or without value.
  std::string GetPath() const;
  // Beep frequencies in hertz.
  enum beep_freq { BEEP_C = 262 };
  // Beeps (100 ms) when the key "Beep" is present; the splitters call it
  // once a statement, so the key is looked up only when the switches are on.
  void BeepBegin(beep_freq freq) const {
    if (IsOn()) beep_if_asked(freq);
  }
  void BeepEnd(beep_freq freq) const { (void)freq; }

  // True when ZK7DIAG was set and the switches are not off: only then can a
  // key be present.
  bool IsOn() const { return m_ready && m_set; }
  // Switches the diagnostics off for the rest of the process.
  void SwitchOff() { m_ready = false; }

  // Built from a value of ZK7DIAG (null: not set); for the singleton and tests.
  explicit Diag(const char* env_value);

 private:
  void beep_if_asked(beep_freq freq) const;
  // The singleton, made on the first call (under the diagnostics lock).
  static Diag* make_instance();
  static Diag* m_instance;
  bool m_set;  // ZK7DIAG was set
  std::string m_list;
  bool m_ready;
  mutable std::string m_last_value;
};

// Writes the text result of an API function into its dump file when the
// diagnostics key asks for it (diag_write, out of line: without switches
// every call ends here, and most entry-point calls that hand out a text
// come here).
void diag_write(int width, const char* key, const char* file, const char* text);
inline void diag(int width, const char* key, const char* file, const char* text) {
  if (text != nullptr && Diag::Instance()->IsOn()) diag_write(width, key, file, text);
}

}  // namespace ZK7NS

#endif
