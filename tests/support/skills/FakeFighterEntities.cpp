/*
 * Hands out one recording movement and one recording input per fighter id, created on first
 * request and then reused, while body boxes and equipped skills exist only where a test sets them.
 * The recorders share the call log, so their lines mix in call order.
 */
#include "support/skills/FakeFighterEntities.h"

#include <fmt/format.h>

namespace skills::testing {

// Gravity goes off here and comes back with ResumeLastMove; DeleteMovingRequest leaves it as it
// is.
void FakeFighterEntities::RecordedMovement::ForceStopMove() {
    gravityOn = false;
    log->Add(fmt::format("movement {0} ForceStopMove", id));
}

void FakeFighterEntities::RecordedMovement::ResumeLastMove() {
    gravityOn = true;
    log->Add(fmt::format("movement {0} ResumeLastMove", id));
}

void FakeFighterEntities::RecordedMovement::DeleteMovingRequest() {
    log->Add(fmt::format("movement {0} DeleteMovingRequest", id));
}

void FakeFighterEntities::RecordedInput::CastSkill(int32_t skillOrder, const std::string& skillId) {
    log->Add(fmt::format("input {0} CastSkill {1} {2}", id, skillOrder, skillId));
}

void FakeFighterEntities::RecordedInput::ReleaseCastSkill(int32_t skillOrder) {
    log->Add(fmt::format("input {0} ReleaseCastSkill {1}", id, skillOrder));
}

// A second call for the same fighter destroys the earlier box, so references to that one must not
// be used afterwards.
FakeFighterEntities::Box& FakeFighterEntities::GiveBodyBox(int32_t fighterId, Vector3 center, Vector3 size) {
    auto& box = boxes[fighterId];
    box = std::make_unique<Box>(center, size);
    return *box;
}

void FakeFighterEntities::Equip(int32_t fighterId, int32_t slot, std::string skillId) {
    equipped[{fighterId, slot}] = std::move(skillId);
}

FakeFighterEntities::RecordedMovement& FakeFighterEntities::MovementOf(int32_t fighterId) {
    auto& movement = movements[fighterId];
    if (!movement) movement = std::make_unique<RecordedMovement>(fighterId, log);
    return *movement;
}

// Null for a fighter without a box; find is used so that asking adds no entry.
skills::BodyBox* FakeFighterEntities::BodyBox(int32_t fighterId) {
    const auto found = boxes.find(fighterId);
    return found == boxes.end() ? nullptr : found->second.get();
}

FighterInput* FakeFighterEntities::Input(int32_t fighterId) {
    auto& input = inputs[fighterId];
    if (!input) input = std::make_unique<RecordedInput>(fighterId, log);
    return input.get();
}

// Yields an empty string for a slot that was never set.
std::string FakeFighterEntities::ActiveEquippedSkillId(int32_t fighterId, int32_t slot) {
    const auto found = equipped.find({fighterId, slot});
    return found == equipped.end() ? std::string() : found->second;
}

}  // namespace skills::testing
