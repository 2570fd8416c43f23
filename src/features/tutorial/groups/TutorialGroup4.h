#pragma once

#include <cstdint>
#include <string>

#include "features/tutorial/groups/MenuTutorialGroup.h"

namespace features {

// "Learn Mastery": from the mastery button through the items the lesson
// hands out to training a mastery once.
class TutorialGroup4 final : public MenuTutorialGroup {
public:
    static constexpr int32_t kId = 4;

    TutorialGroup4(std::string name, userdata::MainCharacterData& hero);

    // Never while mastery is locked; then for the mastery screen's own key,
    // once the sixth node is cleared, or after a lost adventure battle.
    bool Condition(dungeon::TutorialKey fromKey) const override;
    // The items the lesson prepares have been received.
    bool IsErrorData() const override;

    // Ends the three entry stages.
    void ForceCompleteStage();
    // Asks for the lesson's prepared items; their grant raises the key the
    // next stage waits for.
    void Prepare(dungeon::TutorialKey key, TutorialStage& stage);
    // Refreshes the mastery screen's runes, when it exists, so granted items
    // show.
    void UpdatePopup();

private:
    EntryStages entry;
};

}  // namespace features
