/*
 * Supplies the building blocks for the menu's 3D walls: a scroll area on the panel, coloured
 * solids, world-space labels and the frame they hang on. BuildHangingWall makes a frame that is
 * switched off and returns its root, its rotator and its moving part; the caller fills the moving
 * part, switches the root on and passes it to MountOnCamera. The functions keep no state between
 * calls.
 */
#include "content/menu/wall_kit.h"

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/render/mesh_builder.h"
#include "menu/KeysRotator.h"

namespace content::menu {
using namespace screens;

engine::ui::ScrollView* WallScrollArea(engine::Transform* panel, const std::string& name, float contentHeight) {
  // The image is fully transparent and gives the area its extent, 1280 by 540, starting 80 below
  // the top.
  engine::ui::Image* area = Box(name, panel, engine::Color(0, 0, 0, 0), Anchor::Top, 0, 80, 1280, 540);
  engine::GameObject* o = area->gameObject();
  auto* scroll = o->AddComponent<engine::ui::ScrollView>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollView::MovementType::Clamped;
  engine::GameObject* content = engine::ui::CreateUiObject("Content", &o->transform());
  engine::ui::RectTransform* rect = engine::ui::RectOf(content);
  // Anchors at both top corners and a top pivot make the content as wide as the area and let it
  // grow downwards. A height of 1000 in the 540 area leaves 460 to scroll.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, contentHeight});
  rect->SetAnchoredPosition({0, 0});
  scroll->SetContent(rect);
  return scroll;
}

engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          const engine::Color& color, const engine::Vec3& at) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  // Each call makes its own material, so recolouring one piece leaves the others alone even if
  // they share a mesh.
  auto material = std::make_shared<engine::Material>("Kalvero/Lit", name);
  material->SetColor(color);
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

engine::ui::WorldText* WallLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                 float size, const engine::Vec3& at, const engine::Color& color) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalEulerAngles({0, 180, 0});
  auto* label = o->AddComponent<engine::ui::WorldText>();
  label->SetText(text);
  label->SetSize(size);
  label->SetColor(color);
  return label;
}

void MountOnCamera(engine::GameObject* wall, engine::GameObject* camera, const engine::Vec3& at) {
  // Without a camera the wall stays where it was built, at its full size.
  if (!camera) return;
  wall->transform().SetParent(&camera->transform(), false);
  // Built full size, hung small and near, so the wall stands in front of the showroom's stand.
  wall->transform().SetLocalPosition(at * kWallScale);
  // Position and size shrink by the same factor, so the wall covers the same part of the view: a
  // wall 15 units away ends up at 4.05, at 0.27 of its size. Rotation and scale are set outright,
  // replacing whatever the root had.
  wall->transform().SetLocalRotation(engine::IdentityQuat());
  wall->transform().SetLocalScale(engine::Vec3(kWallScale));
}

HangingWall BuildHangingWall(const std::string& prefix, const engine::Color& boardColor) {
  using engine::GameObject;
  HangingWall w;
  w.root = GameObject::Create(prefix + "WallRoot");
  w.root->SetActive(false);
  GameObject* lean = GameObject::Create(prefix + "Lean", &w.root->transform());
  // This turn of -90 degrees and the 90 on Facing cancel out, so the pieces below stand straight
  // while the rotator works on an object with turned axes. Change one angle and the other must
  // follow.
  lean->transform().SetLocalEulerAngles({0, -90, 0});
  w.rotator = lean->AddComponent<KeysRotator>();
  GameObject* facing = GameObject::Create(prefix + "Facing", &lean->transform());
  facing->transform().SetLocalEulerAngles({0, 90, 0});
  facing->transform().SetLocalPosition({0, -0.6f, 0});
  // The board is a sibling of the moving part, so it stays put while entries scroll in front of
  // it. It is 60 high and centred at -18, reaching from 12 down to -48.
  Solid("Board", &facing->transform(), engine::MakeBoxMesh({30, 60, 0.3f}), boardColor, {0, -18, 0.8f});
  w.moving = GameObject::Create(prefix + "Wall", &facing->transform());
  return w;
}

engine::GameObject* TemplateHolder(const std::string& name) {
  engine::GameObject* holder = engine::GameObject::Create(name);
  holder->SetActive(false);
  return holder;
}

}  // namespace content::menu
