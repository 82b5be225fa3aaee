#pragma once
// Scripted input: a text of timed device events (keys, touches, the mouse, gamepads) replayed
// through the same queue as SDL's events. `--input-script FILE` plays one; tests play them to
// drive the game. The format is described in docs/input-script.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_system.h"

namespace engine {

struct ScriptEvent {
  long frame = -1;      // due at this frame since the script started, or
  double seconds = -1;  // due once this much game time has passed since it started
  InputEvent event;
  int line = 0;
};

class InputScript {
 public:
  // Parses a script; on a bad line returns nothing and sets `error` to "SOURCE:LINE: why".
  static std::optional<InputScript> Parse(std::string_view text, std::string_view source, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);

  const std::string& source() const { return source_; }
  const std::vector<ScriptEvent>& events() const { return events_; }
  // True when every event uses the same time unit and none is earlier than the one before, so
  // the player may stop looking at the first event not yet due.
  bool ordered() const { return ordered_; }
  // The frame by which every event is due when the game runs at 60 frames a second and is never
  // paused (game seconds count as 60 frames each); 0 for an empty script.
  long DueByFrame() const;

 private:
  std::string source_;
  std::vector<ScriptEvent> events_;
  bool ordered_ = true;
};

}  // namespace engine
