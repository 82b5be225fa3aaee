#include "content/registry.h"

namespace content {

void RegisterGameContent() {
  // Build order matters: scenes are also loaded by index, and the boot scene comes first.
  RegisterBootContent();
  RegisterAudioContent();
  RegisterRenderDemo();
  RegisterUiDemo();
  RegisterCarContent();
}

}  // namespace content
