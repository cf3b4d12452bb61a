// TEMPORARY STAND-IN LAYER. The single place where the application core
// reaches objects of later subsystems that are not built yet: parse-info
// items, code-analysis results and advice, XPath, the catalogue and the
// formatter. The document model's functions are wired in dispatch_model.cpp,
// parse-info elements and attributes in dispatch_parseinfo.cpp, SQL
// comparison and search in analysis/analysis_api.cpp. Every function here gives that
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

// The application object's built-in formatter.
void InitZkf_standin(CApp* app);
void TermZkf_standin(CApp* app);

// Shells for the XML command protocol: null while the formatter and the
// parse-info trees that its commands run on are not in the library, so a
// command stops at the shell with its error answer.
void* CreateShell_standin(unsigned int language, bool utf8);

// The owner shown in brackets after a handle of a later subsystem's object
// (XPath iterators, parse-info items): null until they land.
const void* ObjectOwner_standin(unsigned int type, const void* object);
// The catalogue's language code of a language id ("" until the catalogue lands).
const char* CatalogueLanguageCode_standin(unsigned int language);

}  // namespace ZK7NS

#endif

