/*
 * Changes the hero's crafting data and inventory on request. A craft spans two commands:
 * CraftItemCmd leaves a progress entry keyed by recipe and look, and ReceiveCraftItemCmd later
 * needs that entry and removes it. Salvage goes from SelectItemToSalvageCmd, which fills the
 * shared CraftingDataManager, to ExtractItemToMaterialCmd, which works on the pieces it is handed
 * and then empties the manager. Seeded rolls set the shared random generator from the hero's seed
 * data and put it back on the clock afterwards. The commands that change the hero's data request a
 * save once the change is made.
 */
#include "features/crafting/CraftingCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <variant>
#include <vector>

#include "services/state/RandomSeedStore.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "core/Service.h"
#include "features/achievement/AchievementListeners.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/ItemExtractionLogic.h"
#include "features/crafting/ItemCraftingLogic.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "ui/ports/ShopPort.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

// Callers test this result instead of the config manager itself, and stop when it is empty.
std::optional<CraftUtils> UtilsOf(const EquipmentCommandServices& services) {
    return services.configManager ? CraftUtils::Of(*services.configManager) : std::nullopt;
}

}  // namespace

// The metric is optional and tested before use. The two signals are dispatched without a null
// check, so they must be bound before this command is made.
CraftItemCmd::CraftItemCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      metric(binder.TryGet<::services::Metric>()),
      purchase(binder.Get<CheckAndConsumeResourcesToPurchaseSignal>()),
      updateDataSignal(binder.Get<OnUpdateCraftingDataSignal>()) {}

void CraftItemCmd::Execute(CrafItemParameter parameter) {
    userdata::MainCharacterData* hero = services.Hero("craft an item");
    const std::optional<CraftUtils> utils = UtilsOf(services);
    if (hero == nullptr || !utils) return;
    const CraftableItem& item = parameter.item;
    // The key is recipe and look together: recipe 5 under way in look 1 blocks another recipe 5 in
    // look 1, but not recipe 5 in look 2.
    if (userdata::GetCraftItemProgress(hero->GetCraftingData(), item.id, item.visualId)) {
        core::DLog::Log(fmt::format("Recipe {0} in look {1} is already under way: not crafted again", item.id,
                                    item.visualId));
        return;
    }
    const userdata::InventoryData* inventory = hero->GetInventoryData();
    // Stock has to be tested before the souls are asked for, because Start does not look at
    // whether each consumption worked.
    if (inventory == nullptr || !utils->IsEnoughMaterials(item, *inventory)) {
        services.Tell("NOT_ENOUGH_CRAFTING_MATERIALS");
        return;
    }
    std::shared_ptr<const ItemCraftingLogic> logic = utils->GetCraftingLogic(item);
    const int32_t cost = logic->GetSoulCost();
    // The callback owns what it uses: a shared pointer to this command, one to the logic, and a
    // copy of the item, since capturing a reference by value copies the object. The hero is held
    // by plain pointer and is not kept alive by it.
    const auto self = std::static_pointer_cast<CraftItemCmd>(shared_from_this());
    purchase->Dispatch(
        config::Currency::Soul, cost, [self, hero, item, logic] { self->Start(*hero, item, *logic); },
        helpers::Reason::CraftItem);
}

// Runs as the purchase's callback, so the souls are already paid here. The entry and the material
// consumption both come before the update signal, so its listeners read the finished state.
void CraftItemCmd::Start(userdata::MainCharacterData& hero, const CraftableItem& item, const ItemCraftingLogic& logic) {
    userdata::CraftItem(hero.GetCraftingData(), item.id, item.visualId, helpers::TimeUtils::CurrentTimeInSecond());
    // Every material was counted in stock before the payment, within this
    // same dispatch.
    if (userdata::InventoryData* inventory = hero.GetInventoryData())
        for (const userdata::CraftingMaterial& required : logic.GetRequiredMaterials())
            inventory->ConsumeMaterial(required.rarity, required.quantity(),
                                       userdata::ConsumeCraftingMaterialReason::Craft);
    updateDataSignal->Dispatch();
    if (services.achievementLogic) achievement::EquipmentCraftListener(*services.achievementLogic).OnCraft(item.type, item.rarity);
    services.effects->RequestSave();
    SendCraftMetrics(hero, item, logic.GetSoulCost());
}

