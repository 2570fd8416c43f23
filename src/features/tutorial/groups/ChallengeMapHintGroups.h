#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/tutorial/groups/MenuTutorialGroup.h"

namespace features {

// "Bloody Tower": non-blocking pointers from the hub through the challenge
// map to the tower's start button. Saved complete as soon as the start
// button's pointer shows, tapped or not.
class TutorialGroup6 final : public MenuTutorialGroup {
public:
    static constexpr int32_t kId = 6;

    TutorialGroup6(std::string name, userdata::MainCharacterData& hero);

    // The tower is unlocked for the hero.
    bool Condition(dungeon::TutorialKey fromKey) const override;
    bool IsCanInterrupt() const override { return true; }

    // Lists the group complete, reports it finished and marks the tower
    // stage complete.
    void AddComplete();

private:
    std::shared_ptr<TutorialStage> _stage;
};

// "Raid Boss": non-blocking pointers from the hub to the challenge map's
// raid button; listed complete, and done, once that pointer completes.
class TutorialGroup7 final : public MenuTutorialGroup {
public:
    static constexpr int32_t kId = 7;

    TutorialGroup7(std::string name, userdata::MainCharacterData& hero);

    // The raid is unlocked for the hero.
    bool Condition(dungeon::TutorialKey fromKey) const override;
    bool IsCanInterrupt() const override { return true; }

    // Lists the group complete, reports it finished and marks the raid
    // stage complete.
    void AddComplete(dungeon::TutorialKey key, TutorialStage& stage);
};

}  // namespace features
