#pragma once

#include "platform/engine/Window.h"

namespace platform::engine {

// A window that shows nothing, for runs without a display.
class HeadlessWindow final : public Window {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    int Width() const override { return kWidth; }
    int Height() const override { return kHeight; }
    void Present() override {}
};

}  // namespace platform::engine
