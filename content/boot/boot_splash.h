#pragma once
// The boot scene's splash: the game's name under its logo, on a canvas of its own, shown while the
// loader creates the managers and holds the menu back for its six seconds.
#include <memory>

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace content {

inline constexpr const char* kSplashCanvas = "SplashCanvas";

// The logo: a round badge with a road running to the horizon under a setting sun.
std::shared_ptr<engine::Texture2D> MakeSplashLogo(int size);
// Builds the splash canvas in the current scene.
engine::GameObject* BuildBootSplash();

}  // namespace content
