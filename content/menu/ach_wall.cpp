/*
 * Builds the screen side and the scene side of the achievement wall and ties them together. The
 * panel gets a scroll area with a KeyScroller, and the scroller is given the moving part of a
 * hanging wall as its keysWall. The AchList on that moving part gets a single template entry, made
 * by EntryModel and kept under the wall but outside the moving part. The wall is mounted on the
 * camera last, once the scroller, list and rotator hold their references.
 */
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "content/menu/wall_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/AchKeychain.h"
#include "menu/AchList.h"
#include "menu/KeyScroller.h"
#include "menu/KeysRotator.h"

// The achievement wall: every achievement as a keychain on a board in front of the achievements
// camera; a tap (or the gamepad's confirm on the cursor) opens its description.
namespace content::menu {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Turns wall units into scroll pixels: 28 units of travel become 28 * 58 = 1624 pixels of content.
constexpr float kPixelsPerUnit = 58;
// 37 / 5 leaves a part row, so the count rounds up to 8; a longer table needs a higher count here,
// or the travel ends before its last row.
constexpr int kRows = 8;  // the table's 37 achievements, five to a row

// Makes the template with both of its faces, keychain and placeholder, in the same spot and both
// active; only their two highlight marks start switched off.
GameObject* EntryModel(engine::Transform* holder) {
  GameObject* root = GameObject::Create("AchEntry", holder);
  auto* entry = root->AddComponent<AchKeychain>();
  auto* hit = root->AddComponent<engine::BoxCollider>();
  hit->SetSize({2.6f, 3.4f, 0.6f});
  hit->SetCenter({0, -0.2f, 0});
  // The ring sits 1.4 up and both faces hang 1.4 below it, so they end at 1.4 - 1.4 = 0, centred
  // on the entry, yet swing about the ring when it turns.
  GameObject* ring = GameObject::Create("Ring", &root->transform());
  ring->transform().SetLocalPosition({0, 1.4f, 0});
  entry->ring = ring;
  GameObject* loop = Solid("RingLoop", &ring->transform(), engine::MakeCylinderMesh(0.3f, 0.08f, 16),
                           {0.78f, 0.78f, 0.8f, 1}, {0, 0, 0});
  loop->transform().SetLocalEulerAngles({90, 0, 0});

  GameObject* chain = GameObject::Create("Keychain", &ring->transform());
  chain->transform().SetLocalPosition({0, -1.4f, 0});
  entry->keychain = chain;
  GameObject* medal = Solid("Medal", &chain->transform(), engine::MakeCylinderMesh(0.85f, 0.2f, 24),
                            {1.0f, 0.72f, 0.22f, 1}, {0, 0.45f, 0});
  medal->transform().SetLocalEulerAngles({90, 0, 0});
  Solid("Plate", &chain->transform(), engine::MakeBoxMesh({2.3f, 0.9f, 0.08f}), {0.2f, 0.22f, 0.26f, 1}, {0, -0.85f, 0});
  entry->keychainText = WallLabel("Title", &chain->transform(), "", 0.26f, {0, -0.85f, 0.2f}, {1, 0.95f, 0.85f, 1});
  // Wider than the plate, 2.6 against 2.3, and set back at z -0.12, so it shows as a rim of 0.15
  // on either side.
  GameObject* chainMark = Solid("KeychainActive", &chain->transform(), engine::MakeBoxMesh({2.6f, 3.1f, 0.04f}),
                                {1.0f, 0.9f, 0.4f, 1}, {0, 0, -0.12f});
  chainMark->SetActive(false);
  entry->keychainActive = chainMark;

  GameObject* placeholder = GameObject::Create("Placeholder", &ring->transform());
  placeholder->transform().SetLocalPosition({0, -1.4f, 0});
  entry->placeholder = placeholder;
  Solid("Card", &placeholder->transform(), engine::MakeBoxMesh({2.3f, 2.7f, 0.08f}), {0.3f, 0.32f, 0.36f, 1}, {0, 0, 0});
  entry->placeholderText = WallLabel("Title", &placeholder->transform(), "", 0.26f, {0, 0.35f, 0.2f}, {0.9f, 0.9f, 0.88f, 1});
  entry->placeholderProgress =
      WallLabel("Progress", &placeholder->transform(), "", 0.4f, {0, -0.75f, 0.2f}, {1.0f, 0.72f, 0.22f, 1});
  GameObject* cardMark = Solid("PlaceholderActive", &placeholder->transform(), engine::MakeBoxMesh({2.6f, 3.0f, 0.04f}),
                               {1.0f, 0.9f, 0.4f, 1}, {0, 0, -0.12f});
  cardMark->SetActive(false);
  entry->placeholderActive = cardMark;
  return root;
}
}  // namespace

// The panel must already have its parent, because the dialog is hung there. Without a camera the
// scroller's scrollerCam stays unset.
void BuildAchievementWall(GameObject* panel, GameObject* camera) {
  const float travel = (kRows - 1) * 4.0f;  // the last row comes up to the first row's place
  engine::ui::ScrollView* area = WallScrollArea(&panel->transform(), "AchScroller", 540 + travel * kPixelsPerUnit);
  auto* scroller = area->gameObject()->AddComponent<KeyScroller>();
  scroller->carKeys = false;
  scroller->hasDescr = true;
  scroller->keysWallHeight = travel;
  // Eight rows have seven steps between them, so one row is 1/7, about 0.143, of the whole scroll.
  scroller->rowRelativeHeight = 1.0f / (kRows - 1);

  // The description box; its OK is the box's close control.
  // On the menu's root, so the scene can lay it over everything the panels share.
  DialogParts box = MenuDialog(panel->transform().parent(), {"AchBox", "", "", "", "", {}, "CloseButton", "OK", {}, 620, 300});
  scroller->achBox = box.dialog;
  // Found by name inside the box; if there is no such child, achTitle stays unset.
  if (engine::Transform* title = box.box->transform().Find("Title"))
    scroller->achTitle = title->gameObject()->GetComponent<engine::ui::Text>();
  scroller->achDescription = box.text;

  const HangingWall frame = BuildHangingWall("Ach", {0.2f, 0.14f, 0.1f, 1});
  GameObject* wall = frame.root;
  KeysRotator* rotator = frame.rotator;
  GameObject* moving = frame.moving;
  GameObject* listObject = GameObject::Create("AchList", &moving->transform());
  auto* list = listObject->AddComponent<AchList>();
  GameObject* templates = TemplateHolder("AchTemplates");
  templates->transform().SetParent(&wall->transform(), false);
  list->achAsset = EntryModel(&templates->transform());
  rotator->achievementsList = list;

  scroller->keysWall = moving;
  scroller->achList = list;
  if (camera) scroller->scrollerCam = camera->GetComponent<engine::Camera>();
  wall->SetActive(true);
  MountOnCamera(wall, camera, {0, -0.5f, 15});
}

}  // namespace content::menu
