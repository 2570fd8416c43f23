/*
 * Names the one skill hero 4 may cast under crowd control and hands it to the base class as the
 * white list of "Modifier".
 */
#include "battle/control/Character4StateMachine.h"

#include "helpers/utils/TextUtils.h"

namespace battle {

std::string Character4StateMachine::SkillCastableUnderCrowdControl() {
    constexpr int group = 4;
    constexpr int subId = 1;
    constexpr int skillNumber = 1007;
    return helpers::Utils::GetGroupSubSkillId(group, subId, skillNumber);
}

SkillDecorator::WhiteList Character4StateMachine::WhiteList() const {
    return SkillDecorator::WhiteList::One(SkillCastableUnderCrowdControl());
}

}  // namespace battle
