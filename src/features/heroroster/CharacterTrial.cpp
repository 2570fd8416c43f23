/*
 * Builds a throwaway hero and starts a trial battle with it. StartCharacterTrial fetches the
 * tables and the load signal, has MakeTrialCharacter create and level the hero, then passes it to
 * the battle logic it dispatches. The account is not touched on the way, and a failure ends the
 * start without a battle.
 */
#include "features/heroroster/CharacterTrial.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/modes/trial/TrialModeLogics.h"
#include "dungeon/ports/GameStaticData.h"
#include "features/equipment/UserDataUtils.h"
#include "features/heroroster/CharacterModelView.h"
#include "helpers/CharacterCreationContext.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Far beyond the last level of every hero's curve.
constexpr int32_t kTrialExperience = 999999999;

}  // namespace

std::shared_ptr<userdata::MainCharacterData> MakeTrialCharacter(config::CharacterCode code,
                                                                config::ConfigManager& configs) {
    // The result of GetCharacterId is not tested, so whatever these two hold after the call
    // decides the hero that is built.
    int32_t groupId = 1;
    int32_t subId = config::CharacterSelectionUtils::kRosterSubId;
    config::CharacterSelectionUtils::GetCharacterId(code, groupId, subId);
    // The trial wears the bundle the selection's preview showed.
    const int32_t shown = GenerateDefaultCharacterInfo::SelectedSetItemId();
    // Turns the preview's kNoBundle marker into an empty optional, so the marker is not taken for
    // an item id.
    const std::optional<int32_t> bundle =
        shown == GenerateDefaultCharacterInfo::kNoBundle ? std::nullopt : std::optional<int32_t>(shown);
    std::shared_ptr<userdata::MainCharacterData> hero =
        app::UserDataUtils::CreateCharacter(groupId, subId, helpers::CharacterCreationContext::Demo, configs, bundle);
    if (!hero) return nullptr;
    // Has to precede the skill step, which equips by the hero's current level.
    hero->UpdateNewExpFormala(kTrialExperience);
    if (const auto heroes = configs.GetConfig<config::HeroConfig>())
        config::SkillDataUtils::AutoGenerateActiveSkillEquippedWithCurrentLevel(*hero, userdata::Preset::PVE, *heroes);
    // The name is derived from groupId rather than from the code passed in, so it matches the hero
    // really built when group 1 stood in.
    hero->SetDisplayName(
        config::CharacterSelectionUtils::GetCharacterFullName(config::CharacterSelectionUtils::GetCharacterCode(groupId)));
    return hero;
}

void StartCharacterTrial(const platform::inject::InjectionBinder& binder, config::CharacterCode code) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    const auto load = binder.TryGet<dungeon::LoadDungeonSignal>();
    if (!configs || !load) {
        core::DLog::LogError("The hero trial cannot start: there are no tables or no battle to load");
        return;
    }
    std::shared_ptr<userdata::MainCharacterData> hero = MakeTrialCharacter(code, *configs);
    if (!hero) return;
    // Both services are optional: one that is not bound goes in as a null pointer and does not
    // stop the start.
    const dungeon::TrialModeLogic::Services trial{binder.TryGet<dungeon::GameStaticData>().get(),
                                                  binder.TryGet<dungeon::EquipmentVisualRules>().get()};
    // Covers making the battle logic as well as the dispatch, so an exception from either is
    // logged here and does not reach the button handler.
    try {
        load->Dispatch(std::make_shared<dungeon::CharacterTestModeLogic>(std::move(hero), trial), dungeon::BattleSeed{});
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The hero trial cannot start: {0}", failure.what()));
    }
}

}  // namespace features
