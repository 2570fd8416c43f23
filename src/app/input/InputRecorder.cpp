#include "app/input/InputRecorder.h"

#include <fmt/format.h>

#include <utility>

#include "battle/BattleUtils.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"

namespace app {

platform::engine::Result<std::unique_ptr<InputRecorder>> InputRecorder::Open(const std::filesystem::path& file,
                                                                             TickClock clock) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return platform::engine::Failure{fmt::format("the input record '{0}' is a folder", file.string())};
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return platform::engine::Failure{fmt::format("the input record '{0}' cannot be written", file.string())};
    return std::unique_ptr<InputRecorder>(new InputRecorder(file, std::move(out), std::move(clock)));
}

InputRecorder::InputRecorder(std::filesystem::path file, std::ofstream out, TickClock clock)
    : file_(std::move(file)), out_(std::move(out)), clock_(std::move(clock)) {}

InputRecorder::~InputRecorder() {
    if (slot_) *slot_ = nullptr;
}

void InputRecorder::AfterFrame(const platform::engine::Scene& scene) {
    const SceneBattleInput battle = SceneBattleInput::Of(scene);
    if (!battle_.IsNew(battle)) return;
    // What waited for a frame of the last battle never ran.
    waiting_.clear();
    frame_ = battle.input->GetCurrentFrame();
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
        if (waiting.frame <= frame) {
            waiting.line.tick = frameTick_;
            lines_.push_back(waiting.line);
        } else {
            waiting_[kept++] = waiting;
        }
    }
    waiting_.resize(kept);
}

platform::engine::Result<void> InputRecorder::Write(const RunIdentity& identity) {
    out_ << RunInputScript::OpeningLine(identity) << '\n';
    for (const battle::BattleInputLine& line : lines_) out_ << line.Write() << '\n';
    out_.close();
    if (out_.fail()) {
        return platform::engine::Failure{fmt::format("the input record '{0}' could not be written", file_.string())};
    }
    return {};
}

}  // namespace app
