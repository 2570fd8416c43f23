#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/Stage.h"
#include "config/dungeon/arena/ArenaDungeonInfo.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "battle/templates/ArenaTier.h"
#include "dungeon/signals/ArenaSignals.h"

namespace dungeon {

class AdventurePlayState;
class ArenaDuelExits;
class ArenaModeBattleInterfaceLogic;
class DefaultEquippedEquipmentVisualInfo;
class EquipmentVisualRules;
class OnDuelArenaLoseLogic;
class OnDuelArenaWinLogic;

// The arena constants a duel reads.
struct ArenaDuelRules {
    // The duel's length in seconds, also its countdown.
    double battleTime = 120;
    // The stamina one duel costs.
    int32_t staminaRequire = 0;
    // Runes are offered from this tier of the opponent up, when enabled.
    bool enableRune = false;
    battle::ArenaTier tierEnableRune = battle::ArenaTier::CHAMPION;
    // Seconds of the rune choice before its automatic pick.
    double timeToAutoSelectRune = 0;
    // Skills unlocked at this hero level or later, and every relic skill,
    // start the duel partly cooled down, by this ratio.
    int32_t skillLevelEnableCooldown = 0;
    float cooldownRatio = 0.0f;

    // Whether a duel against an opponent of the tier offers runes.
    bool OffersRunes(battle::ArenaTier opponentTier) const {
        return enableRune && static_cast<int32_t>(opponentTier) >= static_cast<int32_t>(tierEnableRune);
    }
};

// The services a duel's mode uses; each outlives the mode.
struct ArenaModeServices {
    // Counts each load of a duel.
    AdventurePlayState* battleCounter = nullptr;
    EquipmentVisualRules* equipmentVisuals = nullptr;
    // Where the player goes when leaving the duel.
    std::shared_ptr<ArenaDuelExits> exits;
    // Keep the seed the duel is fought with and its rune pair for its
    // replay record.
    std::function<void(int32_t)> recordRandomSeed;
    std::function<void(std::shared_ptr<const SelectArenaRuneParameter>)> recordRunes;
    // The analytics event of the player's rune choice, by the rune type's
    // name, in the current season.
    std::function<void(const std::string& runeTypeName)> sendChooseRune;
};

// The battle mode of an arena duel: one generated ground (dungeon 200001)
// with one stage (id 1) won by beating the opponent and lost when the hero
// dies or the duel's whole seconds run out; the player's hero on the left
// against a computer-driven copy of another player's hero on the right. It
// answers its ground and stage for any id, spawns no monster, offers no
// resurrection and fights with the PVP preset. The parameter is shared by
// the mode's companions and never copied.
class ArenaModeLogic : public IBattleModeLogic {
public:
    static constexpr int32_t kDungeonId = 200001;
    static constexpr int32_t kStageId = 1;

    // A missing parameter, hero or service throws "{0} is null".
    ArenaModeLogic(ArenaMode parameter, ArenaDuelRules rules, ArenaModeServices services);
    ~ArenaModeLogic() override;

    // The set-up steps in the order they run.
    static std::vector<std::string> SetUpSequence();

    const battle::ArenaModeParameter& Parameter() const { return *parameter; }
    const ArenaDuelRules& Rules() const { return rules; }
    const ArenaModeServices& Services() const { return services; }
    const ArenaMode& SharedParameter() const { return parameter; }
    // A replay's recorded rune pair, applied again without the popup; null
    // for a live duel or a replay of a duel without runes.
    const std::shared_ptr<const SelectArenaRuneParameter>& ReplayRunes() const { return replayRunes; }
    void SetReplayRunes(std::shared_ptr<const SelectArenaRuneParameter> runes) { replayRunes = std::move(runes); }

    // A replay fights with its recorded seed; the seed the duel is fought
    // with is kept for its record; one more battle is counted.
    void OnStartLoadScene() override;
    // Binds the finish of loading to the set-up sequence and makes the
    // screens, win and loss for the battle's binder.
    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // Throws core::InvalidOperationError: a duel has no monsters.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override { return kDungeonId; }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return dungeonInfo; }
    // True for any id.
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::Arena; }
    // The one stage for any id.
    const config::Stage& GetStageInfo(int32_t) override { return stage; }
    // Each throws "{0} is null" until MapBindingContext has run.
    IOnBattleLoseLogic& OnDungeonLoseLogic() override;
    IOnBattleWinLogic& OnDungeonWinLogic() override;
    IBattleInterfaceLogic& GetDungeonInterfaceLogic() override;
    IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override;
    // A new start logic at every call.
    std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() override;
    bool IsCanResurrection() override { return false; }
    void SendUseHpPotionMetric(Metric&, const userdata::MainCharacterData&, const battle::HealthComponent&) override {}
    int32_t KeyRequire() override { return rules.staminaRequire; }
    const userdata::MainCharacterData& MainCharacterData() override;
    // A duel spends no boost item and keeps the hero's layout as it was.
    void ConsumeBoostItem(userdata::BoostItemType) override {}
    void SetControllerLayoutId(int32_t) override {}
    userdata::Preset GetPreset() override { return userdata::Preset::PVP; }

private:
    ArenaMode parameter;
    ArenaDuelRules rules;
    ArenaModeServices services;
    config::ArenaDungeonInfo dungeonInfo;
    config::Stage stage;
    std::unique_ptr<DefaultEquippedEquipmentVisualInfo> visuals;
    std::unique_ptr<OnDuelArenaWinLogic> winLogic;
    std::unique_ptr<OnDuelArenaLoseLogic> loseLogic;
    std::unique_ptr<ArenaModeBattleInterfaceLogic> interfaceLogic;
    std::shared_ptr<const SelectArenaRuneParameter> replayRunes;
};

}  // namespace dungeon
