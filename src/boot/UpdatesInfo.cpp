/*
 * Start compares the version's code with the stored one and then keeps the notice, parks it behind
 * the question, or hides it. The waiting flag tells a parked notice from a hidden one, so
 * ShowIfWaiting revives only the former.
 */
#include "boot/UpdatesInfo.h"

#include "boot/ScreenFitting.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"

std::string UpdatesInfo::applicationVersion = "1.0.0";

void UpdatesInfo::Start() {
  if (engine::ui::Text* text = versionText.Get()) text->SetText(applicationVersion);
  auto code = screenfit::VersionCode(applicationVersion);
  if (!code) {
    engine::Log::Warning("version '", applicationVersion, "' is not major.minor.patch; the update notice stays");
    HoldWhileAsked();
    return;
  }
  // A missing key reads as 0, so version 1.0.0, code 100000, shows the notice on a first start.
  if (engine::Prefs::GetInt(kVersionKey, 0) < *code) {
    engine::Prefs::SetInt(kVersionKey, *code);
    HoldWhileAsked();
    return;
  }
  gameObject()->SetActive(false);
}

void UpdatesInfo::HoldWhileAsked() {
  engine::GameObject* question = waitFor.Get();
  if (!question || !question->activeInHierarchy()) return;
  waiting = true;
  gameObject()->SetActive(false);
}

void UpdatesInfo::ShowIfWaiting() {
  if (!waiting) return;
  // Returns with waiting still set, so a later call can succeed; an unset question counts as put
  // away.
  if (engine::GameObject* question = waitFor.Get(); question && question->activeInHierarchy()) return;
  waiting = false;
  gameObject()->SetActive(true);
}
