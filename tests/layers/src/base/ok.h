// Fixture: a lower layer may be included.
#include "rusk/low.h"
