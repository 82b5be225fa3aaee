/*
 * Edits one line of text and shows it through a label, a placeholder and a caret. A click or a
 * selection gives the field focus, and only then does ProcessTyping change anything. New text
 * passes the character rules, then goes through Assign, which stores it, refreshes the label and
 * tells listeners. Submitting, deselecting or disabling the field ends the edit.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

void InputField::SetAllowedCharacters(std::string_view utf8) {
  // An empty string lifts the restriction. Text already in the field is not checked again here.
  allowed_.clear();
  for (size_t i = 0; i < utf8.size();) allowed_.push_back(DecodeUtf8(utf8, i));
}

// `current` is the text accepted so far, which the sign and point rules depend on. Under Decimal,
// "1-2.5.3" becomes "12.53": the minus is not first and the second point is a repeat.
bool InputField::Accepts(char32_t c, std::string_view current) const {
  if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;  // control characters, line breaks, broken bytes
  if (!allowed_.empty() && allowed_.find(c) == std::u32string::npos) return false;
  const bool isDigit = c >= U'0' && c <= U'9';
  switch (validation_) {
    case CharacterValidation::None:
      return true;
    case CharacterValidation::Integer:
      return isDigit || (c == U'-' && current.empty());
    case CharacterValidation::Decimal:
      if (isDigit) return true;
      if (c == U'-') return current.empty();
      if (c == U'.') return current.find('.') == std::string_view::npos;
      return false;
    case CharacterValidation::Alphanumeric:
      return isDigit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  }
  return false;
}

std::string InputField::Filter(std::string_view input) const {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < input.size();) {
    // The limit counts accepted code points, not bytes or refused characters: with a limit of 3
    // under Integer, "1a234" becomes "123".
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    char32_t c = DecodeUtf8(input, i);
    if (!Accepts(c, out)) continue;
    AppendUtf8(out, c);
    ++count;
  }
  return out;
}

void InputField::Assign(std::string value, bool notify) {
  // Unchanged text raises no event, so a listener that sets the same text again does not loop.
  if (value == text_) return;
  text_ = std::move(value);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) { Assign(Filter(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(Filter(text), false); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Runs the whole text through the current rules again, so characters refused by a validation set
  // since may go too, not just those past the limit.
  Assign(Filter(text_), true);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  UpdateLabel();
}

void InputField::UpdateLabel() const {
  if (Text* t = textComponent_.Get()) {
    t->SetSupportRichText(false);  // what the player typed is shown as typed
    t->SetText(text_);
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Set before SetSelected, which sends "select" and so leads back here through OnSelect. It also
  // deselects the previous object, which ends the edit of another input field.
  focused_ = true;
  if (EventSystem* es = EventSystem::Current(); es && es->selected() != gameObject()) es->SetSelected(gameObject());
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns early and
  // onEndEdit is raised once per edit. The selection is left alone: after a submit the field stays
  // selected but takes no typing until activated again, for example by a click.
  focused_ = false;
  UpdateCaret();
  onEndEdit.Invoke(text_);
}

void InputField::ProcessTyping(std::string_view typed, int backspaces, bool submit) {
  if (!focused_) return;
  // Edits a copy, so a frame with several keys raises onValueChanged at most once. Backspaces go
  // first, which lets a full field replace its last character within one frame.
  std::string value = text_;
  for (int i = 0; i < backspaces && !value.empty(); ++i) {
    // Back over one whole code point.
    size_t end = value.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    // In "né" (bytes 6E C3 A9) the loop steps back from A9 to C3, and erasing from there leaves
    // "n".
    value.erase(end);
  }
  size_t count = CountCodepoints(value);
  for (size_t i = 0; i < typed.size();) {
    char32_t c = DecodeUtf8(typed, i);
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    if (!Accepts(c, value)) continue;
    AppendUtf8(value, c);
    ++count;
  }
  Assign(std::move(value), true);
  // Comes after the text is stored, so listeners get this frame's typing too. onSubmit is raised
  // before onEndEdit.
  if (submit) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
  UpdateCaret();
}

void InputField::OnDisable() {
  // Ends an edit in progress, so onEndEdit is raised even when the field is disabled while
  // focused.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  // The blink depends on the time, so it needs a look each frame; losing focus has already hidden
  // the caret.
  if (focused_) UpdateCaret();
}

// The caret sits after the last character, in the text's own space, and blinks twice a second.
void InputField::UpdateCaret() const {
  Graphic* caret = caret_.Get();
  if (!caret) return;
  Text* t = textComponent_.Get();
  double now = World::Current() ? World::Current()->clock().unscaledTime : 0;
  // Shown in the first half of each second: at 3.2 it is on, at 3.7 off.
  bool show = focused_ && t && std::fmod(now, 1.0) < 0.5;
  caret->SetEnabled(show);
  if (!show) return;
  auto* rt = caret->GetComponent<RectTransform>();
  auto* textRect = t->rectTransform();
  if (!rt || !textRect) return;
  const LabelLayout& l = t->layout();
  const FontMetrics& m = FontMetrics::Default();
  Rect r = textRect->rect();
  const float size = t->fontSize(), ascent = m.Ascent(size), below = m.LineHeight(size) - ascent;
  // With no text, the caret stands at the left edge with its line centred vertically. An ascent of
  // 16 and 7 below put the baseline 4.5 under the centre, so the line reaches 11.5 either way.
  Vec2 at{r.x, r.center().y - (ascent - below) * 0.5f};
  if (!l.runs().empty()) {
    const TextRun& last = l.runs().back();
    at = {last.origin.x + last.width, last.origin.y};
  }
  // Anchored at the text's pivot, so the anchored position is a point in the text's own space.
  Vec2 pivot = textRect->pivot();
  // Placed 1 past the end of the last run and down to the bottom of the line, 2 wide and one line
  // high.
  rt->Configure(pivot, pivot, {0, 0}, {at.x + 1, at.y - below}, {2, ascent + below});
}

void InputField::OnCloned(const CloneMap& map) {
  // Points the three references at the clone's own objects; otherwise typing into the clone would
  // change the original's label.
  Selectable::OnCloned(map);
  map.Remap(textComponent_);
  map.Remap(placeholder_);
  map.Remap(caret_);
}

}  // namespace engine::ui
