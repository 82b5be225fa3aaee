/*
 * Keeps process-wide lists of pause and quit callbacks and passes each report to them in the order
 * they were added. Both lists, the id counter and the quit flag sit in one static object with no
 * locking, so calls belong on one thread.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Listeners {
  std::vector<std::pair<int, Application::PauseListener>> pause;
  std::vector<std::pair<int, Application::QuitListener>> quit;
  int nextId = 1;
  bool quitting = false;
};
Listeners& L() {
  static Listeners listeners;
  return listeners;
}
template <class List>
void Erase(List& list, int id) {
  list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& p) { return p.first == id; }), list.end());
}
}  // namespace

int Application::AddPauseListener(PauseListener listener) {
  // Both lists share one counter, so an id is found in only one of them and Remove can search
  // both.
  const int id = L().nextId++;
  L().pause.emplace_back(id, std::move(listener));
  return id;
}

int Application::AddQuitListener(QuitListener listener) {
  const int id = L().nextId++;
  L().quit.emplace_back(id, std::move(listener));
  return id;
}

void Application::Remove(int id) {
  Erase(L().pause, id);
  Erase(L().quit, id);
}

void Application::NotifyPause(bool paused) {
  // A listener may remove itself (or another) while it is told: walk a copy.
  auto listeners = L().pause;
  for (auto& [id, fn] : listeners) fn(paused);
}

void Application::NotifyQuit() {
  if (L().quitting) return;
  // Set before the calls, so a listener that reports quitting again returns at once.
  L().quitting = true;
  auto listeners = L().quit;
  for (auto& [id, fn] : listeners) fn();
}

bool Application::quitting() { return L().quitting; }

// Ids restart at 1, so older ones must not be passed to Remove afterwards. The data path is kept.
void Application::Reset() { L() = Listeners{}; }

namespace {
std::filesystem::path& DataPath() {
  static std::filesystem::path path;
  return path;
}
}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }

}  // namespace engine
