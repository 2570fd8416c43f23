#include "platform/engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform::engine {

Result<std::unique_ptr<SdlWindow>> SdlWindow::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Failure{fmt::format("Cannot start the video system: {0}", SDL_GetError())};
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        Failure failure{fmt::format("Cannot open a {0}x{1} window: {2}", width, height, SDL_GetError())};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        Failure failure{fmt::format("Cannot draw into the window: {0}", SDL_GetError())};
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::Width() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width;
}

int SdlWindow::Height() const {
    int height = 0;
    SDL_GetWindowSize(window_, nullptr, &height);
    return height;
}

void SdlWindow::Present() {
    SDL_SetRenderDrawColor(renderer_, 24, 24, 32, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform::engine
