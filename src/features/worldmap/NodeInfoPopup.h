#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {
class RewardItemView;
}

namespace config {
struct GameConfig;
}

namespace features {

struct OnBuySpecialItemSuccessSignal;

// Up to six of the pieces a node may drop, each with its tier unknown and
// the generic icon of its slot.
class NodeRewardContainer final : public platform::inject::View {
public:
    static constexpr const char* kCellTemplatePath = "GUIPrefabs/Equipment/BaseInventoryItem";
    static constexpr std::size_t kCells = 6;

    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;
    std::vector<dungeon::RewardItemView*> rewardItemViews;

    void Show(int32_t nodeId) { ShowReward(nodeId); }
    void ShowReward(int32_t nodeId);

private:
    void OnViewAwake() override;
    void Init();
};

// One boost item: its stock, whether it is switched on for the next
// adventure run, a buy button and, without stock, a lock that says so.
class BoostItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/BoostItemView";
    static constexpr float kIconHeight = 66.0f;

    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_quantity;
    platform::engine::ObjectHandle btn_buy;
    platform::engine::ObjectHandle btn_select;
    platform::engine::ObjectHandle btn_unselect;
    platform::engine::ObjectHandle wg_lock;
    platform::engine::ObjectHandle wg_select;
    dungeon::ControlLinks links;
    userdata::BoostItemCollectData boostItemCollectData;
    std::function<void(userdata::BoostItemType)> OnSelect = [](userdata::BoostItemType) {};
    std::function<void(userdata::BoostItemType)> OnUnSelect = [](userdata::BoostItemType) {};

    void Show(const userdata::BoostItemCollectData& stack, bool isSelect);
    void Select() { OnSelect(boostItemCollectData.BoostItemType); }
    void UnSelect() { OnUnSelect(boostItemCollectData.BoostItemType); }
    void ClickLock();
    static std::string LackKey(userdata::BoostItemType type);
    static userdata::ItemType IconItemType(userdata::BoostItemType type);

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

// The four boost items of a node's entry and the lines that describe those
// switched on.
class NodeBoostItemContainer final : public platform::inject::View {
public:
    static constexpr std::array<userdata::BoostItemType, 4> boostItemTypes{
        userdata::BoostItemType::HpPotion, userdata::BoostItemType::BonusExpGainTicket,
        userdata::BoostItemType::BonusSoulGainTicket, userdata::BoostItemType::AutoTicket};

    platform::engine::ObjectHandle table;
    platform::engine::ObjectHandle lb_text;
    dungeon::ControlLinks links;
    std::vector<BoostItemView*> boostItemViews;

    void Show(int32_t nodeId);
    void UpdateData();
    void UpdateText();
    void OnSelectItem(userdata::BoostItemType type);
    void OnUnSelectItem(userdata::BoostItemType type);
    // The description of the kinds switched on, one line each.
    static std::string Description(const std::vector<userdata::BoostItemType>& switchedOn,
                                   const config::GameConfig& constants);

private:
    void OnViewAwake() override;
    void Init();

    WorldMapScreenServices services;
};

class NodeBoostItemContainerMediator final : public platform::inject::Mediator<NodeBoostItemContainer> {};

// What a node offers before it is entered: name, description, stamina cost,
// drops and boost items. Its enter button starts the entry check; closing it
// goes back to the world map when it was opened from there.
class NodeInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/NodeInfoPopup";

    platform::engine::ObjectHandle bg;
    platform::engine::ObjectHandle lb_nodeName;
    platform::engine::ObjectHandle lb_nodeDescription;
    platform::engine::ObjectHandle nodeRewardContainer;
    platform::engine::ObjectHandle nodeBoostItemContainer;
    platform::engine::ObjectHandle resourceContainer;
    platform::engine::ObjectHandle btn_close;
    platform::engine::ObjectHandle btn_enter;
    platform::engine::ObjectHandle lb_keyRequire;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "NodeInfoPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }

    void Show(int32_t nodeId, bool backToWorldMapWhenClose);
    void UpdateBoostItem();
    void Enter();
    void Hide() override;
    int32_t NodeId() const { return nodeId; }

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;

    WorldMapScreenServices services;
    int32_t nodeId = 0;
    bool backToWorldMapWhenClose = false;
};

// Shows a boost item bought from the shop while the popup is open.
class NodeInfoPopupMediator final : public platform::inject::Mediator<NodeInfoPopup> {
public:
    ~NodeInfoPopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnBuySpecialItemSuccessSignal> bought;
    core::ListenerHandle boughtHeard{};
};

}  // namespace features
