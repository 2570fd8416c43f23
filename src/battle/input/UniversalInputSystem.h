#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "core/ListenerHandle.h"
#include "core/ListenerList.h"
#include "core/ecs/EntitySystem.h"

namespace core {
class Entity;
}

namespace battle {

class CharacterInput;
class FighterSkillLookup;
class MovementComponent;

// Every command that steers a fighter through its controls, from the
// on-screen controls, the AI or a replay, is queued here by CallBack and
// executed once per step: checked against the fighter's state and turned
// into a change of its CharacterInput, which its state machine reads in the
// next step. The system also advances the battle's frame and tells the
// per-frame listeners.
class UniversalInputSystem final : public core::EntitySystemWithTime, public ICallBack {
public:
    // A queued action: the fighter by id (it may have left the world by the
    // time the action runs), the action and its parameter.
    struct Request {
        int32_t entityId = 0;
        ActionType actionType = ActionType::NONE;
        InputParameter absInputParameter;
    };

    // Skills whose casts are accepted even while the fighter cannot move.
    static constexpr std::array<std::string_view, 2> skillWhiteList{"4_1_1007", "4001_1_2"};

    // The frame counter of the battle, which the system advances, and the
    // fighters' skill slots. Both must outlive the system. Off (enableUpdate
    // false) until the dungeon's prepare step has finished.
    UniversalInputSystem(FrameCounter& battleFrame, const FighterSkillLookup& skills);

    // Queues the action when enable is true and the world knows the fighter;
    // otherwise drops it.
    void CallBack(ActionType actionType, InputParameter absInputParameter) override;
    // What the player's own controls send (the pad, a scripted or recorded
    // input): queued as CallBack queues it, and told to the player-input
    // listeners, queued or not, with the frame in which it would run. While
    // the player steers a fighter (from its first stick move to the stick's
    // end) the fighter's auto-play AI is held off, and then put back as it
    // was.
    void PlayerCallBack(ActionType actionType, InputParameter absInputParameter);
    core::ListenerHandle ListenOnPlayerInput(std::function<void(const Request&, int32_t runsInFrame)> callback);

    // Called with the frame at the start of every step, after the update
    // listener. What a listener queues runs in the same step.
    core::ListenerHandle ListenOnEnterFrame(std::function<void(int32_t)> callback);
    // Replaces the one update listener, called with the frame first in every
    // step.
    void ListenOnUpdate(std::function<void(float)> callback) { onUpdate = std::move(callback); }

    int32_t GetCurrentFrame() const { return frame; }
    const std::vector<Request>& QueuedRequests() const { return requests; }

    void Process(float deltaTime) override;

    // Actions are accepted by CallBack.
    bool enable = true;

private:
    // Runs one action; buffered tells that a refused dash should be retried.
    void Excute(const Request& request, int32_t atFrame, bool& buffered);
    // Whether the release at this place of the step's requests follows a
    // press of the same button by the same fighter in the same step.
    bool PressedEarlierInStep(std::size_t at) const;
    void JoystickMove(core::Entity& entity, MovementComponent& movement, CharacterInput& input,
                      const InputParameter& parameter, bool influence);
    void Jump(MovementComponent& movement, CharacterInput& input);
    void Dash(MovementComponent& movement, CharacterInput& input, const InputParameter& parameter, bool influence,
              int32_t atFrame, bool& buffered);
    void Cast(core::Entity& entity, CharacterInput& input, int32_t skillOrder, bool movementAvailable);
    // Empty when the slot holds nothing or the lookup fails.
    std::string GetSkillId(const core::Entity& entity, int32_t skillOrder) const;
    bool IsInWhiteList(const std::string& skillId) const;
    void HoldOffAutoPlayWhileSteering(ActionType actionType, int32_t entityId);

    // Room for the actions of one step: a few per fighter, for a battle's
    // fighters at once.
    static constexpr std::size_t kFirstRoom = 64;

    FrameCounter& battleFrame_;
    const FighterSkillLookup& skills_;
    std::vector<Request> requests;
    // The requests of the step being executed; kept to reuse its storage.
    std::vector<Request> executing_;
    core::ListenerList<void(int32_t)> onEnterFrame;
    core::ListenerList<void(const Request&, int32_t)> onPlayerInput;
    // The fighters the player steers, with whether their AI was on.
    struct Steered {
        int32_t entityId;
        bool aiWasEnabled;
    };
    std::vector<Steered> steered_;
    // The frame's listeners are being called: what they queue runs in this
    // frame, not the next.
    bool enteringFrame_ = false;
    std::function<void(float)> onUpdate;
    int32_t frame = 0;
};

}  // namespace battle
