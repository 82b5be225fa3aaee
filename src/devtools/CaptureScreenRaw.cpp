/*
 * On waking, asks the engine to destroy this component, not its object.
 */
#include "devtools/CaptureScreenRaw.h"

#include "engine/core/game_object.h"

void CaptureScreenRaw::Awake() { engine::GameObject::Destroy(this); }
