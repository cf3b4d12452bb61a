// Fixture: one dialect naming another's file.
#include "dialects/oracle/ora.h"
