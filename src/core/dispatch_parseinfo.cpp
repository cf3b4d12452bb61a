// The dispatcher cases of parse-info elements and attributes and of the
// chunk functions that hand out a tree's root element.
#include "core/dispatch_parseinfo.h"

#include "core/main.h"
#include "model/chunk.h"
#include "parseinfo/pit.h"

namespace ZK7NS {

namespace {

long ptr(const void* p) { return reinterpret_cast<long>(p); }

// Texts of the accessors: never null, so that every width gets a text.
long text(const char* t) { return ptr(t != nullptr ? t : empty_string); }

long dispatch_elem(int f, PiElem* e, long long a, int width) {
  switch (f) {
    case 5801: return ptr(e->GetFirstChildElement());
    case 5803: return ptr(e->GetNextElement());
    case 5804: return ptr(e->GetNextSiblingElement());
    case 5807: return ptr(e->GetParentElement());
    case 5808: return text(e->GetName(width));
    case 5809: return static_cast<long>(e->GetID());
    case 5810: return text(e->GetTextValue(width));
    case 5811: return ptr(e->GetFirstAttribute());
    case 5817: return ptr(e->GetAttributeByID(static_cast<unsigned int>(a)));
    case 5831: return static_cast<long>(e->GetChildElementCount());
    case 5832: return static_cast<long>(e->GetChildAttributeCount());
    default: return -1;
  }
}

long dispatch_attr(int f, PiAttr* p, int width) {
  switch (f) {
    case 5812: return ptr(p->GetNextAttribute());
    case 5813: return ptr(p->GetParentElement());
    case 5814: return text(p->GetName(width));
    case 5815: return static_cast<long>(p->GetID());
    case 5818: return text(p->GetTextValue(width));
    case 5821: return static_cast<long>(p->GetIntegerValue());
    case 5822: return static_cast<long>(p->GetValueType());
    case 5824: return static_cast<long>(p->GetBoolValue());
    default: return -1;
  }
}

}  // namespace

bool IsParseInfoFunction(int function) {
  switch (function) {
    case 5353: case 5354:
    case 5801: case 5803: case 5804: case 5807: case 5808: case 5809: case 5810: case 5811:
    case 5812: case 5813: case 5814: case 5815: case 5817: case 5818: case 5821: case 5822:
    case 5824: case 5831: case 5832:
      return true;
    default:
      return false;
  }
}

long Dispatch_parseinfo(int function, void* handle, long long a, long long b, int width) {
  (void)b;
  if (handle == nullptr) return 0;
  switch (function) {
    case 5353:
    case 5354:
      return ptr(static_cast<Chunk*>(handle)->GetPITRootElement(static_cast<unsigned long>(a)));
    case 5812: case 5813: case 5814: case 5815: case 5818: case 5821: case 5822: case 5824:
      return dispatch_attr(function, static_cast<PiAttr*>(handle), width);
    default:
      return dispatch_elem(function, static_cast<PiElem*>(handle), a, width);
  }
}

}  // namespace ZK7NS
