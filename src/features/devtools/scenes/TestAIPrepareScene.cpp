/*
 * Wires the AI test's entry screen, where each button either raises a signal or calls a
 * scene-loading service. Start resolves the links, attaches the click handlers and ties the hero
 * list to labelCharacter. That label is the only place the chosen hero is kept: the list writes
 * its value there, and a click parses the text back into a CharacterCode.
 */
#include "features/devtools/scenes/TestAIPrepareScene.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/devtools/DevToolsSignals.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"

namespace features {
namespace {

using platform::ui::parts::OnClick;

// Raises the load signal with the hero the label shows now; a label that
// names no hero is logged and raises nothing.
template <class LoadSignal>
void RaiseWithChosenHero(const TestAIPrepareScene& scene, TestAIInMode mode, config::ScenarioDifficulty difficulty) {
    // The hero is parsed before the signal manager is fetched, so a bad label is logged even when
    // no manager is registered. With a valid hero and no manager, the click does nothing and logs
    // nothing.
    try {
        const config::CharacterCode code = scene.GetCharacterCode();
        if (const auto signals = core::Service::Get<core::SignalManager>())
            signals->Get<LoadSignal>()->Dispatch(mode, difficulty, code);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace

config::CharacterCode TestAIPrepareScene::GetCharacterCode() const {
    const std::string text = platform::ui::parts::TextOf(labelCharacter);
    const auto code = helpers::EnumValueOf<config::CharacterCode>(text);
    if (!code) throw core::FormatError(fmt::format("'{0}' names no CharacterCode", text));
    return *code;
}

void TestAIPrepareScene::Start() {
    // Comes first because the handlers below are attached through the control handles.
    links.Resolve(Owner());
    OnClick(btn_back, [] {
        if (const auto services = core::Service::Get<TestSceneServices>(); services && services->loadDevScene)
            services->loadDevScene();
        else
            core::DLog::LogError("The AI test has no way back to the developer scene");
    });
    // Captures only this, and the button handlers copy it, so they stay valid after Start returns.
    // The hero is not captured, which is why a later choice in the list counts.
    const auto load = [this](TestAIInMode mode, config::ScenarioDifficulty difficulty) {
        RaiseWithChosenHero<LoadTestAISceneSignal>(*this, mode, difficulty);
    };
    OnClick(btn_scene, [this] {
        RaiseWithChosenHero<LoadTestAIStandaloneSceneSignal>(*this, TestAIInMode::Adventure,
                                                             config::ScenarioDifficulty::NORMAL);
    });
    OnClick(btn_Normal, [load] { load(TestAIInMode::Adventure, config::ScenarioDifficulty::NORMAL); });
    OnClick(btn_Hard, [load] { load(TestAIInMode::Adventure, config::ScenarioDifficulty::HARD); });
    OnClick(btn_Hell, [load] { load(TestAIInMode::Adventure, config::ScenarioDifficulty::HELL); });
    OnClick(btn_Insane, [load] { load(TestAIInMode::Adventure, config::ScenarioDifficulty::INSANE); });
    OnClick(btn_bloody, [load] { load(TestAIInMode::BloodyTower, config::ScenarioDifficulty::NORMAL); });
    OnClick(btnLevel, [] {
        const auto manager = core::Service::Get<LevelDesignTestSignalManager>();
        if (manager && manager->LoadTestLevelDesignSceneSignal)
            manager->LoadTestLevelDesignSceneSignal->Dispatch();
        else
            core::DLog::LogError("The level-design test's signals are not registered");
    });
    // Without a list the label keeps the text it already has, and that text must then be a
    // CharacterCode name for the load buttons to work.
    if (auto* list = platform::ui::parts::ComponentOf<platform::ui::PopupList>(popupCharacter)) {
        list->onChange.Add([this, list] { platform::ui::parts::SetText(labelCharacter, list->Value()); });
        // Shows the list's current value at once, so a click works before the player has changed
        // the list.
        platform::ui::parts::SetText(labelCharacter, list->Value());
    }
}

}  // namespace features
