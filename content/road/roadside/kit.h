#pragma once
// What every roadside model builder shares: the location, its palette, the one lit material the
// roadside draws with, and short ways to hang solids, triggers, texts and animators on objects.
#include <initializer_list>
#include <memory>
#include <string>

#include "content/road/roadside/locations.h"
#include "content/road/roadside/shapes.h"
#include "engine/core/math.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorController;
class BoxCollider;
class GameObject;
class Material;
}  // namespace engine

namespace content::roadside {

// Every roadside model is drawn with this material: lit, coloured by its vertices.
inline constexpr const char* kMaterialPath = "Materials/Roadside/Lit";
std::shared_ptr<engine::Material> RoadsideMaterial();

struct Kit {
  const Location& loc;
  const Palette& pal;

  // A child of `parent` drawing `shapes` (nothing drawn when they are empty).
  engine::GameObject* Part(engine::GameObject& parent, const std::string& name, const Shapes& shapes,
                           const engine::Vec3& localPosition = engine::Vec3(0)) const;
  // Draws `shapes` on `object` itself.
  void Draw(engine::GameObject& object, const Shapes& shapes, const std::string& name) const;
  // A trigger volume child.
  engine::GameObject* Trigger(engine::GameObject& parent, const std::string& name, const engine::Vec3& center,
                              const engine::Vec3& size) const;
  // A label in the world, facing -z (the oncoming car), `size` units high.
  engine::GameObject* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                            const engine::Vec3& localPosition, float size, const engine::Color& colour) const;
  // A tree in the location's style standing at `base`, `height` tall.
  void Tree(Shapes& s, const engine::Vec3& base, float height, int variant) const;
  // A house of `size` standing at `base` in the location's style (walls, roof, door and windows);
  // its door faces the road, which lies towards x = `roadward` (-1 or 1).
  // Without `withRoof` the walls end flat (floors go on top).
  void House(Shapes& s, const engine::Vec3& base, const engine::Vec3& size, int variant, float roadward = -1,
             bool withRoof = true) const;
};

// An animator with bool parameters; state "Off" is the entry, "On" is taken while `onWhen` is set
// (and left when it is cleared); `onClip` plays in "On".
engine::Animator* AddSwitchAnimator(engine::GameObject& object, const char* onWhen,
                                    std::shared_ptr<const engine::AnimationClip> onClip,
                                    std::shared_ptr<const engine::AnimationClip> offClip = nullptr);

// The animator of a prize that comes into view and is then taken (a super cap, a motel's prize):
// "Hidden" is the entry, "Shows" (`showClip`) is taken when bool "visible" is set, and "Taken"
// (it shrinks away) when bool "collected" is set, as the car and its magnet set it on a pickup.
engine::Animator* AddPrizeAnimator(engine::GameObject& object, std::shared_ptr<const engine::AnimationClip> showClip,
                                   std::shared_ptr<const engine::AnimationClip> hiddenClip = nullptr);

// The pickup effect of a pickup: a burst of sparks that hides itself.
engine::GameObject* AddCollectEffect(engine::GameObject& pickup, const engine::Color& colour);

}  // namespace content::roadside
