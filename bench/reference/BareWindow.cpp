// The least that an SDL game can do: what the game's start-up time and memory are held against.

#include <SDL.h>

#include <cstdio>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  for (bool first = true; SDL_QuitRequested() == SDL_FALSE; first = false) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) std::fputs("The first frame is on screen\n", stderr);
    SDL_Delay(16);
  }
}
