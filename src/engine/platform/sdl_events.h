#pragma once
// One pump for SDL's event queue, shared by the window (quit, resize) and input (keys, touches,
// gamepads). Headless runs never initialise SDL video; the pump then does nothing.
#include <functional>
#include <vector>

union SDL_Event;

namespace engine {

class SdlEvents {
 public:
  using Listener = std::function<void(const SDL_Event&)>;
  // Returns an id for Unsubscribe.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);
  // Polls every pending event and hands each to all listeners, in the order they subscribed.
  static void Pump();
  // Set by whoever initialises SDL's event subsystem (the window); Pump is a no-op until then.
  static void SetActive(bool active);
  static bool active();
  // Tests feed synthetic events through the same listeners.
  static void Dispatch(const SDL_Event& event);
};

}  // namespace engine
