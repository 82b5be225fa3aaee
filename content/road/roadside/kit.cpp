/*
 * Supplies the pieces roadside scenery is put together from: drawn parts, triggers, labels, trees,
 * houses, and small animated effects. Tree and House only append shapes to the caller's
 * collection; nothing appears until Part or Draw turns that collection into a mesh. The kit's loc
 * decides which form a tree or roof takes, and its pal supplies the colours. The free functions at
 * the end build a new animator controller on each call and attach it to the object they work on.
 */
#include "content/road/roadside/kit.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "road/scenery/DelayedOff.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

std::shared_ptr<engine::Material> RoadsideMaterial() {
  // If loading gives nothing, a plain lit material is made instead, so callers get a usable one
  // either way. The fallback is new on each call and is not shared between objects.
  if (auto m = engine::render_assets::LoadMaterial(kMaterialPath)) return m;
  return std::make_shared<engine::Material>("Kalvero/Lit", "roadside");
}

GameObject* Kit::Part(GameObject& parent, const std::string& name, const Shapes& shapes,
                      const Vec3& localPosition) const {
  // With no shapes the object is still made and returned, so a part can serve as a bare parent for
  // others.
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(localPosition);
  Draw(*o, shapes, name);
  return o;
}

void Kit::Draw(GameObject& object, const Shapes& shapes, const std::string& name) const {
  // Empty input adds no renderer at all.
  if (shapes.empty()) return;
  object.AddComponent<engine::MeshRenderer>(shapes.Build(std::string(loc.id) + "/" + name), RoadsideMaterial());
}

GameObject* Kit::Trigger(GameObject& parent, const std::string& name, const Vec3& center, const Vec3& size) const {
  GameObject* o = GameObject::Create(name, &parent.transform());
  // The object itself is moved to the centre and the collider's own centre is left alone, so the
  // returned object's position is the middle of the zone.
  o->transform().SetLocalPosition(center);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return o;
}

GameObject* Kit::Label(GameObject& parent, const std::string& name, const std::string& text,
                       const Vec3& localPosition, float size, const Color& colour) const {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(localPosition);
  auto* label = o->AddComponent<engine::ui::WorldText>();
  label->SetText(text);
  label->SetSize(size);
  label->SetColor(colour);
  label->SetBold(true);
  return o;
}

// Base is the foot of the trunk. The scenery picks the kind of tree and the variant its colour,
// turn or leaf shape, so the same arguments give the same tree.
void Kit::Tree(Shapes& s, const Vec3& base, float height, int variant) const {
  const float trunkHeight = height * 0.35f;
  switch (loc.scenery) {
    case Scenery::Desert:
    case Scenery::Mexico: {
      // A saguaro: a column with two arms.
      const Color c = variant % 2 ? pal.foliage : pal.foliageDark;
      s.Cylinder(base, 0.35f, height, 6, c);
      // The arms stand apart from the column, and the short boxes bridge the gaps. The right arm
      // starts lower, at 35% of the height, than the left one at 50%.
      s.Cylinder(base + Vec3(0.55f, height * 0.35f, 0), 0.22f, height * 0.35f, 6, c);
      s.Box(base + Vec3(0.35f, height * 0.38f, 0), Vec3(0.5f, 0.3f, 0.3f), c);
      s.Cylinder(base + Vec3(-0.5f, height * 0.5f, 0), 0.2f, height * 0.25f, 6, c);
      s.Box(base + Vec3(-0.3f, height * 0.52f, 0), Vec3(0.45f, 0.28f, 0.28f), c);
      break;
    }
    case Scenery::Snow:
    case Scenery::Forest:
    case Scenery::Poland: {
      // A fir: three cones on a short trunk; snow tops it where it snows.
      s.Cylinder(base, 0.18f, trunkHeight, 5, pal.trunk);
      const Color c = variant % 2 ? pal.foliage : pal.foliageDark;
      for (int i = 0; i < 3; ++i) {
        // For a height of 5 the cones start at 1.05, 2.05 and 3.05, with radii 1.5, 1.15 and 0.8.
        // Each is 1.75 tall, so it overlaps the next by 0.75 and the trunk never shows between
        // them.
        const float y = trunkHeight * 0.6f + static_cast<float>(i) * height * 0.2f;
        const float r = height * (0.3f - 0.07f * static_cast<float>(i));
        s.Cone(base + Vec3(0, y, 0), r, height * 0.35f, 7, c);
      }
      // The cap runs from 82% to 100% of the height, over the tip of the top cone at 96%, and
      // takes the ground colour so that it matches the snow around it.
      if (loc.scenery == Scenery::Snow) s.Cone(base + Vec3(0, height * 0.82f, 0), height * 0.09f, height * 0.18f, 7, pal.ground);
      break;
    }
    case Scenery::Vietnam: {
      // A palm: a leaning trunk and a crown of fronds.
      s.Cylinder(base, 0.16f, height * 0.8f, 5, pal.trunk, 0.12f);
      for (int i = 0; i < 5; ++i) {
        // Five fronds 72 degrees apart; each variant turns the crown 15 degrees further, so
        // variant 2 starts at 30.
        const float a = 72.0f * static_cast<float>(i) + 15.0f * static_cast<float>(variant);
        s.Place(base + Vec3(0, height * 0.8f, 0), Vec3(0, a, 0));
        // In the frond's own frame the box runs from 0 to 1.8 along z, so it starts at the trunk's
        // top and points outwards.
        s.Box(Vec3(0, 0, 0.9f), Vec3(0.35f, 0.08f, 1.8f), i % 2 ? pal.foliage : pal.foliageDark);
        // Without this reset, later shapes would be laid out in the last frond's frame.
        s.ResetPlace();
      }
      break;
    }
    case Scenery::Mars: {
      // A greenhouse bubble with a sapling in it.
      s.Cylinder(base, 0.1f, height * 0.4f, 5, pal.trunk);
      s.Rock(base + Vec3(0, height * 0.5f, 0), Vec3(height * 0.5f), variant, pal.foliage);
      s.Cylinder(base, height * 0.35f, 0.15f, 8, pal.metal);
      break;
    }
    default: {
      // A round broadleaf: a trunk and two blobs of leaves.
      s.Cylinder(base, 0.2f, trunkHeight, 6, pal.trunk);
      // In Japan variants 0, 3, 6 and so on take the accent colour; the others, and the remaining
      // sceneries here, keep the normal foliage.
      const Color c = loc.scenery == Scenery::Japan && variant % 3 == 0 ? pal.accentB : pal.foliage;
      s.Rock(base + Vec3(0, trunkHeight + height * 0.3f, 0), Vec3(height * 0.7f, height * 0.55f, height * 0.7f),
             variant + 3, c);
      s.Rock(base + Vec3(height * 0.15f, trunkHeight + height * 0.5f, 0),
             Vec3(height * 0.45f, height * 0.4f, height * 0.45f), variant + 5, Shade(c, 0.06f));
      break;
    }
  }
}

