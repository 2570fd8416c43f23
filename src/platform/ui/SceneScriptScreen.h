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

// What an input script reads of the interface of a scene: objects found by
// path as tests find them, shown when active and not faded out, placed at
// their middle as the interface camera drawing them sees it.
class SceneScriptScreen final : public engine::ScriptScreen {
public:
    // Writes the frame to the file; answers why it could not, empty when it
    // was written.
    using Screenshot = std::function<std::string(const std::filesystem::path& file)>;

    // The scene outlives the screen.
    SceneScriptScreen(const engine::Scene& scene, Screenshot screenshot)
        : scene_(scene), screenshot_(std::move(screenshot)) {}

    std::optional<engine::Vector2> Locate(std::string_view path) const override;
    std::optional<std::string> TextAt(std::string_view path) const override;
    std::string Describe(std::string_view path) const override;
    std::string SaveScreenshot(const std::filesystem::path& file) override;

private:
    const engine::Scene& scene_;
    Screenshot screenshot_;
};

}  // namespace platform::ui
