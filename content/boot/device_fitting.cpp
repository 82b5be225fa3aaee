/*
 * Builds the small pieces that fit a scene to the device: the graphics level object, a safe-area
 * layer inside a canvas, the layered-frame effect, the version notice and the resolution panel.
 * Each function creates its objects, attaches the component that does the work and hands that
 * component the images, labels or fields it drives. They share no state, so they can be called
 * independently. FitCanvasToScreen moves what is on the canvas at the time of the call, so later
 * additions belong under the transform it returns.
 */
#include "content/boot/device_fitting.h"

#include <functional>
#include <vector>

#include "boot/CanvasSafeArea.h"
#include "boot/ChangeResolution.h"
#include "boot/MBTextures.h"
#include "boot/QualityToggle.h"
#include "boot/RTSize.h"
#include "boot/UpdatesInfo.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;

// The frames blend as half the newest, a quarter each of the two before: the oldest is drawn
// opaque, each newer one at half over it.
constexpr float kFrameAlpha[3] = {1.0f, 0.5f, 0.5f};

// Makes one layer that covers the whole canvas. The white tint leaves the frame's colours as they
// are, so the alpha alone sets its weight.
engine::ui::RawImage* FrameImage(const char* name, engine::Transform* parent, float alpha) {
  GameObject* o = engine::ui::CreateUiObject(name, parent);
  Fill(o);
  auto* image = o->AddComponent<engine::ui::RawImage>();
  image->SetColor({1, 1, 1, alpha});
  image->SetRaycastTarget(false);
  o->SetActive(false);  // shown only at the high level
  return image;
}


}  // namespace

GameObject* AddGraphicsSettings() {
  GameObject* o = GameObject::Create("GraphicsSettings");
  o->AddComponent<QualityToggle>();
  return o;
}

engine::Transform* FitCanvasToScreen(GameObject* canvas) {
  GameObject* safe = engine::ui::CreateUiObject("SafeArea", &canvas->transform());
  Fill(safe);
  // Everything already on the canvas moves inside, in its order.
  std::vector<engine::Transform*> children;
  // Reparenting takes a child off the canvas, so the children are gathered in a list before one of
  // them moves. The safe area is itself a child by now and must not become its own parent.
  for (engine::Transform* child : canvas->transform().children())
    if (child != &safe->transform()) children.push_back(child);
  for (engine::Transform* child : children) child->SetParent(&safe->transform(), false);

  canvas->AddComponent<CanvasSafeArea>()->SafeAreaRect = engine::ui::RectOf(safe);
  // A canvas without a scaler still gets the safe area, but nothing that adjusts scaling.
  if (canvas->GetComponent<engine::ui::CanvasScaler>()) canvas->AddComponent<CanvasScalerSetup>();
  return &safe->transform();
}

void AddFrameEffect(engine::Camera& camera) {
  camera.gameObject()->AddComponent<RTSize>();
  GameObject* canvas = engine::ui::CreateCanvas("FrameEffect", -1);
  auto* images = canvas->AddComponent<MBTextures>();
  // Made from oldest to newest, the order that the alphas in kFrameAlpha assume, as each layer is
  // blended over those before it.
  images->prePreRT = FrameImage("BeforePreviousFrame", &canvas->transform(), kFrameAlpha[0]);
  images->preRT = FrameImage("PreviousFrame", &canvas->transform(), kFrameAlpha[1]);
  images->currentRT = FrameImage("CurrentFrame", &canvas->transform(), kFrameAlpha[2]);
}

GameObject* AddUpdateNotice(engine::Transform* parent) {
  engine::ui::Image* panel = Box("UpdatesInfo", parent, kPanel, Anchor::Top, 0, 86, 520, 64);
  GameObject* notice = panel->gameObject();
  engine::Transform* box = &notice->transform();
  // A first install sees it too, so it welcomes rather than announces an update.
  Label("UpdatedLabel", box, "WELCOME TO VERSION", 18, Anchor::Left, 24, 0, 220, 30)->SetColor(kDim);
  engine::ui::Text* version = Label("VersionText", box, "", 26, Anchor::Left, 252, 0, 150, 36);
  version->SetBold(true);
  version->SetColor(kAccent);
  auto* info = notice->AddComponent<UpdatesInfo>();
  info->versionText = version;
  // The handler keeps a Ref and asks it for the object at the click, so a press does nothing once
  // Get returns null.
  engine::Ref<GameObject> self = notice;
  Button("UpdatesOkBtn", box, "OK", kNeutral, Anchor::Right, 12, 0, 90, 44, [self] {
    if (GameObject* o = self.Get()) o->SetActive(false);
  });
  return notice;
}

// The component sits on a holder beside the panel, not on the panel, so hiding the panel leaves
// the component's object active. The caller gets the holder back.
GameObject* AddResolutionPanel(engine::Transform* parent) {
  GameObject* holder = engine::ui::CreateUiObject("ResolutionSettings", parent);
  auto* change = holder->AddComponent<ChangeResolution>();
  engine::ui::Image* panel = Box("ResolutionPanel", parent, kPanel, Anchor::Center, 0, 0, 420, 150);
  engine::Transform* p = &panel->transform();
  Label("ResolutionLabel", p, "RESOLUTION", 18, Anchor::TopLeft, 20, 12, 200, 26)->SetColor(kDim);
  auto field = [p](const char* name, const char* hint, float x) {
    engine::ui::InputField* f = engine::ui::CreateInputField(name, p, hint);
    // Each field is 120 wide, so the starts at 20 and 150 leave a gap of 10.
    Place(f->gameObject(), Anchor::BottomLeft, x, 24, 120, 48);
    return f;
  };
  change->widthInput = field("WidthInput", "width", 20);
  change->heightInput = field("HeightInput", "height", 150);
  Button("SetResolutionBtn", p, "SET", kGo, Anchor::BottomRight, 20, 24, 100, 48,
         On(change, [](ChangeResolution& c) { c.SetResolution(); }));
  change->resolutionPanel = panel->gameObject();
  panel->gameObject()->SetActive(false);
  return holder;
}

}  // namespace content
