#pragma once
// The program's window: SDL2 with one OpenGL 3.3 core context. Quit and resize arrive through the
// shared SDL event pump; F11 toggles full screen. Never made in headless runs (SDL video is not
// initialised there).
#include <memory>
#include <string>

#include "engine/render/screen.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "kalvero";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
};

class Window : public ScreenHost {
 public:
  // Null with a log line when SDL video or the GL context cannot start.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window() override;

  bool quitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool fullscreen() const { return fullscreen_; }
  void SwapBuffers();

  void RequestResolution(int width, int height, bool fullscreen) override;
  void RequestFullScreen(bool fullscreen) override;
  void RequestVSync(int count) override;

 private:
  Window() = default;
  void OnResized();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int subscription_ = 0;
  int width_ = 0, height_ = 0;
  bool fullscreen_ = false;
  bool quit_ = false;
};

}  // namespace engine
