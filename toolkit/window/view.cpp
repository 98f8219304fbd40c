/*
 * Keeps an SDL window showing a 4:3 picture of the display, and carries the window's shape from
 * one program to the next through an environment variable. Show rasterizes into next_, compares it
 * with shown_, the picture last sent, and has Send stretch and present only the band of rows that
 * differ. Serve notes exposures and changes of size in damaged_, which makes the next Show repaint
 * everything, borders included.
 */
#include "toolkit/window/view.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "toolkit/platform/cp437.h"
#include "toolkit/platform/failure.h"

namespace preau {
namespace {

constexpr const char* kShapeVariable = "PREAU_FENETRE";

[[noreturn]] void FailToOpen() { throw RunFailure("fenêtre"_cp, FromUtf8(SDL_GetError())); }

// Integer arithmetic: 1920 x 1080 gives 1440 x 1080 with 240 columns free on each side, and 1000 x
// 1000 gives 1000 x 750 from row 125.
SDL_Rect PictureIn(const SDL_Surface& surface) {
  const int width = std::min(surface.w, surface.h * 4 / 3);
  const int height = width * 3 / 4;
  return {(surface.w - width) / 2, (surface.h - height) / 2, width, height};
}

Bitmap PartOf(const SDL_Surface& surface, const SDL_Rect& rect) {
  // SDL counts the pitch in bytes, and the pixels here take 4 each.
  const int pitch = surface.pitch / 4;
  return {static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{rect.y} * pitch + rect.x, rect.w, rect.h,
          pitch};
}

}  // namespace

// Runs before the other members are set up, since library_ is declared first; for the same reason
// SDL_Quit comes after the window is destroyed.
View::Library::Library() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen();
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL falls back on this one by itself, and the program would wait for keys that cannot come.
  if (driver == "offscreen") throw RunFailure("fenêtre"_cp, "aucun écran graphique"_cp);
  // Loading OpenGL costs more than all the rest. Wayland has no window surface without it.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

View::Shape View::FirstShape() {
  Shape shape;
  if (const char* const left = std::getenv(kShapeVariable)) {
    if (std::istringstream(left) >> shape.width >> shape.height >> shape.monitor >> shape.maximised >>
        shape.full_screen)
      return shape;
    // One unreadable field discards them all, so a half-read shape is never used.
    shape = {};
  }
  constexpr int kTitleBar = 40;
  SDL_Rect room{};
  // 720 rows and the title bar need 760: a screen with 728 usable rows gets the small window.
  if (SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h < shape.height + kTitleBar) shape = {640, 480};
  return shape;
}

SDL_Window* View::Open(const std::string& title, const Shape& shape) {
  const int place = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(shape.monitor));
  return SDL_CreateWindow(title.c_str(), place, place, shape.width, shape.height,
                          SDL_WINDOW_RESIZABLE | (shape.maximised ? SDL_WINDOW_MAXIMIZED : 0) |
                              (shape.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

View::View(const std::string& title) : window_(Open(title, shape_), SDL_DestroyWindow) {
  if (!window_) FailToOpen();
  SDL_StartTextInput();
}

void View::Show(const Display& display, Blink blink) {
  Rasterize(display, blink, next_);
  const std::optional<Band> band = damaged_ ? Band{0, next_.height} : ChangedBand(shown_, next_);
  SDL_Surface* const surface = band ? SDL_GetWindowSurface(window_.get()) : nullptr;
  // Leaving before the swap keeps shown_ and damaged_ as they were, so the next Show tries again.
  // A tiny surface has no picture: 4 x 1 would give a height of 0.
  if (surface == nullptr || SDL_min(surface->w, surface->h) < 4) return;
  std::swap(shown_, next_);
  if (damaged_) SDL_FillRect(surface, nullptr, 0);
  Send(surface, *band);
  // Cleared only now, because Send reads it to choose what to present.
  damaged_ = false;
}

void View::Send(SDL_Surface* surface, Band band) {
  const SDL_Rect picture = PictureIn(*surface);
  Band sent{};
  if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
    sent = Stretch(shown_, band, PartOf(*surface, picture));
  } else {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> plain(
        SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    if (!plain) return;
    sent = Stretch(shown_, band, PartOf(*plain, {0, 0, picture.w, picture.h}));
    // Only the stretched rows are copied: the rest of this new surface holds no picture and would
    // wipe out rows that are still right.
    const SDL_Rect from{0, sent.top, picture.w, sent.end - sent.top};
    SDL_Rect to{picture.x, picture.y + sent.top, 0, 0};
    SDL_BlitSurface(plain.get(), &from, surface, &to);
  }
  // After damage the borders were painted too, so the whole surface is presented.
  const SDL_Rect changed = damaged_ ? SDL_Rect{0, 0, surface->w, surface->h}
                                    : SDL_Rect{picture.x, picture.y + sent.top, picture.w, sent.end - sent.top};
  SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

bool View::Serve(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    const int what = event.window.event;
    damaged_ = damaged_ || what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
    // In full screen the stored size and maximised state stay those of the window to come back to.
    if (shape_.full_screen) return true;
    shape_.maximised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    // A maximised size is not stored. The fields left out return to their defaults, the monitor
    // too, but LeaveShapeToSuccessor asks SDL for that one.
    if (what == SDL_WINDOWEVENT_RESIZED && !shape_.maximised) shape_ = {event.window.data1, event.window.data2};
    return true;
  }
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keysym& key = event.key.keysym;
  if ((key.sym != SDLK_RETURN && key.sym != SDLK_KP_ENTER) || (key.mod & KMOD_LALT) == 0) return false;
  // Repeats of a held Alt+Enter are taken as the window's own, but do not switch again.
  if (event.key.repeat == 0) {
    shape_.full_screen = !shape_.full_screen;
    SDL_SetWindowFullscreen(window_.get(), shape_.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  return true;
}

void View::LeaveShapeToSuccessor() const {
  std::ostringstream text;
  // Same order as FirstShape reads. SDL gives a negative display index on failure, hence the floor
  // of 0.
  text << shape_.width << ' ' << shape_.height << ' ' << std::max(0, SDL_GetWindowDisplayIndex(window_.get()))
       << ' ' << shape_.maximised << ' ' << shape_.full_screen;
  setenv(kShapeVariable, text.str().c_str(), 1);
}

}  // namespace preau
