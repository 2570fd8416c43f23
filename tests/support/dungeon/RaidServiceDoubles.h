#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/ports/RaidSessionPort.h"
#include "support/dungeon/WinBookingRig.h"

namespace dungeon_test {

// "local time <difficulty> <seconds>"; reports results when told.
class RecordingRaidSession final : public dungeon::RaidSession {
public:
    explicit RecordingRaidSession(CallLog& calls) : calls(calls) {}
    bool IsResultReported() override { return reported; }
    void AddLocalBattleTime(const std::string& difficulty, int32_t seconds) override {
        calls.push_back("local time " + difficulty + " " + std::to_string(seconds));
    }
    void SendBattleEnd(const dungeon::RaidBossModeLogic&, bool won, int32_t loseReason, int32_t minutes) override {
        ends.push_back((won ? "won after " : "lost (" + std::to_string(loseReason) + ") after ") + std::to_string(minutes) + " min");
    }
    CallLog& calls;
    // "won after <minutes> min", "lost (<reason>) after <minutes> min".
    std::vector<std::string> ends;
    bool reported = false;
};

// "raid result won|lost", "raid progress rank <rank>"; keeps the answer's
// callback for the test to answer.
class WaitingRaidResults final : public dungeon::RaidBattleResults {
public:
    explicit WaitingRaidResults(CallLog& calls) : calls(calls) {}
    bool TakesResults() override { return takesResults; }
    void UpdateBattleResult(config::ScenarioDifficulty, bool bossDefeated,
                            std::function<void(const dungeon::UpdateBattleResultAnswer&)> answered) override {
        calls.push_back(std::string("raid result ") + (bossDefeated ? "won" : "lost"));
        answer = std::move(answered);
    }
    void UpdateRaidProgress(config::ScenarioDifficulty, const dungeon::UpdateBattleResultAnswer& given) override {
        calls.push_back("raid progress rank " + std::to_string(given.rank));
    }
    std::string GetArenaErrorMessage(const dungeon::UpdateBattleResultAnswer& given) override {
        return "error " + std::to_string(given.statusCode);
    }
    CallLog& calls;
    std::function<void(const dungeon::UpdateBattleResultAnswer&)> answer;
    bool takesResults = true;
};

// One way a raid battle's result goes to the raid service (none: no
// request is made), with what the battle's end does before and after the
// answer; the service may take no results from the account (a test
// account's).
struct RaidReportCase {
    const char* name;
    bool reported;
    std::optional<dungeon::UpdateBattleResultAnswer> answer;
    CallLog beforeAnswer;
    CallLog afterAnswer;
    bool takesResults = true;
};

inline dungeon::UpdateBattleResultAnswer SuccessfulAnswer(int32_t rank) {
    dungeon::UpdateBattleResultAnswer answer;
    answer.success = true;
    answer.rank = rank;
    return answer;
}

inline dungeon::UpdateBattleResultAnswer FailedAnswer(int64_t statusCode) {
    dungeon::UpdateBattleResultAnswer answer;
    answer.statusCode = statusCode;
    return answer;
}

}  // namespace dungeon_test
