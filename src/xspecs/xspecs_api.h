// The API functions that reach the catalogue: the used and unused
// definition reports (5053, 5054) and the HTML and text documentation of a
// shell (5172, 5173); and the catalogue's language code for traces.
#ifndef ZK7_XSPECS_XSPECS_API_H
#define ZK7_XSPECS_XSPECS_API_H

namespace ZK7NS {

// True for the function numbers answered by CatalogueApi.
bool IsCatalogueFunction(int function);
// Runs one of them; handle is the shell for 5172 and 5173.
long CatalogueApi(int function, void* handle, long long a, long long b, int width);
// The catalogue's name of a language id ("default" for an unknown one).
const char* CatalogueLanguageCode(unsigned int language);
// Releases the catalogue (clean-up and reset); the next use builds it anew.
void ReleaseCatalogue();

}  // namespace ZK7NS

#endif
