/*
 * Turns the text of an input script into a list of timed InputEvents and hands it to the input
 * system to play. Each line is checked for binary bytes, split into words and given to a fresh
 * LineParser, which reads the time first and then branches on the device word. The first bad line
 * stops the parse, and its error is prefixed with source and line number. While reading, the
 * parser also works out whether the events are in time order, which lets the player stop its
 * search early.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Splits a line into words; "double quoted" words may hold spaces; '#' outside quotes starts a
// comment. False on an unclosed quote.
bool Words(std::string_view line, std::vector<std::string>& out) {
  // The caller reuses one vector for all lines, so the last line's words must go first.
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      // A quoted word may be empty: "" adds an empty string, so code that reads words must not
      // assume a first or last character.
      out.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      // A quote inside a word is an ordinary character: pad"a b" gives the two words pad"a and b".
      // A '#' ends the word even without a space before it.
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
             line[end] != '#')
        ++end;
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// Numbers fill their whole word: "12x", "1e99" or a NUL inside a number are errors, not the part
// before the stray bytes.
bool Integer(const std::string& s, long& out) {
  // from_chars takes a leading '-' but neither '+' nor spaces, so callers check the sign
  // themselves and "+5" is refused.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool Number(const std::string& s, float& out) {
  std::string_view v = s;
  // from_chars refuses a leading '+', so it is dropped here. "+-5" keeps its plus and fails, as
  // does a lone "+".
  if (v.size() > 1 && v[0] == '+' && v[1] != '-') v.remove_prefix(1);
  if (v.empty()) return false;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // from_chars also reads "inf" and "nan", which the isfinite test turns away.
  return ec == std::errc() && p == v.data() + v.size() && std::isfinite(out);
}

// Bytes no text file holds: a script with them is refused without echoing them.
bool Binary(std::string_view line) {
  // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be negative
  // and count as control bytes. '\r' passes so that files with CRLF line ends work.
  for (unsigned char c : line)
    if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return true;
  return false;
}

// Parses the words of one line into `event`, or sets `error` and returns false. It refers to the
// caller's words, so they must outlive it and stay unchanged. Parse makes sure of three words; a
// method that reads further must check the count first.
struct LineParser {
  const std::vector<std::string>& w;
  std::string error;
  ScriptEvent event;

  bool Fail(std::string why) {
    error = std::move(why);
    return false;
  }

  bool Count(size_t min, size_t max, const char* usage) {
    if (w.size() < min || w.size() > max) return Fail(std::string("expected: ") + usage);
    return true;
  }

  // The caller must have checked that words `at` and `at + 1` exist.
  bool Point(size_t at, Vec2& p) {
    if (!Number(w[at], p.x) || !Number(w[at + 1], p.y))
      return Fail("'" + w[at] + " " + w[at + 1] + "' is not a screen point (x y in pixels)");
    return true;
  }

  bool When() {
    const std::string& t = w[0];
    // A quoted time can be empty, and back() on an empty string is undefined, hence the test
    // before it. "2.5s" sets seconds to 2.5 and leaves frame at -1, which is how later code tells
    // the two units apart.
    if (!t.empty() && (t.back() == 's' || t.back() == 'S')) {
      float s;
      if (!Number(t.substr(0, t.size() - 1), s) || s < 0)
        return Fail("'" + t + "' is not a time (a frame number like 120, or game seconds like 2.5s)");
      event.seconds = s;
      return true;
    }
    long f;
    if (!Integer(t, f) || f < 0)
      return Fail("'" + t + "' is not a time (a frame number like 120, or game seconds like 2.5s)");
    event.frame = f;
    return true;
  }

  bool Key(InputEvent::Type type) {
    if (!Count(4, 4, "TIME key down|up NAME")) return false;
    auto key = KeyFromName(w[3]);
    if (!key) return Fail("unknown key '" + w[3] + "'");
    event.event = type == InputEvent::Type::KeyDown ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
    return true;
  }

  bool Touch() {
    const std::string& verb = w[2];
    bool end = verb == "end" || verb == "cancel";
    if (!end && verb != "begin" && verb != "move")
      return Fail("touch wants begin, move, end or cancel, not '" + verb + "'");
    if (end ? !Count(4, 6, "TIME touch end|cancel ID [X Y]") : !Count(6, 6, "TIME touch begin|move ID X Y"))
      return false;
    // Count let 4 to 6 words through for an end; five would be an X without its Y.
    if (w.size() == 5) return Fail("a touch end wants both X and Y, or neither");
    long id;
    if (!Integer(w[3], id) || id < 0 || id > 1'000'000)
      return Fail("'" + w[3] + "' is not a touch id (a whole number from 0)");
    Vec2 p;
    if (w.size() == 6 && !Point(4, p)) return false;
    int finger = static_cast<int>(id);
    if (verb == "begin")
      event.event = InputEvent::TouchBegin(finger, p);
    else if (verb == "move")
      event.event = InputEvent::TouchMove(finger, p);
    else if (verb == "end")
      event.event = w.size() == 6 ? InputEvent::TouchEnd(finger, p) : InputEvent::TouchEnd(finger);
    else {
      event.event = InputEvent::TouchCancel(finger);
      // The TouchCancel factory takes no point, so a given one is filled in here along with the
      // flag that makes Apply use it.
      if (w.size() == 6) {
        event.event.position = p;
        event.event.hasPosition = true;
      }
    }
    return true;
  }

  bool Mouse() {
    const std::string& verb = w[2];
    if (verb == "up") {
      if (!Count(3, 5, "TIME mouse up [X Y]")) return false;
      if (w.size() == 4) return Fail("mouse up wants both X and Y, or neither");
      Vec2 p;
      if (w.size() == 5 && !Point(3, p)) return false;
      event.event = InputEvent::MouseUp(p);
      // MouseUp takes a point in either case; clearing the flag makes the touch end where it last
      // was instead of at the unset point.
      event.event.hasPosition = w.size() == 5;
      return true;
    }
    if (verb != "down" && verb != "move") return Fail("mouse wants down, move or up, not '" + verb + "'");
    if (!Count(5, 5, "TIME mouse down|move X Y")) return false;
    Vec2 p;
    if (!Point(3, p)) return false;
    event.event = verb == "down" ? InputEvent::MouseDown(p) : InputEvent::MouseMove(p);
    return true;
  }

  bool Pad() {
    if (w.size() < 4) return Fail("expected: TIME pad SLOT connect|disconnect|press|release|axis ...");
    long slot;
    if (!Integer(w[2], slot) || slot < 0 || slot >= InputSystem::kMaxGamepads)
      return Fail("'" + w[2] + "' is not a gamepad slot (0 to " +
                  std::to_string(InputSystem::kMaxGamepads - 1) + ")");
    int s = static_cast<int>(slot);
    const std::string& verb = w[3];
    if (verb == "connect") {
      if (!Count(4, 5, "TIME pad SLOT connect [\"NAME\"]")) return false;
      event.event = InputEvent::PadConnect(s, w.size() == 5 ? w[4] : "Scripted Gamepad");
      return true;
    }
    if (verb == "disconnect") {
      if (!Count(4, 4, "TIME pad SLOT disconnect")) return false;
      event.event = InputEvent::PadDisconnect(s);
      return true;
    }
    if (verb == "press" || verb == "release") {
      if (!Count(5, 5, "TIME pad SLOT press|release BUTTON")) return false;
      auto b = GamepadButtonFromName(w[4]);
      if (!b) return Fail("unknown gamepad button '" + w[4] + "'");
      event.event = InputEvent::PadButton(s, *b, verb == "press");
      return true;
    }
    if (verb == "axis") {
      if (!Count(6, 6, "TIME pad SLOT axis AXIS VALUE")) return false;
      auto a = GamepadAxisFromName(w[4]);
      if (!a) return Fail("unknown gamepad axis '" + w[4] + "'");
      bool trigger = *a == GamepadAxis::LeftTrigger || *a == GamepadAxis::RightTrigger;
      float v;
      // Apply clamps to the same ranges, but a script value outside them is refused, so a typing
      // error is not played as a full push.
      if (!Number(w[5], v) || v > 1 || v < (trigger ? 0.0f : -1.0f))
        return Fail("'" + w[5] + "' is not a value for " + w[4] + (trigger ? " (0 to 1)" : " (-1 to 1)"));
      event.event = InputEvent::PadAxis(s, *a, v);
      return true;
    }
    return Fail("pad wants connect, disconnect, press, release or axis, not '" + verb + "'");
  }

  bool Window() {
    if (w[2] != "resize") return Fail("window wants resize, not '" + w[2] + "'");
    if (!Count(5, 5, "TIME window resize WIDTH HEIGHT")) return false;
    long width, height;
    if (!Integer(w[3], width) || !Integer(w[4], height) || width < 1 || height < 1 || width > 16384 ||
        height > 16384)
      return Fail("'" + w[3] + " " + w[4] + "' is not a window size (width and height in pixels, 1 to 16384)");
    // The size travels as floats in the event's position; up to 16384 whole numbers survive that
    // exactly.
    event.event = InputEvent::WindowResize(static_cast<int>(width), static_cast<int>(height));
    return true;
  }

  bool Parse() {
    if (w.size() < 3) return Fail("expected: TIME DEVICE ACTION ... (e.g. '10 key down escape')");
    if (!When()) return false;
    const std::string& device = w[1];
    if (device == "key") {
      if (w[2] == "down") return Key(InputEvent::Type::KeyDown);
      if (w[2] == "up") return Key(InputEvent::Type::KeyUp);
      return Fail("key wants down or up, not '" + w[2] + "'");
    }
    if (device == "touch") return Touch();
    if (device == "mouse") return Mouse();
    if (device == "pad") return Pad();
    if (device == "app") {
      if (!Count(3, 3, "TIME app pause|resume")) return false;
      if (w[2] != "pause" && w[2] != "resume") return Fail("app wants pause or resume, not '" + w[2] + "'");
      event.event = InputEvent::AppPause(w[2] == "pause");
      return true;
    }
    if (device == "window") return Window();
    return Fail("unknown device '" + device + "' (key, touch, mouse, pad, window or app)");
  }
};

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source,
                                              std::string& error) {
  InputScript script;
  script.source_ = std::string(source);
  std::vector<std::string> words;
  int lineNumber = 0;
  bool anyFrames = false, anySeconds = false;
  // Starts below any valid time, so a first event at 0 does not count as out of order.
  double lastTime = -1;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNumber;
    auto fail = [&](const std::string& why) {
      error = script.source_ + ":" + std::to_string(lineNumber) + ": " + Printable(why, 120);
      return std::nullopt;
    };
    if (Binary(line)) return fail("the line holds control or binary bytes; an input script is a text file");
    if (!Words(line, words)) return fail("a quoted name is not closed");
    // Blank and comment-only lines give no words; they are skipped but still counted, so reported
    // line numbers match the file.
    if (words.empty()) continue;
    LineParser p{words, {}, {}};
    if (!p.Parse()) return fail(p.error);
    p.event.line = lineNumber;
    double t = p.event.frame >= 0 ? static_cast<double>(p.event.frame) : p.event.seconds;
    (p.event.frame >= 0 ? anyFrames : anySeconds) = true;
    // Equal times keep the order. Frames and seconds are compared as bare numbers here, which
    // means nothing when they are mixed; the check after the loop then clears the flag, as for
    // "2s" followed by "120".
    if (t < lastTime) script.ordered_ = false;
    lastTime = t;
    script.events_.push_back(std::move(p.event));
  }
  if (anyFrames && anySeconds) script.ordered_ = false;
  error.clear();
  return script;
}

long InputScript::DueByFrame() const {
  double last = 0;
  // Takes the maximum instead of the last event because the list may be unordered. An event at 2.5
  // seconds counts as frame 150, and one at 0.01 seconds rounds up from 0.6 to frame 1.
  for (const ScriptEvent& e : events_)
    last = std::max(last, e.frame >= 0 ? static_cast<double>(e.frame) : std::ceil(e.seconds * 60.0));
  return static_cast<long>(std::min(last, 1e12));
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  std::ifstream in;
  // The regular-file test keeps directories out, and passing `ec` stops it from throwing when the
  // path cannot be examined. Binary mode leaves the bytes as they are for the checks in Parse.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    error = "cannot read input script '" + path + "'";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing and leaves `text` empty, which parses to a valid script without
  // events.
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

bool InputSystem::StartForRun(const std::string& scriptPath, bool windowed, std::string& error) {
  if (!scriptPath.empty()) {
    // The script is loaded before anything else starts, so a bad one fails the run with `error`
    // set and no gamepads enabled.
    auto script = InputScript::Load(scriptPath, error);
    if (!script) return false;
    Get().Play(std::move(*script));
  }
  if (windowed) EnableGamepads();
  return true;
}

}  // namespace engine
