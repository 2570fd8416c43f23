#pragma once

#include <memory>
#include <vector>

#include "core/ecs/IComponent.h"

namespace battle {

class AbsAIBuff;

// The AI buffs running on a fighter, in entry order. A buff is shared with
// its action; a one-time buff has left its action's list after its entry,
// so while it runs the component alone keeps it.
class AIBuffComponent final : public core::IComponent {
public:
    // Appends when not present.
    void AddBuff(std::shared_ptr<AbsAIBuff> buff);
    void RemoveBuff(AbsAIBuff& buff);
    // From the front: a buff that has ended exits and leaves the list (the
    // buff moving into its place waits for the next update); the others are
    // updated.
    void Update(float deltaTime) {
        if (!buffs.empty()) UpdateHeld(deltaTime);
    }
    // Exits every buff in order, then empties the list.
    void ClearAllBuff();

    const std::vector<std::shared_ptr<AbsAIBuff>>& Buffs() const { return buffs; }

private:
    void UpdateHeld(float deltaTime);

    std::vector<std::shared_ptr<AbsAIBuff>> buffs;
};

}  // namespace battle
