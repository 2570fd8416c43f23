/*
 * Finds a hero skill's box in a fixed table by id, then tests whether the fighter's x lies within
 * that box once it is placed at the caster. The lookup's result can go straight into the range
 * test, which answers false for an empty one, so no check is needed in between.
 */
#include "battle/ai/TargetSkillRangeLogic.h"

#include <algorithm>
#include <array>

#include "battle/ai/FighterControls.h"
#include "battle/ai/FighterFacts.h"

namespace battle {
namespace {

// The id is a view of a string literal, which lets the whole table be constexpr.
struct SkillBoxRow {
    std::string_view skillId;
    SkillHitBoxInfo box;
};

// Offsets and sizes in world units; hero group 5 is not playable.
constexpr std::array<SkillBoxRow, 24> kSkillBoxes = {{
    {"1_1_1001", {{1.5f, 3.0f}, {5.0f, 6.0f}, 5}},
    {"1_1_1002", {{1.0f, 2.0f}, {5.0f, 4.0f}, 5}},
    {"1_1_1004", {{3.0f, 1.0f}, {7.0f, 6.0f}, 5}},
    {"1_1_1005", {{0.0f, 1.0f}, {7.0f, 3.0f}, 1}},
    {"1_1_1006", {{3.0f, 0.75f}, {6.0f, 1.9f}, 4}},
    {"2_1_1002", {{6.0f, 0.0f}, {3.0f, 3.0f}, 4}},
    {"2_1_1003", {{4.0f, 0.0f}, {8.0f, 3.0f}, 5}},
    {"2_1_1004", {{4.5f, 0.0f}, {12.0f, 6.0f}, 3}},
    {"2_1_1005", {{0.0f, 0.0f}, {12.0f, 12.0f}, 5}},
    {"2_1_1006", {{0.25f, 0.0f}, {5.5f, 4.0f}, 5}},
    {"2_1_1007", {{0.0f, 0.0f}, {10.0f, 10.0f}, 1}},
    {"4_1_1001", {{2.5f, 2.5f}, {4.0f, 5.0f}, 5}},
    {"4_1_1002", {{0.0f, 2.0f}, {9.0f, 4.0f}, 5}},
    {"4_1_1003", {{4.8f, 2.0f}, {9.0f, 4.0f}, 5}},
    {"4_1_1004", {{8.0f, 1.0f}, {4.5f, 3.0f}, 5}},
    {"4_1_1005", {{4.5f, 1.0f}, {9.0f, 3.0f}, 5}},
    {"4_1_1006", {{3.5f, 2.5f}, {7.0f, 5.0f}, 5}},
    {"3_1_1001", {{5.0f, 1.5f}, {4.0f, 3.0f}, 5}},
    {"3_1_1002", {{3.5f, 2.5f}, {13.0f, 5.0f}, 5}},
    {"3_1_1003", {{4.0f, 2.5f}, {12.0f, 5.0f}, 5}},
    {"3_1_1004", {{3.5f, 2.5f}, {7.0f, 5.0f}, 5}},
    {"3_1_1005", {{4.0f, 1.0f}, {6.0f, 4.0f}, 5}},
    {"3_1_1006", {{8.0f, 2.5f}, {14.0f, 5.0f}, 5}},
    {"3_1_1007", {{0.0f, 0.0f}, {10.0f, 10.0f}, 1}},
}};

}  // namespace

std::optional<SkillHitBoxInfo> TargetSkillRangeLogic::GetSkillHitBoxInfo(std::string_view skillId) {
    const auto row = std::find_if(kSkillBoxes.begin(), kSkillBoxes.end(),
                                  [skillId](const SkillBoxRow& box) { return box.skillId == skillId; });
    if (row == kSkillBoxes.end()) return std::nullopt;
    return row->box;
}

bool TargetSkillRangeLogic::IsInRangeSkill(const std::optional<SkillHitBoxInfo>& info) const {
    if (!info.has_value() || taget == nullptr) return false;
    const auto casterPosition = FighterPosition(taget);
    const auto ownPosition = FighterPosition(self);
    // The target is the caster here; if either fighter has no position the answer is false.
    if (!casterPosition.has_value() || !ownPosition.has_value()) return false;
    // For skill 1_1_1001 (offset 1.5, width 5) and a caster at x = 10, a facing of 1 puts the
    // centre at 11.5 and the reach at 9 to 14; a facing of -1 gives 8.5 and 6 to 11.
    const float centerX = casterPosition->x + info->OffsetPos.x * static_cast<float>(FacingOf(*taget));
    const float halfWidth = info->Size.x / 2.0f;
    return centerX - halfWidth <= ownPosition->x && ownPosition->x <= centerX + halfWidth;
}

}  // namespace battle