// Base is the middle of the floor. Roadward is 1 or -1, the direction along x in which the road
// lies; it scales the offset of the front wall, so another value would move the door and windows
// off the wall.
void Kit::House(Shapes& s, const Vec3& base, const Vec3& size, int variant, float roadward, bool withRoof) const {
  const Color walls[] = {pal.wallA, pal.wallB, pal.wallC};
  // Variant must not be negative, as the remainder would then index before the array. Walls repeat
  // every three variants and roofs every two, so the pairs repeat every six.
  const Color wall = walls[variant % 3];
  const Color roof = variant % 2 ? pal.roof : pal.roofB;
  s.Block(base.x, base.y, base.z, size, wall);
  const float top = base.y + size.y;
  // A house without a roof is sent to the flat-roof case whatever its scenery, and the check there
  // leaves at once.
  switch (withRoof ? loc.scenery : Scenery::Desert) {
    case Scenery::Desert:
    case Scenery::Mexico:
    case Scenery::Mars:
      // Flat roofs with a parapet (a dome on Mars).
      if (!withRoof) break;
      if (loc.scenery == Scenery::Mars) {
        // Sized from the shorter side so the dome stays within the walls: a 6 by 4 house gets a
        // radius of 1.8.
        s.Cylinder(Vec3(base.x, top, base.z), std::min(size.x, size.z) * 0.45f, size.y * 0.4f, 10, roof,
                   std::min(size.x, size.z) * 0.2f);
      } else {
        s.Block(base.x, top, base.z, Vec3(size.x + 0.2f, 0.3f, size.z + 0.2f), Shade(wall, -0.1f));
      }
      break;
    case Scenery::Japan:
      // A wide, low roof with deep eaves.
      s.Block(base.x, top, base.z, Vec3(size.x + 1.2f, 0.25f, size.z + 1.2f), roof);
      s.Gable(Vec3(base.x, top + 0.25f, base.z), size.x + 0.6f, size.z + 0.8f, size.y * 0.3f, roof);
      break;
    default:
      s.Gable(Vec3(base.x, top, base.z), size.x + 0.5f, size.z + 0.4f, size.y * 0.55f, roof);
      break;
  }
  // Door and windows on the side facing the road, a window at the back.
  const float face = base.x + roadward * (size.x * 0.5f + 0.03f);
  // The door keeps its 1.8 height whatever the house's size, while the windows move with it, so a
  // very low house would have a door taller than its wall.
  s.Box(Vec3(face, base.y + 0.9f, base.z), Vec3(0.1f, 1.8f, 0.9f), pal.door);
  for (float dz : {-size.z * 0.3f, size.z * 0.3f})
    s.Box(Vec3(face, base.y + size.y * 0.6f, base.z + dz), Vec3(0.1f, 0.8f, 0.8f), pal.window);
  s.Box(Vec3(base.x - roadward * (size.x * 0.5f + 0.03f), base.y + size.y * 0.6f, base.z), Vec3(0.1f, 0.8f, 0.8f),
        pal.window);
}

