#pragma once
// The repair stage: the same reset and finish as the fuel stage, with the service as its stop.
#include "run/tutorial/Tutorial03.h"

class Tutorial04 : public Tutorial03 {};
