#include "tools/driver/script.h"
