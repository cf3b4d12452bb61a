// ZK7Service: the static operations behind the Java native methods. Each
// maps one request of the Java class ZK7J onto the numbered API functions,
// always through the 8-bit entry point ZK7Proc8; it keeps no state.
#ifndef ZK7_JAVA_ZK7_SERVICE_H
#define ZK7_JAVA_ZK7_SERVICE_H

#include <cstdint>
#include <string>
#include <vector>

// Handles as the service types them: a pointer to one of these records is
// the engine's handle of a shell, chunk list, chunk or message.
struct ZK7S_SHELL;
struct ZK7S_CHUNKLIST;
struct ZK7S_CHUNK;
struct ZK7S_MESSAGE;

class ZK7Service {
 public:
  ZK7Service() {}
  ZK7Service(const ZK7Service&) {}
  virtual ~ZK7Service() {}

  // Handle kinds of isNull and dispose.
  enum { kShell = 0, kChunkList = 1 };
  // Parse-info version and flags of the binding's parse info.
  static const long kParseInfoVersion = 32;
  static const long kParseInfoFlags = 0x7800000;

  // The parse info of the first statement of an Oracle script, copied out
  // before the shell and chunk list made for it are freed.
  static std::string execute(const char* text);
  static ZK7S_SHELL* createShell(int language);
  // -1 for a null shell.
  static ZK7S_CHUNKLIST* createChunkList(const char* text, ZK7S_SHELL* shell);
  // -1 for a null handle.
  static ZK7S_CHUNK* getFirstChunk(ZK7S_CHUNKLIST* list);
  static ZK7S_CHUNK* getNextChunk(ZK7S_CHUNK* chunk);
  // True for handle 0 of kind 0 to 3; false otherwise.
  static bool isNull(std::int64_t handle, int kind);
  // Text in the chunk's result buffer; "" for a null chunk.
  static const char* getXmlParseInfo(ZK7S_CHUNK* chunk);
  static void dispose(std::int64_t handle, int kind);
  static const char* getMessageToken(ZK7S_MESSAGE* message);
  static const char* getMessageTokens(ZK7S_MESSAGE* message);
  static const char* getMessageText(ZK7S_MESSAGE* message);
  // Every chunk of the list (cutting the whole script), in order.
  static std::vector<std::int64_t> getChunks(ZK7S_CHUNKLIST* list);
  // The chunk's message chain as it stands.
  static std::vector<std::int64_t> getMessages(ZK7S_CHUNK* chunk);
  // The chunk parsed first, then its message chain.
  static std::vector<std::int64_t> getErrorMessages(ZK7S_CHUNK* chunk);
  // Type, severity, line, column, offset, ending line, column and offset.
  static std::vector<std::int64_t> getMessageData(ZK7S_MESSAGE* message);
  // Chunk type, line, column, offset and size.
  static std::vector<std::int32_t> getChunkData(ZK7S_CHUNK* chunk);
  // Both scripts cut on the shell into the same number of statements that
  // compare equal pair by pair.
  static bool equals(std::int64_t shell, const char* first, const char* second);

  // One call of the 8-bit entry point with a 64-bit handle value.
  static long call(int function, std::int64_t handle, long a);
};

#endif
