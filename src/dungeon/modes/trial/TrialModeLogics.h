#pragma once

#include <memory>

#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/modes/trial/CosmeticTestItemVisualInfo.h"

namespace battle {
class HeroRunData;
}
namespace config {
class Dungeon;
class DungeonConfig;
}  // namespace config

namespace dungeon {

class DefaultEquippedEquipmentVisualInfo;
class EquipmentVisualRules;
class GameStaticData;
class HeroInventory;

// What the trial modes have in common: the trial arena, dungeon 1 of the
// dungeon table, with no stages that end the battle, no stamina cost and no
// resurrection. A trial answers its dungeon from itself: the player's
// current adventure node is left as it is. Its set-up sequence ends in the
// trial's own finish command.
class TrialModeLogic : public IBattleModeLogic {
public:
    static constexpr int32_t kTrialDungeonId = 1;

    struct Services {
        GameStaticData* playState = nullptr;
        EquipmentVisualRules* equipmentVisuals = nullptr;
    };

    // The set-up steps in the order they run.
    static std::vector<std::string> SetUpSequence(const std::string& finishCommand);

    ~TrialModeLogic() override;

    void OnStartLoadScene() override {}
    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // Monsters keep their table stats: no stat scale of the dungeon.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override;
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override;
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::CostumeTest; }
    const config::Stage& GetStageInfo(int32_t stageId) override;
    IOnBattleLoseLogic& OnDungeonLoseLogic() override;
    IOnBattleWinLogic& OnDungeonWinLogic() override;
    // Throws until MapBindingContext has run.
    IBattleInterfaceLogic& GetDungeonInterfaceLogic() override;
    IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override;
    std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() override;
    bool IsCanResurrection() override { return false; }
    void SendUseHpPotionMetric(Metric&, const userdata::MainCharacterData&, const battle::HealthComponent&) override {}
    int32_t KeyRequire() override { return 0; }
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }

protected:
    // The trial dungeon must be in the dungeon table of the play state's
    // registry: a missing service, registry or row throws.
    explicit TrialModeLogic(Services services);

    // Binds the set-up sequence, ending in the trial's finish command.
    virtual void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder) = 0;
    virtual std::unique_ptr<IBattleInterfaceLogic> MakeInterfaceLogic(
        platform::inject::InjectionBinder& injectionBinder) = 0;
    // The hero the trial's templates are made for; the battle's run data
    // reads it.
    virtual std::shared_ptr<userdata::MainCharacterData> TrialHero() = 0;

    // Binds the shared steps, then Finish, to FinishLoadDungeonSignal.
    template <class Finish>
    static void BindSetUpSequence(platform::inject::CommandBinder& commandBinder);

    Services services;
    std::unique_ptr<IEquippedEquipmentVisualInfo> itemVisualInfo;

private:
    const config::DungeonConfig& Table() const;

    const config::Dungeon* dungeon = nullptr;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<const config::DungeonConfig> dungeonConfig;
    std::unique_ptr<IBattleInterfaceLogic> interfaceLogic;
    std::unique_ptr<IOnBattleWinLogic> adventureWinLogic;
    std::unique_ptr<IOnBattleLoseLogic> adventureLoseLogic;
    std::unique_ptr<battle::HeroRunData> runData;
};

// The hero-creation screen's try: the chosen hero, in its own equipment.
class CharacterTestModeLogic final : public TrialModeLogic {
public:
    CharacterTestModeLogic(std::shared_ptr<userdata::MainCharacterData> mainCharacterData, Services services);

    const userdata::MainCharacterData& MainCharacterData() override { return *_mainCharacterData; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;

protected:
    void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                  platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleInterfaceLogic> MakeInterfaceLogic(platform::inject::InjectionBinder& binder) override;
    std::shared_ptr<userdata::MainCharacterData> TrialHero() override { return _mainCharacterData; }

private:
    std::shared_ptr<userdata::MainCharacterData> _mainCharacterData;
};

// The cosmetic gallery's or a shop package's try: the player's current hero
// (asked at every call) in the trial's look.
class CosmeticTestModeLogic final : public TrialModeLogic {
public:
    // A missing hero source throws "{0} is null".
    CosmeticTestModeLogic(const CosmeticTestData& cosmeticTestData, bool isGalleryScene, Services services,
                          std::shared_ptr<HeroInventory> heroes);

    // Throws "{0} is null" without a current hero.
    const userdata::MainCharacterData& MainCharacterData() override;
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;

protected:
    void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                  platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleInterfaceLogic> MakeInterfaceLogic(platform::inject::InjectionBinder& binder) override;
    // The current hero, which the account keeps.
    std::shared_ptr<userdata::MainCharacterData> TrialHero() override;

private:
    bool isGalleryScene;
    std::shared_ptr<HeroInventory> heroes;
};

// The skill screens' try: a copy of the hero fighting with the preset's
// skills.
class TestSkillModeLogic final : public TrialModeLogic {
public:
    TestSkillModeLogic(std::shared_ptr<userdata::MainCharacterData> mainCharacterData, userdata::Preset preset,
                       Services services);

    const userdata::MainCharacterData& MainCharacterData() override { return *_mainCharacterData; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;
    userdata::Preset GetPreset() override { return preset; }

protected:
    void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                  platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleInterfaceLogic> MakeInterfaceLogic(platform::inject::InjectionBinder& binder) override;
    std::shared_ptr<userdata::MainCharacterData> TrialHero() override { return _mainCharacterData; }

private:
    std::shared_ptr<userdata::MainCharacterData> _mainCharacterData;
    userdata::Preset preset;
};

}  // namespace dungeon
