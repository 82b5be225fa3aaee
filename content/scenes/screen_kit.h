#pragma once
// Small helpers the game's screens share: placing by an anchor of the parent, labels, panels and
// buttons in the game's colours. Coordinates are reference units of a 1280 x 720 canvas, measured
// from the anchor (x right, y down from a top anchor, up from a bottom one).
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content::screens {

inline constexpr engine::Color kInk{0.95f, 0.95f, 0.92f, 1};
inline constexpr engine::Color kDim{0.62f, 0.64f, 0.68f, 1};
inline constexpr engine::Color kPanel{0.07f, 0.08f, 0.11f, 0.82f};
// The panel's colour with nothing showing through: for a question asked over other panels.
inline constexpr engine::Color kPanelSolid{0.07f, 0.08f, 0.11f, 1};
inline constexpr engine::Color kGaugeBack{0.12f, 0.12f, 0.14f, 0.75f};
inline constexpr engine::Color kAccent{1.0f, 0.72f, 0.22f, 1};
inline constexpr engine::Color kGo{0.24f, 0.66f, 0.36f, 1};
inline constexpr engine::Color kStop{0.78f, 0.26f, 0.22f, 1};
inline constexpr engine::Color kNeutral{0.28f, 0.31f, 0.38f, 1};

// Where on the parent an element hangs.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Places `object` with its own matching corner (or edge, or centre) on the parent's anchor.
void Place(engine::GameObject* object, Anchor anchor, float x, float y, float w, float h);
// Stretches `object` over its whole parent.
void Fill(engine::GameObject* object);

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, float size,
                        Anchor anchor, float x, float y, float w, float h);
engine::ui::Image* Box(const std::string& name, engine::Transform* parent, const engine::Color& color, Anchor anchor,
                       float x, float y, float w, float h);
engine::ui::Button* Button(const std::string& name, engine::Transform* parent, const std::string& label,
                           const engine::Color& color, Anchor anchor, float x, float y, float w, float h,
                           std::function<void()> onClick);
// A panel covering the whole parent in a dimming colour, with a centred box on it; returns the box.
engine::GameObject* Dialog(const std::string& name, engine::Transform* parent, float w, float h,
                           engine::GameObject** cover = nullptr);

// A click handler that calls `f` on `component` for as long as the component lives.
template <class T, class F>
std::function<void()> On(T* component, F f) {
  engine::Ref<T> ref = component;
  return [ref, f] {
    if (T* c = ref.Get()) f(*c);
  };
}

}  // namespace content::screens
