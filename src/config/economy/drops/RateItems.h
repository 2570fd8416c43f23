#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/economy/equipment/WeaponPassiveSkillEnums.h"

namespace config {

// The weighted-choice items of the equipment generation rows. Each is written
// as a key, "=" and a percentage ("2=40"; spaces are removed first) and keeps
// the percentage divided by 100, a fraction used as a pick probability. A
// malformed item throws ConfigDataError naming it.

struct SkillCountRate {
    int32_t count = 0;
    double rate = 0;

    int32_t Count() const { return count; }
    double Rate() const { return rate; }
    static SkillCountRate Parse(std::string_view text);
};

struct SkillIdRate {
    int32_t id = 0;
    double rate = 0;

    int32_t Id() const { return id; }
    double Rate() const { return rate; }
    static SkillIdRate Parse(std::string_view text);
};

struct SkillLevelRate {
    int32_t level = 0;
    double rate = 0;

    int32_t Level() const { return level; }
    double Rate() const { return rate; }
    static SkillLevelRate Parse(std::string_view text);
};

// A skill id with the level distribution its row gives every skill id.
struct SkillLevelsBySkillId {
    int32_t skillId = 0;
    std::vector<SkillLevelRate> skillLevelRates;

    int32_t SkillId() const { return skillId; }
    const std::vector<SkillLevelRate>& SkillLevelRates() const { return skillLevelRates; }
};

struct SkillNameRate {
    WeaponPassiveSkillName name = WeaponPassiveSkillName::Shockwave;
    double rate = 0;

    WeaponPassiveSkillName Name() const { return name; }
    double Rate() const { return rate; }
    static SkillNameRate Parse(std::string_view text);
};

// A passive skill name, ":" and its level rates joined by ";"
// ("Rage:1=50;2=50").
struct SkillLevelsBySkillName {
    WeaponPassiveSkillName name = WeaponPassiveSkillName::Shockwave;
    std::vector<SkillLevelRate> skillLevelRates;

    WeaponPassiveSkillName Name() const { return name; }
    const std::vector<SkillLevelRate>& SkillLevelRates() const { return skillLevelRates; }
    static SkillLevelsBySkillName Parse(std::string_view text);
};

// A named value of a weapon passive skill, "name=number"; the number is kept
// as written.
struct WeaponPassiveSkillValue {
    WeaponPassiveSkillValueEnum name = WeaponPassiveSkillValueEnum::rawPower;
    double value = 0;

    WeaponPassiveSkillValueEnum Name() const { return name; }
    double Value() const { return value; }
    static WeaponPassiveSkillValue Parse(std::string_view text);
};

// The totals the generation rows must reach exactly, summed in single
// precision as the rows are checked at load.
struct RateTotals {
    // Each rate narrowed, then added.
    template <class Rate>
    static float Plain(const std::vector<Rate>& rates) {
        float total = 0.0f;
        for (const auto& rate : rates) total += static_cast<float>(rate.rate);
        return total;
    }
    // Each rate times 10 narrowed, then added, then divided by 10.
    static float Tenths(const std::vector<SkillIdRate>& rates);
    // Each rate narrowed and times 100, then added, then divided by 100.
    static float Hundredths(const std::vector<SkillNameRate>& rates);
};

}  // namespace config