// Two states follow one Bool named by onWhen: true goes to On, false goes back to Off, as often as
// it changes. The caller must set the parameter by exactly that name on the returned animator.
engine::Animator* AddSwitchAnimator(GameObject& object, const char* onWhen,
                                    std::shared_ptr<const engine::AnimationClip> onClip,
                                    std::shared_ptr<const engine::AnimationClip> offClip) {
  auto controller = std::make_shared<engine::AnimatorController>(std::string("switch ") + onWhen);
  controller->AddParameter(onWhen, engine::AnimatorParameterType::Bool);
  controller->AddState("Off", std::move(offClip));
  controller->AddState("On", std::move(onClip));
  controller->AddTransition("Off", "On").When(*controller, onWhen, engine::ConditionMode::If);
  controller->AddTransition("On", "Off").When(*controller, onWhen, engine::ConditionMode::IfNot);
  return object.AddComponent<engine::Animator>(controller);
}

// Runs one way, from Hidden to Shows to Taken. No transition leads back, so clearing "visible"
// does not hide a shown prize. If "collected" is set while the prize is hidden, it takes effect
// only after Shows is entered.
engine::Animator* AddPrizeAnimator(GameObject& object, std::shared_ptr<const engine::AnimationClip> showClip,
                                   std::shared_ptr<const engine::AnimationClip> hiddenClip) {
  auto controller = std::make_shared<engine::AnimatorController>("prize");
  controller->AddParameter("visible", engine::AnimatorParameterType::Bool);
  controller->AddParameter("collected", engine::AnimatorParameterType::Bool);
  auto taken = std::make_shared<engine::AnimationClip>("prize taken", 0.25f);
  // The empty path means the animated object itself. The prize shrinks to a hundredth of its size
  // but is not switched off by this clip.
  taken->Scale("", {{0, Vec3(1)}, {0.25f, Vec3(0.01f)}}, engine::TweenEase::Smooth);
  controller->AddState("Hidden", std::move(hiddenClip));
  controller->AddState("Shows", std::move(showClip));
  controller->AddState("Taken", std::move(taken));
  controller->AddTransition("Hidden", "Shows").When(*controller, "visible", engine::ConditionMode::If);
  controller->AddTransition("Shows", "Taken").When(*controller, "collected", engine::ConditionMode::If);
  return object.AddComponent<engine::Animator>(controller);
}

GameObject* AddCollectEffect(GameObject& pickup, const Color& colour) {
  GameObject* fx = GameObject::Create("CollectVfx", &pickup.transform());
  Shapes sparks;
  for (int i = 0; i < 6; ++i) {
    const float a = 60.0f * static_cast<float>(i);
    // Six sparks 60 degrees apart, each tilted by 35, fan out from a point 1 above the pickup's
    // origin.
    sparks.Place(Vec3(0, 1, 0), Vec3(0, a, 35));
    sparks.Box(Vec3(0, 0.9f, 0), Vec3(0.12f, 0.5f, 0.12f), Shade(colour, 0.3f));
  }
  sparks.ResetPlace();
  fx->AddComponent<engine::MeshRenderer>(sparks.Build("collect sparks"), RoadsideMaterial());
  auto clip = std::make_shared<engine::AnimationClip>("burst", 0.4f);
  clip->Scale("", {{0, Vec3(0.3f)}, {0.4f, Vec3(1.6f)}}, engine::TweenEase::Smooth);
  auto controller = std::make_shared<engine::AnimatorController>("collect burst");
  controller->AddState("Burst", clip);
  fx->AddComponent<engine::Animator>(controller);
  // Slightly longer than the 0.4 clip, which leaves the burst time to reach its full size first.
  fx->AddComponent<DelayedOff>()->lifeTime = 0.45f;
  // Left inactive, so the burst waits until the caller activates the returned object. As a child
  // of the pickup it also needs the pickup itself to be active in order to show.
  fx->SetActive(false);
  return fx;
}

}  // namespace content::roadside
