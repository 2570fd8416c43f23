/*
 * Gathers the services that the equipment commands share and gives them small helpers that cope
 * with absent ones. The constructor resolves everything once and insists on three services; the
 * helpers then use those directly and test the optional ones at each call. Free functions clamp
 * sums to the account's 32-bit numbers and find the stored level or awaken exp behind an item.
 * Those finders return pointers into the hero's data, so a write through them changes the account.
 */
#include "features/equipment/commands/EquipmentCommandServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

// The service locator is asked at each call and nothing is cached, so a sound manager registered
// later is still picked up.
void GameCommandEffects::PlaySfx(av::UISfx sfx) {
    if (const auto sounds = core::Service::Get<av::SoundManager>()) sounds->PlaySfx(sfx);
}

void GameCommandEffects::RequestSave() {
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

// All services are fetched with TryGet, which lets the body below decide which ones are required
// and name the one that is missing.
EquipmentCommandServices::EquipmentCommandServices(const platform::inject::InjectionBinder& binder)
    : inventory(binder.TryGet<dungeon::HeroInventory>()),
      itemLogics(binder.TryGet<ItemLogics>()),
      effects(binder.TryGet<CommandEffects>()),
      configManager(binder.TryGet<config::ConfigManager>()),
      heroProgress(binder.TryGet<dungeon::HeroProgress>()),
      metric(binder.TryGet<dungeon::Metric>()),
      achievementLogic(binder.TryGet<dungeon::AchievementLogic>()),
      dailyQuestLogic(binder.TryGet<dungeon::DailyQuestLogic>()),
      campaignLogic(binder.TryGet<dungeon::CampaignLogic>()),
      tutorial(binder.TryGet<dungeon::TutorialManager>()),
      showTooltip(binder.TryGet<dungeon::ShowTooltipPopupSignal>()),
      soulLink(binder.TryGet<SoulLinkAwakenBonus>()) {
    // Past these checks the three pointers are used without further tests, as in Hero and LogicOf.
    // The checks run in order, so with several missing only the first is named.
    core::NotNullReference::Check(inventory.get(), "HeroInventory");
    core::NotNullReference::Check(itemLogics.get(), "ItemLogics");
    core::NotNullReference::Check(effects.get(), "CommandEffects");
}

// The pointer belongs to the inventory's data and must not be deleted. The request text only
// completes the log line, so it reads as a verb phrase such as "lock an item".
userdata::MainCharacterData* EquipmentCommandServices::Hero(std::string_view request) const {
    userdata::MainCharacterData* hero = inventory->GetMainCharacterData();
    if (hero == nullptr) core::DLog::LogError(fmt::format("No hero for the request to {0}", request));
    return hero;
}

// Callers must test for null before use: a kind without logic is logged here and not thrown.
IItemLogic* EquipmentCommandServices::LogicOf(const IItem& item) const {
    IItemLogic* logic = itemLogics->GetIItemLogic(item.EnhanceItemType());
    if (logic == nullptr)
        core::DLog::LogError(fmt::format("No item logic for items of kind {0}", helpers::EnumToString(item.EnhanceItemType())));
    return logic;
}

void EquipmentCommandServices::ShowTooltip(std::string text) const {
    if (showTooltip) showTooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(text)});
}

void EquipmentCommandServices::Tell(const char* key) const { ShowTooltip(av::LocalizationText::GetString(key, true)); }

void EquipmentCommandServices::FireTutorial(dungeon::TutorialKey key) const {
    if (tutorial) tutorial->Dispatch(key);
}

// The caller has to do its sum in 64 bits, since a 32-bit sum would have overflowed before it got
// here. 3000000000 becomes 2147483647 with a log line, and -5 becomes 0 without one.
int32_t SaturatedInt32(int64_t value, std::string_view what) {
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    if (value <= kLargest) return static_cast<int32_t>(std::max<int64_t>(value, 0));
    core::DLog::LogError(fmt::format("{0} {1} is past the 32-bit range: {2} is used", what, value, kLargest));
    return static_cast<int32_t>(kLargest);
}

// Each kind has its own store: PET is looked up among the pets, and any other kind among the
// equipment pieces. The pointer is valid only while the record stays in the inventory, so look it
// up again after items were removed.
int32_t* OwnedEnhanceLevel(userdata::MainCharacterData& hero, const IItem& item) {
    userdata::InventoryData* owned = hero.GetInventoryData();
    if (owned == nullptr) return nullptr;
    if (item.EnhanceItemType() == app::EnhanceItemType::PET) {
        userdata::PetCollectData* pet = owned->GetPetCollectData(item.collectID());
        return pet ? &pet->enhanceLevel : nullptr;
    }
    userdata::EquipmentCollectData* piece = owned->GetEquipmentCollectData(item.collectID());
    return piece ? &piece->enhanceLevelObscuredInt : nullptr;
}

// Follows the same lookup and the same pointer lifetime as OwnedEnhanceLevel. The exp is the raw
// stored number, so a caller that adds to it has to keep it within range itself.
int32_t* OwnedAwakenExp(userdata::MainCharacterData& hero, const IItem& item) {
    userdata::InventoryData* owned = hero.GetInventoryData();
    if (owned == nullptr) return nullptr;
    if (item.EnhanceItemType() == app::EnhanceItemType::PET) {
        userdata::PetCollectData* pet = owned->GetPetCollectData(item.collectID());
        return pet ? &pet->awakenExp : nullptr;
    }
    userdata::EquipmentCollectData* piece = owned->GetEquipmentCollectData(item.collectID());
    return piece ? &piece->awakenExpObscured : nullptr;
}

}  // namespace features
