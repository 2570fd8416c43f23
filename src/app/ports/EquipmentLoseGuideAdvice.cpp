/*
 * Answers the lose guide by trying auto-equip on a copy of the hero's worn pieces, so nothing is
 * put on for real. NewPicks gathers what auto-equip would add, WornAfter merges those picks into
 * the copy, and StatsWearing builds the hero at its current level with a given list and reads the
 * totals. The before and after figures both go through StatsWearing, so they differ only by the
 * pieces passed in. The tables and the hero progress are fetched again on each call, and a missing
 * one gives a plain answer (false, or default stats) instead of an error.
 */
#include "app/ports/EquipmentLoseGuideAdvice.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/HeroData.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/equipment/HeroWornEquipment.h"
#include "features/shop/ShopUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace {

// Both tables are dereferenced together by NewPicks, so the pair tests true only when both are
// loaded. The shared pointers keep the tables alive for as long as a caller holds this.
struct Tables {
    std::shared_ptr<const config::EquipmentConfig> equipment;
    std::shared_ptr<const config::AwakenEquipmentConfig> awaken;
    explicit operator bool() const { return equipment && awaken; }
};

// An empty source function or a null manager gives an empty pair, which tests false; callers must
// test it before calling NewPicks.
Tables TablesOf(const EquipmentLoseGuideAdvice::ConfigSource& configs) {
    const std::shared_ptr<config::ConfigManager> manager = configs ? configs() : nullptr;
    if (!manager) return {};
    return {manager->GetConfig<config::EquipmentConfig>(), manager->GetConfig<config::AwakenEquipmentConfig>()};
}

// The worn-equipment readers take the hero as changeable but change nothing.
userdata::MainCharacterData& Readable(const userdata::MainCharacterData& hero) {
    return const_cast<userdata::MainCharacterData&>(hero);
}

// Compares collectID, the single owned piece, and not configId: two pieces with the same configId
// but different collectIDs count as different, so the second is still a new pick.
bool Worn(const std::vector<userdata::EquipmentCollectData>& worn, int32_t collectId) {
    return std::any_of(worn.begin(), worn.end(),
                       [collectId](const userdata::EquipmentCollectData& piece) { return piece.collectID == collectId; });
}

// What auto-equip would put on that the hero does not wear yet.
std::vector<userdata::EquipmentCollectData> NewPicks(userdata::MainCharacterData& hero, const Tables& tables,
                                                     const std::vector<userdata::EquipmentCollectData>& worn) {
    std::vector<userdata::EquipmentCollectData> picks;
    for (userdata::EquipmentCollectData& piece :
         config::EquipmentTools::GetListequipmentStrongerThanCurrentEquippedEquipment(hero, *tables.equipment,
                                                                                     *tables.awaken))
        if (!Worn(worn, piece.collectID)) picks.push_back(std::move(piece));
    // Relics arrive as pointers that may be null, so each is checked and then copied; the pieces
    // above are moved out of their list.
    for (const userdata::EquipmentCollectData* relic :
         config::AncientUtils::GetListAncientToFillInEquipped(hero, *tables.equipment, *tables.awaken))
        if (relic != nullptr && !Worn(worn, relic->collectID)) picks.push_back(*relic);
    return picks;
}

// The worn pieces with the picks put on: a pick takes the place of the
// worn piece of its type, a relic fills an empty relic slot.
std::vector<userdata::EquipmentCollectData> WornAfter(std::vector<userdata::EquipmentCollectData> worn,
                                                      const std::vector<userdata::EquipmentCollectData>& picks) {
    // Picks are applied in order and the search also sees earlier replacements, so of two picks of
    // one non-relic type the later one stays.
    for (const userdata::EquipmentCollectData& pick : picks) {
        const config::EquipmentType type = pick.configId.EquipmentType;
        // Relics skip the search and are always appended, because several can be worn at once and
        // a match by type could overwrite one. For example, a worn sword and relic A with picks of
        // a better sword and relic B end as three pieces: the better sword, A and B.
        const auto same = config::EquipmentTypeMethods::IsAncient(type)
                              ? worn.end()
                              : std::find_if(worn.begin(), worn.end(), [type](const userdata::EquipmentCollectData& piece) {
                                    return piece.configId.EquipmentType == type;
                                });
        if (same != worn.end()) {
            *same = pick;
        } else {
            // Also reached by a non-relic pick whose type is not worn yet, so an empty slot gains
            // a piece.
            worn.push_back(pick);
        }
    }
    return worn;
}

