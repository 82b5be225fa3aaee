#pragma once
// Interface graphic: a solid rectangle, the leaned rectangle with no lean.
#include "engine/ui/graphic.h"

class SimpleImage : public engine::ui::Graphic {
 public:
  void OnPopulateMesh(engine::ui::UiMesh& mesh) const override;
};
