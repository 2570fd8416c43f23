/*
 * Counts charges down from cast notices rather than from its own starts, and refills them all
 * together when a timer runs out. The constructor subscribes to the observer and the destructor
 * unsubscribes, while the notices lower the count that Start and Update read. Start runs the timer
 * only when the count is used up, and Update then restores it.
 */
#include "skills/engine/casting/Character2Skill1Cooldown.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/DLog.h"
#include "skills/engine/BattleObserver.h"

namespace skills {

namespace {

// The skill number of a skill id: the third of its three "_"-separated
// numbers; none for an id of another shape.
std::optional<int32_t> SkillNumberOf(std::string_view skillId) {
    const auto first = skillId.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = skillId.find('_', first + 1);
    // A third underscore rules the id out: "12_3_1001" gives 1001, "12_3_1001_4" gives none.
    if (second == std::string_view::npos || skillId.find('_', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view number = skillId.substr(second + 1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole tail must be digits that fit the type, so "10x", an empty tail or an overflow
    // gives none.
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace

Character2Skill1Cooldown::Character2Skill1Cooldown(std::shared_ptr<BattleObserver> observer, int32_t firstSkillNumber,
                                                   float duration)
    : observer(observer), firstSkillNumber(firstSkillNumber), timeCooldown(duration) {
    // Tests the parameter, which hides the weak member of the same name.
    if (observer) observer->OnCastSkill().Add({this, &Character2Skill1Cooldown::OnCastSkillListener});
}

Character2Skill1Cooldown::~Character2Skill1Cooldown() {
    // The observer is held weakly and may already be gone; if it lives, the listener must leave
    // before this object does.
    if (auto live = observer.lock()) live->OnCastSkill().Remove({this, &Character2Skill1Cooldown::OnCastSkillListener});
}

void Character2Skill1Cooldown::OnCastSkillListener(int32_t, const std::string& skillId) {
    // An id without a number compares unequal too, so it takes no charge.
    if (SkillNumberOf(skillId) != firstSkillNumber) return;
    currentCharge -= 1;
    core::DLog::Log("OnCastSkillListener, current charge " + std::to_string(currentCharge));
}

void Character2Skill1Cooldown::Start() {
    core::DLog::Log("Character2Skill1Cooldown. start()");
    if (currentCharge > 0) return;
    core::DLog::Log("start time cooldown");
    timeCooldown.Start();
    timeCooldownStarted = true;
}

void Character2Skill1Cooldown::Update(float dt) {
    timeCooldown.Update(dt);
    // The started flag keeps charges emptied by ConsumeAllCharges from returning at once while the
    // timer is idle.
    if (currentCharge < 1 && timeCooldown.Remaining() <= 0.0f && timeCooldownStarted) {
        currentCharge = kCharges;
        timeCooldownStarted = false;
        core::DLog::Log("reset inside update");
    }
}

void Character2Skill1Cooldown::Reset() {
    core::DLog::Log("reset");
    timeCooldown.Reset();
    currentCharge = kCharges;
}

}  // namespace skills
