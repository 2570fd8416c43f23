/*
 * Keeps a fighter's running buffs alive and steps them, asking each whether it has ended before
 * giving it more time.
 */
#include "battle/ai/buffs/AIBuffComponent.h"

#include <algorithm>

#include "battle/ai/buffs/AbsAIBuff.h"

namespace battle {

// Compares pointers, so a buff entered again while still held is not listed twice, while two
// separate buffs of one kind both stay.
void AIBuffComponent::AddBuff(std::shared_ptr<AbsAIBuff> buff) {
    if (std::find(buffs.begin(), buffs.end(), buff) == buffs.end()) buffs.push_back(std::move(buff));
}

void AIBuffComponent::RemoveBuff(AbsAIBuff& buff) {
    std::erase_if(buffs, [&buff](const auto& held) { return held.get() == &buff; });
}

void AIBuffComponent::UpdateHeld(float deltaTime) {
    for (std::size_t index = 0; index < buffs.size(); ++index) {
        // The local share keeps the buff alive through its own Exit() and the erase, even if the
        // list held the last other one.
        const std::shared_ptr<AbsAIBuff> buff = buffs[index];
        if (buff->IsExit()) {
            buff->Exit();
            buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            buff->Update(deltaTime);
        }
    }
}

void AIBuffComponent::ClearAllBuff() {
    // The list is emptied before the exits run, so a buff added during an exit stays in the new
    // list and does not disturb this loop.
    auto running = std::move(buffs);
    buffs.clear();
    for (const auto& buff : running) buff->Exit();
}

}  // namespace battle
