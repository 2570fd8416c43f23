#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace skills {
class BattleRandom;
}

namespace dungeon::corpse {

class CorpseModel;

// Answers the request for another player's corpse on a node. Corpses are
// written to the cloud but not brought back into battles: every request
// draws once from the battle's generator (so a battle takes the same draws
// whatever the cloud holds) and is answered at once with no corpse; the
// pool reads nothing from the cloud.
class CorpsePool {
public:
    // Whether a corpse was found, the node asked for, and the corpse (null
    // when none was found).
    using Callback = std::function<void(bool success, int32_t nodeId, std::shared_ptr<CorpseModel> corpse)>;

    CorpsePool(float successRate, int32_t minCorpsePerNode)
        : successRate(successRate), minCorpsePerNode(minCorpsePerNode) {}

    void Obtain(int32_t nodeId, skills::BattleRandom& battleRandom, const Callback& callback) const;

    float SuccessRate() const { return successRate; }
    int32_t MinCorpsePerNode() const { return minCorpsePerNode; }

private:
    float successRate;
    int32_t minCorpsePerNode;
};

}  // namespace dungeon::corpse
