// The plug-in entries.
#include "wordml/filter.h"
