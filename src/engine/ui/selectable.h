#pragma once
// The base of every control a player can work: interactable or not, tinted by its state (normal,
// pressed, selected, disabled), selectable by the event system, and linked to neighbours for
// directional navigation.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace engine::ui {

class Selectable;

enum class MoveDirection { Left, Up, Right, Down };

struct ColorBlock {
  Color normal = colors::kWhite;
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

struct Navigation {
  enum class Mode { None, Explicit };
  // None: the control is never selected, not even by a press.
  Mode mode = Mode::Explicit;
  Ref<Selectable> up, down, left, right;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class State { Normal, Pressed, Selected, Disabled };

  Selectable() = default;
  Selectable(const Selectable& other);
  ~Selectable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;

  // The graphic tinted by the state; the object's own graphic unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  ColorBlock colors;

  Navigation navigation;
  // The neighbour in a direction when it is active and interactable, else null.
  Selectable* FindSelectable(MoveDirection direction) const;

  // Makes this the event system's selected object.
  void Select();
  bool isPressed() const { return pressed_; }
  bool isSelected() const { return selected_; }
  State currentState() const;
  // Applies the state's tint to the target graphic (the interface system calls it each frame).
  void RefreshVisual() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

  static const std::vector<Selectable*>& enabledSelectables();

 protected:
  bool interactable_ = true;
  bool pressed_ = false;
  bool selected_ = false;

 private:
  void Unlist();
  Ref<Graphic> targetGraphic_;
  bool listed_ = false;
};

}  // namespace engine::ui
