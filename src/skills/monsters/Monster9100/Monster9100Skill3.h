#pragma once

#include <cstdint>

#include "skills/monsters/Monster75011/Monster75011Skill2.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster9100 {

// Monster 9100's column eruptions: the waves of monster 75011's eruptions,
// each laid out as columnCount columns side by side around the target,
// every column struck three times (by the first three damage frames, the
// second strike with the break effect), each strike at a drawn point of its
// column.
class Monster9100Skill3 : public Monster75011::Monster75011Skill2 {
public:
    struct SkillInfo : Monster75011Skill2::Info {
        int32_t columnCount = 0;
        // The width of one column and the gap between two.
        float rangeEachColumnX = 0.0f;
        float distanceBetweenColumnX = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The damage frames a wave needs.
    static constexpr std::size_t kStrikesPerColumn = 3;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster9100Skill3(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The columns around GetTargetPos(): the first strikes with their
    // effects and start effects, then the second strikes with the break
    // effects, then the third strikes. Each column's point is one battle
    // draw within its width.
    void Activate() override;

    const SkillInfo& GetSkillInfo() const { return skillInfo; }

private:
    SkillInfo skillInfo;
    float lastOffsetX = 0.0f;
    float nextOffsetX = 0.0f;
    float centerOffsetX = 0.0f;
};

}  // namespace skills::Monster9100
