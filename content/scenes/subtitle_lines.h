#pragma once
// The run's voice lines, one set per situation of the subtitle manager, in situation order.
#include <vector>

#include "run/SubtitleSet.h"

namespace content {

std::vector<SubtitleSet> RunSubtitleLines();

}  // namespace content
