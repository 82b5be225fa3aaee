#pragma once
// Ready-made interface objects for screens built in code: each call makes the object (and the
// children a control needs) under `parent`, with a plain look that the caller then adjusts.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;
class Image;
class InputField;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class Toggle;

// A screen-space canvas at the root. With a reference resolution it scales with the screen,
// matching width (0) or height (1); without one it keeps pixels as they are.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0, Vec2 referenceResolution = Vec2(0),
                         float matchWidthOrHeight = 0);
// An object with a rectangle, at the parent's centre, 100 x 100.
GameObject* CreateUiObject(std::string name, Transform* parent);
// The rectangle of an object made by these calls.
RectTransform* RectOf(GameObject* object);

Image* CreateImage(std::string name, Transform* parent, const Color& color = colors::kWhite);
Text* CreateText(std::string name, Transform* parent, std::string text, float fontSize = 24);
// A button with a background image and a child label "Text".
Button* CreateButton(std::string name, Transform* parent, std::string label);
// A toggle: a box "Background" with a mark "Checkmark", and a label "Label" to its right.
Toggle* CreateToggle(std::string name, Transform* parent, std::string label);
// A horizontal slider: "Background", "Fill Area"/"Fill" and "Handle Slide Area"/"Handle".
Slider* CreateSlider(std::string name, Transform* parent);
// A vertical list: "Viewport" (clips) holding "Content" (a vertical layout that fits its children).
ScrollView* CreateScrollView(std::string name, Transform* parent);
// A text box: background image, "Placeholder" and "Text" labels, and a "Caret".
InputField* CreateInputField(std::string name, Transform* parent, std::string placeholder);

}  // namespace engine::ui
