#pragma once
// The application's own life as the platform reports it: going to the background and back (a
// minimised window, a phone's home button) and quitting. Listeners are called on the main thread,
// at the start of the frame in which the input layer drains the report; input scripts can send the
// pause and resume reports too ("app pause", "app resume"). It also knows where the program keeps
// what it writes for the player: the data folder the command line chose (the save, the log,
// pictures taken in the game), empty until the program sets it.
#include <filesystem>
#include <functional>

namespace engine {

class Application {
 public:
  using PauseListener = std::function<void(bool paused)>;
  using QuitListener = std::function<void()>;

  // Each returns an id for Remove.
  static int AddPauseListener(PauseListener listener);
  static int AddQuitListener(QuitListener listener);
  static void Remove(int id);

  // True when the application goes to the background, false when it comes back.
  static void NotifyPause(bool paused);
  // The application is about to end; reported once per process.
  static void NotifyQuit();
  static bool quitting();
  // Tests: forget every listener and the quit report.
  static void Reset();

  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
};

}  // namespace engine
