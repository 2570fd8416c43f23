/*
 * Stands in for the ports that the steps of a battle's set-up ask, so a test can run them with
 * answers it has chosen. Public fields hold those answers and the overrides hand them back as they
 * are at the time of the call, so a changed field shows in the next query. Calls that a set-up has
 * no need of mostly end in a thrown logic_error. Asynchronous work is held back: asset loads stay
 * in the queued store and cosmetic weapon callbacks in a list until the test answers them.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/templates/HeroRunData.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/fighters/HeroData.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/DailyChallengePoolCountsPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/SceneLoader.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace dungeon_test {

// The game's loader over a queued store: every asynchronous load waits
// until the test answers it.
struct HeldLoads {
    // The factory gives ownership of the store to the subsystem and keeps a raw pointer to it,
    // which is how a test reaches the waiting loads. It captures this, so the object must stay at
    // its address for as long as the factory may run.
    HeldLoads()
        : resources([this] {
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        resources.StartUp();
    }

    // Declared before resources on purpose: its null initializer then runs before the subsystem is
    // constructed with the factory. In the other order the initializer could wipe a pointer the
    // factory had already stored. The subsystem owns the store, so never delete it through this
    // pointer.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
};

// Being noreturn, it can be the whole body of an override that returns a value or a reference. The
// exception makes an unexpected call visible, where an invented answer could let the test pass.
[[noreturn]] inline void NotUsedBySetUp() { throw std::logic_error("not used by the set-up steps"); }

// What the hero shows, as the test sets it.
class FixedEquippedVisuals final : public dungeon::IEquippedEquipmentVisualInfo {
public:
    // Both out parameters are overwritten whole and the hero is ignored, so every hero appears to
    // wear the same things. The helmet and chest armour queries work alike.
    void GetWeaponInfo(const userdata::MainCharacterData&, dungeon::CharacterVisualInfo& equipped,
                       dungeon::CharacterVisualInfo& cosmetic) override {
        equipped = weapon;
        cosmetic = cosmeticWeapon;
    }
    void GetHelmetInfo(const userdata::MainCharacterData&, dungeon::CharacterVisualInfo& equipped,
                       dungeon::CharacterVisualInfo& cosmetic) override {
        equipped = helmet;
        cosmetic = cosmeticHelmet;
    }
    void GetChestArmorInfo(const userdata::MainCharacterData&, dungeon::CharacterVisualInfo& equipped,
                           dungeon::CharacterVisualInfo& cosmetic) override {
        equipped = chestArmor;
        cosmetic = cosmeticChestArmor;
    }
    // Wings have a single out parameter, so there is no cosmetic counterpart to set.
    void GetWingInfo(const userdata::MainCharacterData&, dungeon::CharacterVisualInfo& worn) override { worn = wing; }
    // Writes the pet member alone; whatever else the caller put in petData stays.
    void GetPetCollectData(const userdata::MainCharacterData&, dungeon::PetCollectVisualData& petData) override {
        petData.pet = pet;
    }

    dungeon::CharacterVisualInfo weapon, cosmeticWeapon, helmet, cosmeticHelmet, chestArmor, cosmeticChestArmor, wing;
    std::optional<userdata::PetCollectData> pet;
};

// The battle mode of a set-up: its kind, the dungeon entered, the hero and
// what it shows; the rest fails loudly.
class SetupBattleMode final : public UnusedBattleMode {
public:
    // Inside the parentheses the name means the parameter, outside them the member. The pointer
    // must not be null, because MainCharacterData() dereferences it without a check.
    explicit SetupBattleMode(std::shared_ptr<userdata::MainCharacterData> hero) : hero(std::move(hero)) {}

    int32_t CurrentlyEnterDungeonId() override { return dungeonId; }
    config::BattleMode BattleMode() override { return mode; }
    const userdata::MainCharacterData& MainCharacterData() override { return *hero; }
    // Derived from mode so that the two cannot disagree: Arena gives PVP and every other mode,
    // such as the default Adventure, gives PVE.
    userdata::Preset GetPreset() override {
        return mode == config::BattleMode::Arena ? userdata::Preset::PVP : userdata::Preset::PVE;
    }
    // Returns the mode's own object by reference, so a test may edit visuals after handing the
    // mode over, and the reference is good only while the mode lives.
    dungeon::IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override { return visuals; }

    std::shared_ptr<userdata::MainCharacterData> hero;
    config::BattleMode mode = config::BattleMode::Adventure;
    int32_t dungeonId = 1;
    FixedEquippedVisuals visuals;
};

// A scene loader that records the errors a battle leaves with.
class RecordingSceneLoader final : public dungeon::SceneLoader {
public:
    void LoadBattleScene(dungeon::LoadBattleSceneRequest) override { NotUsedBySetUp(); }
    void ForceDestroyLoadingScreen() override {}
    // Always reports a shown loading screen, even after ForceDestroyLoadingScreen, which changes
    // nothing here.
    bool IsLoadingScreenShown() const override { return true; }
    const std::string& CurrentSceneName() const override { return sceneName; }
    // Returns normally after noting the message, so the caller's code after it still runs. Several
    // errors are kept in the order they were reported.
    void LeaveWithError(const std::string& message) override { errors.push_back(message); }

    std::string sceneName = "Dungeon";
    std::vector<std::string> errors;
};

// A dungeon definition that only lists the monsters a dungeon spawns.
class MonsterListDefinition final : public config::Configs::DungeonConfig {
public:
    // A dungeon without an entry spawns nothing and is no error. With monsters listed for dungeon
    // 7 only, asking for 7 returns a copy of that list and asking for 8 returns an empty one.
    std::vector<config::MonsterId> FindMonsterIdsSpawnInDungeon(int32_t dungeonId) const override {
        const auto found = monstersByDungeon.find(dungeonId);
        return found == monstersByDungeon.end() ? std::vector<config::MonsterId>{} : found->second;
    }
    std::vector<const config::Configs::Dungeon*> DungeonsList() const override { NotUsedBySetUp(); }
    const config::Configs::Dungeon& GetDungeonById(int32_t) const override { NotUsedBySetUp(); }
    std::vector<const config::Configs::Stage*> StagesList() const override { NotUsedBySetUp(); }
    const config::Configs::Stage& GetStageById(int32_t) const override { NotUsedBySetUp(); }
    const config::Configs::Gate& GetGateById(int32_t) const override { NotUsedBySetUp(); }
    std::vector<const config::Configs::Gate*> GatesList() const override { NotUsedBySetUp(); }
    const config::Configs::StageActivator& GetStageActivatorById(int32_t) const override { NotUsedBySetUp(); }
    std::vector<const config::Configs::StageActivator*> StageActivatorsList() const override { NotUsedBySetUp(); }

    std::map<int32_t, std::vector<config::MonsterId>> monstersByDungeon;
};

// The hero as the roster would answer it: a fixed level and fighter data of
// the record's group with the test's equipment.
class FixedHeroProgress final : public dungeon::HeroProgress {
public:
    int32_t Level(const userdata::MainCharacterData&) override { return level; }
    // Uses the level passed in and not the level field: a request for level 3 builds level 3 data
    // even while Level() answers 10. Each call makes a new object, so changes to one result do not
    // reach the next.
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& hero, int32_t atLevel) override {
        auto data = std::make_shared<config::HeroData>(hero.groupId, hero.subId, atLevel, configManager);
        data->SetListEquipment(equipment);
        return data;
    }

    int32_t level = 10;
    std::vector<userdata::EquipmentCollectData> equipment;
    // Null until the test sets it. Data is built with whatever it holds at the time of the call,
    // so assign it before the first GenerateHeroData.
    std::shared_ptr<config::ConfigManager> configManager;
};

// A cosmetic weapon load the test answers.
class HeldCosmeticWeaponLoading final : public dungeon::CosmeticWeaponPrefabLoadingOperation {
public:
    // A weapon that is not available is answered at once with failure and no template, so the
    // callback runs before Act returns and nothing is added to pending. An available one waits for
    // Answer.
    void Act(OnLoadCompleted onLoadCompleted, int32_t, int32_t, const dungeon::CharacterVisualInfo& weapon) override {
        if (!weapon.available) {
            onLoadCompleted(false, nullptr, "");
            return;
        }
        pending.push_back(std::move(onLoadCompleted));
    }
    // Answers the oldest waiting load and needs at least one in pending. Success follows from the
    // template: a null weapon reports failure.
    void Answer(std::shared_ptr<const platform::engine::SceneTemplate> weapon, const std::string& error = "") {
        // The callback is moved out and its slot erased before it runs. It may start another load,
        // and the push_back that follows could otherwise move the list's elements while one of
        // them is executing.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(weapon != nullptr, weapon, error);
    }

    std::vector<OnLoadCompleted> pending;
};

// The play state of a set-up: its configuration registry; the rest fails
// loudly.
class SetupStaticData final : public dungeon::GameStaticData {
public:
    explicit SetupStaticData(std::shared_ptr<config::ConfigManager> configManager)
        : configManager(std::move(configManager)) {}

    std::shared_ptr<config::ConfigManager> GetConfigManager() override { return configManager; }
    std::shared_ptr<dungeon::IBattleModeLogic> GetBattleModeLogic() override { NotUsedBySetUp(); }
    void SetBattleModeLogic(std::shared_ptr<dungeon::IBattleModeLogic>) override { NotUsedBySetUp(); }
    int32_t GetCurrentAdventureDungeonEnter() override { NotUsedBySetUp(); }
    int32_t GetCurrentBloodyDungeonEnter() override { NotUsedBySetUp(); }
    bool IsUsedBoostItem(userdata::BoostItemType, config::BattleMode) override { NotUsedBySetUp(); }
    // Fixed to the state during a set-up: the scene is still loading, nothing is paused and the
    // run is not lost. The matching setters throw, so a step cannot change these answers
    // unnoticed.
    bool IsInLoadingScene() override { return true; }
    bool IsPaused() override { return false; }
    void SetPaused(bool) override { NotUsedBySetUp(); }
    bool HasLoseInDungeon() override { return false; }
    void SetHasLoseInDungeon(bool) override { NotUsedBySetUp(); }
    void SetCachePopup(std::type_index, platform::engine::ObjectHandle) override {}

    std::shared_ptr<config::ConfigManager> configManager;
};

// Gives each pool an initial count, with 1 for a pool the test did not list. With 3 stored under
// {2, 5}, group 2 and sub 5 give 3, while group 5 and sub 2 give 1, since the key's order matters.
class FixedDailyChallengeCounts final : public dungeon::DailyChallengePoolCounts {
public:
    int32_t GetInitCount(int32_t groupId, int32_t subId) override {
        const auto found = counts.find({groupId, subId});
        return found == counts.end() ? 1 : found->second;
    }

    std::map<std::pair<int32_t, int32_t>, int32_t> counts;
};

// The run's hero queries with a fixed loadout.
class SetupHeroRunData final : public battle::HeroRunData {
public:
    explicit SetupHeroRunData(std::shared_ptr<userdata::MainCharacterData> hero) : hero(std::move(hero)) {}

    // Fixed to Adventure, whatever mode a SetupBattleMode in the same test reports.
    config::BattleMode BattleMode() const override { return config::BattleMode::Adventure; }
    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() const override { return hero; }
    // Returns a copy of actives, while GetSkillEquippedData returns loadout itself, so edits made
    // through the latter persist. Neither is derived from the other; a test that needs them to
    // agree must fill both.
    std::vector<int32_t> GetListActiveSkillEquipped(userdata::MainCharacterData&) override { return actives; }
    userdata::SkillEquippedData& GetSkillEquippedData(userdata::MainCharacterData&) override { return loadout; }

    // Null here and for the raid hero means the run is neither an arena nor a raid one.
    const battle::ArenaModeParameter* ArenaParameter() const override { return nullptr; }
    std::shared_ptr<userdata::MainCharacterData> RaidMainCharacterData() const override { return nullptr; }
    bool IsUsedBoostItem(userdata::BoostItemType) const override { return false; }
    void ClearDuelLogs() override {}
    std::vector<config::ChargedAncientSkill> GetListAncientSkillEquipped(userdata::MainCharacterData&) override {
        return {};
    }
    bool IsEnableVisual(userdata::MainCharacterData&, config::EquipmentType) override { return true; }
    void ArenaStatModify(core::Entity&, bool, battle::ArenaTier) override {}

    std::shared_ptr<userdata::MainCharacterData> hero;
    std::vector<int32_t> actives;
    userdata::SkillEquippedData loadout;
};

}  // namespace dungeon_test
