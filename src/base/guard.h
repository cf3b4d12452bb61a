// Handle guard: the header at the start of every object a host can hold
// (nodes excepted), which lets the entry point tell a live object of the
// expected kind from a deleted one or from memory that holds no object.
#ifndef ZK7_BASE_GUARD_H
#define ZK7_BASE_GUARD_H

#include <cstddef>
#include <cstdint>

#include "rusk/rk_root.h"

namespace ZK7NS {

// Handle type codes (101: functions that take no handle).
enum HandleType : unsigned int {
  HT_NULL = 101, HT_SHL = 102, HT_CLS = 103, HT_CHK = 104, HT_PCE = 105,
  HT_SNI = 106, HT_MSG = 107, HT_PIE = 108, HT_PIA = 109, HT_TOK = 110,
  HT_NOD = 111, HT_FMT = 112, HT_CFI = 113, HT_TKZ = 114, HT_GUI = 115,
  HT_XPC = 116, HT_XPO = 117, HT_XPI = 118, HT_PIN = 119
};

constexpr unsigned long GUARD_LIVE = 0xBABEBEEFul;
constexpr unsigned long GUARD_DEAD = 0xDEADBEEFul;

// Never constructed: the view through which the entry point reads a handle.
class CNull {};

// The guard's fields and their accessors, which both guards below share:
// 32 bits of cookie, then the type and the killed flag, in one word.
class GuardFields {
 public:
  void Kill() { *static_cast<volatile bool*>(&m_killed) = true; }
  bool IsKilled() const { return m_killed; }
  unsigned long GetCookie() const { return m_cookie; }
  // The class type when it is a handle type, otherwise 0.
  unsigned int GetClassType() const {
    return (m_class_type >= 101 && m_class_type <= 119) ? m_class_type : 0;
  }

 protected:
  explicit GuardFields(int type)
      : m_cookie(GUARD_LIVE), m_class_type(static_cast<unsigned char>(type)), m_killed(false) {}
  // The store goes through volatile: the memory of a deleted object may stay
  // allocated and be read again, so it must not be dropped as a dead store.
  void MarkDead() { *static_cast<volatile unsigned int*>(&m_cookie) = GUARD_DEAD; }

 private:
  friend struct GuardLayout;
  unsigned int m_cookie;
  unsigned char m_class_type;
  bool m_killed;
};

template <class T>
class CGuard : public T, public GuardFields {
 public:
  explicit CGuard(int type) : GuardFields(type) {}
  virtual ~CGuard() { MarkDead(); }
};

// The word a guarded class without virtual functions keeps first.
class GuardLeadWord {
 protected:
  mutable std::uintptr_t m_lead = 0;  // the derived class's word

 private:
  friend struct GuardLayout;
};

// The same guard for a class without virtual functions (the most numerous
// handles, tokens): a word of the derived class's own, `m_lead`, takes the
// place of the vtable pointer, so that the guard sits where GuardOf reads it.
template <class T>
class CGuardLead : public T, public GuardLeadWord, public GuardFields {
 public:
  explicit CGuardLead(int type) : GuardFields(type) {}
  ~CGuardLead() { MarkDead(); }
};

// Where a guarded class keeps its lead word and its guard, for the
// assertions of the classes that rely on them (see Token).
struct GuardLayout {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  template <class U>
  static constexpr std::size_t Lead() { return offsetof(U, m_lead); }
  template <class U>
  static constexpr std::size_t Cookie() { return offsetof(U, m_cookie); }
#pragma GCC diagnostic pop
};

// Short name of a handle type ("SHL", "CLS", ...); "???" for other codes.
const char* GetApiTypeString(int type);

// The guard of any handle, read without knowing its class. The guard of
// every guarded class sits at the same place: right after the vtable pointer.
inline const CGuard<CNull>* GuardOf(const void* handle) {
  return static_cast<const CGuard<CNull>*>(handle);
}

}  // namespace ZK7NS

#endif
