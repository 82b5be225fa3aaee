// The garage's and the track picker's dialogs: buying a car, its paint, its coolness and a track,
// the note when the caps or postcards fall short, and the two level dialogs of the upgrades.
#include <string>

#include "content/menu/garage_panels.h"
#include "content/menu/menu_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/BuyCarBox.h"
#include "menu/BuyCoolBox.h"
#include "menu/BuyTrackBox.h"
#include "menu/CarTweener.h"
#include "menu/DowngradeCarBox.h"
#include "menu/LowMoneyBox.h"
#include "menu/MenuNames.h"
#include "menu/TrackTweener.h"
#include "menu/UpgradeCarBox.h"

namespace content::menu {
namespace {
using namespace screens;
using engine::GameObject;
using engine::Transform;

// Common base of the purchase and level dialogs. Whatever its label says, the confirm button is
// named kBuyBtn, so "UPGRADE" is found under the same name as "BUY"; ConfirmOf and the coolness
// dialog rely on that. The body text is not set here, and the caller fills or moves it through the
// returned parts.
DialogParts Question(Transform* root, const std::string& name, const std::string& title, const std::string& confirm,
                     std::function<void()> onConfirm, float height = 320) {
  DialogContent words;
  words.name = name;
  words.title = title;
  words.confirmName = menunames::kBuyBtn;
  words.confirmLabel = confirm;
  words.onConfirm = std::move(onConfirm);
  words.cancelName = menunames::kCloseButton;
  words.cancelLabel = "CANCEL";
  words.height = height;
  return MenuDialog(root, words);
}

// The big price over the question.
engine::ui::Text* BigPrice(DialogParts& parts) {
  // Besides adding the label this moves the question down by 30, so a second call on the same
  // dialog would shift it again.
  engine::ui::Text* price = Label("PriceBig", &parts.box->transform(), "", 44, Anchor::Top, 0, 66, 300, 56);
  price->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  price->SetColor(kAccent);
  parts.text->transform().SetLocalPosition(parts.text->transform().localPosition() + engine::Vec3(0, -30, 0));
  return price;
}

// Works for a Box type that has priceBig and buyQuestion. It returns the component, not the
// dialog, so a caller that needs the object takes it from gameObject().
template <class Box>
Box* PriceDialog(Transform* root, const std::string& name, const std::string& title, std::function<void()> onConfirm) {
  DialogParts parts = Question(root, name, title, "BUY", std::move(onConfirm), 340);
  auto* box = parts.dialog->AddComponent<Box>();
  box->priceBig = BigPrice(parts);
  box->buyQuestion = parts.text;
  return box;
}

// Searches by object name, since DialogParts is not used here to reach the button directly. The
// result is null when no button carries the name.
engine::ui::Button* ConfirmOf(const DialogParts& parts) {
  for (engine::ui::Button* b : parts.box->GetComponentsInChildren<engine::ui::Button>(true))
    if (b->gameObject()->name() == menunames::kBuyBtn) return b;
  return nullptr;
}

// The level dialogs: the stat's name, the level it leaves and the one it reaches, or "MAX".
template <class Box>
Box* LevelDialog(Transform* root, std::string_view name, const std::string& confirm, std::function<void()> onConfirm) {
  DialogParts parts = Question(root, std::string(name), "", confirm, std::move(onConfirm), 360);
  auto* box = parts.dialog->AddComponent<Box>();
  Transform* b = &parts.box->transform();
  box->statName = Label("StatName", b, "", 30, Anchor::Top, 0, 22, 400, 44);
  box->statName->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  box->statName->SetBold(true);
  box->prevLvl = Label("PrevLvl", b, "", 24, Anchor::Top, -110, 76, 140, 34);
  box->nextLvl = Label("NextLvl", b, "", 24, Anchor::Top, 110, 76, 140, 34);
  // Shares its place with PrevLvl, at -110 and 76, so only one of the two can be readable at a
  // time.
  box->maxLvl = Label("MaxLvl", b, "MAX", 24, Anchor::Top, -110, 76, 140, 34);
  box->maxLvl->SetColor(kAccent);
  for (engine::ui::Text* t : {box->prevLvl.Get(), box->nextLvl.Get(), box->maxLvl.Get()})
    t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  Label("Arrow", b, ">", 24, Anchor::Top, 0, 76, 40, 34)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  box->priceTxt = Label("PriceTxt", b, "", 30, Anchor::Top, 0, 118, 300, 40);
  box->priceTxt->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  box->priceTxt->SetColor(kAccent);
  // Clears the rows above: the price alone runs from 118 to 158 below the top of the box.
  parts.text->transform().SetLocalPosition(parts.text->transform().localPosition() + engine::Vec3(0, -40, 0));
  box->questionTxt = parts.text;
  // The branch is chosen at compile time and the other one is dropped, so UpgradeCarBox needs no
  // downBtn and DowngradeCarBox no upBtn. With a plain if, neither type would compile unless it
  // had both.
  if constexpr (std::is_same_v<Box, UpgradeCarBox>) box->upBtn = ConfirmOf(parts);
  else box->downBtn = ConfirmOf(parts);
  return box;
}

// Builds the one note used for both currencies. Icons and buttons come in pairs, one for caps and
// one for postcards, placed on top of each other and handed to LowMoneyBox as objects it can
// switch.
LowMoneyBox* LowMoneyDialog(Transform* root) {
  DialogContent words;
  words.name = "NoMoneyBox";
  words.title = "NOT ENOUGH";
  words.cancelName = menunames::kCloseButton;
  words.cancelLabel = "DRIVE FOR CAPS";
  words.height = 360;
  words.width = 600;
  DialogParts parts = MenuDialog(root, words);
  auto* box = parts.dialog->AddComponent<LowMoneyBox>();
  Transform* b = &parts.box->transform();
  Label("OwnedLabel", b, "YOU HAVE", 16, Anchor::Top, -120, 74, 200, 22)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  Label("PriceLabel", b, "PRICE", 16, Anchor::Top, 120, 74, 200, 22)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  box->moneyOwned = Label("MoneyOwned", b, "", 36, Anchor::Top, -120, 98, 200, 46);
  box->priceToPay = Label("PriceToPay", b, "", 36, Anchor::Top, 120, 98, 200, 46);
  box->priceToPay->SetColor(kAccent);
  for (engine::ui::Text* t : {box->moneyOwned.Get(), box->priceToPay.Get()})
    t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // Both icons stand at 0 and 104 between the two amounts, so they cover each other while both are
  // active.
  engine::ui::Image* caps = Box("CapsIcon", b, kAccent, Anchor::Top, 0, 104, 36, 36);
  Label("Text", &caps->transform(), "C", 20, Anchor::Center, 0, 0, 36, 36)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  engine::ui::Image* posts = Box("PostsIcon", b, kGo, Anchor::Top, 0, 104, 36, 36);
  Label("Text", &posts->transform(), "P", 20, Anchor::Center, 0, 0, 36, 36)->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  box->capsImg = caps->gameObject();
  box->postsImg = posts->gameObject();
  parts.text->transform().SetLocalPosition(parts.text->transform().localPosition() + engine::Vec3(0, -50, 0));
  box->description = parts.text;
  // The caps' way out and the postcards' one: both close the note.
  engine::ui::Button* carBtn = nullptr;
  // Has to run before the postcards' button is made. That button gets the same name, and as the
  // loop keeps the last match it could end up as carBtn too, leaving the real caps button without
  // its reference.
  for (engine::ui::Button* button : parts.box->GetComponentsInChildren<engine::ui::Button>(true))
    if (button->gameObject()->name() == menunames::kCloseButton) carBtn = button;
  engine::Ref<GameObject> dialog = parts.dialog;
  // Made apart from the dialog's own buttons, so it brings its own closing action; the Ref makes a
  // click harmless once the dialog is gone.
  engine::ui::Button* trackBtn = MenuButton(menunames::kCloseButton, b, "DRIVE FOR POSTCARDS", kNeutral, Anchor::Bottom, 0,
                                            24, 300, 60, [dialog] {
                                              if (GameObject* d = dialog.Get()) d->SetActive(false);
                                            });
  // The caps' button takes over the place of the postcards' one, so whichever is shown appears in
  // the same spot. If the search found nothing, carBtn stays unset and only the postcards' button
  // is wired.
  if (carBtn) {
    carBtn->transform().SetLocalPosition(trackBtn->transform().localPosition());
    box->carBtn = carBtn->gameObject();
  }
  box->trackBtn = trackBtn->gameObject();
  return box;
}

}  // namespace

// Builds the dialogs under the root and stores each in the tweener that opens it. The confirm
// actions call back into the same tweener, so the dialogs hold only words and references while
// buying stays with CarTweener and TrackTweener.
void BuildGarageDialogs(Transform* root, CarTweener& cars, TrackTweener& tracks) {
  cars.buyCarBox = PriceDialog<BuyCarBox>(root, "BuyCarBox", "BUY THIS CAR", On(&cars, [](CarTweener& c) { c.BuySelectedCar(); }));
  cars.buyCoolnessBox = PriceDialog<BuyCoolBox>(root, "BuyCoolnessBox", "COOLNESS",
                                                On(&cars, [](CarTweener& c) { c.UpgradeCoolness(); }));
  // The coolness purchase leaves its dialog open by itself; its confirm closes it after.
  if (BuyCoolBox* cool = cars.buyCoolnessBox.Get()) {
    engine::Ref<GameObject> dialog = cool->gameObject();
    // Adds a second listener beside the one that calls UpgradeCoolness. It does not look at how
    // the purchase went, so the dialog closes on confirm in either case.
    for (engine::ui::Button* b : cool->gameObject()->GetComponentsInChildren<engine::ui::Button>(true))
      if (b->gameObject()->name() == menunames::kBuyBtn)
        b->onClick.AddListener([dialog] {
          if (GameObject* d = dialog.Get()) d->SetActive(false);
        });
  }
  // Has no box component, unlike the other purchases: the price is a constant, so the question is
  // written once here and nothing has to refresh it when the dialog opens. For the same reason
  // buyPaintBox receives the dialog object itself.
  DialogParts paint = Question(root, "BuyPaintBox", "NEW PAINT", "BUY", On(&cars, [](CarTweener& c) { c.BuySelectedColor(); }));
  paint.text->SetText("Do you want to buy this\npaint for " + std::to_string(CarTweener::kPaintPrice) + " caps?");
  cars.buyPaintBox = paint.dialog;
  cars.upgradeCarBox = LevelDialog<UpgradeCarBox>(root, menunames::kUpgradeCar, "UPGRADE",
                                                  On(&cars, [](CarTweener& c) { c.UpgradeSelectedCar(); }));
  cars.downgradeCarBox = LevelDialog<DowngradeCarBox>(root, menunames::kDowngradeCar, "DOWNGRADE",
                                                      On(&cars, [](CarTweener& c) { c.DowngradeSelectedCar(); }));
  tracks.buyTrackBox = PriceDialog<BuyTrackBox>(root, "BuyTrackBox", "BUY THIS TRACK",
                                                On(&tracks, [](TrackTweener& t) { t.BuySelectedTrack(); }));
  // One note serves both tweeners, so what one of them writes into it stays there until the next
  // use overwrites it.
  LowMoneyBox* low = LowMoneyDialog(root);
  cars.noMoneyBox = low;
  tracks.noMoneyBox = low;
}

}  // namespace content::menu
