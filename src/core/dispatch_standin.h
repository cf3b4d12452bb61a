// TEMPORARY STAND-IN LAYER. The single place where the application core
// reaches objects of later subsystems that are not built yet: code-analysis
// results and advice, and the catalogue. The document model's functions are
// wired in dispatch_model.cpp, parse-info elements and attributes in
// dispatch_parseinfo.cpp, XPath and parse-info items in dispatch_xpath.cpp,
// SQL comparison and search in analysis/analysis_api.cpp, the formatter in
// dispatch_formatter.cpp. Every function here gives that
// subsystem's neutral answer; each is replaced when its subsystem lands, and
// nothing else in the core needs to change.
#ifndef ZK7_CORE_DISPATCH_STANDIN_H
#define ZK7_CORE_DISPATCH_STANDIN_H

#include <string>

namespace ZK7NS {

class CApp;

// Dispatcher cases of functions whose objects are not built yet: the
// function's neutral result (the empty text for text and XML results, else 0).
long Dispatch_standin(int function, void* handle, long long a, long long b, int width);
// True when `function` is answered by Dispatch_standin.
bool IsStandinFunction(int function);

// Clean-up of the catalogue lists.
void ReleaseSubsystemTables_standin();

}  // namespace ZK7NS

#endif

