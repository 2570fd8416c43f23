/*
 * Adds timed caster animation to the inherited eruptions. The extra settings are decoded once at
 * construction; each cast builds a controller from them, and updates drive it after the base
 * skill.
 */
#include "skills/monsters/Monster10001/Monster10001Skill2.h"

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster10001 {

const platform::json::FieldTable<Monster10001Skill2::SkillInfo>& Monster10001Skill2::SkillInfo::JsonFields() {
    // The inherited eruption fields and animationConfig sit side by side in the same record.
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster10001Skill2.SkillInfo")
                                  .Members(Monster75011Skill2::Info::JsonFields())
                                  .Field("animationConfig", &SkillInfo::animationConfig);
    return table;
}

// Required checks the skill config before its extras are read.
Monster10001Skill2::Monster10001Skill2(const Dependencies& dependencies)
    : Monster75011Skill2(dependencies),
      skillInfo(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Monster10001Skill2::~Monster10001Skill2() = default;

void Monster10001Skill2::OnCast(skills::Character& caster) {
    Monster75011Skill2::OnCast(caster);
    // A new cast replaces the previous controller, so the clips begin again from the start.
    animController = std::make_unique<SkillAnimationController>(skillInfo.animationConfig, caster);
}

void Monster10001Skill2::OnUpdate(float dt) {
    Monster75011Skill2::OnUpdate(dt);
    // Updates before the first cast find no controller.
    if (animController != nullptr) animController->Update(dt);
}

}  // namespace skills::Monster10001
