#pragma once
// The avatar wall's controller: the 3D wall follows the scroll view of the same object, a short
// tap on a photo picks it (an owned avatar becomes the player's at once, a locked one opens the
// purchase or the not-enough-postcards dialog), the gamepad moves a cursor over the photos, and
// the nickname field beside the wall takes the focus from the gamepad's view button.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/scroll_view.h"
#include "menu/MenuScreens.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine
class PhotoList;
class PhotoPined;
class PlayerPresenter;

class PhotoScroller : public AvatarWallScreen {
 public:
  static constexpr float kRowPitch = 3.9f;

  using ObjectRef = engine::Ref<engine::GameObject>;
  using RectRef = engine::Ref<engine::ui::RectTransform>;

  engine::Ref<engine::ui::ScrollView> scrollerRef;
  ObjectRef keysWall;
  float keysWallHeight = 0;
  engine::Vec3 keysWallPosition{0};
  engine::Ref<engine::Camera> scrollerCam;
  ObjectRef charBuyBox, lowMoneyBox;
  engine::Ref<PlayerPresenter> playerPresenter;
  engine::Ref<PhotoList> photoList;
  engine::Ref<engine::Camera> photoCam;
  RectRef viewportTransform;
  ObjectRef traceObject, traceObject2;
  RectRef maskContainer, imageMask1, imageMask2;
  float tapStart = 0;
  engine::Vec2 tapStartPos{0};
  bool tapping = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  void PickPhoto() override;
  void NextKey() override;
  void PrevKey() override;
  void PageUpKey() override;
  void PageDownKey() override;
  void OpenPlayerNameInput() override;
  engine::ui::ScrollView* scroller() const override { return scrollerRef.Get(); }
  void FirstRow();
  void BuyAvatar();
  int GetCurrentLine() const;

  // The pick rule for one photo: own it, buy it, or be told the postcards are short.
  void Pick(PhotoPined& photo);

 private:
  void ScrollToPhoto(int index);
  void LayOutMasks();
  void Tap();
};
