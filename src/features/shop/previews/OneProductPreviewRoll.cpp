/*
 * Rolls the random pieces and pets of a bundle into one preview result, or rebuilds that result
 * from the picks of a try-out. The rolling functions are passed in as a set that may be partly
 * empty, so callers can replace them, and a missing one just yields nothing of its kind. During a
 * roll, earlier results steer later ones: cosmetics aim for a common look and ancients avoid
 * repeats, which makes the order of rewards matter. A fresh result is copied to the try-out
 * record, and its looks can be written separately to the reward record.
 */
#include "features/shop/previews/OneProductPreviewRoll.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "config/economy/equipment/EquipmentTierTitle.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "features/companions/PetGenerationPort.h"
#include "features/shop/PackagePlayTestData.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/BundlePackageRewardVisualInfo.h"

namespace features {

namespace {

using config::EquipmentType;

bool IsSlotOf(EquipmentType type, const auto& slots) {
    return std::find(std::begin(slots), std::end(slots), type) != std::end(slots);
}

// Every slot gets a key with a null pick, so code that walks the map meets empty slots too and has
// to test each pick.
OneProductPicks EmptySlots(const auto& slots) {
    OneProductPicks picks;
    for (const EquipmentType type : slots) picks[type] = nullptr;
    return picks;
}

// The cosmetic look every later cosmetic roll prefers, one entry per
// cosmetic slot.
void PreferMatchingCosmetics(std::vector<config::VisualId>& preferred, int32_t visualId) {
    for (const EquipmentType type : {EquipmentType::COSMETIC_WING, EquipmentType::COSMETIC_HELMET,
                                     EquipmentType::COSMETIC_WEAPON, EquipmentType::COSMETIC_CHEST_ARMOR})
        preferred.push_back({type, {visualId}});
}

// The rule is never missing for the caller: when none is found, a default one that carries just
// the id takes its place.
config::JsonRandomEquipmentConfig::RandomEquipment RuleOf(const OneProductPreviewRolls& rolls, int32_t id) {
    if (rolls.equipmentRule)
        if (auto rule = rolls.equipmentRule(id)) return std::move(*rule);
    config::JsonRandomEquipmentConfig::RandomEquipment none;
    none.id = id;
    return none;
}

// Holds the state that links the rolls of one bundle. It keeps references to the rolls and the
// result, so it must not outlive either, and a new bundle needs a new roller.
class PreviewRoller {
public:
    PreviewRoller(const OneProductPreviewRolls& rolls, OneProductPreviewRoll& roll) : rolls(rolls), roll(roll) {}

    void Equipment(int32_t randomEquipmentId) {
        if (!rolls.equipment) return;
        // Both lists carry what earlier pieces of this bundle left behind; for the first piece
        // they are empty.
        std::optional<userdata::EquipmentConfigId> piece = rolls.equipment(randomEquipmentId, preferred, avoided);
        if (!piece) return;
        const EquipmentType type = piece->EquipmentType;
        auto rolled = std::make_shared<const OneProductEquipmentData>(*piece, RuleOf(rolls, randomEquipmentId));
        if (type == EquipmentType::ANCIENT) {
            // Every ancient is remembered, but only the first two get a slot. With visuals 7, 9
            // and 4 rolled in that order, 7 goes to ANCIENT, 9 to ANCIENT_2, and 4 is kept in the
            // id list alone.
            avoided.push_back(piece->visualId);
            roll.ancientVisualIds.push_back(piece->visualId);
            ++ancients;
            if (ancients == 1) roll.equipment[EquipmentType::ANCIENT] = std::move(rolled);
            else if (ancients == 2) roll.equipment[EquipmentType::ANCIENT_2] = std::move(rolled);
        } else if (IsSlotOf(type, kOneProductEquipmentSlots)) {
            // A later piece of the same type replaces the earlier one.
            roll.equipment[type] = std::move(rolled);
        } else if (IsSlotOf(type, kOneProductCosmeticSlots)) {
            // The first cosmetic sets the look for the rest: if its visual id is 12, the wing,
            // helmet, weapon and chest armor entries all prefer 12. Once the list is filled, later
            // cosmetics do not change it here.
            if (preferred.empty()) PreferMatchingCosmetics(preferred, piece->visualId);
            roll.cosmetic[type] = std::move(rolled);
        } else {
            core::DLog::Log(fmt::format("The package preview has no slot for the piece of random equipment {0}",
                                        randomEquipmentId));
        }
    }

