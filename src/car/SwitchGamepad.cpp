/*
 * Hands its static instance pointer to the singleton helpers on waking and on destruction.
 */
#include "car/SwitchGamepad.h"

#include "catalogue/ManagerSingleton.h"

SwitchGamepad* SwitchGamepad::Instance = nullptr;

void SwitchGamepad::Awake() { singleton::Claim(Instance, this); }
void SwitchGamepad::OnDestroy() { singleton::Release(Instance, this); }
