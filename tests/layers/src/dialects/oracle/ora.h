// Fixture: a dialect's own file.
#include "model/up.h"