    // Pets have no slots, so all are appended in reward order; which one stands beside the hero is
    // decided after the rolling.
    void Pet(int32_t randomPetId) {
        if (!rolls.pet) return;
        std::optional<userdata::PetConfigId> pet = rolls.pet(randomPetId);
        if (!pet) return;
        config::RandomPet rule;
        rule.id = randomPetId;
        if (rolls.petRule)
            if (auto found = rolls.petRule(randomPetId)) rule = std::move(*found);
        roll.pets.push_back(std::make_shared<const OneProductPetData>(*pet, std::move(rule)));
    }

private:
    const OneProductPreviewRolls& rolls;
    OneProductPreviewRoll& roll;
    std::vector<config::VisualId> preferred;
    std::vector<int32_t> avoided;
    int ancients = 0;
};

// The old picks are cleared first, as a slot this bundle leaves empty would otherwise keep the
// piece of a previous one. Empty slots are not copied.
void RecordRoll(const OneProductPreviewRoll& roll, PackagePlayTestData& tried) {
    tried.Equipment.clear();
    tried.Cosmetic.clear();
    for (const auto& [type, picked] : roll.equipment)
        if (picked) tried.AddItemToEquipment(type, picked);
    for (const auto& [type, picked] : roll.cosmetic)
        if (picked) tried.AddItemTocosmetic(type, picked);
    // The last pet rolled; none when this bundle has none, so a try-out
    // never brings back the pet of a bundle shown earlier.
    tried.petConfigId = roll.pets.empty() ? nullptr : roll.pets.back();
}

// Puts the recorded picks back over the empty slots. The pieces are shared with the record, not
// rolled or copied again.
void TakeTriedPicks(const PackagePlayTestData& tried, OneProductPreviewRoll& roll) {
    for (const auto& [type, picked] : tried.Equipment) roll.equipment[type] = picked;
    for (const auto& [type, picked] : tried.Cosmetic) roll.cosmetic[type] = picked;
    // The record has no list of ancient ids, so it is rebuilt from the two slots, in the order the
    // pieces were rolled.
    for (const EquipmentType type : {EquipmentType::ANCIENT, EquipmentType::ANCIENT_2})
        if (const auto& picked = roll.equipment[type]) roll.ancientVisualIds.push_back(picked->EquipmentConfigId.visualId);
    if (tried.petConfigId) roll.pets.push_back(tried.petConfigId);
}

}  // namespace

// The lambdas capture the services by value and so do not depend on the binder afterwards. The
// equipment and pet functions stay empty when their service is not bound.
OneProductPreviewRolls OneProductPreviewRolls::Of(const platform::inject::InjectionBinder& binder) {
    OneProductPreviewRolls rolls;
    if (const auto equipment = binder.TryGet<dungeon::CurrentHeroEquipmentRolls>())
        rolls.equipment = [equipment](int32_t id, std::vector<config::VisualId>& prefer, const std::vector<int32_t>& ignore) {
            return equipment->GenerateEquipment(id, prefer, ignore);
        };
    if (const auto pets = binder.TryGet<PetGenerationPort>())
        rolls.pet = [pets](int32_t id) { return pets->GeneratePet(id, -1); };
    const auto configs = binder.TryGet<config::ConfigManager>();
    rolls.equipmentRule = [configs](int32_t id) -> std::optional<config::JsonRandomEquipmentConfig::RandomEquipment> {
        // The table is looked up on each call, not once at creation, and the rule is returned as a
        // copy, so the caller holds no pointer into the config.
        const auto table = configs ? configs->GetConfig<config::JsonRandomEquipmentConfig>() : nullptr;
        const auto* rule = table ? table->FindRandomEquipment(id) : nullptr;
        if (rule == nullptr) return std::nullopt;
        return *rule;
    };
    rolls.petRule = [configs](int32_t id) -> std::optional<config::RandomPet> {
        const auto table = configs ? configs->GetConfig<config::RandomPetConfig>() : nullptr;
        const auto* rule = table ? table->GetRandomPet(id) : nullptr;
        if (rule == nullptr) return std::nullopt;
        return *rule;
    };
    rolls.pick = [](int32_t count) { return platform::engine::EngineRandom().Range(0, count); };
    return rolls;
}

OneProductPreviewRoll RollOneProductPreview(const std::vector<userdata::ItemInfo>& rewards,
                                            const OneProductPreviewRolls& rolls, PackagePlayTestData* tried) {
    OneProductPreviewRoll roll;
    roll.equipment = EmptySlots(kOneProductEquipmentSlots);
    roll.cosmetic = EmptySlots(kOneProductCosmeticSlots);
    // Both flags must be set for the tried picks to return. In that case nothing is rolled and the
    // record is left untouched.
    if (tried != nullptr && tried->IsFirstTimeBtnClicked && tried->IsTestBtnClicked) {
        TakeTriedPicks(*tried, roll);
    } else {
        PreviewRoller roller(rolls, roll);
        for (const userdata::ItemInfo& reward : rewards) {
            // The try sits inside the loop so that one failing reward is logged and skipped while
            // the others are still rolled.
            try {
                if (reward.type == userdata::ItemType::RandomEquipment) roller.Equipment(reward.value);
                else if (reward.type == userdata::ItemType::RandomPet) roller.Pet(reward.value);
            } catch (const std::exception& failure) {
                core::DLog::LogError(fmt::format("The package preview cannot roll reward {0}: {1}", reward.value,
                                                 failure.what()));
            }
        }
        if (tried != nullptr) RecordRoll(roll, *tried);
    }
    if (!roll.pets.empty() && !roll.ShowsFourPets()) {
        const int32_t count = static_cast<int32_t>(roll.pets.size());
        // The clamp keeps the index valid whatever a replaced pick function returns: with 3 pets,
        // 5 becomes 2 and -1 becomes 0. Without a pick function the first pet is taken.
        const int32_t picked = rolls.pick ? std::clamp(rolls.pick(count), 0, count - 1) : 0;
        roll.MyPetPick = roll.pets[static_cast<std::size_t>(picked)];
    }
    return roll;
}

void RecordPreviewedLooks(const OneProductPreviewRoll& roll, app::BundlePackageRewardVisualInfo& looks) {
    for (const OneProductPicks* slots : {&roll.equipment, &roll.cosmetic})
        for (const auto& [type, picked] : *slots) {
            if (!picked) continue;
            // Both ancient slots write the complete id list under ANCIENT, so with two ancients
            // the second write repeats the first instead of replacing it with a single id.
            if (type == EquipmentType::ANCIENT || type == EquipmentType::ANCIENT_2)
                looks.SetVisualId(EquipmentType::ANCIENT, roll.ancientVisualIds);
            else
                looks.SetVisualId(type, {picked->EquipmentConfigId.visualId});
        }
    // No pet look is written when no single pet was picked, which includes the four-pet display.
    if (roll.MyPetPick) looks.SetPetVisualId(roll.MyPetPick->PetConfigId.visualId);
}

// Only the first and last grades count, so the list must be in tier order: grades 1, 2 and 5 give
// the titles of 1 and 5 joined by "~". Fewer than two grades make no range.
std::optional<std::string> TierRangeTitle(const std::vector<config::GradeDropPercentage>& grades) {
    if (grades.size() < 2) return std::nullopt;
    return config::GetEquipmentTierTitle(grades.front().Grade(), true) + "~" +
           config::GetEquipmentTierTitle(grades.back().Grade(), true);
}

}  // namespace features
