#include "tests/support/test_engine.h"
