#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/tutorial/groups/MenuTutorialGroup.h"

namespace features {

// "Upgrade Equipment": from the inventory button to enhancing the equipped
// weapon once.
class TutorialGroup2 final : public MenuTutorialGroup {
public:
    static constexpr int32_t kId = 2;

    TutorialGroup2(std::string name, userdata::MainCharacterData& hero);

    // Always for the inventory's own key; otherwise once the fourth node is
    // cleared, or while the stars collected are at least one and not a
    // multiple of three.
    bool Condition(dungeon::TutorialKey fromKey) const override;
    // No weapon equipped, its enhance level at the cap, or too few souls for
    // its next level.
    bool IsErrorData() const override;

    // The lesson's start step.
    void Start();
    // A tap on the inventory pointer on any screen ends all three entry
    // stages.
    void ForceCompleteStage(dungeon::TutorialKey key, TutorialStage& stage);
    // Reports the lesson finished, then its reward and upgrade steps.
    void Complete();

private:
    EntryStages entry;
};

}  // namespace features
