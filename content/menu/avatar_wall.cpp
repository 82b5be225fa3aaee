/*
 * Builds the avatar panel in three parts joined by one PhotoScroller: the profile box on the
 * panel, the photo wall in front of the camera, and two dialogs on the panel's parent. The
 * scroller holds references to the wall's moving part, the photo list, the profile and both
 * dialogs, and the buy dialog calls back into it. PhotoList gets the photo template and also the
 * profile's three totals. The template's picture comes from one atlas texture, which AvatarAtlas
 * makes on demand and shares for as long as something holds it.
 */
#include <algorithm>
#include <memory>

#include "catalogue/AvatarsLoader.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "content/menu/profile_view.h"
#include "content/menu/wall_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/BuyCharBox.h"
#include "menu/LowMoneyBox.h"
#include "menu/MenuAnimController.h"
#include "menu/PhotoList.h"
#include "menu/PhotoPined.h"
#include "menu/PhotoScroller.h"
#include "menu/PlayerPresenter.h"

// The avatar panel: the profile (avatar, nickname, lifetime statistics) on the left, the wall of
// avatar photos in front of the avatar camera, and the purchase dialogs.
namespace content::menu {
namespace {
using namespace screens;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kPixelsPerUnit = 58;
constexpr float kWallTravel = 17.5f;  // row 0 at 0.8 of the scroll, row 4 at its end
constexpr int kAtlasTile = 64;

}  // namespace

// The avatars' pictures side by side in an 8 x 8 atlas, avatar i in tile (i mod 8, i / 8) from
// the top left.
std::shared_ptr<engine::Texture2D> AvatarAtlas() {
  // Only a weak reference is kept, so the callers own the atlas: it dies with its last holder and
  // the next call builds it again. While it lives it is returned as it is, so a picture that was
  // missing at build time stays grey until then.
  static std::weak_ptr<engine::Texture2D> cached;
  if (auto atlas = cached.lock()) return atlas;
  auto atlas = std::make_shared<engine::Texture2D>(8 * kAtlasTile, 8 * kAtlasTile);
  atlas->Fill({0.5f, 0.5f, 0.5f, 1});
  // The 8 x 8 grid has 64 tiles, so avatars from index 64 on get none.
  for (int i = 0; i < std::min(AvatarsLoader::AvatarsAmount(), 64); ++i) {
    // A picture that is missing, or is not a Texture2D, leaves its tile at the grey fill.
    const auto picture = std::dynamic_pointer_cast<engine::Texture2D>(AvatarsLoader::GetAvatar(i));
    if (!picture) continue;
    // Avatar 10 gives column 10 % 8 = 2 and row 10 / 8 = 1, so left is 128 and bottom is (7 - 1) *
    // 64 = 384.
    const int left = (i % 8) * kAtlasTile;
    const int bottom = (7 - i / 8) * kAtlasTile;  // rows of pixels run from the bottom
    // Nearest-pixel scaling to 64 x 64 from a picture of whatever size: with a width of 128, x = 5
    // reads column 10 and x = 63 reads column 126, so the index stays below the width.
    for (int y = 0; y < kAtlasTile; ++y)
      for (int x = 0; x < kAtlasTile; ++x)
        atlas->SetPixel32(left + x, bottom + y,
                          picture->GetPixel32(x * picture->width() / kAtlasTile, y * picture->height() / kAtlasTile));
  }
  atlas->Apply();
  atlas->SetName("avatar atlas");
  cached = atlas;
  return atlas;
}

namespace {
// Makes the template photo. The collider sits on the root while everything visible hangs under
// PhotoObject, so the body can be moved or hidden apart from the area that takes the hit.
GameObject* PhotoModel(engine::Transform* holder) {
  GameObject* root = GameObject::Create("Photo", holder);
  auto* photo = root->AddComponent<PhotoPined>();
  auto* hit = root->AddComponent<engine::BoxCollider>();
  hit->SetSize({2.6f, 3.0f, 0.5f});
  GameObject* body = GameObject::Create("PhotoObject", &root->transform());
  photo->photoObject = body;
  engine::Transform* b = &body->transform();
  Solid("Frame", b, engine::MakeBoxMesh({2.5f, 2.9f, 0.08f}), {0.96f, 0.95f, 0.9f, 1}, {0, 0, 0});
  GameObject* picture = GameObject::Create("Picture", b);
  picture->transform().SetLocalPosition({0, 0.25f, 0.07f});
  auto material = std::make_shared<engine::Material>("Kalvero/Unlit", "avatar photo");
  material->SetMainTexture(AvatarAtlas());
  // A full tile would be 1 / 8 = 0.125 of the atlas; 0.121 covers about 62 of its 64 pixels, which
  // leaves a margin against the neighbouring tiles. The offset that picks the tile is not set
  // here.
  material->SetTextureScale("_MainTex", {0.121f, 0.121f});
  picture->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh({2.1f, 2.1f, 0.04f}), material);
  photo->avatarMaterial = picture->GetComponent<engine::MeshRenderer>();
  GameObject* active = Solid("ActiveMark", b, engine::MakeBoxMesh({2.8f, 3.2f, 0.04f}), {0.24f, 0.66f, 0.36f, 1}, {0, 0, -0.08f});
  active->SetActive(false);
  photo->activeMark = active;
  // Larger than the active mark and further back: it reaches 0.25 past the 2.5 wide frame on
  // either side where the active mark reaches 0.15, so both can be seen at once.
  GameObject* picked = Solid("PickedMark", b, engine::MakeBoxMesh({3.0f, 3.4f, 0.03f}), {1.0f, 0.72f, 0.22f, 1}, {0, 0, -0.12f});
  picked->SetActive(false);
  photo->pickedMark = picked;
  Solid("Pin", b, engine::MakeCylinderMesh(0.14f, 0.2f, 10), {0.8f, 0.2f, 0.18f, 1}, {0, 1.3f, 0.1f})
      ->transform()
      .SetLocalEulerAngles({90, 0, 0});
  GameObject* tag = Solid("PriceTag", b, engine::MakeBoxMesh({1.5f, 0.5f, 0.06f}), {1.0f, 0.72f, 0.22f, 1}, {0, -1.15f, 0.1f});
  photo->priceText = WallLabel("Price", &tag->transform(), "", 0.32f, {0, 0, 0.1f}, {0.1f, 0.08f, 0.05f, 1});
  return root;
}

// Adds one line of the statistics, the label from the left edge and the value from the right, and
// returns the value for the caller to fill. The value's font is larger, so it starts 2 higher to
// sit level with its label.
engine::ui::Text* Stat(engine::Transform* box, const char* name, const char* label, float y) {
  Label(std::string(name) + "Label", box, label, 16, Anchor::TopLeft, 20, y, 160, 26)->SetColor(kDim);
  engine::ui::Text* value = Label(name, box, "0", 22, Anchor::TopRight, 20, y - 2, 160, 30);
  value->SetAlignment(engine::ui::TextAnchor::UpperRight);
  return value;
}
}  // namespace

