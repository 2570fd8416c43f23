#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/ShowWorldmapParameter.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"

namespace config {
struct MapInfo;
}

namespace ui {
class UserResourcesView;
}

namespace features {

class CurrentDifficultyView;
class StarChestProgressContainer;
class WorldmapNodeView;
struct ChangeScenarioDifficultySignal;
struct ReshowWorldMapSignal;

// One map of one difficulty: its name, background, ten nodes, the effect on
// the highest open node and the reminder of the death penalty.
class WorldmapRegionView final : public platform::inject::View {
public:
    static constexpr int kHighestNodeFxIndex = 33;
    static constexpr int kFxDepthOffset = 3;
    static constexpr float kFxDelaySeconds = 0.02f;

    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle bg;
    std::vector<WorldmapNodeView*> WorldmapNodeViews;
    platform::engine::ObjectHandle hellModeReminder;
    dungeon::ControlLinks links;

    void Show(const config::MapInfo& mapInfo, config::ScenarioDifficulty difficulty);
    // The node view the highest-node effect is under; null while hidden.
    const WorldmapNodeView* EffectNode() const;

private:
    void OnViewAwake() override;
    void UpdateNodeData();
    void UpdateEffectHighestNode();
    void UpdateHellModeReminder();

    WorldMapScreenServices services;
    const config::MapInfo* mapInfo = nullptr;
    config::ScenarioDifficulty difficulty = config::ScenarioDifficulty::NORMAL;
    platform::engine::ObjectHandle fx;
};

// The adventure mode's screen: one map of one difficulty, arrows to the
// neighbouring maps, the difficulty selector, the star-chest bar, quick play
// to the highest open node, the shortcuts to the hero's screens and the
// resource bar with its back button. The back key closes it.
class WorldmapPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/WorldmapPopup";
    static constexpr const char* kTitleKey = "WORLDMAP_TITLE";
    // The scene-entry notices' name of this screen.
    static constexpr const char* kNoticeScene = "worldMap";

    platform::engine::ObjectHandle btn_left;
    platform::engine::ObjectHandle btn_right;
    platform::engine::ObjectHandle btn_quickplay;
    platform::engine::ObjectHandle btn_equipment;
    platform::engine::ObjectHandle btn_skill;
    platform::engine::ObjectHandle btn_rune;
    platform::engine::ObjectHandle btn_mastery;
    // The resource bar's place in the popup.
    platform::engine::ObjectHandle resourcesContainer;
    platform::engine::ObjectHandle regionView;
    platform::engine::ObjectHandle currentDifficultyView;
    platform::engine::ObjectHandle starChestProgress;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "WorldmapPopup"; }
    bool EnableBack() const override { return true; }

    void Show(const ShowWorldmapParameter& parameter);
    void UpdateData(int32_t mapId, config::ScenarioDifficulty scenarioDifficulty);
    void ChangeDifficulty(config::ScenarioDifficulty difficulty);
    void ReShow();
    void MoveLeft() { UpdateData(currentMapId - 1, curDifficulty); }
    void MoveRight() { UpdateData(currentMapId + 1, curDifficulty); }
    void GoToHighestDungeon();

    int32_t CurrentMapId() const { return currentMapId; }
    config::ScenarioDifficulty CurrentDifficulty() const { return curDifficulty; }
    WorldmapRegionView* RegionView() const;
    CurrentDifficultyView* DifficultyView() const;
    // The resource bar with its back button; null until the popup is made.
    ui::UserResourcesView* UserResources() const { return userResourcesView; }

    // The hide notice of the popup stack: the map counts as shown again.
    void OnHidePopup(dungeon::BasePopup& popup, bool showAnotherPopup);

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void OnPopupDestroy() override;
    void InitResources();
    void ShowWorldMapTutorial();

    WorldMapScreenServices services;
    ui::UserResourcesView* userResourcesView = nullptr;
    core::ListenerHandle hideListener{};
    std::optional<ShowWorldmapParameter> parameter;
    int32_t currentMapId = 0;
    config::ScenarioDifficulty curDifficulty = config::ScenarioDifficulty::NORMAL;
};

// Keeps the popup on the shared reshow and difficulty-change signals while
// it exists.
class WorldMapPopupMediator final : public platform::inject::Mediator<WorldmapPopup> {
public:
    ~WorldMapPopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<ReshowWorldMapSignal> reshow;
    std::shared_ptr<ChangeScenarioDifficultySignal> changeDifficulty;
    core::ListenerHandle reshowHeard{};
    core::ListenerHandle changeHeard{};
};

}  // namespace features
