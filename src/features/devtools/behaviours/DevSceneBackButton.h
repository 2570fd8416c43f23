#pragma once

#include "platform/ui/DevGui.h"

namespace features {

// A developer button "Back" at the top right corner of the screen that
// loads the developer scene again.
class DevSceneBackButton final : public platform::ui::DevGuiBehaviour {
public:
    static constexpr float kWidth = 150.0f;
    static constexpr float kHeight = 50.0f;
    static constexpr float kMargin = 10.0f;

    void OnDevGui(platform::ui::DevGui& gui) override;
};

}  // namespace features
