#include "content/registry.h"

namespace content {

void RegisterUiDemo() {}

}  // namespace content
