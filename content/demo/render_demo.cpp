#include "content/registry.h"

namespace content {

void RegisterRenderDemo() {}

}  // namespace content
