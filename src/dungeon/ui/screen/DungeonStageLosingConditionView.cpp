/*
 * Shows how long is left in a stage that is lost by time. OnEnterStage looks the stage up,
 * EnterStage reads the seconds from its losing conditions and starts the large number's fly-in,
 * and the run record's updates then drive OnDungeonUpdate, which lowers `time` and rewrites both
 * labels. `time` is the shared state: above zero a countdown is running, at zero updates are
 * ignored. The class only displays; reaching zero here does not itself end the battle.
 */
#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "av/sound/SoundManager.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"
#include "core/DLog.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace dungeon {

namespace {

// The countdown's seconds from its first cookie; the reason when it is no
// whole number.
std::optional<int32_t> CountdownSeconds(const config::LosingCondition& condition, std::string& error) {
    if (condition.cookies.empty()) {
        error = fmt::format("'{0}' names no time", condition.text);
        return std::nullopt;
    }
    const std::string& cookie = condition.cookies.front();
    int32_t seconds = 0;
    const auto [end, fault] = std::from_chars(cookie.data(), cookie.data() + cookie.size(), seconds);
    // The whole cookie must be digits with at most a leading minus: "90" gives 90, while "90s",
    // "1.5" and a number too large for int32_t are refused. A negative number passes here, and
    // EnterStage then treats it as no countdown.
    if (fault != std::errc() || end != cookie.data() + cookie.size() || cookie.empty()) {
        error = fmt::format("'{0}' is not a whole number of seconds", cookie);
        return std::nullopt;
    }
    return seconds;
}

std::string ClockText(float seconds) {
    return helpers::TimeUtils::TimeToString(static_cast<int64_t>(std::trunc(seconds)), false);
}

}  // namespace

std::string DungeonStageLosingConditionView::FormatTime(float value) {
    // Rounding to hundredths before splitting lets the carry reach the seconds: 9.999 becomes 1000
    // and prints "10.00". The two-digit padding turns 507 into "5.07" rather than "5.7".
    const auto cents = static_cast<int64_t>(std::nearbyint(static_cast<double>(value) * 100.0));
    return fmt::format("{0}.{1:02}", cents / 100, cents % 100);
}

platform::tween::PlayTween* DungeonStageLosingConditionView::Player() const {
    platform::engine::SceneObject* object = playTween.Get();
    return object ? object->GetComponent<platform::tween::PlayTween>() : nullptr;
}

platform::tween::TweenPosition* DungeonStageLosingConditionView::Position() const {
    platform::engine::SceneObject* object = tweenPosition.Get();
    return object ? object->GetComponent<platform::tween::TweenPosition>() : nullptr;
}

// Finds the object that the play tween moves: its target if set, otherwise the player's own
// object, and the tweenPosition object when there is no player. The fly-in and the final seconds
// both use it, so they act on the same number.
platform::engine::SceneObject* DungeonStageLosingConditionView::LargeNumber() const {
    if (platform::tween::PlayTween* player = Player()) {
        if (platform::engine::SceneObject* target = player->tweenTarget.Get()) return target;
        return &player->Owner();
    }
    return tweenPosition.Get();
}

void DungeonStageLosingConditionView::SetLabel(const platform::engine::ObjectHandle& handle,
                                               const std::string& text) const {
    platform::engine::SceneObject* object = handle.Get();
    if (auto* label = object ? object->GetComponent<platform::ui::Label>() : nullptr) label->text = text;
}

void DungeonStageLosingConditionView::OnViewAwake() {
    links.Resolve(Owner());
    SetLabel(lb_time, "");
    // The run record's listener holds only a weak pointer to this slot, not the view itself. Once
    // the view is destroyed the lock fails and the listener does nothing, so it needs no removal
    // from the record.
    updateSlot_ = std::make_shared<DungeonStageLosingConditionView*>(this);
    if (DungeonDataManager* record = services.RunRecord()) {
        record->ListenOnUpdate([slot = std::weak_ptr<DungeonStageLosingConditionView*>(updateSlot_)](float deltaTime) {
            if (const auto view = slot.lock(); view && *view) (*view)->OnDungeonUpdate(deltaTime);
        });
    } else if (services.board != nullptr) {
        // Inside a battle the record is there; outside one (no mediator)
        // there is nothing to count.
        core::DLog::LogError("The stage countdown has no run record to count with");
    }
    if (platform::engine::SceneObject* box = container.Get()) box->SetActive(false);
}

void DungeonStageLosingConditionView::OnViewDestroy() {
    // Emptying the slot before releasing it also covers a listener that holds a strong reference
    // at that moment.
    if (updateSlot_) *updateSlot_ = nullptr;
    updateSlot_.reset();
}

void DungeonStageLosingConditionView::ResetCountdown() {
    SetLabel(lb_time, "");
    time = 0.0f;
    if (platform::engine::SceneObject* box = container.Get()) box->SetActive(false);
}

void DungeonStageLosingConditionView::OnEnterStage(int32_t stageOrder) {
    try {
        if (services.battleModeLogic == nullptr) throw std::runtime_error("the battle mode is missing");
        const std::vector<int32_t>& stageIds = services.battleModeLogic->CurrentlyEnterDungeonInfo().stageIds;
        // Stage orders count from 1 while the list counts from 0, so order 1 reads stageIds[0]; 0
        // or an order past the end is refused before the index is used.
        if (stageOrder < 1 || stageOrder > static_cast<int32_t>(stageIds.size()))
            throw std::runtime_error(fmt::format("the dungeon has no stage {0}", stageOrder));
        EnterStage(services.battleModeLogic->GetStageInfo(stageIds[static_cast<std::size_t>(stageOrder - 1)]));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The stage countdown cannot read stage {0}: {1}", stageOrder, error.what()));
        // Without this the previous stage's remaining time would go on counting in a stage whose
        // data could not be read.
        ResetCountdown();
    }
}

