#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
struct EquipmentConfigId;
}

namespace dungeon {

class DungeonWinBonusRewardContainer;
class DungeonWinRewardContainer;
class DungeonWinStarContainer;
class DungeonWinUserInfoContainer;
struct DungeonWinParameter;

// The popup that closes a won run. It plays the earned stars first; only
// then do the hero's section, the rewards, the buttons (lobby, skills,
// inventory, mastery while unlocked, and the battle mode's own row) and, in
// a mode that offers them and outside the win popup's tutorial steps, the
// watch-video bonuses appear. The first tap that leaves for the main scene
// wins: later lobby taps and the back key load nothing.
class DungeonWinPopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonWinPopup";
    static constexpr const char* kNoticeSceneName = "dungeonWin";

    platform::engine::ObjectHandle StarContainer;
    platform::engine::ObjectHandle UserInfoContainer;
    platform::engine::ObjectHandle DungeonWinRewardContainer;
    platform::engine::ObjectHandle DungeonWinBonusRewardContainer;
    platform::engine::ObjectHandle RatingPopUpView;
    platform::engine::ObjectHandle btn_lobby;
    platform::engine::ObjectHandle btn_skill;
    platform::engine::ObjectHandle btn_inventory;
    platform::engine::ObjectHandle btn_mastery;
    platform::engine::ObjectHandle rightBottomButtonContainer;
    ControlLinks links;
    // Set by the mediator before the popup wakes.
    WinScreenServices services;

    void Show(std::shared_ptr<DungeonWinParameter> parameter);
    void BackLobby();
    void OpenSkill();
    void OpenInventory();
    void OpenMastery();
    void SetActiveButton(bool active);
    void AddBonusExpFromWatchVod(int32_t exp);
    void AddBonusSoulFromWatchVod(int32_t soul);
    void AddEquipmentFromWatchVod(const userdata::EquipmentConfigId& afterRandom);
    void HideAllButtonAndOnlyShowLobby();
    void ClickBtnLobby();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { BackLobby(); }

    const std::shared_ptr<DungeonWinParameter>& Parameter() const { return winParameter; }
    bool IsClickBtnLobby() const { return isClickBtnLobby; }

private:
    void OnPopupAwake() override;
    void OnStarsDone();
    void RunNoticesThenTutorial();
    bool IsMasteryUnlocked() const;

    bool isClickBtnLobby = false;
    std::shared_ptr<DungeonWinParameter> winParameter;
};

}  // namespace dungeon
