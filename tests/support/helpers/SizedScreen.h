#pragma once

#include "helpers/utils/ScreenUtils.h"
#include "platform/engine/Window.h"

namespace test_support {

// A screen of a given size that the screen queries read while it lives.
class SizedScreen final : public platform::engine::Window {
public:
    SizedScreen(int width, int height) : width_(width), height_(height) { helpers::Utils::SetScreen(this); }
    ~SizedScreen() override { helpers::Utils::SetScreen(nullptr); }
    SizedScreen(const SizedScreen&) = delete;
    SizedScreen& operator=(const SizedScreen&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Present() override {}

private:
    int width_;
    int height_;
};

}  // namespace test_support
