#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace features {

class BloodyTowerFloorView;
class BloodyTowerStartContainer;

// The tower's screen: a column of floors (one per playable floor and one
// coming soon), the selected floor's start panel and the shortcuts to the
// hero's screens. It opens on the floor a win just unlocked, else on the
// floor selected or entered last, else on the hero's highest unlocked floor.
class BloodyTowerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/BloodyTower/BloodyTowerPopup";
    static constexpr const char* kFloorTemplatePath = "GUIPrefabs/BloodyTower/BloodyTowerFloorView";
    static constexpr float kFloorSpacing = 110.0f;

    platform::engine::ObjectHandle table;
    // The floors' scroll and the background's, which follows it.
    platform::engine::ObjectHandle ScrollBar;
    platform::engine::ObjectHandle bgScrollBar;
    platform::engine::ObjectHandle wg_start;
    platform::engine::ObjectHandle btn_equipment;
    platform::engine::ObjectHandle btn_skill;
    platform::engine::ObjectHandle btn_chest;
    platform::engine::ObjectHandle btn_mastery;
    platform::engine::ObjectHandle btn_back;
    platform::engine::ObjectHandle lb_title;
    dungeon::ControlLinks links;
    std::vector<BloodyTowerFloorView*> bloodyTowerFloorViews;
    int32_t floorSelected = 1;

    std::string_view TypeName() const override { return "BloodyTowerPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void SelectFloor(int32_t floor);
    void UpdateData();
    // Consumes a floor a win just unlocked.
    int32_t CurrentFloor();
    int32_t HighestFloorPlayable() const;
    // The floors' scroll set to the current floor: 1 at the bottom floor, 0
    // at the top one.
    void MoveFloorToCurrent();
    float ScrollValue() const { return scrollValue; }
    BloodyTowerStartContainer* StartContainer() const { return bloodyTowerStartContainer; }
    BloodyTowerFloorView* FloorView(int32_t floor) const;
    // The name of a floor's view in the column ("Floor3"), by which scripts
    // and tests find it.
    static std::string FloorViewName(int32_t floor);
    // The floor view the selection effect stands on.
    int32_t SelectionFloor() const;

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void BuildFloors();
    // The column (and the background's scroll) at the floors' scroll value:
    // the floor it names stands where floor 1 stands at the bottom.
    void OnScroll(float value);

    WorldMapScreenServices services;
    BloodyTowerStartContainer* bloodyTowerStartContainer = nullptr;
    float scrollValue = 1.0f;
    int32_t selectionFloor = 0;
};

// Opens the tower over the main scene (made current first); the challenge
// map's tower badge is cleared.
class ShowBloodyTowerPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowBloodyTowerPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Announces the unlocked tower once, on the world map, the hub or a battle.
class UnlockBloodyTowerNotify final : public ui::AbsPopupNotify {
public:
    static constexpr const char* kIcon = "icon_bloodyTower";

    explicit UnlockBloodyTowerNotify(const ui::NoticeSources& sources) : sources(sources) {}
    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"worldMap", "Main", "Dungeon"}; }
    void OnShow() override;

private:
    ui::NoticeSources sources;
};

// The badges the tower's unlock switches on: the challenge map's tower
// button (cleared when the tower opens) and the hub's challenge button
// (cleared by the challenge map).
class ChallengeMapButtonBloodyTowerNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};
class MainSceneButtonChallengeNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;
};

}  // namespace features
