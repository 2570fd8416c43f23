/*
 * Turns a fallen hero's stats into bonuses for the running hero and then removes the tomb. Execute
 * calls Bless only for a corpse that carries hero data, and goes on to the tomb even when Bless
 * returned early. Bless finds the running hero on the board, rebuilds the fallen hero's stats
 * through the hero progress, scales them by the corpse settings and adds two modifiers, the prayer
 * and the heal.
 */
#include "dungeon/corpse/PrayPlayerCorpseCmd.h"

#include <cmath>
#include <utility>

#include "battle/fighter/FighterWorld.h"
#include "config/fighters/HeroData.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/corpse/CorpseUtils.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/corpse/PlayerCorpseSystem.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/StatModifiers.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/kinds/ModifierInfos.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

PrayPlayerCorpseCmd::PrayPlayerCorpseCmd(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.board, "DungeonService");
    core::NotNullReference::Check(this->services.heroProgress, "HeroProgress");
    core::NotNullReference::Check(this->services.configManager.get(), "ConfigManager");
}

// Without a play state the config manager is null, which the delegated constructor then rejects.
PrayPlayerCorpseCmd::PrayPlayerCorpseCmd(const platform::inject::InjectionBinder& binder)
    : PrayPlayerCorpseCmd([&binder] {
          const auto playState = binder.TryGet<GameStaticData>();
          return Services{BattleSceneServices::Of(binder).board, binder.TryGet<HeroProgress>().get(),
                          playState ? playState->GetConfigManager() : nullptr};
      }()) {}

void PrayPlayerCorpseCmd::Execute(PlayerCorpse data) {
    if (data && data->MainCharacterData()) Bless(data);
    auto* world = services.board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    // The system is looked up in the world at each prayer; a battle without a world or without the
    // system just keeps no tomb to remove.
    if (auto* tombs = world ? world->SystemManager().GetSystem<PlayerCorpseSystem>() : nullptr) tombs->DestroyTomb();
}

void PrayPlayerCorpseCmd::Bless(const PlayerCorpse& data) {
    core::Entity* hero = services.board->GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
    auto* skillComponent = hero ? hero->GetComponent<skills::SkillComponent>() : nullptr;
    if (skillComponent == nullptr) return;
    // The same hero is needed in two forms: its skill component's character receives the
    // modifiers, and the fighter entity with its id is the target they are built with. If either
    // is missing, no bonus is given.
    battle::FighterWorld& fighters = battle::FighterWorld::Of(*services.board);
    skills::ModifierEntity* target = fighters.GetEntity(hero->Id());
    if (target == nullptr) return;

    const userdata::MainCharacterData& fallen = *data->MainCharacterData();
    // The level is the fallen hero's own, so the bonuses follow the strength of the one who lies
    // here, not of the one who prays.
    const auto heroData = services.heroProgress->GenerateHeroData(fallen, services.heroProgress->Level(fallen));
    // Hero data that cannot be generated throws here, before either modifier is added.
    core::NotNullReference::Check(heroData.get(), "HeroData");
    const auto stats = heroData->GetTotalStats();
    const config::CorpseInfo settings = corpse::CorpseUtils::GetCorpseInfo(*services.configManager);
    // Shared by both modifiers: with a scale of 0.1 and a final health of 1234 it is 123.4, which
    // the prayer takes whole while the heal gives 123.
    const double hpBonus = settings.prayHPScale * stats->FinalHp();
    skills::Character& character = skillComponent->Character();
    character.AddModifier(std::make_shared<skills::PrayModifier>(
        std::make_unique<skills::DefaultPrayInfo>(static_cast<float>(settings.prayDuration),
                                                  static_cast<float>(settings.prayAttackScale * stats->FinalAttack()),
                                                  static_cast<float>(settings.prayDefScale * stats->FinalDef()),
                                                  static_cast<float>(hpBonus)),
        *target));
    auto heal = std::make_unique<skills::InstantHpModifierWithText::HpModiferInfo>();
    // trunc drops the fraction towards zero, so a bonus below 1, such as 0.4, heals 0 points.
    heal->SetPoint(static_cast<float>(std::trunc(hpBonus)))
        .SetEffectPath(fighters.EffectTable().GetEffectPath(skills::EffectPathIndex::HpPerHit));
    character.AddModifier(std::make_shared<skills::InstantHpModifierWithText>(std::move(heal), *target, true, true));
}

}  // namespace dungeon
