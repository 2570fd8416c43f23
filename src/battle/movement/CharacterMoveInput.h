#pragma once

namespace battle {

class DashRequest;
class JumpRequest;
class RunRequest;

// What CharacterMove reads of a fighter's input: the last run, dash and jump
// requests the input system stored for the state machine to post (none
// before the first one is given), and the run input's auto-release.
// CharacterInput implements it.
class CharacterMoveInput {
public:
    virtual ~CharacterMoveInput() = default;

    virtual const RunRequest* GetRunRequest() const = 0;
    virtual const DashRequest* GetDashRequest() const = 0;
    virtual const JumpRequest* GetJumpRequest() const = 0;
    virtual bool IsAutoReleaseRunInputAfterExcute() const = 0;
    virtual void ReleaseRunInput() = 0;
};

}  // namespace battle
