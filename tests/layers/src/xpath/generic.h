// Fixture: a generic part naming a dialect's file.
#include "dialects/oracle/ora.h"
