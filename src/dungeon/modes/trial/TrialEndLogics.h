#pragma once

#include <memory>

#include "dungeon/mode/BattleModeParts.h"

namespace dungeon {

class DungeonService;
struct SetEnableWarningMaskSignal;
struct ShowDungeonLosePopupSignal;
struct ShowDungeonWinEffectSignal;
struct DungeonWinParameter;

// A won trial: the win effect and then the win popup play as in every mode;
// nothing is granted, counted or saved.
class OnCharacterTestWinLogic final : public IOnBattleWinLogic {
public:
    struct Services {
        // The run's record (DUNGEON_DATA_MANAGER).
        DungeonService* board = nullptr;
        SetEnableWarningMaskSignal* setEnableWarningMask = nullptr;
        ShowDungeonWinEffectSignal* showDungeonWinEffect = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit OnCharacterTestWinLogic(Services services);

    DungeonWinParameter GenerateDungeonWinParameter();
    void OnExcute() override;

private:
    Services services;
};

// A lost trial: the lose popup with the reason and its video option on.
class OnCharacterTestLoseLogic final : public IOnBattleLoseLogic {
public:
    // Null throws "{0} is null".
    explicit OnCharacterTestLoseLogic(ShowDungeonLosePopupSignal* showDungeonLosePopup);

    void OnExcute(Metric& metric, config::ConfigManager& configManager, battle::DungeonLoseReason reason) override;

private:
    ShowDungeonLosePopupSignal* showDungeonLosePopup;
};

// The cosmetic trial ends as the character trial does.
using OnCosmeticTestWinLogic = OnCharacterTestWinLogic;
using OnCosmeticTestLoseLogic = OnCharacterTestLoseLogic;

}  // namespace dungeon
