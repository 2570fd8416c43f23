/*
 * Collects a run's input in memory while it plays and puts it into the already opened file in one
 * pass at the end. Interface and battle listeners push lines as things happen, while AfterFrame
 * polls the keys and attaches to a battle when a new one shows; one tick clock stamps them all,
 * which lets Write merge the lists by tick. The script's pointer lines must be handed over before
 * Write, which closes the file.
 */
#include "app/input/InputRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/BattleUtils.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/Input.h"
#include "platform/ui/UiEventSystem.h"

namespace app {

platform::engine::Result<std::unique_ptr<InputRecorder>> InputRecorder::Open(const std::filesystem::path& file,
                                                                             TickClock clock, HeroControls controls,
                                                                             const platform::engine::ScriptedInput* script) {
    // With the error code the check does not throw; if it cannot tell, it answers false and the
    // opening below decides.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return platform::engine::Failure{fmt::format("the input record '{0}' is a folder", file.string())};
    }
    // Binary keeps each '\n' a single byte on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return platform::engine::Failure{fmt::format("the input record '{0}' cannot be written", file.string())};
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<InputRecorder>(
        new InputRecorder(file, std::move(out), std::move(clock), std::move(controls), script));
}

InputRecorder::InputRecorder(std::filesystem::path file, std::ofstream out, TickClock clock, HeroControls controls,
                             const platform::engine::ScriptedInput* script)
    : file_(std::move(file)),
      out_(std::move(out)),
      clock_(std::move(clock)),
      controls_(std::move(controls)),
      script_(script) {}

InputRecorder::~InputRecorder() {
    // The listeners stay registered and share these slots, so nulling the pointer inside turns
    // them into no-ops. This slot exists only once a battle has been followed; the touch slot is
    // made with the recorder.
    if (slot_) *slot_ = nullptr;
    *touchSlot_ = nullptr;
}

void InputRecorder::HearTouches(platform::ui::UiEventSystem& events) {
    events.onAnyPress.Add([slot = touchSlot_](platform::engine::SceneObject& control, bool pressed) {
        if (*slot != nullptr) (*slot)->OnHeard(control, pressed ? HeardTouch::Kind::Press : HeardTouch::Kind::Release);
    });
    events.onAnyClick.Add([slot = touchSlot_](platform::engine::SceneObject& control) {
        if (*slot != nullptr) (*slot)->OnHeard(control, HeardTouch::Kind::Click);
    });
    events.onAnyDragStart.Add([slot = touchSlot_](platform::engine::SceneObject& control) {
        if (*slot != nullptr) (*slot)->OnHeard(control, HeardTouch::Kind::Drag);
    });
}

void InputRecorder::OnHeard(const platform::engine::SceneObject& control, HeardTouch::Kind kind) {
    // A touch off the pad is recorded as the touch itself.
    std::string path = platform::ui::PathOf(control);
    if (controls_.Holds(path)) heard_.push_back({clock_(), kind, std::move(path)});
}

void InputRecorder::AfterFrame(const platform::engine::Scene& scene, const platform::engine::Input& input) {
    // Set before the keys are taken, which are stamped with it. Write later uses it as the cut-off
    // and as the tick the run ended at.
    lastTick_ = clock_();
    RecordKeys(input);
    FollowBattle(scene);
}

void InputRecorder::KeepScriptPointerLines(const std::vector<platform::engine::ScriptStep>& steps) {
    for (const platform::engine::ScriptStep& step : steps) {
        // Key steps are passed over because keys come in through RecordKeys.
        if (step.kind != platform::engine::ScriptStep::Kind::Key && !controls_.Holds(step.path)) otherLines_.push_back(step);
    }
}

void InputRecorder::RecordKeys(const platform::engine::Input& input) {
    using platform::engine::KeyCode;
    // A type line's deleting is played again by the kept line itself, as
    // many presses as its field then holds characters: recorded as well,
    // they would delete more of the typed text where the field held fewer.
    const bool typing = script_ != nullptr && script_->TypingMovedBackspace();
    for (int code = static_cast<int>(KeyCode::None) + 1; code < static_cast<int>(KeyCode::Count); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (controls_.Steers(key) || (typing && key == KeyCode::Backspace)) continue;
        platform::engine::ScriptStep line;
        line.kind = platform::engine::ScriptStep::Kind::Key;
        line.tick = lastTick_;
        line.key = key;
        // Both when it went down and up within the tick.
        if (input.GetKeyDown(key)) {
            line.down = true;
            otherLines_.push_back(line);
        }
        // Pushed after the press, an order that Write's stable sort keeps within a tick.
        if (input.GetKeyUp(key)) {
            line.down = false;
            otherLines_.push_back(line);
        }
    }
}

