#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/ScriptedInput.h"

namespace platform::engine {
class Scene;
}

namespace platform::ui {

class DevGui;

// What an input script reads of the interface of a scene: objects found by
// path as tests find them, shown when active and not faded out, placed at
// their middle as the interface camera drawing them sees it; and, given the
// developer GUI, its elements of the last pass by "DevGui/<text>", placed
// at the middle of their rectangles.
class SceneScriptScreen final : public engine::ScriptScreen {
public:
    // Writes the frame to the file; answers why it could not, empty when it
    // was written.
    using Screenshot = std::function<std::string(const std::filesystem::path& file)>;

    // The scene outlives the screen.
    SceneScriptScreen(const engine::Scene& scene, Screenshot screenshot, const DevGui* devGui = nullptr)
        : scene_(scene), screenshot_(std::move(screenshot)), devGui_(devGui) {}

    std::optional<engine::Vector2> Locate(std::string_view path) const override;
    std::optional<std::string> TextAt(std::string_view path) const override;
    std::string Describe(std::string_view path) const override;
    std::string SaveScreenshot(const std::filesystem::path& file) override;

private:
    const engine::Scene& scene_;
    Screenshot screenshot_;
    const DevGui* devGui_;
};

}  // namespace platform::ui
