#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/DevGui.h"

namespace test_support {

// The developer GUI's pass over the scene on a 1280 x 720 screen, with the
// frame's touches.
inline void RunDevGuiPass(platform::ui::DevGui& gui, const platform::engine::Scene& scene,
                          std::vector<platform::engine::Touch> touches = {}) {
    gui.RunPass(scene, touches, 1280.0f, 720.0f);
}

// A tap on the control of the last pass showing the text: finger 0 down on
// its middle in one pass, up in the next (where the click acts).
inline void TapDevGuiControl(platform::ui::DevGui& gui, const platform::engine::Scene& scene, std::string_view text) {
    const platform::ui::DevGui::Element* element = gui.Find(text);
    ASSERT_NE(element, nullptr) << text;
    const platform::engine::Vector2 at = element->rect.Center();
    RunDevGuiPass(gui, scene, {platform::engine::Touch{0, at, {}, platform::engine::TouchPhase::Began}});
    RunDevGuiPass(gui, scene, {platform::engine::Touch{0, at, {}, platform::engine::TouchPhase::Ended}});
}

}  // namespace test_support
