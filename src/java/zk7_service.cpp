// ZK7Service: the Java binding's requests as sequences of API calls.
#include "java/zk7_service.h"

#include "core/main.h"

namespace {

// API function numbers the binding calls.
enum : int {
  kInit = 5001,
  kCreateShell = 5005,
  kShellDelete = 5101,
  kShellInitChunker = 5117,
  kListFirstChunk = 5201,
  kListDelete = 5202,
  kListSetParseInfoVersion = 5221,
  kListSetParseInfoFlags = 5262,
  kChunkNext = 5301,
  kChunkType = 5302,
  kChunkFirstMessage = 5308,
  kChunkParseInfoXml = 5313,
  kChunkParse = 5336,
  kChunkLine = 5341,
  kChunkColumn = 5342,
  kChunkOffset = 5343,
  kChunkSize = 5344,
  kChunkCompareText = 5378,
  kMsgNext = 5401,
  kMsgText = 5402,
  kMsgLine = 5403,
  kMsgColumn = 5404,
  kMsgOffset = 5405,
  kMsgExpectedTokens = 5413,
  kMsgSeverity = 5415,
  kMsgToken = 5416,
  kMsgType = 5421,
  kMsgEndingLine = 5422,
  kMsgEndingColumn = 5423,
  kMsgEndingOffset = 5424,
};

// Widens a handle pointer to the 64-bit integer that call() and the vectors of handles use.
// handle_of() does the reverse for a long coming back from call().
template <class T>
std::int64_t value_of(T* handle) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(handle));
}

template <class T>
T* handle_of(long value) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(value));
}

// The marker returned when the caller passed a null handle. It differs from 0, which is what ends
// a chunk or message chain, so a bad argument can be told from a chain that has run out.
template <class T>
T* minus_one() {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(-1));
}

// Reads a call's result as the address of a C string. A result of 0 becomes "", so callers of the
// text getters never receive a null pointer.
const char* text_of(long result) {
  const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(result));
  return text != nullptr ? text : "";
}

// A chain walked from its first handle through its next function.
std::vector<std::int64_t> collect(long first, int next_function) {
  // A first handle of 0 skips the loop and gives an empty vector. Each handle is stored before its
  // successor is asked for, so the order is that of the chain.
  std::vector<std::int64_t> out;
  for (long h = first; h != 0; h = ZK7Service::call(next_function, h, 0)) out.push_back(h);
  return out;
}

}  // namespace

// The single gateway to ZK7Proc8 for this class. The fourth argument is fixed at 0, so a request
// that needs a second value cannot go through here unchanged.
long ZK7Service::call(int function, std::int64_t handle, long a) {
  return ZK7Proc8(function, reinterpret_cast<void*>(static_cast<std::intptr_t>(handle)), a, 0);
}

std::string ZK7Service::execute(const char* text) {
  call(kInit, 0, 0);
  long shell = call(kCreateShell, 0, 10);
  long list = call(kShellInitChunker, shell, reinterpret_cast<long>(text));
  // Both parse-info settings are made before the first chunk is requested. createChunkList() sets
  // just the version, so lists made there do not get this flags call.
  call(kListSetParseInfoFlags, list, 32);
  call(kListSetParseInfoVersion, list, kParseInfoVersion);
  long chunk = call(kListFirstChunk, list, 0);
  // The std::string takes its own copy of the text. Keeping the bare pointer would leave it
  // dangling after the dispose calls below.
  std::string result = text_of(call(kChunkParseInfoXml, chunk, kParseInfoFlags));
  // The text lived in the chunk's buffer: copied, the objects can go.
  dispose(list, kChunkList);
  // The list was made from this shell, so the shell is deleted last.
  dispose(shell, kShell);
  return result;
}

// Initialises before creating, as execute() does, so a caller needs no separate start-up step. The
// caller owns the shell and releases it with dispose() and kShell.
ZK7S_SHELL* ZK7Service::createShell(int language) {
  call(kInit, 0, 0);
  return handle_of<ZK7S_SHELL>(call(kCreateShell, 0, static_cast<long>(language)));
}

ZK7S_CHUNKLIST* ZK7Service::createChunkList(const char* text, ZK7S_SHELL* shell) {
  if (shell == nullptr) return minus_one<ZK7S_CHUNKLIST>();
  long list = call(kShellInitChunker, value_of(shell), reinterpret_cast<long>(text));
  call(kListSetParseInfoVersion, list, kParseInfoVersion);
  return handle_of<ZK7S_CHUNKLIST>(list);
}

ZK7S_CHUNK* ZK7Service::getFirstChunk(ZK7S_CHUNKLIST* list) {
  if (list == nullptr) return minus_one<ZK7S_CHUNK>();
  return handle_of<ZK7S_CHUNK>(call(kListFirstChunk, value_of(list), 0));
}

