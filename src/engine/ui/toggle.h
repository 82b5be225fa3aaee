#pragma once
// An on/off control. A tap flips it; SetIsOn changes it from code and tells the listeners, and
// SetIsOnWithoutNotify changes it quietly (a screen showing a stored setting). The checkmark graphic
// is drawn only while it is on.
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  // Listeners run only when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Event<bool> onValueChanged;

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic() const;
  bool isOn_ = false;
  Ref<Graphic> graphic_;
};

}  // namespace engine::ui
