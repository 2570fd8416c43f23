#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "helpers/EnumNames.h"

namespace config {

// The soul-link switch and hero order, the bonus each hero's soul link gives
// and the hero-power milestones that size it. The post-load step lists each
// hero's milestones by ascending threshold (not a stable sort).
class SoulLinkConfig : public IConfig {
public:
    enum class BonusType : int32_t {
        INCREASE_ITEM_DROP_RATE = 0,
        INCREASE_AWAKEN_EXP = 1,
        INCREASE_MASTERY_EXP = 2,
        INCREASE_CHANCE_HIGHER_ESSENCE = 3,
    };

    struct Constants {
        bool enabled = false;
        // Hero group ids in display order.
        std::vector<int32_t> characterOrder;

        static const FieldTable<Constants>& JsonFields();
    };

    struct BonusInfo {
        // The hero group whose soul link gives the bonus.
        int32_t characterId = 0;
        // A BonusType member name.
        std::string type;
        // The upper bound of the bonus.
        double maxBonus = 0;

        static const FieldTable<BonusInfo>& JsonFields();

        // An unknown name throws core::FormatError.
        SoulLinkConfig::BonusType BonusType() const;
    };

    struct Milestone {
        int32_t characterId = 0;
        // The hero power from which the milestone holds.
        int32_t powerThreshold = 0;
        double bonus = 0;

        static const FieldTable<Milestone>& JsonFields();
    };

    // Only the entry "0" is used.
    OrderedMap<Constants> constants;
    OrderedMap<BonusInfo> bonusInfos;
    OrderedMap<Milestone> milestones;

    SoulLinkConfig() = default;
    SoulLinkConfig(const SoulLinkConfig&) = delete;
    SoulLinkConfig& operator=(const SoulLinkConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<SoulLinkConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // A missing entry "0" is a MissingKeyError.
    const Constants& GetConfigConstants() const;
    // The first bonus row of the kind (of the hero), or null.
    const BonusInfo* FindBonusInfo(BonusType type) const;
    const BonusInfo* FindBonusInfo(int32_t characterId) const;
    // The highest milestone of the hero whose threshold the power reaches,
    // or null.
    const Milestone* FindMilestone(int32_t characterId, int32_t power) const;
    // The first milestone of the hero above the power, or null.
    const Milestone* FindNextMilestone(int32_t characterId, int32_t power) const;
    // The hero's lowest milestone, or null.
    const Milestone* GetLowestMilestone(int32_t characterId) const;

private:
    std::map<int32_t, std::vector<const Milestone*>> dictMilestones;
};

constexpr auto EnumNames(SoulLinkConfig::BonusType) {
    using E = SoulLinkConfig::BonusType;
    return helpers::MakeEnumNames<E>("BonusType", {
        {E::INCREASE_ITEM_DROP_RATE, "INCREASE_ITEM_DROP_RATE"},
        {E::INCREASE_AWAKEN_EXP, "INCREASE_AWAKEN_EXP"},
        {E::INCREASE_MASTERY_EXP, "INCREASE_MASTERY_EXP"},
        {E::INCREASE_CHANCE_HIGHER_ESSENCE, "INCREASE_CHANCE_HIGHER_ESSENCE"},
    });
}

}  // namespace config
