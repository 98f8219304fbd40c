// The benchmark's yardstick: the least that an SDL window can be. It changes colour at each key.
#include <SDL.h>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* const window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, 0);
  Uint32 colour = 0x0000AA;
  SDL_Event event{};
  do {
    if (event.type == SDL_KEYDOWN) colour ^= 0xAA0000;
    if (event.type == SDL_KEYDOWN || event.type == SDL_WINDOWEVENT) {
      SDL_FillRect(SDL_GetWindowSurface(window), nullptr, colour);
      SDL_UpdateWindowSurface(window);
    }
  } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
  SDL_Quit();
  return 0;
}
