// Defines the ids that the generated header declares.
#include "ComSupport.h"

#include <initguid.h>

#include "axdb.h"
