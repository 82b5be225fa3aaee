#include "car/CarFollow.h"

CarFollow* CarFollow::Instance = nullptr;
