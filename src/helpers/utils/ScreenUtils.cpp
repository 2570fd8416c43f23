/*
 * Answers the size and aspect of the window last given to SetScreen, kept as a pointer without
 * ownership; the queries reach it through Screen, which throws while none is set.
 */
#include "helpers/utils/ScreenUtils.h"

#include "core/Errors.h"
#include "platform/engine/Window.h"

namespace helpers::Utils {
namespace {

const platform::engine::Window* screen = nullptr;

const platform::engine::Window& Screen() {
    if (screen == nullptr) throw core::InvalidOperationError("No screen is set for the screen queries");
    return *screen;
}

}  // namespace

void SetScreen(const platform::engine::Window* window) { screen = window; }

ScreenSize GetScreenSize() { return {Screen().Width(), Screen().Height()}; }

float GetAspect() {
    const ScreenSize size = GetScreenSize();
    if (size.height <= 0) return 0.0f;
    // Both sides are cast because whole division would turn 1920 / 1080 into 1.
    return static_cast<float>(size.width) / static_cast<float>(size.height);
}

}  // namespace helpers::Utils