void DungeonStageLosingConditionView::EnterStage(const config::Stage& stage) {
    SetLabel(lb_time, "");
    time = 0.0f;
    std::vector<config::LosingCondition> read;
    const std::vector<config::LosingCondition>* conditions = stage.LosingConditions();
    // Conditions the stage already holds parsed are preferred; otherwise its raw texts are parsed
    // into `read`, which is declared outside this block because `conditions` points at it during
    // the loop. With neither, the loop runs over an empty list.
    if (conditions == nullptr && stage.losingConditions) {
        for (const std::string& text : *stage.losingConditions) read.emplace_back(text);
        conditions = &read;
    }
    for (const config::LosingCondition& condition : conditions ? *conditions : read) {
        if (condition.name != kCountdownCondition) continue;
        std::string error;
        if (const auto seconds = CountdownSeconds(condition, error)) {
            // With several valid countdown conditions the last one wins; an unreadable one is
            // logged and leaves the time as it was.
            time = static_cast<float>(*seconds);
        } else {
            core::DLog::LogError("Config losing error: " + error);
        }
    }
    if (platform::engine::SceneObject* box = container.Get()) box->SetActive(time > 0.0f);
    if (time > 0.0f) PlayEffectTime(time);
}

void DungeonStageLosingConditionView::OnClearStage(int32_t) {
    if (platform::engine::SceneObject* box = container.Get()) box->SetActive(false);
}

// Plays the large number in two steps on one player: group 1 brings it in at the start position,
// and when that finishes group 2 sends it to the end position and disables it. OnDungeonUpdate
// relies on that disabling to know when the number may be brought back.
void DungeonStageLosingConditionView::PlayEffectTime(float seconds) {
    SetLabel(lb_timeInTween, std::to_string(static_cast<int64_t>(std::trunc(seconds))));
    platform::tween::PlayTween* player = Player();
    if (player == nullptr) return;
    player->tweenGroup = 1;
    player->disableWhenFinished = platform::tween::PlayTween::DisableCondition::DoNotDisable;
    // Removes the callback an earlier stage may have left, so that one fly-in does not trigger the
    // second step twice.
    player->ClearOnFinished();
    if (platform::engine::SceneObject* number = LargeNumber()) {
        const platform::engine::Vector3 from = start.Get() ? start.Get()->GetTransform().LocalPosition()
                                                           : platform::engine::Vector3{};
        number->GetTransform().SetLocalPosition({from.x, from.y + kFlyInHeight, from.z});
    }
    player->AddOnFinished([this] {
        platform::tween::PlayTween* flyer = Player();
        if (flyer == nullptr) return;
        if (platform::tween::TweenPosition* position = Position()) {
            // The start point is read now rather than when the fly-in began, because group 1 may
            // have moved the number since.
            if (platform::engine::SceneObject* number = LargeNumber())
                position->from = number->GetTransform().LocalPosition();
            if (end.Get()) position->to = end.Get()->GetTransform().LocalPosition();
        }
        flyer->tweenGroup = 2;
        // Otherwise the end of group 2 would run this callback again and restart the flight.
        flyer->ClearOnFinished();
        flyer->disableWhenFinished = platform::tween::PlayTween::DisableCondition::DisableAfterForward;
        flyer->Play(true);
    });
    player->Play(true);
}

void DungeonStageLosingConditionView::OnDungeonUpdate(float deltaTime) {
    if (time <= 0.0f) return;
    const auto oldSeconds = static_cast<int64_t>(std::trunc(time));
    // Stopping at exactly zero lets the last update write "0.00" to the large number; the check at
    // the top ends the work from the next update on.
    time = std::max(0.0f, time - deltaTime);
    const auto seconds = static_cast<int64_t>(std::trunc(time));
    SetLabel(lb_time, FormatLocalized("DUNGEON_STAGE_LOSING_BY_TIME_FORMAT", ClockText(time)));
    SetLabel(lb_timeInTween, FormatTime(time));
    platform::engine::SceneObject* number = LargeNumber();
    // For the last kStaySeconds the number comes back and stays. Waiting until it is inactive
    // keeps this from cutting off a fly-in still under way in a short countdown, and makes it
    // happen once. Position, scale and alpha are set again because the tweens may have left them
    // changed.
    if (time <= kStaySeconds && number != nullptr && !number->ActiveSelf()) {
        const float x = start.Get() ? start.Get()->GetTransform().LocalPosition().x : 0.0f;
        number->GetTransform().SetLocalPosition({x, kStayHeight, 0.0f});
        number->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (platform::engine::SceneObject* labelObject = lb_timeInTween.Get()) {
            if (auto* label = labelObject->GetComponent<platform::ui::Label>()) label->alpha = 1.0f;
        }
        number->SetActive(true);
    }
    const bool onScreen = number != nullptr && number->ActiveSelf();
    // Ticks when the whole second changes, not every frame: going from 5.01 to 4.99 ticks, from
    // 4.99 to 4.97 does not. In a long countdown it is silent while the large number is hidden,
    // until the last kStaySeconds.
    if (seconds != oldSeconds && (onScreen || time <= kStaySeconds) && services.sounds)
        services.sounds->PlaySfx(av::UISfx::CLOCK_TICK);
}

}  // namespace dungeon
