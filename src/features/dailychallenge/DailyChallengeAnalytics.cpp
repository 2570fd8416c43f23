#include "features/dailychallenge/DailyChallengeAnalytics.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/EnumNames.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// The hero's part of every event.
std::string BaseData(const userdata::MainCharacterData& hero) {
    return fmt::format("hero {0} group {1}", hero.id, hero.groupId);
}

}  // namespace

void DailyChallengeAnalytics::SendEventWarStartChallenge(const userdata::MainCharacterData& hero,
                                                         config::ScenarioDifficulty difficulty, int32_t battleCount) {
    Send(fmt::format("War start challenge: {0}, {1}, battles {2}", BaseData(hero), helpers::EnumToString(difficulty),
                     battleCount));
}

void DailyChallengeAnalytics::SendEventWarEndChallenge(const userdata::MainCharacterData& hero,
                                                       config::ScenarioDifficulty difficulty, bool isWin,
                                                       int32_t battleCount,
                                                       const userdata::DailyChallengeRecord& record) {
    Send(fmt::format("War end challenge: {0}, {1}, {2}, battles {3}, round {4}, enemies {5}, {6} s", BaseData(hero),
                     helpers::EnumToString(difficulty), isWin ? "won" : "lost", battleCount, record.Round(),
                     record.EnemiesDefeated(), record.BattleTime()));
}

void DailyChallengeAnalytics::SendEventWarStartRound(const userdata::MainCharacterData& hero,
                                                     config::ScenarioDifficulty difficulty, int32_t stageOrder) {
    Send(fmt::format("War start round: {0}, {1}, round {2}", BaseData(hero), helpers::EnumToString(difficulty),
                     stageOrder));
}

void DailyChallengeAnalytics::SendEventWarPassRound(const userdata::MainCharacterData& hero,
                                                    config::ScenarioDifficulty difficulty, int32_t stageOrder) {
    Send(fmt::format("War pass round: {0}, {1}, round {2}", BaseData(hero), helpers::EnumToString(difficulty),
                     stageOrder));
}

void DailyChallengeAnalytics::StartTrackFps() {
    if (const auto metric = core::Service::Get<services::Metric>()) metric->StartTrackFps();
    Send("Frame-rate statistics started");
}

void DailyChallengeAnalytics::StopTrackFps() {
    if (const auto metric = core::Service::Get<services::Metric>()) metric->StopTrackFps();
    Send("Frame-rate statistics stopped");
}

void DailyChallengeAnalytics::Send(std::string event) {
    core::DLog::Log("Analytics: " + event);
    sent.push_back(std::move(event));
}

}  // namespace features