void InputRecorder::FollowBattle(const platform::engine::Scene& scene) {
    const SceneBattleInput battle = SceneBattleInput::Of(scene);
    // A battle already followed needs nothing more, as its listeners keep reporting. The input is
    // used unchecked below, so IsNew may be true only for a battle that has one.
    if (!battle_.IsNew(battle)) return;
    // What waited for a frame of the last battle never ran.
    waiting_.clear();
    // Taken from the battle, as frames may have begun before the listeners were added.
    frame_ = battle.input->GetCurrentFrame();
    // Cuts off the last battle's listeners, which hold the old slot. Reusing one slot would let
    // that battle's frames overwrite this one's frame number.
    if (slot_) *slot_ = nullptr;
    slot_ = std::make_shared<InputRecorder*>(this);
    battle::UniversalInputSystem& input = *battle.input;
    input.ListenOnEnterFrame([slot = slot_](int32_t frame) {
        if (*slot != nullptr) (*slot)->OnEnterFrame(frame);
    });
    input.ListenOnPlayerInput([slot = slot_, &input](const battle::UniversalInputSystem::Request& request,
                                                      int32_t runsInFrame) {
        if (*slot != nullptr) (*slot)->OnPlayerInput(input, request, runsInFrame);
    });
}

void InputRecorder::OnPlayerInput(const battle::UniversalInputSystem& input,
                                  const battle::UniversalInputSystem::Request& request, int32_t runsInFrame) {
    const core::Entity* fighter = input.World().GetEntity(request.entityId);
    if (fighter == nullptr || fighter->Tag() != battle::BattleUtils::MAIN_CHARACTER_TAG) return;
    battle::BattleInputLine line = battle::BattleInputLine::Of(frameTick_, request.actionType, request.absInputParameter);
    // With frame 40 begun, an action that runs in 40 is recorded at once under that frame's tick,
    // while one for 41 waits until its frame begins and gives it a tick.
    if (runsInFrame <= frame_) {
        lines_.push_back(line);
    } else {
        waiting_.push_back({runsInFrame, line});
    }
}

void InputRecorder::OnEnterFrame(int32_t frame) {
    frame_ = frame;
    frameTick_ = clock_();
    std::size_t kept = 0;
    for (Waiting& waiting : waiting_) {
        // Frames passed over count too. When frame 12 begins with 11, 12 and 14 waiting, the first
        // two become lines of this tick and 14 moves to the front.
        if (waiting.frame <= frame) {
            waiting.line.tick = frameTick_;
            lines_.push_back(waiting.line);
        } else {
            // Compacts in place: the write position never passes the one being read, so no waiting
            // action is overwritten before it is looked at.
            waiting_[kept++] = waiting;
        }
    }
    waiting_.resize(kept);
}

platform::engine::Result<void> InputRecorder::Write(const RunIdentity& identity) {
    out_ << RunInputScript::OpeningLine(identity) << '\n';
    // The keys, the touches and the heard touches up to the last tick that ran.
    std::vector<std::pair<int64_t, std::string>> others;
    for (const platform::engine::ScriptStep& line : otherLines_) {
        if (line.tick <= lastTick_) others.emplace_back(line.tick, platform::engine::ScriptedInput::WriteLine(line));
    }
    for (const HeardTouch& touch : heard_) others.emplace_back(touch.tick, touch.Write());
    // Must be stable: it keeps each list's own order within a tick, and a tick's keys and script
    // lines ahead of its heard touches.
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // In tick order, the tick's keys and touches before its battle input.
    auto other = others.begin();
    const auto writeOtherUpTo = [&](int64_t tick) {
        // The position carries over between calls, so each line is written once. With others at
        // ticks 5 and 7 and a battle line at 7, both go out before it.
        for (; other != others.end() && other->first <= tick; ++other) out_ << other->second << '\n';
    };
    for (const battle::BattleInputLine& line : lines_) {
        writeOtherUpTo(line.tick);
        out_ << line.Write() << '\n';
    }
    // Whatever came after the last battle line, or everything when there was no battle.
    writeOtherUpTo(lastTick_);
    out_ << RunInputScript::EndedLine(lastTick_) << '\n';
    // Closing flushes the buffer, so a full disk may show only here. The stream's error state is
    // sticky, so this one check covers the earlier writes as well.
    out_.close();
    if (out_.fail()) {
        return platform::engine::Failure{fmt::format("the input record '{0}' could not be written", file_.string())};
    }
    return {};
}

}  // namespace app
