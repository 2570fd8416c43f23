/*
 * Draws one button in each developer GUI pass and, on a click, calls the loadDevScene hook that
 * TestSceneServices holds.
 */
#include "features/devtools/behaviours/DevSceneBackButton.h"

#include "core/DLog.h"
#include "core/Service.h"
#include "features/devtools/scenes/TestSceneServices.h"

namespace features {

void DevSceneBackButton::OnDevGui(platform::ui::DevGui& gui) {
    gui.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // On a screen 1920 wide the left edge is 1920 - 150 - 10 = 1760.
    if (!gui.Button({gui.ScreenWidth() - kWidth - kMargin, kMargin, kWidth, kHeight}, "Back")) return;
    const auto services = core::Service::Get<TestSceneServices>();
    if (!services || !services->loadDevScene) {
        core::DLog::LogError("There is no developer scene to go back to");
        return;
    }
    services->loadDevScene();
}

}  // namespace features
