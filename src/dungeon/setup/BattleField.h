#pragma once

#include <cstdint>
#include <memory>

#include "battle/DungeonObserverManager.h"
#include "battle/SeededDraws.h"
#include "battle/TerrainGround.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/input/InputMappingDataManager.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/setup/ArcaneFormRelay.h"
#include "skills/assembly/SkillComponentLookup.h"

namespace battle {
class AIBattleContext;
class DamagePresentation;
class EntityTemplateManager;
}  // namespace battle
namespace config::Configs {
class DungeonConfig;
}
namespace core {
class EntityWorld;
}
namespace skills {
class ModifierWorld;
}

namespace dungeon {

class BattleFighterBuilds;
class BattleFighterParts;
class DungeonDataManager;
class DungeonEquipmentObtainedNotifyCache;
class HUDConfigInScene;
class HUDFighterFactory;
class HUDUtils;

// One battle's own objects, which its set-up makes and its systems work
// over; the scene context binds one per battle scene and the blackboard
// names them by pointer. The battle is given its seed. When the battle goes,
// its entity world is cleared first, so the fighters leave while everything
// they use is still there.
class BattleField {
public:
    explicit BattleField(int32_t battleSeed);
    ~BattleField();
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    int32_t Seed() const { return random.RandomSeed(); }

    // The battle's seeded draws and its step count.
    battle::SeededDraws random;
    battle::FrameCounter frame;
    // The fighters' skills as the input and the skill queries see them.
    skills::SkillComponentLookup skills;
    battle::SkillCooldownManager skillCooldownManager;
    battle::DungeonObserverManager observer;
    battle::InputMappingDataManager inputMapping;
    // Made by the scene's start command.
    std::unique_ptr<DungeonDataManager> dataManager;
    std::unique_ptr<DungeonEquipmentObtainedNotifyCache> equipmentObtainedNotify;
    // The map's loaded configuration objects, filled by the environment step.
    DungeonConfigCacheData configCache;

    // Made by the entity-world step.
    std::unique_ptr<core::EntityWorld> entityWorld;
    // Made by the battle-systems step over its universal input where the
    // application gives the AI records.
    std::unique_ptr<battle::AIBattleContext> aiContext;
    // The heroes' form changes as the AI hears them.
    ArcaneFormRelay arcaneForms;
    // Made by the entity-template step: the templates, and what fighters'
    // skills and AI are built with where the application gives it.
    std::unique_ptr<battle::EntityTemplateManager> entityTemplate;
    std::unique_ptr<BattleFighterBuilds> fighterBuilds;
    // Made by the HUD configuration step.
    std::unique_ptr<HUDConfigInScene> hudConfig;
    // Made by the HUD pool step: the HUD objects and the maker of fighters'
    // HUDs.
    std::unique_ptr<HUDUtils> hudUtils;
    std::unique_ptr<HUDFighterFactory> hudFactory;
    // The run's dungeon definitions, made by the environment step.
    std::shared_ptr<config::Configs::DungeonConfig> dungeonConfig;

    // Made by the entity-world step where the application gives what they
    // need; the hits go through them.
    std::unique_ptr<BattleFighterParts> fighterParts;
    // How hits reach the fighters and the screen, before the battle systems
    // are made: the fighter parts', or a test's.
    skills::ModifierWorld* modifierWorld = nullptr;
    battle::DamagePresentation* damagePresentation = nullptr;
};

}  // namespace dungeon
