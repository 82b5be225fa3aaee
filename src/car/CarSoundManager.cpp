#include "car/CarSoundManager.h"

CarSoundManager* CarSoundManager::Instance = nullptr;
