/*
 * Builds the equipment rules and the strength order from whatever hero and config tables are
 * current at the time of the call. Each function looks up what it needs first and returns null, or
 * an empty list, when something is absent, so callers must check the result. The hero comes from
 * CurrentHero and the tables from the config manager bound in the context's injection binder.
 */
#include "features/equipment/CurrentHero.h"

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/registry/ConfigManager.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

// Holds shared ownership of both tables, so they stay alive while a caller works with them.
struct CurrentTables {
    std::shared_ptr<const config::EquipmentConfig> equipment;
    std::shared_ptr<const config::AwakenEquipmentConfig> awaken;
    // True only when both tables are present; one alone counts as none.
    explicit operator bool() const { return equipment && awaken; }
};

CurrentTables TablesOf(platform::inject::Context* context) {
    // Root() may itself give null, which is why the context is tested again on the next line.
    if (context == nullptr) context = platform::inject::Context::Root();
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    if (!configs) return {};
    return {configs->GetConfig<config::EquipmentConfig>(), configs->GetConfig<config::AwakenEquipmentConfig>()};
}

}  // namespace

std::vector<userdata::EquipmentCollectData> GetListequipmentStrongerThanCurrentEquippedEquipment(
    platform::inject::Context* context) {
    const userdata::MainCharacterData* hero = CurrentHero(context);
    const CurrentTables tables = TablesOf(context);
    // Both checks must pass before the hero and the two tables are dereferenced below.
    if (hero == nullptr || !tables) return {};
    return config::EquipmentTools::GetListequipmentStrongerThanCurrentEquippedEquipment(*hero, *tables.equipment,
                                                                                        *tables.awaken);
}

std::unique_ptr<config::GetEquipmentWithTypeRule> MakeGetEquipmentWithTypeRule(config::InventoryType type,
                                                                               platform::inject::Context* context) {
    const userdata::MainCharacterData* hero = CurrentHero(context);
    // The rule is given the hero found now, not a way to look it up again.
    return hero ? std::make_unique<config::GetEquipmentWithTypeRule>(type, *hero) : nullptr;
}

std::unique_ptr<config::GetAwakenEquipmentWithTypeRule> MakeGetAwakenEquipmentWithTypeRule(
    const userdata::EquipmentCollectData& main, config::InventoryType type, platform::inject::Context* context) {
    userdata::MainCharacterData* hero = CurrentHero(context);
    if (hero == nullptr) return nullptr;
    // The lock data is fetched once, here, while the lambda looks the hero up on each call. The
    // lambda keeps the raw context pointer, so a context passed in must outlive the rule; a null
    // one is handed on as null.
    return std::make_unique<config::GetAwakenEquipmentWithTypeRule>(
        main, type, hero->GetItemLockData(),
        [context]() -> const userdata::MainCharacterData* { return CurrentHero(context); });
}

std::unique_ptr<config::GetAllEquipmentCanSellRule> MakeGetAllEquipmentCanSellRule(
    std::vector<config::EquipmentCombinedType> categories, std::vector<config::Rarity> rarities,
    platform::inject::Context* context) {
    userdata::MainCharacterData* hero = CurrentHero(context);
    if (hero == nullptr) return nullptr;
    // The two lists were taken by value and are moved into the rule, so they must not be read
    // after this.
    return std::make_unique<config::GetAllEquipmentCanSellRule>(std::move(categories), std::move(rarities),
                                                                hero->GetItemLockData(), *hero);
}

std::unique_ptr<config::EquipmentPowerComparer> MakeEquipmentPowerComparer(platform::inject::Context* context) {
    // Not const, so that the table pointers can be moved into the comparer, which receives them as
    // shared pointers.
    CurrentTables tables = TablesOf(context);
    if (!tables) return nullptr;
    return std::make_unique<config::EquipmentPowerComparer>(std::move(tables.equipment), std::move(tables.awaken));
}

}  // namespace features
