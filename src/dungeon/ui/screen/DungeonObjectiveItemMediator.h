#pragma once

#include "dungeon/ui/screen/DungeonObjectiveItemView.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Hands every goal update to its objective row, which keeps only those of
// its own goal; gives the row the monster table and the sounds.
class DungeonObjectiveItemMediator final : public ListeningMediator<DungeonObjectiveItemView> {
public:
    void OnRegister() override;
};

}  // namespace dungeon
