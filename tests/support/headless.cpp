#include "support/headless.h"
