// The application core's services as the document model and the features
// call them: version checks, test mode, the trace, the runtime checker and
// the timing record. The core defines them (core/model_services.cpp); the
// step timers go to the timing record of base/stats.h directly.
#ifndef ZK7_MODEL_MODEL_SERVICES_H
#define ZK7_MODEL_MODEL_SERVICES_H

#include <string>

#include "base/stats.h"

namespace ZK7NS {

// Decoded version x*65536 + y*256 + z, or -1 for a text that does not decode.
long app_DecodeVersion(const char* version);
// Whether a target SQL version text is accepted for a language.
bool app_IsSqlVersionValid(const char* version, unsigned int language);
// The language's chunk types as a zero-terminated array (null: no list).
const unsigned int* app_GetChunktypeIDList(unsigned int language);
// Names (or display names) of the language's chunk types joined by line
// feeds, in the width asked for; kept by the application for the process.
const char* app_GetChunktypeNameList(unsigned int language, bool friendly, int width);
// Whether a parse-info version is a generated version of the language.
bool app_GeneratedParseInfoVersionIsValid(unsigned int version, unsigned int language);
// The engine's version text.
const char* app_GetVersion();
// Whether the application runs in test mode.
bool app_InTestMode();
// Tallies a chunk type under which unimplemented parse info is counted.
void app_SetUnimplementedParseInfoCurrentChunktype(unsigned int chunktype);
// Counts one language token of parse info under its SQL version text, in
// the implemented or the not-implemented counter; safe from any thread.
void app_TallyUnimplementedParseInfo(const char* version, bool not_implemented);

// The API trace: whether it is on, a note into it, and switching it from
// script text (the path is confined to a plain file name of its directory).
bool trace_IsOn();
void trace_Note(const std::string& text);
void trace_EnableConfined(const char* path, bool on, const char* cause);

// Whether the runtime checker is on: one load of the flag the checker sets
// when it is switched on or off (the objects of a parse ask it once each).
extern bool g_runtimechecker_on;
inline bool runtimechecker_Active() { return __atomic_load_n(&g_runtimechecker_on, __ATOMIC_RELAXED); }
void runtimechecker_Add(void* object, unsigned int handletype);
// Takes a deleted object out of the registry; true when the checker keeps
// its memory: the caller then destroys it, marks it killed and hands it to
// runtimechecker_Keep. False when the checker is off or did not know it (the
// caller frees it).
bool runtimechecker_Delete(void* object);
// Keeps the memory of a destroyed object (never while it is being taken
// apart: keeping one can free the others kept). An object of a chunk's heap
// is only remembered, never freed by the checker.
void runtimechecker_Keep(void* object, unsigned long size, bool in_chunk_heap = false);
// Takes an object whose memory is being freed out of the registry.
void runtimechecker_Forget(void* object);
// True once the checker was ever on, so that objects may be registered.
bool runtimechecker_HasRegistrations();
// An object whose memory goes with its chunk's heap now.
void runtimechecker_ReleaseChunkHeapObject(void* object);

enum TimingCategory {
  TIMING_CHUNKING,
  TIMING_DEEP_PARSING,
  TIMING_ALT_DEEP_PARSING,
  TIMING_PARSE_INFO_TREE,
  TIMING_GEN_PARSE_INFO_XML,
  TIMING_CFG,
  TIMING_ADVICE
};
// A reading of the step timers' clock (ticks of the call clock, converted
// to time only in the timing report), and one timed step added to the
// process's record: read inline, every chunk is timed.
inline long long timing_Ticks() { return StepClockNow(); }
inline void timing_Add(TimingCategory category, long long ticks, unsigned long bytes) {
  const CTimings::Step step = category == TIMING_CFG ? CTimings::CFG
                              : category == TIMING_ADVICE ? CTimings::ADVICE
                                                          : static_cast<CTimings::Step>(category);
  CTimings::FindInstance()->AddStep(step, ticks, static_cast<long long>(bytes));
}
void timing_DataProcessed(unsigned long bytes);

}  // namespace ZK7NS

#endif