void CraftItemCmd::SendCraftMetrics(const userdata::MainCharacterData& hero, const CraftableItem& item,
                                    int32_t soulCost) const {
    if (!metric) return;
    metric->SendCoreLoopCraft(hero, item.subType, helpers::EnumToString(item.rarity), soulCost);
    // The general report above goes out for any craft; only ancient equipment continues to the
    // relic report.
    if (item.type != userdata::ItemType::Equipment || item.equipmentType != config::EquipmentType::ANCIENT) return;
    // A relic's skill is the one of its look.
    const auto relics = services.configManager ? services.configManager->GetConfig<config::AncientEquipmentConfig>() : nullptr;
    const auto* skill = relics ? config::AncientUtils::GetActiveSkillStat(*relics, item.visualId, 1) : nullptr;
    // The general report is already sent by now, so a missing skill costs only the relic report,
    // not the craft.
    if (skill == nullptr) {
        core::DLog::LogError(fmt::format("The crafted relic of look {0} has no skill to report", item.visualId));
        return;
    }
    metric->SendAncientCraft(::services::BaseData::OfRunningGame(hero), {1, skill->name, skill->skillId});
}

ReceiveCraftItemCmd::ReceiveCraftItemCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      shop(binder.TryGet<ui::ShopPort>()),
      playState(app::PlayState()),
      onSuccess(binder.Get<OnCraftItemSuccessSignal>()),
      showPopup(binder.Get<ShowCraftItemSuccessPopupSignal>()) {}

void ReceiveCraftItemCmd::Execute(ReceiveCraftItemParams params) {
    userdata::MainCharacterData* hero = services.Hero("receive a craft");
    const std::optional<CraftUtils> utils = UtilsOf(services);
    if (hero == nullptr || !utils) return;
    const userdata::CraftItemProgress& progress = params.Progress;
    // A repeated request for a craft already received finds no entry and ends here, which keeps
    // one payment from giving two items.
    if (!userdata::GetCraftItemProgress(hero->GetCraftingData(), progress.recipeId, progress.visualId)) {
        core::DLog::Log(fmt::format("No craft of recipe {0} in look {1} to receive", progress.recipeId,
                                    progress.visualId));
        return;
    }
    // Stays empty when the lookup, the preview or the roll throws, and also when the inventory
    // takes nothing. Both cases meet in the one check after the try block, which returns with the
    // progress entry untouched.
    std::optional<CraftedItem> received;
    try {
        const config::CraftRecipe* recipe = utils->GetConfig().GetCraftRecipe(progress.recipeId);
        if (recipe == nullptr) throw std::out_of_range(fmt::format("No recipe {0}", progress.recipeId));
        const CraftableItem item = CraftableItem::Of(*recipe, progress.visualId);
        const std::unique_ptr<ItemCraftingLogic> logic = utils->GetCraftingLogic(item);
        // The seed must be set before Craft draws from the engine's generator. Its key is the
        // equipment type and rarity, so the look has no part in choosing the seed.
        if (item.type == userdata::ItemType::Equipment) {
            helpers::Utils::InitRandomSeed(app::GetCraftRandomSeedData(hero->GetRandomSeedData())
                                               .GetRandomSeed(app::CraftRandomSeedKey(item.equipmentType, item.rarity)));
        }
        const CraftedItem made = logic->Craft(platform::engine::EngineRandom());
        // Seeding from the clock keeps later draws in the game from continuing the craft's
        // sequence. The catch block repeats this, because a throw from Craft skips this line.
        helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
        received = AddToInventory(*hero, made);
    } catch (const std::exception& error) {
        helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
        core::DLog::LogError(fmt::format("The craft of recipe {0} could not be made: {1}", progress.recipeId,
                                         error.what()));
    }
    if (!received) {
        core::DLog::LogError(fmt::format("The craft of recipe {0} is kept for later", progress.recipeId));
        return;
    }
    // Removed before the dispatches, so a listener that reads the crafting data no longer finds
    // the received craft.
    userdata::ReceiveItem(hero->GetCraftingData(), progress.recipeId, progress.visualId);
    onSuccess->Dispatch();
    showPopup->Dispatch(CraftItemSuccessParams{*received, params.callback});
    services.effects->RequestSave();
}

