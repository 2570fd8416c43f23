#include "app/input/RunInput.h"

#include <utility>

namespace app {

platform::engine::Result<RunIdentity> RunInput::Start(const RunIdentity& options, TickClock clock) {
    auto identity = ResolveRunIdentity(options, script_.Identity());
    if (!identity.Ok()) return identity;
    if (recordFile_) {
        auto recorder = InputRecorder::Open(*recordFile_, clock);
        if (!recorder.Ok()) return platform::engine::Failure{recorder.ErrorMessage()};
        recorder_ = std::move(recorder).Value();
    }
    if (!script_.BattleInput().empty()) feed_ = std::make_unique<BattleInputFeed>(script_.BattleInput(), std::move(clock));
    return identity;
}

void RunInput::AfterFrame(const platform::engine::Scene& scene) {
    if (feed_) feed_->AfterFrame(scene);
    if (recorder_) recorder_->AfterFrame(scene);
}

platform::engine::Result<void> RunInput::Finish(const RunIdentity& run) {
    if (!recorder_) return {};
    return recorder_->Write(run);
}

}  // namespace app
