/*
 * Builds the scrollable wall of car keys, from the template models to the mount on the camera.
 * BuildKeyWall makes the scroll area first, then the hanging wall, and has KeyModel build one
 * template per key type for KeysList. KeyScroller, KeysList and KeysRotator are then linked to one
 * another and to the part of the wall that moves. These links come before the wall is switched on,
 * because that is when the keys are built.
 */
#include <array>

#include "content/menu/menu_panels.h"
#include "content/menu/wall_kit.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/CarLogos.h"
#include "menu/KeyKeychain.h"
#include "menu/KeyPinRandom.h"
#include "menu/KeyRingRotation.h"
#include "menu/KeyScroller.h"
#include "menu/KeysList.h"
#include "menu/KeysRotator.h"

// The key wall: a dark board in front of the keys camera with two keys per car hanging on it,
// scrolled by dragging anywhere over the panel.
namespace content::menu {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Screen units the wall moves per unit of its travel, so a drag moves the keys with the finger.
constexpr float kPixelsPerUnit = 58;

// The seven key models: the fob's colour and shape.
struct KeyLook {
  Color fob;
  // For a box fob this is width, height and depth. A round fob passes x and y to the cylinder
  // mesh, y being its height, and leaves z unused, hence the zeros.
  Vec3 size;
  bool round;
};
// The index is the key type, which KeyModel uses unchecked. Raising kKeyTypes without adding a row
// here still compiles but leaves a default-filled entry.
constexpr std::array<KeyLook, KeysList::kKeyTypes> kLooks = {{
    {{0.16f, 0.18f, 0.22f, 1}, {1.5f, 1.1f, 0.25f}, false},
    {{0.62f, 0.1f, 0.1f, 1}, {1.6f, 1.2f, 0.25f}, false},
    {{0.1f, 0.26f, 0.58f, 1}, {0.65f, 0.25f, 0}, true},
    {{0.85f, 0.85f, 0.82f, 1}, {1.3f, 1.3f, 0.3f}, false},
    {{0.1f, 0.45f, 0.22f, 1}, {0.6f, 0.25f, 0}, true},
    {{0.5f, 0.36f, 0.2f, 1}, {1.8f, 0.9f, 0.25f}, false},
    {{0.45f, 0.12f, 0.5f, 1}, {1.2f, 1.5f, 0.25f}, false},
}};

GameObject* KeyModel(int type, engine::Transform* holder) {
  const KeyLook& look = kLooks[static_cast<size_t>(type)];
  GameObject* root = GameObject::Create("Key" + std::to_string(type), holder);
  auto* key = root->AddComponent<KeyKeychain>();
  GameObject* ring = GameObject::Create("Ring", &root->transform());
  // The ring sits 1.4 up and the parts hanging from it are shifted 1.4 back down, so their origin
  // falls on the root's (1.4 - 1.4 = 0) while a turn of the ring swings them about the top.
  ring->transform().SetLocalPosition({0, 1.4f, 0});
  key->ring = ring;
  GameObject* loopHolder = GameObject::Create("RingHolder", &ring->transform());
  loopHolder->AddComponent<KeyRingRotation>();
  GameObject* loop = Solid("RingLoop", &loopHolder->transform(), engine::MakeCylinderMesh(0.32f, 0.08f, 16),
                           {0.78f, 0.78f, 0.8f, 1}, {0, 0, 0});
  loop->transform().SetLocalEulerAngles({90, 0, 0});

  GameObject* chain = GameObject::Create("Keychain", &ring->transform());
  chain->transform().SetLocalPosition({0, -1.4f, 0});
  key->keychain = chain;
  engine::Transform* c = &chain->transform();
  GameObject* fob = look.round ? Solid("Fob", c, engine::MakeCylinderMesh(look.size.x, look.size.y, 20), look.fob, {0, 0.55f, 0})
                               : Solid("Fob", c, engine::MakeBoxMesh(look.size), look.fob, {0, 0.55f, 0});
  // The cylinder stands along Y; a quarter turn about X points its flat face at the viewer and
  // makes its 0.25 height the fob's depth.
  if (look.round) fob->transform().SetLocalEulerAngles({90, 0, 0});
  // Centred at 0.17 and 0.04 thick, the logo spans z 0.15 to 0.19: clear of the fobs 0.25 deep
  // (front at 0.125) and just touching the one 0.3 deep (front at 0.15).
  GameObject* logo = Solid("Logo", c, engine::MakeBoxMesh({0.8f, 0.45f, 0.04f}), {0.95f, 0.95f, 0.92f, 1}, {0, 0.55f, 0.17f});
  key->logoMaterial = logo->GetComponent<engine::MeshRenderer>();
  Solid("Blade", c, engine::MakeBoxMesh({0.3f, 1.2f, 0.08f}), {0.7f, 0.7f, 0.74f, 1}, {0, -0.45f, 0});
  GameObject* pin = Solid("Pin", c, engine::MakeBoxMesh({0.2f, 0.35f, 0.12f}), {0.78f, 0.78f, 0.8f, 1}, {0, 1.25f, 0});
  auto* pins = pin->AddComponent<KeyPinRandom>();
  pins->pinMeshes = {engine::MakeBoxMesh({0.2f, 0.35f, 0.12f}), engine::MakeCylinderMesh(0.12f, 0.35f, 8),
                     engine::MakeBoxMesh({0.32f, 0.22f, 0.12f})};
  GameObject* cool = Solid("CoolTag", c, engine::MakeBoxMesh({0.9f, 0.28f, 0.3f}), {1.0f, 0.75f, 0.31f, 1}, {0, -0.1f, 0.14f});
  key->keychainCool = cool;

  GameObject* placeholder = GameObject::Create("Placeholder", &ring->transform());
  placeholder->transform().SetLocalPosition({0, -1.4f, 0});
  key->placeholder = placeholder;
  Solid("Card", &placeholder->transform(), engine::MakeBoxMesh({2.3f, 2.7f, 0.08f}), {0.3f, 0.32f, 0.36f, 1}, {0, 0.1f, 0});
  key->placeholderText =
      WallLabel("Name", &placeholder->transform(), "", 0.28f, {0, 0.1f, 0.2f}, {0.9f, 0.9f, 0.88f, 1});
  return root;
}
}  // namespace

