#include "support/battle/control/ControlRig.h"

namespace battle::testing {

ControlRig::ControlRig()
    : log(*world.log), input(log), movement(log), animation(log), hero(log),
      character(world.AddFighter(1, "Hero", {0.0f, 0.0f, 0.0f})) {
    character->SetOnGround(true);
}

void ControlRig::DefineSkill(const std::string& skillId, float duration) {
    world.factory->Define(skillId, [this, skillId, duration] {
        log.Add("character.CastSkill(" + skillId + ")");
        return world.MakeSkill(duration, 0.0f, skillId);
    });
    skills::testing::SkillTestWorld::AllowCasting(*character, skillId);
}

std::vector<std::string> ControlRig::OngoingSkills() const {
    std::vector<std::string> ids;
    for (const std::string& id : character->OngoingSkills()) ids.push_back(id);
    return ids;
}

}  // namespace battle::testing
