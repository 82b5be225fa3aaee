#pragma once
// The run scene's sound manager takes its clips from the game's synthesised sounds.
class AudioManager;

namespace content {
// Sets every clip of the manager; call before the manager wakes (its sources take the clips then).
void AssignRunSounds(AudioManager& manager);
}  // namespace content