void BuildKeyWall(GameObject* panel, GameObject* camera, CarLogos* carLogos) {
  // 62 rows of five hold 310 keys, enough for 155 cars. The number is not computed from the
  // catalogue, so it must be changed by hand with the car count to keep the scroll range fitting
  // the wall.
  const float rows = 62;  // two keys for each of the catalogue's cars, five to a row
  engine::ui::ScrollView* area =
      WallScrollArea(&panel->transform(), "KeysScroller", 540 + rows * KeyScroller::kRowPitch * kPixelsPerUnit);
  auto* scroller = area->gameObject()->AddComponent<KeyScroller>();
  scroller->carKeys = true;
  scroller->hasDescr = false;  // keys are looked at, not opened

  const HangingWall frame = BuildHangingWall("Keys", {0.13f, 0.12f, 0.11f, 1});
  GameObject* wall = frame.root;
  KeysRotator* rotator = frame.rotator;
  GameObject* moving = frame.moving;
  GameObject* listObject = GameObject::Create("KeysList", &moving->transform());
  auto* list = listObject->AddComponent<KeysList>();
  GameObject* templates = TemplateHolder("KeyTemplates");
  templates->transform().SetParent(&wall->transform(), false);
  // KeyModel(t) lands at index t, so a position in keyAssets is the key type.
  for (int t = 0; t < KeysList::kKeyTypes; ++t) list->keyAssets.push_back(KeyModel(t, &templates->transform()));
  list->keyScroller = scroller;
  list->carLogos = carLogos;
  // On this wall the rotator's achievementsList and the scroller's achList both take the key list.
  rotator->achievementsList = list;

  scroller->keysWall = moving;
  scroller->achList = list;
  if (camera) scroller->scrollerCam = camera->GetComponent<engine::Camera>();
  wall->SetActive(true);  // the keys are built now, once for the scene
  MountOnCamera(wall, camera, {0, -0.5f, 15});
}

}  // namespace content::menu
