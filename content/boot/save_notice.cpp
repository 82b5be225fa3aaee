/*
 * Adds a hidden banner with an empty label to a canvas and hands both to a SaveNotice component
 * that sits on a holder around them.
 */
#include "content/boot/save_notice.h"

#include "boot/SaveNotice.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content {

using namespace screens;

void AddSaveNotice(engine::Transform* canvasRoot) {
  engine::GameObject* holder = engine::ui::CreateUiObject("SaveNotice", canvasRoot);
  // The holder covers its parent, so the banner's bottom anchor is the bottom of the screen's
  // canvas.
  Fill(holder);
  auto* notice = holder->AddComponent<SaveNotice>();
  engine::ui::Image* banner = Box("SaveNoticeBanner", &holder->transform(), kStop, Anchor::Bottom, 0, 0, 900, 28);
  banner->SetRaycastTarget(false);
  engine::ui::Text* label = Label("SaveNoticeText", &banner->transform(), "", 17, Anchor::Center, 0, 0, 880, 26);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  // The banner alone is switched off; the holder with the component stays active.
  banner->gameObject()->SetActive(false);
  notice->banner = banner->gameObject();
  notice->label = label;
}

}  // namespace content
