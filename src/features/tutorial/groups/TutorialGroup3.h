#pragma once

#include <cstdint>
#include <string>

#include "features/tutorial/groups/MenuTutorialGroup.h"

namespace features {

// "Learn Skill": from the skills button to investing the first skill point
// in an active skill.
class TutorialGroup3 final : public MenuTutorialGroup {
public:
    static constexpr int32_t kId = 3;
    // Above this hero level the lesson may start from any of its keys.
    static constexpr int32_t kLevelBeforeLesson = 5;

    TutorialGroup3(std::string name, userdata::MainCharacterData& hero);

    // Always for the skill screen's own key; otherwise above level five or
    // once the sixth node is cleared.
    bool Condition(dungeon::TutorialKey fromKey) const override;
    // A point already spent on the adventure loadout, or no point at all.
    bool IsErrorData() const override;

    // Reports the start step and ends the three entry stages.
    void Start();
    // Reports the upgrade step.
    void Upgrade();
    // Reports the lesson finished, then its reward step.
    void Complete();
    // The win popup's entry stage completed: logged, as information.
    void CompleteStep5(dungeon::TutorialKey key, TutorialStage& stage);

private:
    EntryStages entry;
};

}  // namespace features
