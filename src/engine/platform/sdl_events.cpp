/*
 * Keeps one process-wide listener list; Pump drains SDL's queue through Dispatch once SetActive
 * has switched it on.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
struct Hub {
  std::vector<std::pair<int, SdlEvents::Listener>> listeners;
  int nextId = 1;
  bool active = false;
};
// Built on first call, so subscribing during static initialisation works.
Hub& H() {
  static Hub hub;
  return hub;
}
}  // namespace

int SdlEvents::Subscribe(Listener listener) {
  int id = H().nextId++;
  H().listeners.emplace_back(id, std::move(listener));
  return id;
}

void SdlEvents::Unsubscribe(int id) {
  auto& l = H().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

void SdlEvents::SetActive(bool active) { H().active = active; }
bool SdlEvents::active() { return H().active; }

void SdlEvents::Dispatch(const SDL_Event& event) {
  // Listeners may subscribe or unsubscribe while handling: walk a copy of the ids.
  auto listeners = H().listeners;
  // The copy holds the functions as well: a listener added now first hears the next event, and one
  // removed now still gets this one.
  for (auto& [id, fn] : listeners) fn(event);
}

void SdlEvents::Pump() {
  if (!H().active) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Dispatch(e);
}

}  // namespace engine
