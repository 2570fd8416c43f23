#pragma once

#include <memory>
#include <string>

#include "platform/engine/Result.h"
#include "platform/engine/Window.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::render {
class RenderDevice;
class SdlRenderDevice;
}

namespace platform::engine {

// A desktop window drawn through SDL2's renderer, with text in DejaVu Sans.
class SdlWindow final : public Window {
public:
    // Fails, saying why, when the window cannot open or a face of the font
    // is missing.
    static Result<std::unique_ptr<SdlWindow>> Create(const std::string& title, WindowSize size = kDefaultWindowSize);
    ~SdlWindow() override;

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int Width() const override;
    int Height() const override;
    // What frames are drawn into, as large as the window; Present shows them.
    render::RenderDevice& Renderer();
    void Present() override;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<render::SdlRenderDevice> device_;  // goes before the renderer it draws with
};

}  // namespace platform::engine
