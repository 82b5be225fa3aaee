#pragma once
// A one-line text box. A tap focuses it (it becomes the selected object) and typing then goes into
// it; enter ends editing, as does selecting something else. Every character, typed or set from
// code, passes the character limit and the allowed-character rules; the rest are dropped.
#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

class InputField : public Selectable, public PointerClickHandler {
 public:
  enum class CharacterValidation {
    None,          // anything printable
    Integer,       // digits, a minus sign first
    Decimal,       // digits, a minus sign first, one decimal point
    Alphanumeric,  // a-z, A-Z, 0-9
  };

  const std::string& text() const { return text_; }
  // Filtered like typing; listeners of onValueChanged run when the result differs.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  // The most characters (code points) the field holds; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  CharacterValidation validation() const { return validation_; }
  void SetValidation(CharacterValidation v) { validation_ = v; }
  // When not empty, only these characters are accepted (on top of the validation).
  const std::u32string& allowedCharacters() const { return allowed_; }
  void SetAllowedCharacters(std::string_view utf8);
  // Whether `c` may be added at the end of `current`.
  bool Accepts(char32_t c, std::string_view current) const;

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t);
  // Shown while the text is empty.
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);
  // Shown at the end of the text while focused, blinking.
  void SetCaret(Graphic* g) { caret_ = g; }

  bool isFocused() const { return focused_; }
  // Focus: becomes selected and takes typing.
  void ActivateInputField();
  // Ends editing (onEndEdit runs); the selection stays where it is.
  void DeactivateInputField();

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  // Typing of one frame, from the event system.
  void ProcessTyping(std::string_view typed, int backspaces, bool submit);

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  std::string Filter(std::string_view input) const;
  void Assign(std::string value, bool notify);
  void UpdateLabel() const;
  void UpdateCaret() const;

  std::string text_;
  int characterLimit_ = 0;
  CharacterValidation validation_ = CharacterValidation::None;
  std::u32string allowed_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<Graphic> caret_;
  bool focused_ = false;
};

}  // namespace engine::ui
