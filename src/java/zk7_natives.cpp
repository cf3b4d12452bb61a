// The native methods of the Java class org.zk7.ZK7J: each converts its Java
// arguments, calls one ZK7Service operation (or one API function) and copies
// the result into a Java object (a text through its UTF-16 units). A null
// String argument gives the method's neutral result; when the virtual
// machine cannot make a string or an array the method returns null and
// leaves the pending Java exception to the caller.
#include <jni.h>

#include <cstdint>
#include <vector>

#include "java/java_text.h"
#include "java/zk7_service.h"

namespace {

template <class T>
T* as_handle(jlong value) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(value));
}

template <class T>
jlong as_jlong(T* handle) {
  return static_cast<jlong>(reinterpret_cast<std::intptr_t>(handle));
}

// The UTF-8 form of a Java string for the length of one native call;
// ok() is false for a null string or when the virtual machine could not
// give one (an exception is then pending).
class Utf8 {
 public:
  Utf8(JNIEnv* env, jstring s) : m_env(env), m_string(s), m_chars(nullptr) {
    if (s != nullptr) m_chars = env->GetStringUTFChars(s, nullptr);
  }
  ~Utf8() {
    if (m_chars != nullptr) m_env->ReleaseStringUTFChars(m_string, m_chars);
  }
  bool ok() const { return m_chars != nullptr; }
  const char* get() const { return m_chars; }

 private:
  Utf8(const Utf8&) = delete;
  Utf8& operator=(const Utf8&) = delete;
  JNIEnv* m_env;
  jstring m_string;
  const char* m_chars;
};

// A new Java string of an engine text (the empty string for null): made
// from its UTF-16 units, since NewStringUTF would take the engine's UTF-8
// as modified UTF-8 and its result for a malformed sequence is undefined.
// Null (an exception pending) when the virtual machine cannot make it.
jstring java_string(JNIEnv* env, const char* text) {
  static_assert(sizeof(jchar) == sizeof(std::uint16_t), "Java characters are not 16-bit units");
  const std::vector<std::uint16_t> units = zk7_java::Utf16FromEngineText(text);
  static const jchar none = 0;
  return env->NewString(units.empty() ? &none : reinterpret_cast<const jchar*>(units.data()),
                        static_cast<jsize>(units.size()));
}

// A new Java array of the values' length holding the values in order; null
// (an exception pending) when the virtual machine cannot make it.
template <class Array, class Element, class Value>
Array to_java(JNIEnv* env, const std::vector<Value>& values, Array (JNIEnv::*make)(jsize),
              void (JNIEnv::*fill)(Array, jsize, jsize, const Element*)) {
  static_assert(sizeof(Element) == sizeof(Value), "Java and engine elements differ in size");
  jsize n = static_cast<jsize>(values.size());
  Array out = (env->*make)(n);
  if (out == nullptr) return nullptr;
  if (n > 0) (env->*fill)(out, 0, n, reinterpret_cast<const Element*>(values.data()));
  return out;
}

jlongArray to_java(JNIEnv* env, const std::vector<std::int64_t>& values) {
  return to_java(env, values, &JNIEnv::NewLongArray, &JNIEnv::SetLongArrayRegion);
}

