#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/control/UserInput.h"
#include "battle/movement/CharacterMoveInput.h"
#include "battle/movement/MovingRequests.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

// A fighter's controls as its state machine sees them: which controls are
// held, which skill buttons with which skill ids, whether a cast request is
// being processed, and the run, dash and jump requests the state machine
// posts to the fighter's movement (through CharacterMove). The universal
// input system writes it. One per fighter, made in the memory of an ended
// one (a derived input gets its own).
class CharacterInput : public UserInput,
                       public CharacterMoveInput,
                       public platform::memory::RecycledObject<CharacterInput> {
public:
    CharacterInput() = default;
    CharacterInput(const CharacterInput&) = delete;
    CharacterInput& operator=(const CharacterInput&) = delete;

    // The message of SkillId() when no skill button is held.
    static constexpr const char* kNoSkillInputMessage =
        "Cannot find skill id because there is no skill is input in array 'isInputSkill'";

    bool IsInputRun() const override { return isRun; }
    bool IsInputDash() const override { return isDash; }
    bool IsInputJump() const override { return isJump; }
    bool IsInputAttack() const override { return isAttack; }
    // A skill button is held and its cast request is being processed.
    bool IsInputSkill() const override;
    // The skill id of the lowest held skill order; throws
    // InvalidOperationError when no button is held.
    std::string SkillId() const override;
    bool IsInputRunInOppositeDirection() const override { return isChangeDirection; }
    void OnSkillCastingRequestConsumed() override;
    bool IsHoldingAttack() const override;

    // A run request, or an AI-level displacement the state machine posts as
    // the run input.
    void Run(MovingRequest runRequest, bool autoReleaseAfterExcute);
    void ReleaseRunInput() override { isRun = false; }
    void SetAutoReleaseRunInputAfterExcute(bool flag) { autoReleaseRunInputAfterExcute = flag; }
    bool IsAutoReleaseRunInputAfterExcute() const override { return autoReleaseRunInputAfterExcute; }

    // `frame` is the universal input frame at which the dash was given.
    void Dash(DashRequest dashRequest, int32_t frame);
    void ReleaseInputDash() { isDash = false; }
    int32_t GetDashInputFrame() const { return dashInputFrame; }

    void Jump(JumpRequest jumpRequest);
    void ReleaseInputJump() { isJump = false; }

    void Attack() { isAttack = true; }
    void ReleaseInputAttack() { isAttack = false; }

    void SetIsChangeDirection(bool flag) { isChangeDirection = flag; }
    bool IsChangeDirection() const { return isChangeDirection; }

    // Holds the button of skill order k (1 and up) with the skill id and
    // starts a cast request; refused (false, nothing changed) while another
    // request is being processed.
    virtual bool CastSkill(int32_t skillOrder, const std::string& skillId);
    // Lets go of the button of skill order k and ends the request being
    // processed.
    virtual void ReleaseCastSkill(int32_t skillOrder);
    bool IsProcessingSkillCastingRequest() const { return processingSkillCastingRequestId != -1; }

    // Lets go of every control; the request being processed stays.
    void ReleaseAllInput();

    // The last requests given, none before the first.
    const MovingRequest* GetRunRequest() const override { return RunRequest_ ? &*RunRequest_ : nullptr; }
    const DashRequest* GetDashRequest() const override { return DashRequest_ ? &*DashRequest_ : nullptr; }
    const JumpRequest* GetJumpRequest() const override { return JumpRequest_ ? &*JumpRequest_ : nullptr; }

    const platform::memory::ObjectList<bool>& IsInputSkills() const { return isInputSkills; }
    const platform::memory::ObjectList<std::string>& SkillIds() const { return skillIds; }
    int32_t ProcessingSkillCastingRequestId() const { return processingSkillCastingRequestId; }

protected:
    // Starts a request for skill order k held with the id.
    void AcceptCast(int32_t skillOrder, const std::string& skillId);
    void ReleaseButton(int32_t skillOrder);
    void ReleaseAllSkillButtons();
    bool AnySkillButtonHeld() const;

    int32_t processingSkillCastingRequestId = -1;

private:
    void GrowSkillLists(int32_t skillOrder);

    std::optional<MovingRequest> RunRequest_;
    std::optional<DashRequest> DashRequest_;
    std::optional<JumpRequest> JumpRequest_;
    bool isRun = false;
    bool isDash = false;
    bool isJump = false;
    bool isAttack = false;
    bool isChangeDirection = false;
    // By skill order; in the room of ended fighters' lists.
    platform::memory::ObjectList<bool> isInputSkills;
    platform::memory::ObjectList<std::string> skillIds;
    bool autoReleaseRunInputAfterExcute = false;
    int32_t requestId = 0;
    int32_t dashInputFrame = 0;
};

}  // namespace battle
