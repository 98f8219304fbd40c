#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "toolkit/platform/raster.h"

namespace preau {

/// The window: the display stretched over its largest 4:3 rectangle. Only the rows that changed are sent.
class View {
 public:
  /// Opens at the size that the program before this one left. No display is a run-time failure.
  explicit View(const std::string& title);

  void Show(const Display& display, Blink blink);

  /// Whether the event was the window's own: a change of size, an exposure, Alt+Enter.
  bool Serve(const SDL_Event& event);

  void LeaveShapeToSuccessor() const;

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { SDL_Quit(); }
  };

  struct Shape {
    int width = 960;
    int height = 720;
    int monitor = 0;
    bool maximised = false;
    bool full_screen = false;
  };

  static Shape FirstShape();
  static SDL_Window* Open(const std::string& title, const Shape& shape);
  void Send(SDL_Surface* surface, Band band);

  Library library_;
  Shape shape_ = FirstShape();
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  Raster shown_;
  Raster next_;
  bool damaged_ = true;
};

}  // namespace preau
