// Fixture: an include that runs up the order.
#include "base/ok.h"
#include "core/app.h"
