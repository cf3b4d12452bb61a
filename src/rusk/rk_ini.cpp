// Inifile: reading, looking up, changing and storing INI files, locked
// updates, and the profile functions.
#include "rusk/rk_ini.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rusk/rk_lock.h"

namespace ZK7NSRK {

namespace {

// The object the profile functions used last; replaced by the next call.
Inifile* rusk_inifile = nullptr;

// ParseIniEntry hands these numbers to its callers, so they must keep their values. An empty line
// (kEmpty) is kept by load as a blank line, while one holding only whitespace (kNoContent) is
// dropped.
enum LineKind { kKeyLine = 0, kHeader = 1, kComment = 2, kEmpty = 3, kNoContent = 4 };

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Filled by split_line; the parts that a line of the returned kind lacks stay empty, so a fresh
// object is needed for each line.
struct Parsed {
  String section;  // header name
  String key;
  String value;
  String comment;  // the comment of a key line, or the whole comment line
};

// Splits one line (without its line feed) into its parts.
int split_line(const char* line, Parsed* out) {
  // The lock is held until the one unlock at the end, so the branches below set kind and fall
  // through; an early return would leave it locked.
  inilock.lock();
  int kind;
  const char* p = line;
  if (*p == 0) {
    kind = kEmpty;
  } else {
    while (is_space(*p)) ++p;
    if (*p == ';') {
      // The whole line is kept, leading spaces included, so that content() writes it back as it
      // was.
      out->comment = line;
      kind = kComment;
    } else if (*p == 0) {
      kind = kNoContent;
    } else {
      while (*p == '=') ++p;
      // Searched for only after leading "=" signs are skipped: "==a=b" gives key "a" and value
      // "b".
      const char* eq = strchr(p, '=');
      if (*p == '[') {
        const char* name = p + 1;
        const char* end = name;
        while (*end != 0 && *end != ']') ++end;
        // Without a closing "]" the name runs to the end of the line; text after the bracket is
        // ignored.
        out->section = String(name, static_cast<unsigned long>(end - name));
        kind = kHeader;
      } else {
        // A line without "=" is still a key line: all of it is the key and the value stays empty.
        unsigned long keylen = eq != nullptr ? static_cast<unsigned long>(eq - p) : strlen(p);
        out->key = String(p, keylen);
        out->key.StripTrailingWhitespace();
        if (eq != nullptr) {
          const char* v = eq + 1;
          // The first ";" outside a pair of double quotes starts the comment;
          // a quote that is never closed keeps the rest of the line in it.
          bool quoted = false;
          // Traced on k = "a;b" ; note : the first semicolon lies inside quotes and is passed
          // over, the second one ends the value. The value is "a;b" with its quotes, which Read
          // takes off, and the comment is "; note".
          const char* semi = nullptr;
          for (const char* q = v; *q != 0; ++q) {
            if (*q == '"') {
              quoted = !quoted;
            } else if (*q == ';' && !quoted) {
              semi = q;
              break;
            }
          }
          unsigned long vlen = semi != nullptr ? static_cast<unsigned long>(semi - v) : strlen(v);
          if (semi != nullptr) {
            out->comment = semi;
            out->comment.StripTrailingWhitespace();
          }
          // Blanks before the value are skipped by moving v and shortening vlen together, so the
          // String built below still ends at the comment or the end of the line.
          while (vlen > 0 && (*v == ' ' || *v == '\t')) {
            ++v;
            --vlen;
          }
          out->value = String(v, vlen);
          out->value.StripTrailingWhitespace();
        }
        kind = kKeyLine;
      }
    }
  }
  inilock.unlock();
  return kind;
}

inline String lowered(const String& s) { return s.InLowercase(); }

// Section names compare without case.
inline bool same_section(const String& a, const String& lowered_b) { return a.InLowercase() == lowered_b; }

// Comparison for the list's Sort: the arguments point to the list's String pointers, not to the
// strings, hence the double dereference.
int alpha(void const* a, void const* b) {
  const String* x = *static_cast<String* const*>(a);
  const String* y = *static_cast<String* const*>(b);
  int c = x->compstr(*y);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

// Reads nothing: the content comes with the first call that goes through check_reload. With an
// interval of 0 or less each such call reads the file again unless it is locked.
Inifile::Inifile(const Path& path, int reload_interval)
    : m_path(path),
      m_reload_interval(reload_interval),
      m_current_line(nullptr),
      m_last_found(nullptr),
      m_first_line(nullptr),
      m_last_line(nullptr),
      m_first_section(nullptr),
      m_last_section(nullptr),
      m_file(nullptr),
      m_locked(0),
      m_sorted_wanted(0) {
  m_sorted_sections.SetDestroyObjects(true);
}

// Nothing is stored here, so changes made under a lock and not committed are lost.
Inifile::~Inifile() {
  if (m_file != nullptr) fclose(m_file);  // closing releases the record lock
  m_file = nullptr;
  clearall();
}

// ---------------------------------------------------------------- records

void Inifile::clearall() {
  // Frees the records and clears both cached line pointers, which would otherwise dangle. The name
  // in m_current_section stays, and load uses it to find the current line again.
  for (Line* l = m_first_line; l != nullptr;) {
    Line* next = l->next;
    delete l;
    l = next;
  }
  for (Section* s = m_first_section; s != nullptr;) {
    Section* next = s->next;
    delete s;
    s = next;
  }
  m_first_line = m_last_line = nullptr;
  m_first_section = m_last_section = nullptr;
  m_current_line = nullptr;
  m_last_found = nullptr;
}

// The list owns the line from here on; clearall or DeleteSection deletes it.
void Inifile::append_line(Line* line) {
  line->next = nullptr;
  line->prev = m_last_line;
  if (m_last_line != nullptr)
    m_last_line->next = line;
  else
    m_first_line = line;
  m_last_line = line;
}

// A null `after` puts the line at the very front, which Write needs for the unnamed section.
void Inifile::insert_after(Line* after, Line* line) {
  if (after == nullptr) {
    line->prev = nullptr;
    line->next = m_first_line;
    if (m_first_line != nullptr)
      m_first_line->prev = line;
    else
      m_last_line = line;
    m_first_line = line;
    return;
  }
  line->prev = after;
  line->next = after->next;
  if (after->next != nullptr)
    after->next->prev = line;
  else
    m_last_line = line;
  after->next = line;
}

// Only takes the line out of the chain. The caller deletes it, and must itself correct
// m_current_line, m_last_found and any section record that points to it.
void Inifile::unlink_line(Line* line) {
  if (line->prev != nullptr)
    line->prev->next = line->next;
  else
    m_first_line = line->next;
  if (line->next != nullptr)
    line->next->prev = line->prev;
  else
    m_last_line = line->prev;
  line->prev = line->next = nullptr;
}

// One record stands for one run of lines, not for one name: a file with [a], [b] and [a] again,
// each with lines, gets three records.
void Inifile::add_section(const String& name, Line* first) {
  Section* s = new Section;
  s->name = name;
  s->first = first;
  s->next = nullptr;
  s->prev = m_last_section;
  if (m_last_section != nullptr)
    m_last_section->next = s;
  else
    m_first_section = s;
  m_last_section = s;
}

// The name must already be lowercased. Of several runs with the same name the first is found.
Inifile::Line* Inifile::find_section(const String& low) const {
  if (low.IsEmpty()) {
    // The unnamed section: the lines before the first header.
    return m_first_line != nullptr && m_first_line->section.IsEmpty() ? m_first_line : nullptr;
  }
  for (Section* s = m_first_section; s != nullptr; s = s->next)
    if (same_section(s->name, low)) return s->first;
  return nullptr;
}

// ---------------------------------------------------------------- reading and storing

void Inifile::load() {
  // While the file is locked it must be read through m_file: closing any other descriptor of the
  // same file would drop this process's fcntl record lock.
  FILE* f = m_file;
  if (f != nullptr) {
    rewind(f);
  } else {
    f = fopen(m_path.data(), "r");
  }
  String current;
  if (f != nullptr) {
    // Lines of any length are read whole.
    char* buf = nullptr;
    // getline allocates and enlarges the buffer itself, so one buffer serves all lines and is
    // freed once after the loop.
    size_t cap = 0;
    ssize_t got;
    while ((got = getline(&buf, &cap, f)) >= 0) {
      if (got > 0 && buf[got - 1] == '\n') buf[got - 1] = 0;
      Parsed parsed;
      int kind = split_line(buf, &parsed);
      if (kind == kNoContent) continue;
      if (kind == kHeader) {
        // A header makes no line of its own; its name is put on each line that follows, and
        // content() makes the headers again from those names.
        current = parsed.section;
        continue;
      }
      Line* line = new Line;
      line->section = current;
      if (kind == kKeyLine) {
        line->key = parsed.key;
        line->value = parsed.value;
      }
      line->comment = parsed.comment;
      Line* prev = m_last_line;
      append_line(line);
      // A section starts where the name differs from that of the line before, or at the first line
      // of the file if a header came before it. Two headers in a row with the same name thus form
      // one run.
      bool new_run = prev != nullptr ? prev->section.compstr(current) != 0 : !current.IsEmpty();
      if (new_run && !current.IsEmpty()) add_section(current, line);
    }
    free(buf);
    if (f != m_file) fclose(f);
  }
  // Set even when the file could not be opened, so that FileHasChanged compares with the state
  // this load found.
  m_file_time = Path(m_path.data()).GetMtime();
  m_last_found = nullptr;
  // The lines are new objects after a load, so the current line is looked up again by name.
  m_current_line = m_current_section.IsEmpty() ? nullptr : find_section(lowered(m_current_section));
}

// Writes the text that load can read back. A header is written only when the lowercased name
// changes; since `header` starts empty, the lines of the unnamed section at the top get none.
String Inifile::content() const {
  String out;
  String header;  // lowercased name of the header written last
  for (Line* l = m_first_line; l != nullptr; l = l->next) {
    String low = lowered(l->section);
    if (low != header) {
      out.add_char('[');
      out += l->section;
      out += "]\n";
      header = low;
    }
    if (!l->key.IsEmpty()) {
      out += l->key;
      out += "= ";
      out += l->value;
      if (!l->comment.IsEmpty()) {
        out += "    ";
        out += l->comment;
      }
    } else {
      out += l->comment;
    }
    out.add_char('\n');
  }
  return out;
}

// Returns 0 or -1. Each successful way sets m_file_time anew, so that the object's own write is
// not taken for a change by another process.
int Inifile::store() {
  String text = content();
  if (m_locked != 0 && m_file != nullptr) {
    // Stored in place: the file is locked, and other processes wait on this
    // very file for their turn.
    int fd = fileno(m_file);
    // The text goes out through the descriptor, past the stream's buffer, so the stream is flushed
    // before and rewound after.
    fflush(m_file);
    bool ok = lseek(fd, 0, SEEK_SET) == 0;
    unsigned long done = 0;
    while (ok && done < text.length()) {
      ssize_t w = write(fd, text.data() + done, text.length() - done);
      // A write broken off by a signal is tried again; a short write goes on from `done`.
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        ok = false;
        break;
      }
      done += static_cast<unsigned long>(w);
    }
    // Cuts off what is left of a longer old text: with 80 bytes written over 100, the last 20
    // would otherwise remain.
    if (ok) ok = ftruncate(fd, static_cast<off_t>(text.length())) == 0;
    rewind(m_file);
    if (ok) m_file_time = Path(m_path.data()).GetMtime();
    return ok ? 0 : -1;
  }
  // Written to a fresh file beside the target and renamed into place, so the
  // file is never seen half written and no signal handling is touched.
  String tmpname(m_path);
  tmpname += ".XXXXXX";
  // mkstemp writes the chosen name into the string's own buffer, which rename and unlink use
  // below. The name lies beside the target because rename works only within one file system.
  int fd = mkstemp(tmpname.data());
  if (fd < 0) return -1;
  struct stat st;
  // mkstemp creates the file for its owner alone, so the target's permission bits are copied.
  // lstat does not follow a symbolic link; for a link or a missing target the narrow mode stays.
  if (lstat(m_path.data(), &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);
  bool ok = true;
  unsigned long done = 0;
  while (done < text.length()) {
    ssize_t w = write(fd, text.data() + done, text.length() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ok = false;
      break;
    }
    done += static_cast<unsigned long>(w);
  }
  // close can report a write error that came late, so its result counts before the old file is
  // replaced.
  if (close(fd) != 0) ok = false;
  if (ok) ok = rename(tmpname.data(), m_path.data()) == 0;
  if (!ok) {
    // unlink may change errno, which should tell the caller why storing failed.
    int err = errno;
    unlink(tmpname.data());
    errno = err;
    return -1;
  }
  m_file_time = Path(m_path.data()).GetMtime();
  return 0;
}

bool Inifile::FileHasChanged() const {
  // A path built from the text holds no status yet: the time is read anew.
  Path fresh(m_path.data());
  return fresh.GetMtime() != m_file_time;
}

// clearall must come first, since load only appends. Every Line pointer held from before is
// invalid afterwards.
void Inifile::reload() {
  clearall();
  load();
  m_reload_time = Time(1);
  if (m_sorted_wanted != 0) build_sorted_section_list();
}

void Inifile::check_reload() {
  // Under the lock the lines in memory hold changes not yet in the file; reading it again would
  // lose them.
  if (m_locked != 0) return;
  if (m_reload_interval > 0) {
    // With an interval of 2 and a reload at second 100, calls up to 102 use the lines in memory
    // and from 103 on the file's time is compared. An unchanged file leaves m_reload_time as it
    // is, so later calls compare again.
    if (Time(1) <= m_reload_time + static_cast<long>(m_reload_interval)) return;
    if (!FileHasChanged()) return;
  }
  reload();
}

void Inifile::build_sorted_section_list() {
  m_sorted_sections.Clear();
  m_sorted_sections.SetDestroyObjects(true);
  // The names are copied, so the list stays valid when clearall deletes the records. A name with
  // several runs is listed once for each.
  for (Section* s = m_first_section; s != nullptr; s = s->next) m_sorted_sections.AddTail(new String(s->name));
  m_sorted_sections.Sort(alpha);
  // A copy, because SetCurrentSection takes a reference and assigns to this same member.
  String name = m_current_section;
  SetCurrentSection(name);
}

// ---------------------------------------------------------------- lookups and changes

Inifile::Line* Inifile::start_line(const String& section, String* low) {
  if (!section.IsEmpty()) {
    *low = lowered(section);
    if (m_last_found != nullptr && same_section(m_last_found->section, *low)) return m_last_found;
    return find_section(*low);
  }
  *low = lowered(m_current_section);
  if (m_current_line != nullptr) return m_current_line;
  // A current section that is set but has no line gives null, which makes Write append it as a new
  // section.
  return m_current_section.IsEmpty() ? find_section(*low) : nullptr;
}

String Inifile::Read(const String& key, const String& section) {
  check_reload();
  String lowkey = lowered(key);
  String low;
  Line* l = start_line(section, &low);
  bool in_section = false;
  for (; l != nullptr; l = l->next) {
    if (!same_section(l->section, low)) {
      // The search ends with the first run; a later run of the same name is not looked at.
      if (in_section) break;
      continue;
    }
    if (!in_section) {
      in_section = true;
      m_last_found = l;
    }
    // The first of several equal keys wins. A missing key and an empty value both give an empty
    // string.
    if (!l->key.IsEmpty() && lowered(l->key) == lowkey) return l->value.Unquoted();
  }
  return String();
}

// Returns 0 when the key already has this value, -1 when storing fails, else 1. While the file is
// locked the change stays in memory until Commit.
int Inifile::Write(const String& value, const String& key, const String& section) {
  check_reload();
  String lowkey = lowered(key);
  String low;
  String name = section.IsEmpty() ? m_current_section : section;
  Line* start = start_line(section, &low);
  String stored = value;
  // split_line would take a bare semicolon as the start of a comment, so a;b is stored as "a;b" in
  // quotes.
  if (value.Find(';') >= 0) {
    stored = "\"";
    stored += value;
    stored += "\"";
  }
  Line* run_first = nullptr;
  Line* last_content = nullptr;
  Line* found = nullptr;
  for (Line* l = start; l != nullptr; l = l->next) {
    if (!same_section(l->section, low)) {
      if (run_first != nullptr) break;
      continue;
    }
    if (run_first == nullptr) {
      run_first = l;
      m_last_found = l;
    }
    // Remembers the last line that is not blank, so that a new key goes before the blank lines
    // that separate this section from the next.
    if (!l->key.IsEmpty() || !l->comment.IsEmpty()) last_content = l;
    if (!l->key.IsEmpty() && lowered(l->key) == lowkey) {
      found = l;
      break;
    }
  }
  if (found != nullptr) {
    if (found->value.compstr(stored) == 0 && found->value.length() == stored.length()) return 0;
    // Only the value is replaced; the comment of the line stays.
    found->value = stored;
  } else if (!value.IsEmpty()) {
    Line* line = new Line;
    line->key = key;
    line->value = stored;
    if (run_first != nullptr) {
      // Takes the spelling already in the file, not the caller's, so that the new line belongs to
      // the same run.
      line->section = run_first->section;
      if (last_content != nullptr) {
        insert_after(last_content, line);
      } else {
        // Only blank lines so far: the key goes first, before them.
        insert_after(run_first->prev, line);
        for (Section* s = m_first_section; s != nullptr; s = s->next)
          if (s->first == run_first) s->first = line;
        // The new line is now the first of its run, and whatever pointed to the old first line
        // must follow: the section record, the current line and the last found one.
        if (m_current_line == run_first) m_current_line = line;
        m_last_found = line;
      }
    } else if (low.IsEmpty()) {
      // The unnamed section goes before the first header.
      line->section = String();
      insert_after(nullptr, line);
      m_last_found = line;
    } else {
      line->section = name;
      if (m_last_line != nullptr) {
        Line* blank = new Line;
        // The blank line belongs to the section before, so it is written above the new header and
        // not below it.
        blank->section = m_last_line->section;
        append_line(blank);
      }
      append_line(line);
      add_section(name, line);
      m_last_found = line;
    }
  }
  // A write may have just created the current section, which had no line until now.
  if (m_current_line == nullptr && m_last_found != nullptr && !m_current_section.IsEmpty() &&
      same_section(m_last_found->section, lowered(m_current_section)))
    m_current_line = m_last_found;
  if (m_locked == 0 && store() != 0) return -1;
  return 1;
}

void Inifile::SetCurrentSection(const String& name) {
  m_current_section = name;
  m_current_line = name.IsEmpty() ? nullptr : find_section(lowered(name));
}

// Expects the first line of a run. Null or a line of the unnamed section clears the current
// section, which is how the walks below end with an empty name.
void Inifile::set_current(Line* first) {
  if (first == nullptr || first->section.IsEmpty()) {
    m_current_section = String();
    m_current_line = nullptr;
    return;
  }
  m_current_section = first->section;
  m_current_line = first;
}

String Inifile::GetFirstSection() {
  check_reload();
  Section* s = m_first_section;
  if (s != nullptr && s->name.IsEmpty() && s->next != nullptr) s = s->next;
  set_current(s != nullptr ? s->first : nullptr);
  return m_current_section;
}

// Goes by the lines, not the section records: from the last line back to the first line of its
// run.
String Inifile::GetLastSection() {
  check_reload();
  Line* l = m_last_line;
  while (l != nullptr && l->prev != nullptr && l->prev->section.compstr(l->section) == 0) l = l->prev;
  set_current(l);
  return m_current_section;
}

String Inifile::GetNextSection() {
  check_reload();
  // No current line means no place to walk from, so a finished walk keeps giving an empty name
  // until a section is set again.
  if (m_current_line == nullptr) return String();
  Line* l = m_current_line;
  while (l != nullptr && l->section.compstr(m_current_line->section) == 0) l = l->next;
  set_current(l);
  return m_current_section;
}

String Inifile::GetPrevSection() {
  check_reload();
  if (m_current_line == nullptr) return String();
  // Two walks back: the first leaves the current run and stops at the last line of the one before,
  // the second goes on to that run's first line, as set_current expects.
  Line* l = m_current_line;
  while (l != nullptr && l->section.compstr(m_current_line->section) == 0) l = l->prev;
  while (l != nullptr && l->prev != nullptr && l->prev->section.compstr(l->section) == 0) l = l->prev;
  set_current(l);
  return m_current_section;
}

// The caller owns the list; null means there is no such section. An empty name means the unnamed
// section here, not the current one. Comment and blank lines add empty strings.
DLList<String>* Inifile::GetKeywordsOfSection(const String& section) {
  check_reload();
  String low = lowered(section);
  Line* l = find_section(low);
  if (l == nullptr) return nullptr;
  DLList<String>* keys = new DLList<String>();
  keys->SetDestroyObjects(true);
  String run = l->section;
  for (; l != nullptr && l->section.compstr(run) == 0; l = l->next) keys->AddTail(new String(l->key));
  return keys;
}

// Deletes the first run of the name, or the current section for an empty name. Returns 0, or -1
// when there is no such section or storing fails.
int Inifile::DeleteSection(const String& name) {
  check_reload();
  Line* first;
  if (!name.IsEmpty())
    first = find_section(lowered(name));
  else
    first = m_current_line;
  if (first == nullptr) return -1;
  String run = first->section;
  String low = lowered(run);
  bool was_current = m_current_line != nullptr && same_section(m_current_line->section, low);
  int removed = 0;
  for (Line* l = first; l != nullptr && l->section.compstr(run) == 0;) {
    // Read before the line is deleted.
    Line* next = l->next;
    if (l == m_last_found) m_last_found = nullptr;
    if (l == m_current_line) m_current_line = nullptr;
    unlink_line(l);
    delete l;
    ++removed;
    l = next;
  }
  for (Section* s = m_first_section; s != nullptr; s = s->next) {
    // `first` is already deleted; only its address is compared, to find the record of the deleted
    // run.
    if (s->first == first) {
      if (s->prev != nullptr)
        s->prev->next = s->next;
      else
        m_first_section = s->next;
      if (s->next != nullptr)
        s->next->prev = s->prev;
      else
        m_last_section = s->prev;
      delete s;
      break;
    }
  }
  // The name in m_current_section stays, but calls without a section find nothing through it until
  // it is looked up again.
  if (was_current) m_current_line = nullptr;
  if (m_locked == 0 && store() != 0) return -1;
  return removed > 0 ? 0 : -1;
}

DLList<String>& Inifile::GetUpdatedSortedSectionList() {
  bool first = m_sorted_wanted == 0;
  // Set before check_reload, so that a reload there builds the list itself.
  m_sorted_wanted = 1;
  Time before = m_reload_time;
  check_reload();
  // Content read before the list was wanted is listed now as well.
  if (first && m_reload_time == before) build_sorted_section_list();
  return m_sorted_sections;
}

// ---------------------------------------------------------------- locked updates

int Inifile::LockForUpdate() {
  if (m_locked != 0) return 0;
  check_reload();
  int fd = open(m_path.data(), O_RDWR | O_NOFOLLOW);
  // A missing file is created for its owner alone. O_EXCL makes this fail if another process
  // creates it in between, and O_NOFOLLOW refuses a symbolic link as the last part of the path.
  if (fd < 0 && errno == ENOENT) fd = open(m_path.data(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  struct flock lk;
  memset(&lk, 0, sizeof lk);
  lk.l_type = F_WRLCK;
  lk.l_whence = SEEK_SET;
  int rc;
  while ((rc = fcntl(fd, F_SETLKW, &lk)) != 0 && errno == EINTR) {
  }
  // From here the stream owns the descriptor, and m_file is the only handle the lock depends on.
  FILE* f = rc == 0 ? fdopen(fd, "r+") : nullptr;
  if (f == nullptr) {
    int err = errno;
    close(fd);
    errno = err;
    return -1;
  }
  m_file = f;
  m_locked = 1;
  // Another process may have changed the file while this one waited for
  // the lock: what is committed must build on that content.
  if (FileHasChanged()) {
    // Saved and set again so that the caller's current section points into the newly read lines.
    String name = m_current_section;
    clearall();
    load();
    m_reload_time = Time(1);
    if (m_sorted_wanted != 0) build_sorted_section_list();
    SetCurrentSection(name);
  }
  return 0;
}

int Inifile::Commit() {
  if (m_locked == 0) return 0;
  // Stored before the lock is released, so that the next process to get it reads the finished
  // text.
  int rc = store();
  fflush(m_file);
  struct flock lk;
  memset(&lk, 0, sizeof lk);
  lk.l_type = F_UNLCK;
  lk.l_whence = SEEK_SET;
  fcntl(fileno(m_file), F_SETLK, &lk);
  if (fclose(m_file) != 0) rc = -1;
  m_file = nullptr;
  m_locked = 0;
  return rc;
}

// Uncommitted changes never reached the file, so reading it again undoes them. m_file and m_locked
// are cleared first, which makes load open the file by its path.
void Inifile::Abort() {
  if (m_locked == 0) return;
  struct flock lk;
  memset(&lk, 0, sizeof lk);
  lk.l_type = F_UNLCK;
  lk.l_whence = SEEK_SET;
  fcntl(fileno(m_file), F_SETLK, &lk);
  fclose(m_file);
  m_file = nullptr;
  m_locked = 0;
  reload();
}

int Inifile::ParseIniEntry(const char* line, String& section, String& key, String& value) {
  section = String();
  key = String();
  value = String();
  if (line == nullptr) line = "";
  // The line ends at its line feed, as when a file is read.
  String text(line, "\n");
  Parsed parsed;
  int kind = split_line(text.data(), &parsed);
  // Names are given in lowercase, but the value keeps its case and any quotes, unlike the result
  // of Read.
  if (kind == kHeader) section = lowered(parsed.section);
  if (kind == kKeyLine) {
    key = lowered(parsed.key);
    value = parsed.value;
  }
  return kind;
}

// ---------------------------------------------------------------- profile functions

namespace {

// Each call deletes the object of the call before, so the pointer must not be kept across calls.
Inifile* profile_object(const char* filename) {
  delete rusk_inifile;
  rusk_inifile = new Inifile(Path(filename != nullptr ? filename : ""), 2);
  return rusk_inifile;
}

inline String text_of(const char* s) { return String(s != nullptr ? s : ""); }

}  // namespace

// The default also stands in for a value that is present but empty. The result is 0 in every case,
// not a length.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultvalue, char* buffer,
                            unsigned long size, const char* filename) {
  Inifile* ini = profile_object(filename);
  String value = ini->Read(text_of(key), text_of(section));
  if (value.IsEmpty()) value = text_of(defaultvalue);
  if (buffer != nullptr && size > 0) {
    // One byte is kept for the terminating zero: a value of 10 characters in a buffer of 8 gives 7
    // characters and the zero.
    unsigned long n = value.length() < size - 1 ? value.length() : size - 1;
    memcpy(buffer, value.data(), n);
    buffer[n] = 0;
  }
  return 0;
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultvalue, const char* filename) {
  char def[32];
  // The default goes through as text, so that a missing key and a present one take the same way
  // through AsInt.
  snprintf(def, sizeof def, "%d", defaultvalue);
  char buf[100];
  GetPrivateProfileString(section, key, def, buf, sizeof buf, filename);
  return String(buf).AsInt();
}

int WritePrivateProfileString(const char* section, const char* key, const char* value, const char* filename) {
  Inifile* ini = profile_object(filename);
  // The new object is not locked, so Write stores the file itself and its result (1, 0 or -1) is
  // what the caller gets.
  int rc = ini->Write(text_of(value), text_of(key), text_of(section));
  ini->Commit();
  return rc;
}

}  // namespace ZK7NSRK
