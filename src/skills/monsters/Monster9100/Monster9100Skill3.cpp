/*
 * Spreads one wave of eruptions over a row of columns centred on a single target. Activate draws a
 * point in each column and starts damage frame 0 there with its effects, then starts frames 1 and
 * 2 at the same points. The timing of the waves and the choice of target stay with the base class.
 */
#include "skills/monsters/Monster9100/Monster9100Skill3.h"

#include <vector>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster9100 {

const platform::json::FieldTable<Monster9100Skill3::SkillInfo>& Monster9100Skill3::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster9100Skill3.SkillInfo")
                                  .Members(Monster75011Skill2::Info::JsonFields())
                                  .Field("columnCount", &SkillInfo::columnCount)
                                  .Field("rangeEachColumnX", &SkillInfo::rangeEachColumnX)
                                  .Field("distanceBetweenColumnX", &SkillInfo::distanceBetweenColumnX);
    return table;
}

// The same extras are decoded twice: the base constructor reads its Info from them, this one the
// SkillInfo with the column fields.
Monster9100Skill3::Monster9100Skill3(const Dependencies& dependencies)
    : Monster75011Skill2(dependencies),
      skillInfo(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster9100Skill3::Activate() {
    const Vector3 target = GetTargetPos();
    const float width = skillInfo.rangeEachColumnX;
    const float gap = skillInfo.distanceBetweenColumnX;
    const auto columns = static_cast<float>(skillInfo.columnCount);
    // The left edge of the first column. Three columns of width 2 with gaps of 1 span 8, so the
    // edges lie at -4, -1 and 2, and the first draw falls between -4 and -2.
    lastOffsetX = -(width * columns + gap * (columns - 1.0f)) / 2.0f;
    std::vector<Vector3> points;
    for (int32_t i = 0; i < skillInfo.columnCount; ++i) {
        nextOffsetX = lastOffsetX + width + gap;
        centerOffsetX = lastOffsetX + width / 2.0f;
        // Through the battle's generator, so that a battle replays.
        const float x = Environment().BattleRandom().RandomRange(centerOffsetX - width / 2.0f, centerOffsetX + width / 2.0f);
        const Vector3 point = target + Vector3{x, 0.0f, 0.0f};
        ActivateDamage(point, 0);
        ActivateVfx(point);
        ActivateStartVfx(point);
        points.push_back(point);
        lastOffsetX = nextOffsetX;
    }
    // The stored points are used again, not drawn anew, so the later frames strike where the first
    // did.
    for (const Vector3& point : points) {
        ActivateDamage(point, 1);
        ActivateBreakVfx(point);
    }
    for (const Vector3& point : points) ActivateDamage(point, 2);
}

}  // namespace skills::Monster9100