ZK7S_CHUNK* ZK7Service::getNextChunk(ZK7S_CHUNK* chunk) {
  if (chunk == nullptr) return minus_one<ZK7S_CHUNK>();
  return handle_of<ZK7S_CHUNK>(call(kChunkNext, value_of(chunk), 0));
}

// The -1 marker for a null argument does not count as null here; a caller has to test for it
// separately.
bool ZK7Service::isNull(std::int64_t handle, int kind) { return kind >= 0 && kind <= 3 && handle == 0; }

// The pointer refers to memory this class does not own. Copy the text before the list is disposed
// of, as execute() does.
const char* ZK7Service::getXmlParseInfo(ZK7S_CHUNK* chunk) {
  if (chunk == nullptr) return "";
  return text_of(call(kChunkParseInfoXml, value_of(chunk), kParseInfoFlags));
}

// Handle 0 is ignored, and so is a kind other than shell or chunk list: chunks and messages have
// no delete call here.
void ZK7Service::dispose(std::int64_t handle, int kind) {
  if (handle == 0) return;
  if (kind == kShell)
    call(kShellDelete, handle, 0);
  else if (kind == kChunkList)
    call(kListDelete, handle, 0);
}

const char* ZK7Service::getMessageToken(ZK7S_MESSAGE* message) {
  return text_of(call(kMsgToken, value_of(message), 0));
}

const char* ZK7Service::getMessageTokens(ZK7S_MESSAGE* message) {
  return text_of(call(kMsgExpectedTokens, value_of(message), 0));
}

const char* ZK7Service::getMessageText(ZK7S_MESSAGE* message) {
  return text_of(call(kMsgText, value_of(message), 0));
}

std::vector<std::int64_t> ZK7Service::getChunks(ZK7S_CHUNKLIST* list) {
  if (list == nullptr) return std::vector<std::int64_t>();
  return collect(call(kListFirstChunk, value_of(list), 0), kChunkNext);
}

// Asks for no parse, so it reports just the messages the chunk already has. getErrorMessages()
// parses and then relies on this walk.
std::vector<std::int64_t> ZK7Service::getMessages(ZK7S_CHUNK* chunk) {
  if (chunk == nullptr) return std::vector<std::int64_t>();
  return collect(call(kChunkFirstMessage, value_of(chunk), 0), kMsgNext);
}

std::vector<std::int64_t> ZK7Service::getErrorMessages(ZK7S_CHUNK* chunk) {
  if (chunk == nullptr) return std::vector<std::int64_t>();
  call(kChunkParse, value_of(chunk), 0);
  return getMessages(chunk);
}

std::vector<std::int64_t> ZK7Service::getMessageData(ZK7S_MESSAGE* message) {
  std::vector<std::int64_t> out;
  if (message == nullptr) return out;
  // The order of this table is the order of the result, and callers find a value by position.
  // Reordering or inserting an entry changes what each index means.
  static const int kFunctions[] = {kMsgType, kMsgSeverity, kMsgLine, kMsgColumn,
                                   kMsgOffset, kMsgEndingLine, kMsgEndingColumn, kMsgEndingOffset};
  for (int f : kFunctions) out.push_back(call(f, value_of(message), 0));
  return out;
}

std::vector<std::int32_t> ZK7Service::getChunkData(ZK7S_CHUNK* chunk) {
  std::vector<std::int32_t> out;
  if (chunk == nullptr) return out;
  static const int kFunctions[] = {kChunkType, kChunkLine, kChunkColumn, kChunkOffset, kChunkSize};
  // Chunk values are narrowed to 32 bits, while getMessageData() keeps 64.
  for (int f : kFunctions) out.push_back(static_cast<std::int32_t>(call(f, value_of(chunk), 0)));
  return out;
}

bool ZK7Service::equals(std::int64_t shell, const char* first, const char* second) {
  if (shell == 0 || first == nullptr || second == nullptr) return false;
  // An empty script equals nothing, not even another empty script.
  if (first[0] == 0 || second[0] == 0) return false;
  ZK7S_SHELL* s = handle_of<ZK7S_SHELL>(static_cast<long>(shell));
  ZK7S_CHUNKLIST* list1 = createChunkList(first, s);
  ZK7S_CHUNKLIST* list2 = createChunkList(second, s);
  std::vector<std::int64_t> chunks1 = getChunks(list1);
  std::vector<std::int64_t> chunks2 = getChunks(list2);
  // The counts are compared first, which also keeps chunks2[i] in range below. The loop stops at
  // the first pair whose comparison returns 0.
  bool same = chunks1.size() == chunks2.size();
  for (std::size_t i = 0; same && i < chunks1.size(); ++i)
    same = call(kChunkCompareText, chunks1[i], static_cast<long>(chunks2[i])) != 0;
  // Both lists belong to this call and are freed whatever the outcome; the shell stays with the
  // caller.
  dispose(value_of(list1), kChunkList);
  dispose(value_of(list2), kChunkList);
  return same;
}
