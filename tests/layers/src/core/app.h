// Fixture: the core may include a dialect.
#include "dialects/oracle/ora.h"
