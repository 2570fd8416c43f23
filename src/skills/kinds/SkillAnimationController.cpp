/*
 * Drives a caster's animations forward from start-up to loop to recovery by adding up the time
 * passed to Update, and lists the JSON names of the timings and animations it uses.
 */
#include "skills/kinds/SkillAnimationController.h"

#include "platform/json/FieldTable.h"
#include "skills/engine/Character.h"

namespace skills {

using platform::json::FieldTable;

const FieldTable<SkillAnimationConfig>& SkillAnimationConfig::JsonFields() {
    static const auto table = FieldTable<SkillAnimationConfig>("SkillAnimationConfig")
                                  .Field("startLoopTime", &SkillAnimationConfig::startLoopTime)
                                  .Field("recoveryTime", &SkillAnimationConfig::recoveryTime)
                                  .Field("animLoop", &SkillAnimationConfig::animLoop)
                                  .Field("animRecovery", &SkillAnimationConfig::animRecovery);
    return table;
}


SkillAnimationController::SkillAnimationController(SkillAnimationConfig animConfig, Character& character)
    : animConfig(std::move(animConfig)), character(character) {}

void SkillAnimationController::Update(float dt) {
    elapsed += dt;
    // Checking the state makes each animation start once. A startLoopTime of 0 starts the loop at
    // the first update.
    if (state == State::Startup && elapsed >= animConfig.startLoopTime) {
        state = State::Loop;
        character.PlayAnimation(animConfig.animLoop);
    }
    // Not an else, so a long step plays both. With recoveryTime 2, an elapsed time of exactly 2
    // still loops.
    if (state == State::Loop && elapsed > animConfig.recoveryTime) {
        state = State::Recovery;
        character.PlayAnimation(animConfig.animRecovery);
    }
}

}  // namespace skills