// Adds the item and tells the quests, the shop and the play state about it. The caller shows what
// is returned here, not the item it passed in.
std::optional<CraftedItem> ReceiveCraftItemCmd::AddToInventory(userdata::MainCharacterData& hero,
                                                               const CraftedItem& made) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    if (inventory == nullptr) return std::nullopt;
    if (const auto* rune = std::get_if<userdata::Rune>(&made)) {
        if (!inventory->AddRune(rune->type, rune->rarity, 1, userdata::RewardReason::CraftItem)) return std::nullopt;
        // One rune was added, so the reported copy is set to a count of 1 whatever count the made
        // rune carried.
        userdata::Rune one = *rune;
        one.SetCount(1);
        if (playState) playState->ObtainNewRune(one);
        return one;
    }
    // This get cannot meet a rune: the variant has two alternatives, and the rune branch has
    // returned above.
    const auto& rolled = std::get<userdata::EquipmentCollectData>(made);
    // Only the rolled config id goes into the inventory. The reference leads to the piece that was
    // added, so the owner name is written there, and the copy returned at the end includes it.
    userdata::EquipmentCollectData& piece = inventory->AddNewEquipment(rolled.configId);
    piece.SetOwnerName(hero.GetDisplayName());
    if (services.dailyQuestLogic)
        services.dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::OBTAIN_ANY_EQUIPMENT, 1, {});
    if (piece.Rarity() == config::Rarity::ULTIMATE && shop) shop->SetReceivedUltimateItem(hero);
    if (playState) playState->ObtainNewEquipment(piece.configId);
    return piece;
}

ClaimCraftInitRewardsCmd::ClaimCraftInitRewardsCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), addReward(binder.Get<app::AddRewardFromItemInfoSignal>()) {}

void ClaimCraftInitRewardsCmd::Execute(config::CraftConfig::Feature feature) {
    userdata::MainCharacterData* hero = services.Hero("claim the starter rewards");
    const auto craft = services.configManager ? services.configManager->GetConfig<config::CraftConfig>() : nullptr;
    if (hero == nullptr || !craft) return;
    const int32_t key = static_cast<int32_t>(feature);
    if (userdata::IsClaimedInitRewards(hero->GetCraftingData(), key)) return;
    std::vector<std::shared_ptr<const userdata::ItemInfo>> rewards;
    for (const config::CraftInitReward* row : craft->GetInitRewards(feature))
        rewards.push_back(std::make_shared<const userdata::ItemInfo>(row->ParseToItemInfo()));
    // Marked before the rewards are dispatched, so a second claim raised while they are being
    // handed out already stops at the check above.
    userdata::ClaimInitRewards(hero->GetCraftingData(), key);
    if (!rewards.empty())
        addReward->Dispatch(std::make_shared<app::AddRewardParameter>(rewards, [] {}, true, kSource,
                                                                      userdata::RewardReason::Tutorial));
    services.effects->RequestSave();
}

SelectItemToSalvageCmd::SelectItemToSalvageCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSelect(binder.Get<OnSelectSalvageItemSignal>()) {}

// Works without the hero, since the picks live in the data manager. A missing manager or a null
// item ends the request without an announcement.
void SelectItemToSalvageCmd::Execute(SelectItemToSalvageParameter parameter) {
    const auto manager = core::Service::Get<CraftingDataManager>();
    if (!manager || !parameter.item) return;
    if (parameter.isAdd) {
        if (manager->IsFullSalvage()) {
            services.Tell("AWAKEN_REACH_MAX_MATERIAL");
            return;
        }
        if (!manager->IsSelectedSalvage(*parameter.item)) manager->AddSalvageItem(parameter.item);
    } else {
        manager->RemoveSalvageItem(*parameter.item);
    }
    // Reached also when nothing changed, such as when a piece that was not picked is put back, so
    // listeners must cope with an unchanged list.
    onSelect->Dispatch();
}

ExtractItemToMaterialCmd::ExtractItemToMaterialCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      metric(binder.TryGet<::services::Metric>()),
      addReward(binder.Get<app::AddRewardFromItemInfoSignal>()),
      onSuccess(binder.Get<OnSalvageItemSuccessSignal>()) {}

