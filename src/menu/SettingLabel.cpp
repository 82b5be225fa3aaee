/*
 * Keeps switches as integers in the engine's preferences, writing 1 for on and 0 for off.
 */
#include "menu/SettingLabel.h"

#include "engine/storage/kv_store.h"

namespace settinglabel {
bool Stored(std::string_view key, int whenAbsent) { return engine::Prefs::GetInt(key, whenAbsent) == 1; }
void Store(std::string_view key, bool on) { engine::Prefs::SetInt(key, on ? 1 : 0); }
}  // namespace settinglabel
