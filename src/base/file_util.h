// Small file and text helpers of the application core: private file
// creation that never follows symbolic links, path pieces, printf into a
// std::string, and the last-resort system message when no application
// object exists.
#ifndef ZK7_BASE_FILE_UTIL_H
#define ZK7_BASE_FILE_UTIL_H

#include <string>

namespace ZK7NS {

// printf-style formatting into a new string (the format is always a literal
// of the library; outside text goes in as arguments only).
std::string StrPrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Opens a file for writing with mode 0600 without following a symbolic
// link in its last component: truncated, or appended to when append is set.
// Returns the descriptor or -1 (errno set).
int OpenPrivateFile(const char* path, bool append);
// Replaces the contents of a file (created 0600, no symbolic links).
bool WritePrivateFile(const std::string& path, const std::string& data);
bool WriteAll(int fd, const std::string& data);

// Directory and file name pieces and joining.
std::string PathConcat(const std::string& dir, const std::string& name);
std::string PathStem(const std::string& path);       // up to the last '/', "" when none
std::string PathFileName(const std::string& path);   // after the last '/'
bool CreateDirPath(const std::string& dir);          // mkdir -p, 0700 for new levels
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);
std::string CurrentDir();

// Writes "\n<caption>: <text>\n" to standard error; returns 1.
unsigned int SystemMessageNoApp(const char* text, const char* caption);

}  // namespace ZK7NS

#endif
