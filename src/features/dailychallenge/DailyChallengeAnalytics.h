#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "config/enums/ScenarioDifficulty.h"
#include "userdata/records/WorldMapRecords.h"

namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The analytics of a daily-challenge run, each about the player's own hero:
// the start and end of a run, the start and pass of each round, and the
// frame-rate statistics of the run.
class DailyChallengeMetric {
public:
    virtual ~DailyChallengeMetric() = default;

    // battleCount: the runs finished at the difficulty before this one.
    virtual void SendEventWarStartChallenge(const userdata::MainCharacterData& hero,
                                            config::ScenarioDifficulty difficulty, int32_t battleCount) = 0;
    // battleCount: the runs finished at the difficulty, this one included.
    virtual void SendEventWarEndChallenge(const userdata::MainCharacterData& hero,
                                          config::ScenarioDifficulty difficulty, bool isWin, int32_t battleCount,
                                          const userdata::DailyChallengeRecord& record) = 0;
    virtual void SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                        int32_t stageOrder) = 0;
    virtual void SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                       int32_t stageOrder) = 0;
    virtual void StartTrackFps() = 0;
    virtual void StopTrackFps() = 0;
};

// The daily challenge's analytics as the game's analytics facade sends
// them, each about the hero it names; without a facade nothing is sent.
class DailyChallengeAnalytics final : public DailyChallengeMetric {
public:
    explicit DailyChallengeAnalytics(std::function<std::shared_ptr<services::Metric>()> metric)
        : metric(std::move(metric)) {}

    void SendEventWarStartChallenge(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                    int32_t battleCount) override;
    void SendEventWarEndChallenge(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                  bool isWin, int32_t battleCount,
                                  const userdata::DailyChallengeRecord& record) override;
    void SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                int32_t stageOrder) override;
    void SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                               int32_t stageOrder) override;
    void StartTrackFps() override;
    void StopTrackFps() override;

private:
    std::function<std::shared_ptr<services::Metric>()> metric;
};

}  // namespace features
