#pragma once

#include <memory>
#include <string>

#include "platform/engine/Result.h"
#include "platform/engine/Window.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::engine {

// A desktop window drawn through SDL2's renderer.
class SdlWindow final : public Window {
public:
    static constexpr int kDefaultWidth = 960;
    static constexpr int kDefaultHeight = 540;

    static Result<std::unique_ptr<SdlWindow>> Create(const std::string& title, int width = kDefaultWidth,
                                                     int height = kDefaultHeight);
    ~SdlWindow() override;

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int Width() const override;
    int Height() const override;
    void Present() override;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace platform::engine
