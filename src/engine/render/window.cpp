/*
 * Opens an SDL window with an OpenGL 3.3 core context and keeps Screen told of its real size,
 * density, full screen and vertical sync state. Open() builds everything in order and undoes the
 * finished steps if a later one fails. After that, SDL events and Screen's requests end in the
 * same Request methods, which report what SDL accepted rather than what was asked.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_events.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // These attributes only affect windows and contexts made afterwards, so they must come before
  // SDL_CreateWindow().
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* sdlWindow = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                           o.height, flags);
  if (!sdlWindow) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
  if (!context) {
    error = std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  w->window_ = sdlWindow;
  w->context_ = context;
  w->fullscreen_ = o.fullscreen;
  // The swap interval applies to the current context, which SDL_GL_CreateContext() has just made
  // current.
  w->RequestVSync(o.vsync ? 1 : 0);
  float ddpi = 0;
  // An unknown density is reported as 0.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(sdlWindow), &ddpi, nullptr, nullptr) != 0) ddpi = 0;
  Screen::ReportDpi(ddpi);
  Screen::ReportFullScreen(o.fullscreen);
  w->OnResized();
  // The unique_ptr moves to the caller but the object stays in place, so the handler can hold its
  // address until the destructor unsubscribes it.
  Window* raw = w.get();
  w->subscription_ = SdlEvents::Subscribe([raw](const SDL_Event& e) {
    if (e.type == SDL_QUIT) raw->quit_ = true;
    else if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11)
      raw->RequestFullScreen(!raw->fullscreen_);
    else if (e.type == SDL_WINDOWEVENT &&
             (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
      raw->OnResized();
  });
  SdlEvents::SetActive(true);
  Screen::SetHost(raw);
  return w;
}

// Screen and the event handler let go first, as both hold a pointer to this window. The context
// goes before its window, and the video subsystem last.
Window::~Window() {
  Screen::SetHost(nullptr);
  SdlEvents::Unsubscribe(subscription_);
  SdlEvents::SetActive(false);
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::OnResized() {
  // The drawable can be larger than the window on high-density displays; we draw in its pixels.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  Screen::ReportSize(width_, height_);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

// Full screen is settled first, so that the size applies to the window after leaving it. Full
// screen uses the desktop mode, so width and height are ignored there.
void Window::RequestResolution(int width, int height, bool fullscreen) {
  RequestFullScreen(fullscreen);
  if (!fullscreen) SDL_SetWindowSize(window_, width, height);
  OnResized();
}

void Window::RequestFullScreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("cannot switch full screen: ", SDL_GetError());
    return;
  }
  // Recorded only after SDL agrees, so a refused switch leaves the old state and the next F11
  // tries again.
  fullscreen_ = fullscreen;
  Screen::ReportFullScreen(fullscreen);
  OnResized();
}

void Window::RequestVSync(int count) {
  // Any positive count means one refresh per swap: 2 is treated as 1.
  int interval = count > 0 ? 1 : 0;
  if (SDL_GL_SetSwapInterval(interval) != 0) {
    Log::Info("vertical sync ", interval ? "on" : "off", " refused: ", SDL_GetError());
    // After a refusal the interval in force may differ from the request, so SDL is asked; a
    // negative interval also counts as on.
    Screen::ReportVSync(SDL_GL_GetSwapInterval() != 0 ? 1 : 0);
    return;
  }
  Screen::ReportVSync(interval);
}

}  // namespace engine
