#pragma once
// The car makers' logos, one per car index, and the picker's image that shows the selected one.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}
}  // namespace engine

class CarLogos : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Texture>> carLogos;
  engine::Ref<engine::ui::RawImage> carLogo;

  void ChangeLogo(int index);
  std::shared_ptr<engine::Texture> GetCarLogo(int index) const;
};
