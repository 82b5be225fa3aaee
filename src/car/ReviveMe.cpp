/*
 * Decides which payment buttons the revive panel shows and where they stand. Awake loads the
 * stored choice and checks the postcard price; each OnEnable then lays the panel out from the
 * current balances. The choice and the price are static, so they outlast any single panel.
 */
#include "car/ReviveMe.h"

#include <algorithm>
#include <string>

#include "car/CarLinks.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

bool ReviveMe::disableShow = false;
int ReviveMe::currentPostsPrice = 1;

namespace {
void Show(engine::Component* part, bool show) {
  if (part) part->gameObject()->SetActive(show);
}
void PlaceAt(engine::ui::RectTransform* part, float x) {
  if (part) part->SetAnchoredPosition({x, -1});
}
}  // namespace

void ReviveMe::Awake() {
  disableShow = engine::Prefs::GetInt("disableRevive", 0) == 1;
  // A price that is not in this panel's list falls back to the first entry, or to 1 when the list
  // is empty.
  if (std::find(revivePostsPrices.begin(), revivePostsPrices.end(), currentPostsPrice) == revivePostsPrices.end())
    currentPostsPrice = revivePostsPrices.empty() ? 1 : revivePostsPrices.front();
}

void ReviveMe::OnEnable() {
  CarLinks& links = CarLinks::Get();
  Layout(links.Money(), links.Postcards());
}

void ReviveMe::OnCloned(const engine::CloneMap& map) {
  map.Remap(closeBtn);
  map.Remap(payBtn);
  map.Remap(payPostsBtn);
  map.Remap(payPostsText);
  map.Remap(dontShow);
}

void ReviveMe::Layout(int caps, int postcards) {
  const bool canPayCaps = caps >= kCapsPrice;
  Show(payBtn.Get(), canPayCaps);
  if (engine::GameObject* control = dontShow.Get()) control->SetActive(true);
  // Too few postcards: two buttons share the row. With 150 caps, 0 postcards and a price of 1,
  // closeBtn goes to 138 and payBtn to -198. With under 100 caps payBtn is placed as well but
  // stays hidden.
  if (postcards < currentPostsPrice) {
    Show(payPostsBtn.Get(), false);
    PlaceAt(closeBtn.Get(), 138);
    PlaceAt(payBtn.Get(), -198);
    return;
  }
  if (engine::ui::Text* label = payPostsText.Get()) label->SetText(std::to_string(currentPostsPrice));
  Show(payPostsBtn.Get(), true);
  if (!canPayCaps) {
    PlaceAt(closeBtn.Get(), 158);
    PlaceAt(payPostsBtn.Get(), -228);
  } else {
    PlaceAt(closeBtn.Get(), 8);
    PlaceAt(payBtn.Get(), -88);
    PlaceAt(payPostsBtn.Get(), -376);
  }
}

void ReviveMe::ToggleRevive(bool notShow) {
  // Set in memory as well as stored, so the choice holds at once and not only after the next
  // Awake.
  disableShow = notShow;
  engine::Prefs::SetInt("disableRevive", notShow ? 1 : 0);
}
