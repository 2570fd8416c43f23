#pragma once

#include <memory>

#include "dungeon/ports/RewardGrantsPort.h"

namespace app {

struct AddRewardFromItemInfoSignal;

// The battle's rewards granted as every reward is: through
// AddRewardFromItemInfoSignal.
class RewardGrantsBySignal final : public dungeon::RewardGrants {
public:
    explicit RewardGrantsBySignal(std::shared_ptr<AddRewardFromItemInfoSignal> signal) : signal(std::move(signal)) {}
    void AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) override;

private:
    std::shared_ptr<AddRewardFromItemInfoSignal> signal;
};

}  // namespace app