// The order matters: look up the owned pieces, roll, grant, count, delete, clear the picks,
// announce. The pieces are deleted only after their yields are worked out from them.
void ExtractItemToMaterialCmd::Execute(ExtractItemToMaterialParameter parameter) {
    userdata::MainCharacterData* hero = services.Hero("salvage");
    const auto craft = services.configManager ? services.configManager->GetConfig<config::CraftConfig>() : nullptr;
    if (hero == nullptr || !craft) return;
    // Only what the hero still owns is salvaged.
    std::vector<std::shared_ptr<const IItem>> owned;
    // Each item is looked up again by its collect id, and the rest of the method uses the hero's
    // current record, so the rarity that sets the yield comes from there and not from the request.
    for (const std::shared_ptr<const IItem>& item : parameter.Items) {
        IItemLogic* logic = item ? services.LogicOf(*item) : nullptr;
        if (auto current = logic ? logic->GetItem(*hero, item->collectID()) : nullptr) owned.push_back(std::move(current));
    }
    std::vector<userdata::CraftingMaterial> rolled;
    for (const std::shared_ptr<const IItem>& item : owned) {
        // The seed is chosen by the piece's own type and collect id and set anew before each roll,
        // so the number of draws for one piece does not shift those of the next.
        helpers::Utils::InitRandomSeed(app::GetSalvageItemRandomSeedData(hero->GetRandomSeedData())
                                           .GetRandomSeed(app::SalvageItemRandomSeedKey(item->EnhanceItemType(),
                                                                                        item->collectID())));
        const ItemExtractionLogic extraction(*craft, userdata::ItemType::Equipment, item->Rarity());
        for (const userdata::CraftingMaterial& material : extraction.Extract(platform::engine::EngineRandom()))
            rolled.push_back(material);
        helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    }
    std::vector<std::shared_ptr<const userdata::ItemInfo>> rewards;
    for (const userdata::CraftingMaterial& material : ItemExtractionLogic::ValidateMaterials(rolled)) {
        const config::CraftingMaterialInfo* info = craft->GetMaterialInfo(material.type, material.rarity);
        // A material without a config row has no id to grant. It is logged and skipped, while the
        // other rewards and the deletion of the pieces go on.
        if (info == nullptr) {
            core::DLog::LogError(fmt::format("No material of rarity {0} to grant", helpers::EnumToString(material.rarity)));
            continue;
        }
        rewards.push_back(std::make_shared<const userdata::ItemInfo>(userdata::ItemType::CraftingMaterial, info->id,
                                                                     material.quantity()));
    }
    if (!rewards.empty())
        addReward->Dispatch(std::make_shared<app::AddRewardParameter>(rewards, [] {}, true, kSource,
                                                                      userdata::RewardReason::SalvageItem));
    // Counts the owned pieces, not the requested ones: five picks of which one is gone report 4.
    // The daily quests are also told a zero; the analytics are not.
    const auto count = static_cast<int32_t>(owned.size());
    if (services.dailyQuestLogic) services.dailyQuestLogic->UpdateMetric(SALVAGE_ANY_EQUIPMENT, count, {});
    if (metric && count > 0) metric->SendCoreLoopSalvage(*hero, count);
    for (const std::shared_ptr<const IItem>& item : owned)
        if (IItemLogic* logic = services.LogicOf(*item)) logic->DeleteItem(*hero, *item);
    // Cleared before success is announced, so a listener that reads the picks finds none of the
    // deleted pieces.
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->ClearSalvage();
    onSuccess->Dispatch();
    services.effects->RequestSave();
}

SellMaterialCmd::SellMaterialCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      addReward(binder.Get<app::AddRewardFromItemInfoSignal>()),
      onSuccess(binder.Get<OnSellMaterialSuccessSignal>()) {}

void SellMaterialCmd::Execute(userdata::CraftingMaterial material, int32_t quantity) {
    userdata::MainCharacterData* hero = services.Hero("sell material");
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    const std::optional<CraftUtils> utils = UtilsOf(services);
    if (inventory == nullptr || !utils || quantity < 1) return;
    // The whole request must be in stock, even where the given stack would lower it: 10 requested
    // with 8 in stock sells nothing, also when the stack holds 5.
    if (inventory->GetMaterialCount(material.type, material.rarity) < quantity) return;
    // With 7 requested, at least 7 in stock and a stack of 5, 5 are consumed and the price is
    // worked out for 5.
    const int32_t taken = std::min(quantity, material.quantity());
    if (taken < 1 ||
        !inventory->ConsumeMaterial(material.type, material.rarity, taken, userdata::ConsumeCraftingMaterialReason::Sell)) {
        services.Tell("CRAFTING_MATERIAL_NOT_FOUND");
        return;
    }
    const int32_t price = SaturatedInt32(utils->GetMaterialSellPrice(material.rarity, taken), "The material price");
    services.effects->PlaySfx(av::UISfx::SELL_RUNE);
    // For souls the amount goes in the second argument and the third stays 1. The salvage rewards
    // differ: there the second is the material's id and the third its quantity.
    addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        std::vector<std::shared_ptr<const userdata::ItemInfo>>{
            std::make_shared<const userdata::ItemInfo>(userdata::ItemType::Soul, price, 1)},
        [] {}, true, "", userdata::RewardReason::SellMaterial));
    onSuccess->Dispatch();
    services.effects->RequestSave();
}

}  // namespace features
