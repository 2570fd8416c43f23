/*
 * Records executed actions by frame, or plays a given log back; isReplay decides which, and the
 * two exclude each other. Input files each action under a key made from its frame, and the
 * listener from OnDungeonStart looks up the same key and sends that frame's records to the system
 * in their recorded order.
 */
#include "battle/input/InputLogDataComponent.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "battle/BattleUtils.h"
#include "battle/input/UniversalInputSystem.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"

namespace battle {
namespace {

// "frame_" and the frame number, kept on the stack.
class ReplayFrameKey {
public:
    explicit ReplayFrameKey(int32_t frame) {
        // The returned size is that of the whole text, even if cut. The longest key, 6 characters
        // plus 11 for the lowest int32_t, is 17 and fits the 32.
        const auto end = fmt::format_to_n(text_.data(), text_.size(), "{0}{1}", InputLogDataComponent::FRAME, frame);
        length_ = end.size;
    }
    // The view points into this object and must not outlive it.
    std::string_view View() const { return {text_.data(), length_}; }

private:
    std::array<char, 32> text_{};
    std::size_t length_ = 0;
};

}  // namespace

void InputLogDataComponent::Input(int32_t frame, ActionType actionType, const InputParameter& parameter,
                                  std::string_view role) {
    if (!enable || isReplay) return;
    inputs.GetOrAdd(ReplayFrameKey(frame).View()).emplace_back(frame, actionType, parameter, role);
}

void InputLogDataComponent::SetInput(InputLog inputLog) {
    inputs = std::move(inputLog);
    isReplay = true;
}

void InputLogDataComponent::OnDungeonStart(core::EntityWorld& world, int32_t ownerEntityId) {
    auto* system = world.SystemManager().GetSystem<UniversalInputSystem>();
    if (!system) return;
    // The listener finds the log through the world each frame: the hero's
    // components go when it leaves the world, the system stays.
    system->ListenOnEnterFrame([&world, system, ownerEntityId](int32_t frame) {
        const core::Entity* owner = world.GetEntity(ownerEntityId);
        const auto* log = owner ? owner->GetComponent<InputLogDataComponent>() : nullptr;
        if (log) log->PlayFrame(*system, ownerEntityId, frame);
    });
}

void InputLogDataComponent::PlayFrame(UniversalInputSystem& system, int32_t ownerEntityId, int32_t frame) const {
    // The listener is added in either mode, so the mode is tested on each frame.
    if (!isReplay) return;
    const ReplayFrameKey key(frame);
    const std::vector<InputData>* records = inputs.Find(key.View());
    if (!records) return;
    for (const InputData& record : *records) {
        InputData::Decoding decoded = record.GetInputParameter(BattleUtils::MAIN_CHARACTER_TAG, ownerEntityId);
        // A refused record costs only itself: the frame's other records still play.
        if (!decoded.action) {
            core::DLog::LogWarning(fmt::format("Replay input of {0} {1}; skipped", key.View(), decoded.refusal));
            continue;
        }
        system.CallBack(decoded.action->actionType, std::move(decoded.action->parameter));
    }
}

}  // namespace battle
