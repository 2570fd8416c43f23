/*
 * Ties the script, the feed and the recorder to the stages of a run. Start settles the identity
 * and creates the feed and recorder as needed, HearInterface connects the interface, the two After
 * calls run during play, and Finish writes the record.
 */
#include "app/input/RunInput.h"

#include <fmt/format.h>

#include <utility>

#include "core/DLog.h"

namespace app {

platform::engine::Result<RunIdentity> RunInput::Start(const RunIdentity& options, TickClock clock,
                                                      platform::engine::ScriptedInput* script,
                                                      const platform::engine::Scene& scene,
                                                      const HeroControls& controls) {
    auto identity = ResolveRunIdentity(options, script_.Identity());
    if (!identity.Ok()) return identity;
    // Opened only after the identity is settled, since opening empties the file: a refused start
    // leaves an earlier record as it was.
    if (recordFile_) {
        auto recorder = InputRecorder::Open(*recordFile_, std::move(clock), controls, script);
        if (!recorder.Ok()) return platform::engine::Failure{recorder.ErrorMessage()};
        recorder_ = std::move(recorder).Value();
    }
    playedScript_ = script;
    if (script != nullptr && !script_.BattleInput().empty()) {
        feed_ = std::make_unique<BattleInputFeed>(script_.BattleInput());
        // The listener keeps a bare pointer to the feed and a reference to the scene, so both must
        // live as long as the script ticks.
        script->SetTickListener([feed = feed_.get(), &scene](int64_t tick) { feed->PlayTick(tick, scene); });
    }
    return identity;
}

void RunInput::HearInterface(platform::ui::UiEventSystem& events, const platform::engine::Scene& scene) {
    events_ = &events;
    scene_ = &scene;
    if (recorder_) recorder_->HearTouches(events);
}

void RunInput::AfterInterface(int64_t tick) {
    if (events_ == nullptr) return;
    const std::vector<HeardTouch>& heard = script_.HeardTouches();
    // Relies on the touches being in tick order. The index moves on even when a touch finds
    // nothing, so each is tried once.
    for (; nextHeard_ < heard.size() && heard[nextHeard_].tick <= tick; ++nextHeard_) {
        const HeardTouch& touch = heard[nextHeard_];
        if (!touch.RaiseOn(*events_, *scene_))
            core::DLog::LogWarning(fmt::format("The heard touch of tick {0} found nothing at '{1}'", touch.tick, touch.path));
    }
}

void RunInput::AfterFrame(const platform::engine::Scene& scene, const platform::engine::Input& input) {
    if (recorder_) recorder_->AfterFrame(scene, input);
}

platform::engine::Result<void> RunInput::Finish(const RunIdentity& run) {
    if (!recorder_) return {};
    // The script's taps and drags as they were played: a wait's ticks are known now.
    if (playedScript_ != nullptr) recorder_->KeepScriptPointerLines(playedScript_->Played());
    return recorder_->Write(run);
}

}  // namespace app
