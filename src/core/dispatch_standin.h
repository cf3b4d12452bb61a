// TEMPORARY STAND-IN LAYER. The single place where the application core
// reaches objects of later subsystems that are not built yet: the document
// model (shells, chunk lists, chunks, messages, tokens, nodes, pieces,
// snippets, tokenizers), the parsers' reserved-word tables, parse info,
// code analysis, XPath, the catalogue and the formatter. Every function here
// gives that subsystem's neutral answer; each is replaced when its
// subsystem lands, and nothing else in the core needs to change.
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

// One-time build of the grammars' reserved-word tables and operator groups.
void BuildReservedWordTables_standin();
// Clean-up of the shape-checker table and the catalogue lists.
void ReleaseSubsystemTables_standin();

// The application object's built-in formatter.
void InitZkf_standin(CApp* app);
void TermZkf_standin(CApp* app);

// Parse-info element and attribute names ("bad_ID" / -1 until the tables land).
const char* PieNameByID_standin(unsigned int id, int width);
const char* PiaNameByID_standin(unsigned int id, int width);
unsigned int PieIdByName_standin(const std::string& name);
unsigned int PiaIdByName_standin(const std::string& name);

// Shells for the XML command protocol: null (no shell can be made yet).
void* CreateShell_standin(unsigned int language, bool utf8);

// Trace details of model objects: the owner shown in brackets (null) and
// the detail lines (none).
const void* TraceOwnerOf_standin(unsigned int type, const void* object);
void TraceDetails_standin(std::string& out, unsigned int type, const void* object, std::string& last_data);

}  // namespace ZK7NS

#endif

namespace ZK7NS {
// XML of one message (the message object's own writer), for answers that
// list messages: severity, one-line text and start location.
std::string MessageXml_standin(int severity, const std::string& text, unsigned int line, unsigned long column,
                               unsigned long offset);
}  // namespace ZK7NS
