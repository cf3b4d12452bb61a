// Version dependencies: records that a construct is undocumented in,
// supported since or deprecated since a database version, and the version
// vocabulary of the languages (accepted target versions, numeric codes,
// comparison, the catalogue of known versions).
#ifndef ZK7_MODEL_VERSION_DEP_H
#define ZK7_MODEL_VERSION_DEP_H

#include "model/chunk_heap.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Node;

struct VersionTag {
  unsigned int code;
  const char* version;
  const char* tag;
  const char* shortversion;
  unsigned int language;
  const char* majorversion;
};

// One text of a version-dependency record: it points into the record's
// block of texts on the chunk's heap (never null: "" for none).
class DepText {
 public:
  const char* data() const { return m_text; }
  unsigned long length() const;
  bool IsEmpty() const { return *m_text == 0; }
  operator String() const { return String(m_text); }  // NOLINT: reads as the text it holds

 private:
  friend class VersionDependency;
  const char* m_text = "";
};

class VersionDependency
    : public ZK7NSRK::DerivedDLLinks<VersionDependency, 1, ChunkHeap> {
 public:
  // Text form.
  VersionDependency(Chunk* chunk, const char* undoc, const char* supported,
                    const char* deprecated, const char* action, Node* first, Node* last,
                    const char* text, unsigned int language);
  // Number forms (the numbers become version texts for the language).
  VersionDependency(Chunk* chunk, unsigned int undoc, unsigned int supported,
                    unsigned int deprecated, const char* action, Node* node, const char* text,
                    unsigned int language);
  VersionDependency(Chunk* chunk, unsigned int undoc, unsigned int supported,
                    unsigned int deprecated, const char* action, Node* first, Node* last,
                    const char* text, unsigned int language);
  virtual ~VersionDependency();

  String Serialize() const;
  void set_nodes(Node* first, Node* last);

  static String convert_to_string(unsigned int number, unsigned int language);
  static bool IsVersionValueOK(const String& version, unsigned int language);
  static int CompareVersions(const String& a, const String& b, unsigned int fields);
  static unsigned int GetLowestSupportedVersion(unsigned int language);
  static unsigned int GetHighestSupportedVersion(unsigned int language);

  // Consistency hooks: they accept every record.
  void check_values(unsigned int language) const;
  void check_values__int(unsigned int language) const;
  static void check_value_consistency(const DepText&, const DepText&, unsigned int) {}
  static void check_value_consistency__int(unsigned int, unsigned int, unsigned int) {}
  static bool check_version_value__int(unsigned int number, unsigned int language);

  static const VersionTag m_VersionTagStringTable[];
  static const unsigned int m_VersionTagCount;  // rows, the end row included

  Chunk* m_chunk;
  unsigned int m_undocnum;
  unsigned int m_supportednum;
  unsigned int m_deprecatednum;
  // The texts, all in one block of the chunk's heap (a record is made for
  // every version mark a parse finds: it stays small).
  DepText m_undoc;
  DepText m_supported;
  DepText m_deprecated;
  DepText m_action;
  DepText m_text;
  Node* m_first;
  Node* m_last;

 private:
  void init_texts(const char* undoc, const char* supported, const char* deprecated,
                  const char* action, const char* text);
};

}  // namespace ZK7NS

#endif
