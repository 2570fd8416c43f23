#pragma once

#include <functional>
#include <memory>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"

namespace config {
class ConfigManager;
struct Stage;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class AdventurePlayState;
class DefaultEquippedEquipmentVisualInfo;
class EquipmentVisualRules;
class GameStaticData;
class ModePlayState;

// The services the tower, daily-challenge and raid modes share.
struct ModeServices {
    // The battle's blackboard: the configuration registry, the boost items.
    GameStaticData* playState = nullptr;
    // The count of battles loaded this session.
    AdventurePlayState* battleCounter = nullptr;
    ModePlayState* modeState = nullptr;
    EquipmentVisualRules* equipmentVisuals = nullptr;
    // The mode's battle screens (also its IDungeonInterfaceLogic), win and
    // loss, made once the battle binds the mode: they reach the battle's
    // bindings. Each is given the mode it serves.
    std::function<std::unique_ptr<IBattleInterfaceLogic>(IBattleModeLogic& mode,
                                                         platform::inject::InjectionBinder& battle)>
        makeInterfaceLogic;
    std::function<std::unique_ptr<IOnBattleWinLogic>(IBattleModeLogic& mode, platform::inject::InjectionBinder& battle)>
        makeWinLogic;
    std::function<std::unique_ptr<IOnBattleLoseLogic>(IBattleModeLogic& mode,
                                                      platform::inject::InjectionBinder& battle)>
        makeLoseLogic;
};

// The companion objects a mode owns for its run: the battle screens, the
// win and lose logics, the equipment looks and one start logic.
class ModeCompanions {
public:
    // A missing service or maker throws "{0} is null".
    explicit ModeCompanions(ModeServices services);
    ~ModeCompanions();
    ModeCompanions(const ModeCompanions&) = delete;
    ModeCompanions& operator=(const ModeCompanions&) = delete;

    const ModeServices& Services() const { return services; }

    // Makes the screens and the win and lose logics for the battle binding
    // the mode.
    void Make(IBattleModeLogic& mode, platform::inject::InjectionBinder& battle);
    // Each throws "{0} is null" until Make has run.
    IBattleInterfaceLogic& Interface();
    IOnBattleWinLogic& Win();
    IOnBattleLoseLogic& Lose();

    IEquippedEquipmentVisualInfo& Visuals();
    // The same object for the whole run.
    std::shared_ptr<IDungeonStartLogic> KeptStartLogic() const { return startLogic; }

    // The play state's configuration registry; throws "{0} is null" when
    // it has none.
    std::shared_ptr<config::ConfigManager> Configs() const;
    // Adds the battle loaded to the session's count.
    void CountBattle();

private:
    ModeServices services;
    std::unique_ptr<DefaultEquippedEquipmentVisualInfo> visuals;
    std::shared_ptr<IDungeonStartLogic> startLogic;
    std::unique_ptr<IBattleInterfaceLogic> interfaceLogic;
    std::unique_ptr<IOnBattleWinLogic> winLogic;
    std::unique_ptr<IOnBattleLoseLogic> loseLogic;
};

// A battle mode whose companions are ModeCompanions: its screens, win and
// lose logics and equipment looks are theirs; it sends no potion event,
// fights with the PVE preset, and each load counts one battle.
class CompanionModeLogic : public IBattleModeLogic {
public:
    void OnStartLoadScene() override { companions.CountBattle(); }
    IOnBattleLoseLogic& OnDungeonLoseLogic() override { return companions.Lose(); }
    IOnBattleWinLogic& OnDungeonWinLogic() override { return companions.Win(); }
    IBattleInterfaceLogic& GetDungeonInterfaceLogic() override { return companions.Interface(); }
    IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override { return companions.Visuals(); }
    void SendUseHpPotionMetric(Metric&, const userdata::MainCharacterData&, const battle::HealthComponent&) override {}
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }

protected:
    explicit CompanionModeLogic(ModeServices services) : companions(std::move(services)) {}

    // A mode builds its monsters from the tables it read: anything else
    // throws.
    void RequireOwnTables(const std::shared_ptr<config::ConfigManager>& kept, const config::ConfigManager& asked) const;
    // The stage a mode's table found; a stage it lacks throws, naming the
    // table.
    static const config::Stage& FoundStage(bool found, const config::Stage* stage, const char* table, int32_t stageId);

    ModeCompanions companions;
};

}  // namespace dungeon
