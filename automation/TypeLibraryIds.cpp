// Defines the ids that the generated header declares, but not those of the host's library, which it includes.
#include "ComSupport.h"
#include "axdb.h"

#include <initguid.h>

#include "VexalonNivric.h"
