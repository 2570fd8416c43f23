#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/input/InputData.h"
#include "battle/input/InputParameters.h"
#include "core/ecs/IComponent.h"
#include "platform/json/OrderedMap.h"

namespace core {
class EntityWorld;
}

namespace battle {

class UniversalInputSystem;

// The executed input actions of the arena player's hero, by frame: recorded
// in a live duel, played back in a replayed one, so a duel repeats from its
// seed and this log. Every fighter carries one; only the arena hero
// template enables recording.
class InputLogDataComponent final : public core::IComponent {
public:
    // The frame key of frame n is FRAME followed by n ("frame_125").
    static constexpr std::string_view FRAME = "frame_";
    using InputLog = platform::json::OrderedMap<std::vector<InputData>>;

    // Records one executed action of the fighter of the given role (its tag)
    // under its frame key, unless recording is off or the log is a replay.
    void Input(int32_t frame, ActionType actionType, const InputParameter& parameter, std::string_view role);

    // Plays the log back from now on.
    void SetInput(InputLog inputLog);
    const InputLog& GetInputLog() const { return inputs; }
    bool IsReplay() const { return isReplay; }

    // At the dungeon's start: from then on, at the start of every input step
    // the records of that frame are sent to the world's universal input for
    // the fighter ownerEntityId, the player's hero, in their order, in the
    // same frame as they were recorded. A record for another fighter, of no
    // action or with a bad stick vector is skipped with a warning naming its
    // frame key. Nothing when the world has no universal input.
    void OnDungeonStart(core::EntityWorld& world, int32_t ownerEntityId);

    bool enable = false;

private:
    void PlayFrame(UniversalInputSystem& system, int32_t ownerEntityId, int32_t frame) const;

    InputLog inputs;
    bool isReplay = false;
};

}  // namespace battle
