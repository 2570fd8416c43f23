#pragma once

#include "battle/movement/MovingRequests.h"

namespace battle {

// What CharacterMove reads of a fighter's input: the last run, dash and jump
// requests the input system stored for the state machine to post (none
// before the first one is given), and the run input's auto-release.
// CharacterInput implements it.
class CharacterMoveInput {
public:
    virtual ~CharacterMoveInput() = default;

    // A run, or an AI-level displacement posted as the run input.
    virtual const MovingRequest* GetRunRequest() const = 0;
    virtual const DashRequest* GetDashRequest() const = 0;
    virtual const JumpRequest* GetJumpRequest() const = 0;
    virtual bool IsAutoReleaseRunInputAfterExcute() const = 0;
    virtual void ReleaseRunInput() = 0;
};

}  // namespace battle
