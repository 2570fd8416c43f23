/*
 * Builds a hero machine on fakes in two stages. The constructor defines the skills and fills the
 * equipped slots, and Make then creates the machine from them, so a test can alter fakes or slots
 * in between.
 */
#include "support/battle/control/HeroMachineRig.h"

#include <string_view>

namespace battle::testing {

HeroMachineRig::HeroMachineRig() {
    for (const char* id : kMoveIds) DefineSkill(id);
    EquipAll(equippedSkills);
}

skills::EquippedSkills::Slot HeroMachineRig::Slot(const std::string& skillId) {
    return std::make_shared<const skills::EquippedSkill>(skillId, ComboAttackState::IgnoreInputWindow{},
                                                         ComboAttackState::AnimationFrame{0.1f, 0.1f, 0.1f}, nullptr);
}

// leftOut is compared with whole ids, so "combo2" drops that one move and a name that matches no
// id drops nothing.
void HeroMachineRig::EquipAll(skills::EquippedSkills& equipped, const std::string& leftOut) {
    const auto wanted = [&](std::string_view id) { return id != leftOut; };
    if (wanted("dash")) equipped.AddDash(Slot("dash"));
    if (wanted("jump")) equipped.AddJump(Slot("jump"));
    if (wanted("dashAttack")) equipped.AddDashAtk(Slot("dashAttack"));
    for (const char* id : {"jumpAttack1", "jumpAttack2"})
        if (wanted(id)) equipped.AddJumpAtk(Slot(id));
    for (const char* id : {"combo1", "combo2", "combo3"})
        if (wanted(id)) equipped.AddCombo(Slot(id));
}

// A second call replaces the machine, which ends the life of the one an earlier reference points
// to.
HeroStateMachine& HeroMachineRig::Make() {
    machine = HeroStateMachine::Make<HeroStateMachine>(input, animation, movement, event, hero, *character,
                                                       equippedSkills);
    return *machine;
}

HeroStateMachine& HeroMachineRig::MakeInIdle() {
    Make();
    // The spawn end has to be raised before the update, since it is that step which takes the
    // machine on to "Idle".
    animation.Raise(AnimationMoment::SpawnAnimationEnd);
    machine->Update(0.02f);
    return *machine;
}

}  // namespace battle::testing
