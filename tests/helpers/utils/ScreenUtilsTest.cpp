/*
 * Checks screen size and aspect against a window of fixed size that is handed over with SetScreen.
 */
#include "helpers/utils/ScreenUtils.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "platform/engine/Window.h"

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

class FixedWindow final : public platform::engine::Window {
public:
    FixedWindow(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Present() override {}

private:
    int width_;
    int height_;
};

TEST(ScreenUtils, SizeAndAspectOfTheSetWindow) {
    struct Case {
        int width, height;
        float aspect;
    };
    // The aspect is width divided by height, so 720 by 1280 gives 0.5625. A height of 0 answers 0
    // instead of dividing.
    for (const Case& c : {Case{1280, 720, 16.0f / 9.0f}, Case{720, 1280, 0.5625f}, Case{800, 0, 0.0f}}) {
        const FixedWindow window(c.width, c.height);
        SetScreen(&window);
        EXPECT_EQ(GetScreenSize().width, c.width);
        EXPECT_EQ(GetScreenSize().height, c.height);
        EXPECT_FLOAT_EQ(GetAspect(), c.aspect);
    }
    // The windows above lived for one loop pass each, so the pointer is cleared here. Without a
    // window, asking for the aspect throws.
    SetScreen(nullptr);
    EXPECT_THROW((void)GetAspect(), core::InvalidOperationError);
}

}  // namespace
}  // namespace helpers::Utils
