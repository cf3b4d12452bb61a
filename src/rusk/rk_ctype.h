// Byte classes and ASCII case folding of the "C" locale, independent of the
// process's locale (a host may change it). Bytes are taken as unsigned.
#ifndef ZK7_RUSK_RK_CTYPE_H
#define ZK7_RUSK_RK_CTYPE_H

#include <locale.h>

namespace ZK7NSRK {

inline bool rk_isspace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool rk_isdigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool rk_isupper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool rk_islower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool rk_isalpha(unsigned char c) { return rk_isupper(c) || rk_islower(c); }
inline bool rk_isalnum(unsigned char c) { return rk_isalpha(c) || rk_isdigit(c); }
inline unsigned char rk_tolower(unsigned char c) { return rk_isupper(c) ? c + 32 : c; }
inline unsigned char rk_toupper(unsigned char c) { return rk_islower(c) ? c - 32 : c; }

// strcmp-like comparisons that fold only the ASCII letters.
int rk_strcasecmp(const char* a, const char* b);
int rk_strncasecmp(const char* a, const char* b, unsigned long n);

// The "C" locale as an object, for the locale-taking C library functions.
locale_t rk_c_locale();

}  // namespace ZK7NSRK

#endif
