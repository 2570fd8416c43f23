/*
 * Keeps one fighter's held controls, last movement requests and cast request. Run, Dash and Jump
 * store a request and raise a flag; releasing lowers the flag alone, so a stored request may
 * belong to a control no longer held. A cast sets both a held button and a request id, -1 meaning
 * none, and either can end before the other.
 */
#include "battle/input/CharacterInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/Errors.h"

namespace battle {

// The request is one number to read, the buttons a scan: read first, it
// decides most steps (both reads change nothing).
bool CharacterInput::IsInputSkill() const { return IsProcessingSkillCastingRequest() && AnySkillButtonHeld(); }

// Reads the skill buttons, not isAttack, and stays true after the request is consumed while a
// button is down.
bool CharacterInput::IsHoldingAttack() const { return AnySkillButtonHeld(); }

std::string CharacterInput::SkillId() const {
    // Orders count from 1 and indexes from 0: with orders 2 and 3 held, the search stops at index
    // 1 and gives the id of order 2.
    const auto held = std::find(isInputSkills.begin(), isInputSkills.end(), true);
    if (held == isInputSkills.end()) throw core::InvalidOperationError(kNoSkillInputMessage);
    return skillIds[static_cast<std::size_t>(held - isInputSkills.begin())];
}

void CharacterInput::OnSkillCastingRequestConsumed() { processingSkillCastingRequestId = -1; }

void CharacterInput::Run(MovingRequest runRequest, bool autoReleaseAfterExcute) {
    RunRequest_.emplace(std::move(runRequest));
    isRun = true;
    autoReleaseRunInputAfterExcute = autoReleaseAfterExcute;
}

void CharacterInput::Dash(DashRequest dashRequest, int32_t frame) {
    DashRequest_.emplace(std::move(dashRequest));
    isDash = true;
    dashInputFrame = frame;
}

void CharacterInput::Jump(JumpRequest jumpRequest) {
    JumpRequest_.emplace(std::move(jumpRequest));
    isJump = true;
}

bool CharacterInput::CastSkill(int32_t skillOrder, const std::string& skillId) {
    if (IsProcessingSkillCastingRequest()) return false;
    AcceptCast(skillOrder, skillId);
    return true;
}

void CharacterInput::ReleaseCastSkill(int32_t skillOrder) {
    ReleaseButton(skillOrder);
    // The order is not compared with the request's: releasing order 2 also ends a request begun by
    // order 1.
    if (IsProcessingSkillCastingRequest()) processingSkillCastingRequestId = -1;
}

void CharacterInput::ReleaseAllInput() {
    isRun = false;
    isDash = false;
    isJump = false;
    isAttack = false;
    isChangeDirection = false;
    ReleaseAllSkillButtons();
}

void CharacterInput::AcceptCast(int32_t skillOrder, const std::string& skillId) {
    // Comes first because it throws on an order below 1, before any state has changed.
    GrowSkillLists(skillOrder);
    ++requestId;
    processingSkillCastingRequestId = requestId;
    const auto index = static_cast<std::size_t>(skillOrder - 1);
    isInputSkills[index] = true;
    skillIds[index] = skillId;
}

void CharacterInput::ReleaseButton(int32_t skillOrder) {
    GrowSkillLists(skillOrder);
    isInputSkills[static_cast<std::size_t>(skillOrder - 1)] = false;
}

void CharacterInput::ReleaseAllSkillButtons() { std::fill(isInputSkills.begin(), isInputSkills.end(), false); }

bool CharacterInput::AnySkillButtonHeld() const {
    return std::find(isInputSkills.begin(), isInputSkills.end(), true) != isInputSkills.end();
}

void CharacterInput::GrowSkillLists(int32_t skillOrder) {
    if (skillOrder < 1) throw core::ArgumentError(fmt::format("Skill order {0} is below 1", skillOrder));
    const auto size = static_cast<std::size_t>(skillOrder);
    // The lists only grow: order 3 on empty lists makes three entries, with orders 1 and 2 not
    // held and their ids empty.
    if (isInputSkills.size() < size) isInputSkills.resize(size, false);
    if (skillIds.size() < size) skillIds.resize(size);
}

}  // namespace battle
