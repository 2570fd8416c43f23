#include "features/devtools/scenes/DevSceneView.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/DLog.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/arena/ArenaSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/devtools/scenes/DevSandbox.h"
#include "features/devtools/DevToolsSignals.h"
#include "features/equipment/UserDataUtils.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/ui/Parts.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"

namespace features {
namespace {

// A button that dispatches a payload-free signal of the registry.
template <class S>
void DispatchOnClick(const platform::engine::ObjectHandle& button) {
    platform::ui::parts::OnClick(button, [] {
        if (const auto signals = core::Service::Get<core::SignalManager>()) signals->Get<S>()->Dispatch();
    });
}

// Registers a fresh test account (one hero of group 1, sub-id 1) in the
// sandbox; false, logged, when the tables are not there.
bool UseFreshDevTestAccount() {
    try {
        const auto configs = app::PlayState()->GetConfigManager();
        if (!configs) throw std::logic_error("The test account needs the tables");
        DevSandbox::UseAccount(app::UserDataUtils::InitDataTest(1, 1, *configs));
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return false;
    }
}

// A button that puts a fresh test account in the sandbox (so the test
// leaves the player's own account as it is), then dispatches the signal.
template <class S>
void DispatchOnTestAccountOnClick(const platform::engine::ObjectHandle& button) {
    platform::ui::parts::OnClick(button, [] {
        if (!UseFreshDevTestAccount()) return;
        if (const auto signals = core::Service::Get<core::SignalManager>()) signals->Get<S>()->Dispatch();
    });
}

void LoadDevBehaviourScene(const char* sceneName) {
    if (const auto signals = core::Service::Get<core::SignalManager>()) signals->Get<LoadTestBehaviourSceneSignal>()->Dispatch(sceneName);
}

}  // namespace

void DevSceneView::Start() {
    links.Resolve(Owner());
    DispatchOnClick<LoadTestDungeonSceneSignal>(btn_dungeon);
    DispatchOnClick<LoadTestPvpSceneSignal>(btn_pvp);
    DispatchOnClick<LoadTestRaidSceneSignal>(btn_raid);
    DispatchOnClick<LoadTestDailyChallengeSceneSignal>(btn_daily);
    DispatchOnTestAccountOnClick<LoadTestAIPrepareSceneSignal>(btn_AI);
    DispatchOnTestAccountOnClick<LoadSkillPreviewSceneSignal>(btn_preview);
    platform::ui::parts::OnClick(btn_movement, [] { LoadDevBehaviourScene("TestMovement"); });
    platform::ui::parts::OnClick(btn_cloud, [] {
        // What the harnesses save and load is a test account, never the player's.
        if (UseFreshDevTestAccount()) LoadDevBehaviourScene("TestCloud");
    });
    platform::ui::parts::OnClick(btn_restart, [] { LoadDevBehaviourScene("TestRestart"); });
    platform::ui::parts::OnClick(btn_main, [] {
        // The normal game runs on the player's own account.
        DevSandbox::Leave();
        if (const auto signals = core::Service::Get<core::SignalManager>()) signals->Get<app::LoadTitleSceneSignal>()->Dispatch();
    });
}

}  // namespace features
