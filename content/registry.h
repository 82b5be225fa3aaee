#pragma once
// Registers every scene (in build order) and every template and data asset of the game.
namespace content {
void RegisterGameContent();
// The scene the program opens first.
inline constexpr const char* kBootScene = "boot";
}  // namespace content
