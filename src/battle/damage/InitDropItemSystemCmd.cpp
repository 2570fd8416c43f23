/*
 * Sums the run's item drop rate bonus and hands it to a newly created drop system, which the
 * entity world then updates. The constructor just fetches the blackboard and the ports; the
 * board's entries are read in Execute(), so the world and the hero must be on it by then.
 */
#include "battle/damage/InitDropItemSystemCmd.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/ItemDropPorts.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "platform/inject/InjectionBinder.h"

namespace battle {

namespace {

float HeroItemDropRate(const core::BlackBoard& dungeonBlackBoard) {
    const auto* hero = dungeonBlackBoard.GetEntry<core::Entity*>(DungeonBlackBoardName::MAIN_CHARACTER);
    const auto* cached = hero ? hero->GetComponent<CacheTemplateArgsComponent>() : nullptr;
    // A gap anywhere from the hero to its abilities gives 0, leaving the soul-link bonus alone.
    if (cached == nullptr || cached->args == nullptr || cached->args->abilities == nullptr) return 0.0f;
    return static_cast<float>(cached->args->abilities->FinalBonusItemDropRate());
}

}  // namespace

InitDropItemSystemCmd::InitDropItemSystemCmd(const platform::inject::InjectionBinder& injection)
    : dungeonBlackBoard(injection.Get<core::BlackBoard>()), itemDrops(injection.Get<ItemDropPorts>()) {}

void InitDropItemSystemCmd::Execute() {
    auto* world = dungeonBlackBoard->GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
    if (world == nullptr) return;
    // Summed once per Execute(): 0.1 and 0.05 give 0.15.
    const float dropRateBonus = itemDrops->SoulLinkDropRateBonus() + HeroItemDropRate(*dungeonBlackBoard);
    world->SystemManager().SetSystem(itemDrops->CreateDungeonItemDropSystem(dropRateBonus), core::GameLoopType::Update,
                                     kLayer);
}

}  // namespace battle
