/*
 * Opens a window with its SDL renderer and the device that draws into it, and shows finished
 * frames. Create acquires these in order and undoes the earlier steps when one fails; it hands out
 * a window only once the device is set, so Renderer and Present use it unchecked.
 */
#include "platform/engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/WorldDrawPass.h"
#include "platform/render/sdl/SdlRenderDevice.h"

namespace platform::engine {

Result<std::unique_ptr<SdlWindow>> SdlWindow::Create(const std::string& title, WindowSize size) {
    const int width = size.width;
    const int height = size.height;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Failure{fmt::format("Cannot start the video system: {0}", SDL_GetError())};
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        // The message is made before the clean-up, whose SDL calls could replace the error text.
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
    // From here the window closes itself on a failure.
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window, renderer));
    auto fonts = render::FontMetrics::Open();
    if (!fonts.Ok()) return Failure{fmt::format("Cannot draw text in the window: {0}", fonts.ErrorMessage())};
    opened->device_ = std::make_unique<render::SdlRenderDevice>(*renderer, std::move(fonts).Value());
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

SdlWindow::~SdlWindow() {
    // Members are destroyed after this body has run, so without the reset the device would outlive
    // the renderer it refers to.
    device_.reset();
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

render::RenderDevice& SdlWindow::Renderer() { return *device_; }

void SdlWindow::Present() {
    // With no ended frame to show, a frame holding nothing but the background is begun, ended and
    // taken here, so the present below still has a drawn frame behind it.
    if (!device_->TakeEndedFrame()) {
        device_->BeginFrame(render::WorldDrawPass::kBackground);
        device_->EndFrame();
        device_->TakeEndedFrame();
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace platform::engine
