#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "config/enums/WorldMapEnums.h"
#include "core/ListenerHandle.h"
#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct MapInfo;
struct ScenarioStarChestRewardInfo;
}  // namespace config
namespace ui {
class RewardReceiveView;
}

namespace features {

// A chest to open.
struct OpenStarChestSignal : core::Signal<const config::ScenarioStarChestRewardInfo*> {};
// The list of a map's chests of a difficulty.
struct ShowStarChestRewardPopupSignal : core::Signal<const config::MapInfo*, config::ScenarioDifficulty> {};
struct OnOpenStarChestSuccessSignal;

// Opens an available chest: it is recorded as opened and its reward granted
// through the reward application, which shows and saves it. A locked or
// opened chest gives nothing.
class OpenStarChestCmd final : public platform::inject::Command<const config::ScenarioStarChestRewardInfo*> {
public:
    explicit OpenStarChestCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::ScenarioStarChestRewardInfo* RewardInfo) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Shows the chest list popup of a map and difficulty.
class ShowStartChestRewardPopupCmd final
    : public ui::ShellShowPopupCmd<const config::MapInfo*, config::ScenarioDifficulty> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(const config::MapInfo* MapInfo, config::ScenarioDifficulty ScenarioDifficulty) override;
};

// One chest on the bar: its sprite by index and state, the stars it needs,
// and while it can be opened a sparkle and a swing. A touch opens it when it
// can be opened, else shows the list of the map's chests.
class StarChestProgressChestView final : public platform::inject::View {
public:
    static constexpr int kSparkFxIndex = 40;

    platform::engine::ObjectHandle sp_chest;
    platform::engine::ObjectHandle lb_starRequire;
    platform::engine::ObjectHandle btn_click;
    dungeon::ControlLinks links;
    bool canOpen = false;

    void Show(int32_t index, const config::ScenarioStarChestRewardInfo& rewardInfo, const config::MapInfo& mapInfo);
    void Hide() { Owner().SetActive(false); }
    void Open();
    void EnableTween(bool active);
    void ActiveFx(bool active);
    static std::string GetExtra(config::StarChestStatus status);
    std::string ChestSprite() const;

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
    const config::ScenarioStarChestRewardInfo* rewardInfo = nullptr;
    const config::MapInfo* mapInfo = nullptr;
    platform::engine::ObjectHandle fx;
};

// The star-chest bar of the world map: the stars of the shown map and
// difficulty out of 30, and its chests.
class StarChestProgressContainer final : public platform::inject::View {
public:
    static constexpr float kMaxStars = 30.0f;

    platform::engine::ObjectHandle lb_star;
    platform::engine::ObjectHandle Progress;
    std::vector<platform::engine::ObjectHandle> chest;
    dungeon::ControlLinks links;

    void Show(const config::MapInfo& mapInfo, config::ScenarioDifficulty difficulty);
    void UpdateData();
    StarChestProgressChestView* Chest(std::size_t index) const;

private:
    void OnViewAwake() override;
    void UpdateChest(int32_t stars);

    WorldMapScreenServices services;
    const config::MapInfo* mapInfo = nullptr;
    config::ScenarioDifficulty difficulty = config::ScenarioDifficulty::NORMAL;
};

// Refreshes the bar after every opened chest.
class StarChestProgressContainerMediator final : public platform::inject::Mediator<StarChestProgressContainer> {
public:
    ~StarChestProgressContainerMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnOpenStarChestSuccessSignal> openStarChestSuccessSignal;
    core::ListenerHandle heard{};
};

// One chest of the list: the stars it needs, its reward and whether it was
// opened.
class StarChestRewardPopupRow final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/StarChestRewardPopupRow";

    platform::engine::ObjectHandle lb_star;
    platform::engine::ObjectHandle lb_desc;
    platform::engine::ObjectHandle rewardContainer;
    platform::engine::ObjectHandle wgReceived;
    dungeon::ControlLinks links;

    void Show(const config::ScenarioStarChestRewardInfo& rewardInfo);

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
    ui::RewardReceiveView* ReceiveView = nullptr;
};

// The chests of a map and difficulty, the highest requirement first.
class StarChestRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/StarChestRewardPopup";
    static constexpr std::size_t kRows = 3;

    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle table;
    platform::engine::ObjectHandle btn_close;
    dungeon::ControlLinks links;
    std::vector<StarChestRewardPopupRow*> rows;

    std::string_view TypeName() const override { return "StarChestRewardPopup"; }
    bool EnableBack() const override { return true; }
    void Show(const config::MapInfo& mapInfo, config::ScenarioDifficulty difficulty);
    static bool Comaprer(const config::ScenarioStarChestRewardInfo* a, const config::ScenarioStarChestRewardInfo* b);

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

}  // namespace features
