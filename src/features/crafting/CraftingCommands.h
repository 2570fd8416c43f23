#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/economy/crafting/CraftConfig.h"
#include "features/crafting/CraftingSignals.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/Command.h"

namespace app {
class GameStaticData;
struct AddRewardFromItemInfoSignal;
}  // namespace app
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace ui {
class ShopPort;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class ItemCraftingLogic;
struct CheckAndConsumeResourcesToPurchaseSignal;

// Pays a recipe and starts its timer. A craft is paid once: a recipe in a
// look already under way, or one whose materials are not all in stock
// ("NOT_ENOUGH_CRAFTING_MATERIALS"), is refused before anything is paid.
// Once the souls are taken (the purchase signal tells the player when they
// are short) the craft is recorded at the current time, its materials are
// all consumed, the crafting data announced, an equipment craft counted
// for the achievements and the craft reported to the analytics (a relic's
// also with its skill).
class CraftItemCmd final : public platform::inject::Command<CrafItemParameter> {
public:
    explicit CraftItemCmd(const platform::inject::InjectionBinder& binder);
    void Execute(CrafItemParameter parameter) override;

private:
    void Start(userdata::MainCharacterData& hero, const CraftableItem& item, const ItemCraftingLogic& logic);
    void SendCraftMetrics(const userdata::MainCharacterData& hero, const CraftableItem& item, int32_t soulCost) const;

    EquipmentCommandServices services;
    std::shared_ptr<::services::Metric> metric;
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> purchase;
    std::shared_ptr<OnUpdateCraftingDataSignal> updateDataSignal;
};

// Turns a started craft into its item, whatever the time left: an equipment
// recipe rolls its piece (in the entry's look) from the hero's craft seeds,
// a rune recipe makes its rune without a draw. The entry goes only once the
// item is in the inventory; a roll that fails or a rune the inventory
// refuses keeps it (logged) and shows no popup, which ends an automatic
// collection. A made item is announced and shown in the success popup with
// the request's callback.
class ReceiveCraftItemCmd final : public platform::inject::Command<ReceiveCraftItemParams> {
public:
    explicit ReceiveCraftItemCmd(const platform::inject::InjectionBinder& binder);
    void Execute(ReceiveCraftItemParams params) override;

private:
    // The made item as the inventory holds it; nothing when it was not
    // added.
    std::optional<CraftedItem> AddToInventory(userdata::MainCharacterData& hero, const CraftedItem& made);

    EquipmentCommandServices services;
    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<app::GameStaticData> playState;
    std::shared_ptr<OnCraftItemSuccessSignal> onSuccess;
    std::shared_ptr<ShowCraftItemSuccessPopupSignal> showPopup;
};

// Grants a feature's starter rewards once (reason Tutorial, with the reward
// popup) and marks the feature claimed, also when it has no reward rows.
class ClaimCraftInitRewardsCmd final : public platform::inject::Command<config::CraftConfig::Feature> {
public:
    static constexpr const char* kSource = "Craft.InitReward";

    explicit ClaimCraftInitRewardsCmd(const platform::inject::InjectionBinder& binder);
    void Execute(config::CraftConfig::Feature feature) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
};

// Picks a piece for salvage or puts it back, and announces the picks. A
// 21st pick is refused with "AWAKEN_REACH_MAX_MATERIAL" and announces
// nothing; picking a picked piece keeps one copy.
class SelectItemToSalvageCmd final : public platform::inject::Command<SelectItemToSalvageParameter> {
public:
    explicit SelectItemToSalvageCmd(const platform::inject::InjectionBinder& binder);
    void Execute(SelectItemToSalvageParameter parameter) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<OnSelectSalvageItemSignal> onSelect;
};

// Salvages the picked pieces the hero still owns: each rolls its materials
// from its own salvage seeds, the yields are granted merged (reason
// SalvageItem, with the reward popup), the pieces are deleted (also those
// whose rarity yields nothing), the daily quests count them, the analytics
// hear how many went and the picks are emptied. An empty pick list grants
// and reports nothing and still announces success.
class ExtractItemToMaterialCmd final : public platform::inject::Command<ExtractItemToMaterialParameter> {
public:
    static constexpr const char* kSource = "Craft.SalvageItem";
    // The daily quests' metric of salvaged pieces.
    static constexpr int32_t SALVAGE_ANY_EQUIPMENT = 17;

    explicit ExtractItemToMaterialCmd(const platform::inject::InjectionBinder& binder);
    void Execute(ExtractItemToMaterialParameter parameter) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<::services::Metric> metric;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<OnSalvageItemSuccessSignal> onSuccess;
};

// Sells crafting material for souls: nothing below one or beyond what the
// hero holds; the smaller of the request and the given stack is consumed,
// and exactly that amount is paid (reason SellMaterial). A consumption that
// fails says "CRAFTING_MATERIAL_NOT_FOUND".
class SellMaterialCmd final : public platform::inject::Command<userdata::CraftingMaterial, int32_t> {
public:
    explicit SellMaterialCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::CraftingMaterial material, int32_t quantity) override;

private:
    EquipmentCommandServices services;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<OnSellMaterialSuccessSignal> onSuccess;
};

}  // namespace features