dungeon::HeroMainStats StatsWearing(const userdata::MainCharacterData& hero, dungeon::HeroProgress& progress,
                                    std::vector<userdata::EquipmentCollectData> pieces) {
    // A standard exception while the hero is built or totalled is logged and turned into default
    // stats, so it does not reach the guide.
    try {
        const std::shared_ptr<config::HeroData> data = progress.GenerateHeroData(hero, progress.Level(hero));
        if (data == nullptr) return {};
        // The list has to be set before the totals are read, since they are meant to reflect these
        // pieces.
        data->SetListEquipment(std::move(pieces));
        const std::unique_ptr<config::EntityAbilities> stats = data->GetTotalStats();
        if (!stats) return {};
        // The values fill HeroMainStats by position: attack, defence, health. Reordering its
        // fields would silently swap them.
        return {static_cast<float>(stats->FinalAttack()), static_cast<float>(stats->FinalDef()),
                static_cast<float>(stats->FinalHp())};
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The lose guide cannot read the stats of hero group {0}: {1}", hero.groupId,
                                         failure.what()));
        return {};
    }
}

}  // namespace

// Needs only the tables, not the hero progress, so it can answer true while the two stats calls
// still return default stats.
bool EquipmentLoseGuideAdvice::HasStrongerItems(const userdata::MainCharacterData& hero) {
    const Tables tables = TablesOf(configs);
    if (!tables) return false;
    userdata::MainCharacterData& owner = Readable(hero);
    return !NewPicks(owner, tables, features::HeroWornEquipment::Of(owner)).empty();
}

dungeon::HeroMainStats EquipmentLoseGuideAdvice::StatsBeforeAutoEquip(const userdata::MainCharacterData& hero) {
    const std::shared_ptr<dungeon::HeroProgress> levels = progress ? progress() : nullptr;
    if (!levels) return {};
    userdata::MainCharacterData& owner = Readable(hero);
    return StatsWearing(hero, *levels, features::HeroWornEquipment::Of(owner));
}

dungeon::HeroMainStats EquipmentLoseGuideAdvice::StatsAfterAutoEquip(const userdata::MainCharacterData& hero) {
    const std::shared_ptr<dungeon::HeroProgress> levels = progress ? progress() : nullptr;
    const Tables tables = TablesOf(configs);
    if (!levels) return {};
    userdata::MainCharacterData& owner = Readable(hero);
    std::vector<userdata::EquipmentCollectData> worn = features::HeroWornEquipment::Of(owner);
    // Without the tables no picks can be worked out, so the result equals the one before
    // auto-equip and the guide sees no gain.
    if (!tables) return StatsWearing(hero, *levels, std::move(worn));
    // Must run before worn is moved into WornAfter on the next line, as NewPicks compares against
    // it.
    const std::vector<userdata::EquipmentCollectData> picks = NewPicks(owner, tables, worn);
    return StatsWearing(hero, *levels, WornAfter(std::move(worn), picks));
}

bool EquipmentLoseGuideAdvice::HasBoughtOneFirstTopUpProduct(const userdata::MainCharacterData& hero) {
    // The hero's record has no read-only getter; this only reads it.
    return features::ShopUtils::HasBoughtOneFirstTopUpProduct(const_cast<userdata::MainCharacterData&>(hero));
}

// The progress source keeps a reference to the binder, so the binder must outlive any stats call
// on the advice.
void BindEquipmentLoseGuideAdvice(platform::inject::InjectionBinder& binder,
                                  EquipmentLoseGuideAdvice::ConfigSource configs) {
    if (binder.HasBinding<dungeon::LoseGuideAdvice>()) return;
    // The fighter tables are read when the guide asks, so they may be bound
    // after this.
    binder.Bind<dungeon::LoseGuideAdvice>().ToValue(std::make_shared<EquipmentLoseGuideAdvice>(
        std::move(configs), [&binder] { return binder.TryGet<dungeon::HeroProgress>(); }));
}

}  // namespace app