jintArray to_java(JNIEnv* env, const std::vector<std::int32_t>& values) {
  return to_java(env, values, &JNIEnv::NewIntArray, &JNIEnv::SetIntArrayRegion);
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_org_zk7_ZK7J__1print(JNIEnv* env, jclass, jstring text) {
  Utf8 t(env, text);
  if (!t.ok()) return text == nullptr ? java_string(env, "") : nullptr;
  std::string result = ZK7Service::execute(t.get());
  return java_string(env, result.c_str());
}

JNIEXPORT jlong JNICALL Java_org_zk7_ZK7J__1createShell(JNIEnv*, jclass, jint language) {
  return as_jlong(ZK7Service::createShell(language));
}

JNIEXPORT jlong JNICALL Java_org_zk7_ZK7J__1createChunkList(JNIEnv* env, jclass, jlong shell, jstring text) {
  Utf8 t(env, text);
  if (!t.ok()) return 0;
  return as_jlong(ZK7Service::createChunkList(t.get(), as_handle<ZK7S_SHELL>(shell)));
}

JNIEXPORT jlong JNICALL Java_org_zk7_ZK7J__1getFirstChunk(JNIEnv*, jclass, jlong list) {
  return as_jlong(ZK7Service::getFirstChunk(as_handle<ZK7S_CHUNKLIST>(list)));
}

JNIEXPORT jlong JNICALL Java_org_zk7_ZK7J__1getNextChunk(JNIEnv*, jclass, jlong chunk) {
  return as_jlong(ZK7Service::getNextChunk(as_handle<ZK7S_CHUNK>(chunk)));
}

JNIEXPORT jlongArray JNICALL Java_org_zk7_ZK7J__1getChunks(JNIEnv* env, jclass, jlong list) {
  return to_java(env, ZK7Service::getChunks(as_handle<ZK7S_CHUNKLIST>(list)));
}

JNIEXPORT jboolean JNICALL Java_org_zk7_ZK7J__1isNull(JNIEnv*, jclass, jlong handle, jint kind) {
  return ZK7Service::isNull(handle, kind) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_org_zk7_ZK7J__1getXmlParseInfo(JNIEnv* env, jclass, jlong chunk) {
  return java_string(env, ZK7Service::getXmlParseInfo(as_handle<ZK7S_CHUNK>(chunk)));
}

JNIEXPORT void JNICALL Java_org_zk7_ZK7J__1dispose(JNIEnv*, jclass, jlong handle, jint kind) {
  ZK7Service::dispose(handle, kind);
}

JNIEXPORT void JNICALL Java_org_zk7_ZK7J__1deleteChunk(JNIEnv*, jclass, jlong chunk) {
  ZK7Service::call(5305, chunk, 0);
}

JNIEXPORT jint JNICALL Java_org_zk7_ZK7J__1getChunkSize(JNIEnv*, jclass, jlong chunk) {
  return static_cast<jint>(ZK7Service::call(5344, chunk, 0));
}

JNIEXPORT jintArray JNICALL Java_org_zk7_ZK7J__1getChunkParameters(JNIEnv* env, jclass, jlong chunk) {
  return to_java(env, ZK7Service::getChunkData(as_handle<ZK7S_CHUNK>(chunk)));
}

JNIEXPORT jlongArray JNICALL Java_org_zk7_ZK7J__1getMessages(JNIEnv* env, jclass, jlong chunk) {
  return to_java(env, ZK7Service::getMessages(as_handle<ZK7S_CHUNK>(chunk)));
}

JNIEXPORT jlongArray JNICALL Java_org_zk7_ZK7J__1getErrorMessages(JNIEnv* env, jclass, jlong chunk) {
  return to_java(env, ZK7Service::getErrorMessages(as_handle<ZK7S_CHUNK>(chunk)));
}

JNIEXPORT jlongArray JNICALL Java_org_zk7_ZK7J__1getMessageData(JNIEnv* env, jclass, jlong message) {
  return to_java(env, ZK7Service::getMessageData(as_handle<ZK7S_MESSAGE>(message)));
}

JNIEXPORT jobjectArray JNICALL Java_org_zk7_ZK7J__1getMessageTokens(JNIEnv* env, jclass, jlong message) {
  jclass string_class = env->FindClass("java/lang/String");
  if (string_class == nullptr) return nullptr;
  jobjectArray out = env->NewObjectArray(3, string_class, nullptr);
  env->DeleteLocalRef(string_class);
  if (out == nullptr) return nullptr;
  ZK7S_MESSAGE* m = as_handle<ZK7S_MESSAGE>(message);
  for (jsize i = 0; i < 3; ++i) {
    // Each text is copied before the next call can overwrite the buffer.
    const char* text = i == 0 ? ZK7Service::getMessageToken(m)
                       : i == 1 ? ZK7Service::getMessageTokens(m)
                                : ZK7Service::getMessageText(m);
    jstring s = java_string(env, text);
    if (s == nullptr) {
      env->DeleteLocalRef(out);
      return nullptr;
    }
    env->SetObjectArrayElement(out, i, s);
    env->DeleteLocalRef(s);
  }
  return out;
}

JNIEXPORT jboolean JNICALL Java_org_zk7_ZK7J__1equals(JNIEnv* env, jclass, jlong shell, jstring first,
                                                        jstring second) {
  Utf8 b(env, second);
  if (second != nullptr && !b.ok()) return JNI_FALSE;
  Utf8 a(env, first);
  if (first != nullptr && !a.ok()) return JNI_FALSE;
  return ZK7Service::equals(shell, a.get(), b.get()) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
