#include "content/registry.h"

namespace content {

void RegisterAudioContent() {}

}  // namespace content
