#pragma once
// The voice lines of the run: one line is a clip (which may be absent: the line then shows as
// text only) and the subtitle shown with it; a set holds the lines of one situation.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

struct Subtitle {
  std::shared_ptr<engine::AudioClip> sClip;
  std::string sText;
};

struct SubtitleSet {
  std::vector<Subtitle> subtitles;  // at least one
};
