#pragma once

#include <cstdint>
#include <string>

#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/firstbattle/FirstBattleSources.h"

namespace features {

// "First Dungeon": the scripted first battle, its stages the script's table.
class TutorialGroup0 final : public BaseTutorialGroup {
public:
    static constexpr int32_t kId = 0;

    // Without sources the script finds no battle and plays nothing (the
    // content check reads the stages only).
    TutorialGroup0(std::string name, userdata::MainCharacterData& mainCharacterData, FirstBattleSources sources = {});

    // Only the run of the tutorial dungeon is its battle.
    bool Condition(dungeon::TutorialKey fromKey) const override;
};

}  // namespace features
