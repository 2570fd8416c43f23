#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "features/tutorial/BaseTutorialGroup.h"

namespace features {

// "First Dungeon": the scripted first battle. Its stages come with the
// battle's script; until then it has none and counts as complete, so a
// login goes on to the main scene.
class TutorialGroup0 final : public BaseTutorialGroup {
public:
    static constexpr int32_t kId = 0;

    TutorialGroup0(std::string name, userdata::MainCharacterData& mainCharacterData)
        : BaseTutorialGroup(kId, std::move(name), mainCharacterData) {}

    // Only the run of the tutorial dungeon is its battle.
    bool Condition(dungeon::TutorialKey fromKey) const override;
};

}  // namespace features
