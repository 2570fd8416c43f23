/*
 * Turns a stage's objective texts into goals and advances those goals as entities die. The texts
 * are parsed once, when a goal is built, so a death only tests each goal's rule and its count.
 * Every change reaches the screen through one of the two signals. A new list replaces the goals
 * but leaves the completed number alone, which is how that number spans stages.
 */
#include "dungeon/run/DungeonObjectiveManager.h"

#include <fmt/format.h>

#include <charconv>

#include "battle/BattleUtils.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/fighters/AbsHeroData.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "dungeon/run/DeadMonsterFacts.h"
#include "dungeon/signals/StageSignals.h"
#include "helpers/EnumParseUtils.h"
#include "platform/memory/ThreadSpares.h"

namespace dungeon {

namespace {

// Empty parts are kept, so "A..2" gives "A", an empty part and "2", and an empty text gives one
// empty part. The result therefore has at least one element, and the goal's constructor takes the
// front unchecked.
std::vector<std::string> SplitObjectiveText(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.emplace_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

int32_t ParseObjectiveCount(const std::string& cookie) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(cookie.data(), cookie.data() + cookie.size(), value);
    // Parsing stops at the first character that is no digit: "2x" yields 2 without an error, and
    // only the end test rejects it. A number too large for 32 bits is caught by the error code.
    if (error != std::errc() || end != cookie.data() + cookie.size() || cookie.empty()) {
        throw core::FormatError(fmt::format("The objective count '{0}' is not a whole number", cookie));
    }
    return value;
}

bool IsOfMonsterId(const core::Entity& entity, const std::string& monsterIdText) {
    const auto* args = DeadMonsterFacts::TemplateArgsOf(entity);
    if (args == nullptr || !args->heroData) return false;
    const config::MonsterId monsterId(monsterIdText);
    const auto& heroData = *args->heroData;
    return heroData.GroupId() == monsterId.GroupId() && heroData.SubId() == monsterId.SubId() &&
           heroData.level == monsterId.Level();
}

}  // namespace

StageGoal::StageGoal(int32_t index, std::string_view text) : index(index) {
    auto parts = SplitObjectiveText(text);
    type = helpers::EnumParseUtils::ParseStrict<GoalType>(parts.front());
    cookies.assign(std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
    // Tested before the cookies are read, so a last cookie of this kind is not parsed and cannot
    // throw. For "KillSpecificTypeOfEnemy.Boss.2" the other branch applies: the cookies are "Boss"
    // and "2", and 2 is required.
    if (type == GoalType::KillAllEnemy2) {
        require = kKillAllEnemy2Require;
    } else if (!cookies.empty()) {
        require = ParseObjectiveCount(cookies.back());
    }
}

bool StageGoal::IsValid(const core::Entity& entity) const {
    if (!DeadMonsterFacts::IsEnemy(entity) || DeadMonsterFacts::IsSpawnedByOtherFighter(entity)) return false;
    switch (type) {
        case GoalType::KillAllEnemy:
        case GoalType::KillAllEnemy2:
            return true;
        case GoalType::KillSpecificTypeOfEnemy:
            // Without a kind named nothing counts.
            if (cookies.empty()) return false;
            if (cookies.front() == "Boss") return entity.Tag() == battle::BattleUtils::BOSS_TAG;
            return entity.Tag().empty();
        case GoalType::KillEnemyOfSpecificId:
            return !cookies.empty() && IsOfMonsterId(entity, cookies.front());
    }
    return false;
}

DungeonObjectiveManager::DungeonObjectiveManager(UpdateDungeonObjectiveListStageSignal& updateListSignal,
                                                 UpdateDungeonObjectiveStageItemViewSignal& updateItemSignal)
    : updateListSignal(&updateListSignal), updateItemSignal(&updateItemSignal) {}

void DungeonObjectiveManager::UpdateListGoal(const std::vector<std::string>& goals) {
    std::vector<std::shared_ptr<StageGoal>> parsed;
    parsed.reserve(goals.size());
    for (size_t i = 0; i < goals.size(); ++i) parsed.push_back(std::make_shared<StageGoal>(static_cast<int32_t>(i), goals[i]));
    currentStageGoals = std::move(parsed);
    ReUpdateListGoal();
}

void DungeonObjectiveManager::ReUpdateListGoal() { updateListSignal->Dispatch(currentStageGoals); }

void DungeonObjectiveManager::DamageCalculationSystemOnEntityDeathEvent(core::Entity& entity) {
    // A listener may replace the list; the objectives of this death stay,
    // held in a list an earlier death handed back.
    platform::memory::SpareList<std::shared_ptr<StageGoal>> goals;
    goals->assign(currentStageGoals.begin(), currentStageGoals.end());
    for (const auto& goal : *goals) {
        // A goal that requires 0 is already at its requirement, so it neither advances nor adds to
        // the completed number.
        if (!goal->IsValid(entity) || goal->count >= goal->GetRequire()) continue;
        ++goal->count;
        updateItemSignal->Dispatch(goal);
        // Full goals are skipped above, so a goal adds to this once. It runs after the dispatch,
        // so a listener still reads the old number.
        if (goal->count >= goal->GetRequire()) ++completed;
    }
}

}  // namespace dungeon
