// The application core's services as the document model and the features declare
// them in model/model_services.h: defined here, where the application lives.
#include "model/model_services.h"

#include "core/apitrace.h"
#include "core/app.h"
#include "core/handlecheck.h"
#include "base/stats.h"

namespace ZK7NS {

long app_DecodeVersion(const char* version) {
  if (version == nullptr) return -1;
  unsigned int decoded = CApp::DecodeVersion(version);
  if (decoded == static_cast<unsigned int>(-1)) return -1;
  return static_cast<long>(decoded);
}

bool app_IsSqlVersionValid(const char* version, unsigned int language) {
  return CApp::IsSqlVersionValid(version, language);
}

const unsigned int* app_GetChunktypeIDList(unsigned int language) { return CApp::GetChunktypeIDList(language); }

const char* app_GetChunktypeNameList(unsigned int language, bool friendly, int width) {
  return friendly ? CApp::GetChunktypeFriendlyNameList(language, width) : CApp::GetChunktypeNameList(language, width);
}

bool app_GeneratedParseInfoVersionIsValid(unsigned int version, unsigned int language) {
  return CApp::GeneratedParseInfoVersionIsValid(version, language);
}

const char* app_GetVersion() {
  // The version is the library's own, fixed at build time: made once (a
  // thread-safe static) and read by every parse-info tree.
  static const std::string version = CApp::GetVersion();
  return version.c_str();
}

bool app_InTestMode() { return CApp::InTestMode(); }

void app_SetUnimplementedParseInfoCurrentChunktype(unsigned int chunktype) {
  if (pApp != nullptr) pApp->SetUnimplementedParseInfoCurrentChunktype(chunktype);
}

void app_TallyUnimplementedParseInfo(const char* version, bool not_implemented) {
  CApp::TallyUnimplementedParseInfo(version, not_implemented);
}

bool trace_IsOn() { return ApiTrace::Instance()->IsOn(); }

void trace_Note(const std::string& text) {
  ApiTrace* trace = ApiTrace::Instance();
  if (trace->IsOn()) trace->Note(text);
}

void trace_EnableConfined(const char* path, bool on, const char* cause) {
  ApiTrace::Instance()->EnableConfined(path, on ? 1u : 0u, cause);
}

bool g_runtimechecker_on = false;

void runtimechecker_Add(void* object, unsigned int handletype) {
  RuntimeChecker* rc = RuntimeChecker::Existing();
  if (rc != nullptr && rc->IsActive()) rc->Add(object, handletype);
}

// Objects registered while the checker was on leave the registry when they
// are freed, even with the checker off by then: a stale entry would make the
// checker read, and later free, memory that belongs to another object.
void runtimechecker_ReleaseChunkHeapObject(void* object) {
  RuntimeChecker* rc = RuntimeChecker::Existing();
  if (rc != nullptr) rc->ReleaseChunkHeapObject(object);
}

bool runtimechecker_Delete(void* object) {
  RuntimeChecker* rc = RuntimeChecker::Existing();
  if (rc == nullptr) return false;
  if (rc->IsActive()) return rc->Delete(object);
  rc->Forget(object);
  return false;
}

void runtimechecker_Keep(void* object, unsigned long size, bool in_chunk_heap) {
  RuntimeChecker::Instance()->Keep(object, static_cast<unsigned int>(size), in_chunk_heap);
}

void runtimechecker_Forget(void* object) {
  RuntimeChecker* rc = RuntimeChecker::Existing();
  if (rc != nullptr) rc->Forget(object);
}

bool runtimechecker_HasRegistrations() {
  RuntimeChecker* rc = RuntimeChecker::Existing();
  return rc != nullptr && rc->HasRegistrations();
}

namespace {
// The timing record (one for the process, never deleted), looked up once.
CTimings* timings() {
  static CTimings* const record = CTimings::FindInstance();
  return record;
}
}  // namespace

void timing_DataProcessed(unsigned long bytes) {
  timings()->AddDataProcessed(static_cast<long long>(bytes));
}

}  // namespace ZK7NS
