#pragma once
// The three interface images of the layered-frame effect: the current frame and the two before it,
// shown over each other.
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace engine {
class Texture;
}

class MBTextures : public engine::Component {
 public:
  engine::Ref<engine::ui::RawImage> currentRT, preRT, prePreRT;

  // Shows or hides the three images' objects.
  void TurnOnRT(bool turnOn);
  // The three images show nothing.
  void ClearTextures();
  // The images show the first three textures; the fourth is not used.
  void SetTextures(std::shared_ptr<engine::Texture> current, std::shared_ptr<engine::Texture> previous,
                   std::shared_ptr<engine::Texture> beforePrevious, std::shared_ptr<engine::Texture> unused = nullptr);

  // What each image shows: current, previous, the one before.
  const std::array<std::shared_ptr<engine::Texture>, 3>& shown() const { return shown_; }

 private:
  std::array<std::shared_ptr<engine::Texture>, 3> shown_;
};
