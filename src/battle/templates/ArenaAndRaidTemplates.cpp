/*
 * Sets up the heroes of arena duels and raid fights on top of the shared main-character build.
 * Each template picks its hero record in GetMainCharacterData; the arena player, the arena
 * opponent and the raid companion also extend OnBuild. Those overrides run
 * MainCharacterTemplate::OnBuild first, because the steps after it look up components on the
 * entity. The arena pair shares one duel parameter read through Parameter(), while the companion
 * takes its hero from its own build arguments.
 */
#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/InputLogDataComponent.h"
#include "battle/templates/ArenaEnemyTemplate.h"
#include "battle/templates/ArenaMainTemplate.h"
#include "battle/templates/HeroRunData.h"
#include "battle/templates/RaidCompanionTemplate.h"
#include "battle/templates/RaidMainTemplate.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "helpers/EnumNames.h"

namespace battle {

namespace {

// Both duelists fight with the champion AI of their group.
constexpr std::string_view kArenaAITier = "CHAMPION";

// The opponents' and companions' looks: rim light, hit flashes, a name.
void ShowAsOtherPlayersHero(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    // Both components are optional here: an entity without one skips that part. A hero without a
    // name gets an empty display name.
    if (auto* caching = entity.GetComponent<CachingComponent>()) caching->EnableFlashHit();
    if (auto* hud = entity.GetComponent<HUDMediatorComponent>()) hud->DisplayName(args.name.value_or(""));
}

// Passes the pointer through unchanged, so callers never return null; "what" opens the message, as
// in "MainCharacterData is null".
std::shared_ptr<userdata::MainCharacterData> Required(std::shared_ptr<userdata::MainCharacterData> hero,
                                                      const char* what) {
    if (!hero) throw core::NullReferenceError(fmt::format("{0} is null", what));
    return hero;
}

}  // namespace

// Hands out a reference to the object RunData() points at, without a copy, so it must not be kept
// longer than that object lives.
const ArenaModeParameter& ArenaMainTemplate::Parameter() const {
    const ArenaModeParameter* parameter = RunData().ArenaParameter();
    if (!parameter) throw core::InvalidOperationError("The battle is not an arena duel");
    return *parameter;
}

std::string ArenaMainTemplate::GetAITab() const {
    const auto& args = Args();
    if (!args) throw core::NullReferenceError("args is null");
    return fmt::format(fmt::runtime(CharacterAIName::MAIN_CHARACTER_ARENA_FORMAT), kArenaAITier,
                       args->heroData->GroupId());
}

std::shared_ptr<userdata::MainCharacterData> ArenaMainTemplate::GetMainCharacterData() const {
    return Required(Parameter().leftData, "The arena's leftData");
}

void ArenaMainTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    MainCharacterTemplate::OnBuild(entity, args);
    const ArenaModeParameter& parameter = Parameter();
    // The flag selects the side: false for the player here, true in ArenaEnemyTemplate.
    RunData().ArenaStatModify(entity, false, parameter.ArenaTier);
    auto* log = entity.GetComponent<InputLogDataComponent>();
    if (!log) throw core::NullReferenceError("InputLogDataComponent is null");
    log->enable = true;
    // The log is enabled for both kinds of duel. A replay feeds it the recorded inputs and returns
    // early, so ClearDuelLogs runs only for a live duel.
    if (parameter.IsReplay()) {
        log->SetInput(parameter.ArenaReplayData->inputs);
        return;
    }
    RunData().ClearDuelLogs();
}

std::string ArenaEnemyTemplate::GetGroup() const { return std::string(BattleUtils::ENEMY_GROUP); }

std::shared_ptr<userdata::MainCharacterData> ArenaEnemyTemplate::GetMainCharacterData() const {
    return Required(Parameter().rightData, "The arena's rightData");
}

void ArenaEnemyTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    // Calls the grandparent on purpose of effect: ArenaMainTemplate::OnBuild would apply the
    // player's side of the stat change and touch the input log and duel logs.
    MainCharacterTemplate::OnBuild(entity, args);
    SetupMaterial(entity, materialPath);
    ShowAsOtherPlayersHero(entity, args);
    if (auto* hud = entity.GetComponent<HUDMediatorComponent>()) hud->SetIsAlly(false);
    RunData().ArenaStatModify(entity, true, Parameter().ArenaTier);
}

std::shared_ptr<userdata::MainCharacterData> RaidMainTemplate::GetMainCharacterData() const {
    auto hero = RunData().RaidMainCharacterData();
    if (!hero) throw core::InvalidOperationError("The battle is not a raid-boss fight");
    return hero;
}

std::shared_ptr<userdata::MainCharacterData> RaidCompanionTemplate::GetMainCharacterData() const {
    // Args() is null before the first build; the cast then yields null too, so that case and a
    // wrong argument type end in the same error.
    const auto* args = dynamic_cast<const MainCharacterTemplateArgs*>(Args().get());
    if (!args) throw core::InvalidCastError("A hero template takes MainCharacterTemplateArgs");
    return Required(args->MainCharacterData, "MainCharacterData");
}

void RaidCompanionTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    MainCharacterTemplate::OnBuild(entity, args);
    SetupMaterial(entity, materialPath);
    ShowAsOtherPlayersHero(entity, args);
    // Unlike the looks above, health is mandatory, since the entity could not be kept after death
    // without it.
    auto* health = entity.GetComponent<HealthComponent>();
    if (!health) throw core::NullReferenceError("HealthComponent is null");
    health->SetKeepEntityAfterDie(true);
}

}  // namespace battle
