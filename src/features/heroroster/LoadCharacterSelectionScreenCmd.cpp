/*
 * Takes the player to the hero selection. Execute hands the scene loader a request holding the
 * scene name, the hero models to preload and a callback; the loader runs OpenSelectionScreen once
 * the scene is in, which makes the popup, signals it to show and starts the screen's tracking.
 */
#include "features/heroroster/LoadCharacterSelectionScreenCmd.h"

#include <exception>
#include <memory>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "core/DLog.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/heroroster/CharacterSelectionPopup.h"
#include "helpers/EnumNames.h"
#include "helpers/PopupCamera.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/LoadSceneRequest.h"
#include "services/scenes/SceneLoader.h"
#include "services/startup/StartUpSignals.h"
#include "ui/dialogs/ShellPopups.h"

namespace features {

void LoadCharacterSelectionScreenCmd::OpenSelectionScreen(const platform::inject::InjectionBinder& binder) {
    try {
        dungeon::MakePopupObject(ui::ShellPopupServices(binder), CharacterSelectionPopup::kTemplatePath,
                                 helpers::PopupCamera::UI_1, true);
    } catch (const std::exception& failure) {
        // Without a popup there is nothing to show, so neither the signal nor the metrics are
        // sent.
        core::DLog::LogError(failure.what());
        return;
    }
    // The popup has to exist before this dispatch, because its own mediator is what answers the
    // signal.
    if (const auto show = binder.TryGet<app::ShowCharacterSelectionPopupSignal>()) show->Dispatch();
    if (const auto metric = binder.TryGet<dungeon::Metric>()) {
        const auto clock = binder.TryGet<platform::engine::TimeSource>();
        // One reading serves both metric calls, so they agree on the time; it is 0 when no clock
        // is bound.
        const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
        metric->SendGeneralScene(dungeon::SceneLocation::switch_character, now);
        metric->StartTrackGeneralScene(dungeon::SceneLocation::switch_character, now);
    }
}

std::vector<core::LoadAssetRequest> LoadCharacterSelectionScreenCmd::PreloadHeroModels::AssetsRequests() {
    std::vector<core::LoadAssetRequest> requests;
    for (const auto& member : helpers::EnumMembers<config::CharacterCode>()) {
        int32_t groupId = 0;
        int32_t subId = 0;
        // Codes without a playable hero are skipped, or a model path would be built from the ids 0
        // and 0.
        if (!config::CharacterSelectionUtils::GetCharacterId(member.value, groupId, subId)) continue;
        requests.emplace_back(helpers::Utils::GetCharacterTemplatePath(groupId, subId), [](auto) {});
    }
    return requests;
}

void LoadCharacterSelectionScreenCmd::Execute() {
    const auto loader = binder.TryGet<app::SceneLoader>();
    if (!loader) {
        core::DLog::LogError("The hero selection cannot open: there is no scene loader");
        return;
    }
    // The callback captures the binder's address and not the command, so only the binder has to
    // live until the scene is loaded.
    const platform::inject::InjectionBinder* application = &binder;
    loader->LoadScene(app::LoadSceneRequest(std::make_shared<app::NormalScene>(kSceneName),
                                            std::make_shared<PreloadHeroModels>(),
                                            [application] { OpenSelectionScreen(*application); }, true,
                                            app::LoadingSceneType::Model, true, kMinLoadingSeconds, false));
}

}  // namespace features