// The panel needs a parent before this runs, since both dialogs are hung on it. A null camera
// leaves scrollerCam and photoCam unset.
void BuildAvatarWall(GameObject* panel, GameObject* camera) {
  engine::Transform* p = &panel->transform();
  // The content height comes to 540 + 17.5 * 58 = 1555 pixels.
  engine::ui::ScrollView* area = WallScrollArea(p, "PhotoScroller", 540 + kWallTravel * kPixelsPerUnit);
  auto* scroller = area->gameObject()->AddComponent<PhotoScroller>();
  scroller->keysWallHeight = kWallTravel;
  if (camera) {
    scroller->scrollerCam = camera->GetComponent<engine::Camera>();
    scroller->photoCam = scroller->scrollerCam.Get();
  }

  // The profile beside the wall: shown when the panel opens, committed when it closes.
  // Under the level box that every panel shows.
  engine::ui::Image* box = Box("ProfileBox", p, kPanel, Anchor::TopLeft, 28, 372, 400, 244);
  engine::Transform* b = &box->transform();
  PlayerPresenter* presenter = ProfileView(b, 16, 16, 100, 132);
  presenter->playerOnEnable = true;
  presenter->playerStats = true;
  // The button keeps a Ref and asks it on each click, so a click after the presenter is gone does
  // nothing.
  engine::Ref<PlayerPresenter> presenterRef = presenter;
  Button("EditNameBtn", b, "EDIT NAME", kNeutral, Anchor::TopLeft, 132, 76, 170, 40, [presenterRef] {
    if (PlayerPresenter* v = presenterRef.Get()) v->ChangeInputFieldFocus();
  });
  scroller->playerPresenter = presenter;

  GameObject* wall = GameObject::Create("AvatarWallRoot");
  // Held inactive while it is filled, so the components under it do not become active before their
  // fields are set; it is switched on at the end.
  wall->SetActive(false);
  Solid("Board", &wall->transform(), engine::MakeBoxMesh({30, 60, 0.3f}), {0.18f, 0.2f, 0.24f, 1}, {0, -18, 0.8f});
  GameObject* moving = GameObject::Create("PhotoWall", &wall->transform());
  GameObject* change = Solid("PhotoChange", &moving->transform(), engine::MakeBoxMesh({10, 1.4f, 0.1f}),
                             {1.0f, 0.72f, 0.22f, 1}, {0, 1.2f, 0});
  change->AddComponent<engine::BoxCollider>()->SetSize({10, 1.4f, 0.4f});
  engine::ui::WorldText* hint = WallLabel("PhotoChangeText", &change->transform(), "PICK YOUR AVATAR", 0.6f, {0, 0, -0.1f},
                                          {0.1f, 0.08f, 0.05f, 1});
  hint->transform().SetLocalEulerAngles({0, 0, 0});
  GameObject* listObject = GameObject::Create("PhotoList", &moving->transform());
  auto* list = listObject->AddComponent<PhotoList>();
  GameObject* templates = TemplateHolder("PhotoTemplates");
  // Under the wall but not under the moving part, so scrolling does not carry the template along.
  templates->transform().SetParent(&wall->transform(), false);
  list->photoAsset = PhotoModel(&templates->transform());
  // These texts lie in the profile box on the panel, though the list that receives them lives on
  // the wall.
  list->totalDrives = Stat(b, "TotalDrives", "DRIVES", 134);
  list->totalDistance = Stat(b, "TotalDistance", "DISTANCE", 168);
  list->totalCars = Stat(b, "TotalCars", "CARS OWNED", 202);
  scroller->photoList = list;
  scroller->keysWall = moving;

  // Shades down the screen's sides from the wall's top sign and its first row.
  engine::GameObject* masks = engine::ui::CreateUiObject("MaskContainer", p);
  Fill(masks);
  scroller->maskContainer = engine::ui::RectOf(masks);
  scroller->viewportTransform = engine::ui::RectOf(area->gameObject());
  const std::pair<const char*, Vec3> shades[] = {{"ImageMask1", {0, 1, 0}}, {"ImageMask2", {0, -2.5f, 0}}};
  for (int k = 0; k < 2; ++k) {
    engine::ui::Image* shade = engine::ui::CreateImage(shades[k].first, &masks->transform(), Color(0, 0, 0, 0.18f));
    // Lets touches pass through the shade to what lies beneath it.
    shade->SetRaycastTarget(false);
    engine::ui::RectTransform* r = engine::ui::RectOf(shade->gameObject());
    // Both anchors and the pivot share one top corner, left for k = 0 and right for k = 1, so a
    // shade does not stretch with the container and a change of size grows it inward from its
    // side.
    r->SetAnchorMin({k == 0 ? 0.0f : 1.0f, 1});
    r->SetAnchorMax({k == 0 ? 0.0f : 1.0f, 1});
    r->SetPivot({k == 0 ? 0.0f : 1.0f, 1});
    (k == 0 ? scroller->imageMask1 : scroller->imageMask2) = r;
  }
  // First among the siblings means drawn first, so the shades stay under the profile box and the
  // rest of the panel.
  masks->transform().SetAsFirstSibling();
  // Both trace objects hang on the moving part, so their positions follow the scroll: the sign at
  // y 1.2 and the first row's mark at y -1.
  scroller->traceObject = change;
  GameObject* firstRow = GameObject::Create("FirstRowMark", &moving->transform());
  firstRow->transform().SetLocalPosition({0, -1, 0});
  scroller->traceObject2 = firstRow;

  // The purchase question and the note that the postcards are short.
  engine::Ref<PhotoScroller> scrollerRef = scroller;
  // The dialogs hang on the menu's root, so the scene can lay them over everything the panels share.
  engine::Transform* root = p->parent();
  // The dialog is not a child of the panel, so its confirm reaches the scroller through a Ref and
  // does nothing once the scroller is gone.
  DialogParts buy = MenuDialog(root, {"CharBuyBox", "NEW AVATAR", "", "BuyBtn", "BUY",
                                   [scrollerRef] {
                                     if (PhotoScroller* s = scrollerRef.Get()) s->BuyAvatar();
                                   },
                                   "NoBtn", "NO", {}, 600, 380});
  auto* buyBox = buy.dialog->AddComponent<BuyCharBox>();
  buyBox->buyQuestion = buy.text;
  // Moves the question 70 to the right to make room for the picture frame, which covers 40 to 170
  // from the box's left edge.
  buy.text->transform().SetLocalPosition(buy.text->transform().localPosition() + Vec3(70, 0, 0));
  engine::GameObject* avatarFrame = Box("BuyAvatarFrame", &buy.box->transform(), kInk, Anchor::Left, 40, -10, 130, 130)->gameObject();
  engine::GameObject* avatar = engine::ui::CreateUiObject("BuyAvatar", &avatarFrame->transform());
  Place(avatar, Anchor::Center, 0, 0, 122, 122);
  buyBox->avatarImage = avatar->AddComponent<engine::ui::RawImage>();
  buyBox->priceBig = Label("PriceBig", &buy.box->transform(), "", 34, Anchor::Top, 0, 70, 300, 44);
  buyBox->priceBig.Get()->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  buyBox->priceBig.Get()->SetColor(kAccent);
  scroller->charBuyBox = buy.dialog;

  DialogParts low = MenuDialog(root, {"LowMoneyBox", "NOT ENOUGH", "", "", "", {}, "CloseButton", "OK", {}, 600, 380});
  auto* lowBox = low.dialog->AddComponent<LowMoneyBox>();
  lowBox->description = low.text;
  engine::Transform* lb = &low.box->transform();
  Label("OwnedLabel", lb, "YOU HAVE", 16, Anchor::TopLeft, 60, 78, 160, 24)->SetColor(kDim);
  lowBox->moneyOwned = Label("MoneyOwned", lb, "", 28, Anchor::TopLeft, 60, 100, 160, 40);
  Label("PriceLabel", lb, "PRICE", 16, Anchor::TopRight, 60, 78, 160, 24)->SetColor(kDim);
  lowBox->priceToPay = Label("PriceToPay", lb, "", 28, Anchor::TopRight, 60, 100, 160, 40);
  // The two currency labels share one place, as do the two hint lines below, and all four start
  // active; LowMoneyBox gets them as objects so that one of each pair can be hidden. The hints are
  // plain text here, despite the Btn in their names.
  lowBox->capsImg = Label("CapsImg", lb, "CAPS", 16, Anchor::Top, 0, 108, 140, 24)->gameObject();
  lowBox->postsImg = Label("PostsImg", lb, "POSTCARDS", 16, Anchor::Top, 0, 108, 140, 24)->gameObject();
  lowBox->carBtn = Label("CarBtn", lb, "Caps are collected on the road.", 16, Anchor::Bottom, 0, 96, 500, 24)->gameObject();
  lowBox->trackBtn =
      Label("TrackBtn", lb, "Postcards come with every town you reach.", 16, Anchor::Bottom, 0, 96, 500, 24)->gameObject();
  scroller->lowMoneyBox = low.dialog;

  wall->SetActive(true);
  // The shift of 4 in x moves the wall off centre, away from the profile box on the left.
  MountOnCamera(wall, camera, {4, -0.5f, 15});
}

}  // namespace content::menu
