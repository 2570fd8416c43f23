#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class TutorialRewardConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

struct AddCompleteTutorialRewardSignal;

// What the tutorial's completion, reward and preparation commands share:
// the hero whose record they change, the reward table, the one grant of
// rewards, and the key raised when a grant's flow has finished.
struct TutorialCommandServices {
    std::function<userdata::MainCharacterData*()> hero;
    std::function<std::shared_ptr<const config::TutorialRewardConfig>()> rewards;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<AddCompleteTutorialRewardSignal> addCompleteReward;
    // Raises FINISH_CLAIM_REWARD so a waiting group goes on.
    std::function<void()> finishClaimReward;
    // Whether a battle is on screen; empty counts as none.
    std::function<bool()> battleRunning;

    static TutorialCommandServices From(const platform::inject::InjectionBinder& binder);
};

// Records a finished group in the hero's tutorial record, once; the first
// time, with addReward set, asks for its reward. The record reaches disk
// with the next save (at once when the reward grants something).
class CompleteTutorialCmd final : public platform::inject::Command<int32_t, bool> {
public:
    explicit CompleteTutorialCmd(TutorialCommandServices services) : services_(std::move(services)) {}
    explicit CompleteTutorialCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t id, bool addReward) override;

private:
    TutorialCommandServices services_;
};

// Grants a finished group's reward items with the reward popup; closing the
// popup raises FINISH_CLAIM_REWARD. During a battle the items go in without
// the popup (the battle's lesson mask would cover it and take its taps) and
// FINISH_CLAIM_REWARD follows the grant. A group without items grants nothing.
class AddTutorialRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit AddTutorialRewardCmd(TutorialCommandServices services) : services_(std::move(services)) {}
    explicit AddTutorialRewardCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t id) override;

private:
    TutorialCommandServices services_;
};

// Hands out the items a group prepares, once per hero and group, without a
// popup; the group is marked before the grant so the grant's save records
// it. FINISH_CLAIM_REWARD follows the grant; a group without items raises
// nothing.
class SendTutorialPrepareDataCmd final : public platform::inject::Command<int32_t> {
public:
    explicit SendTutorialPrepareDataCmd(TutorialCommandServices services) : services_(std::move(services)) {}
    explicit SendTutorialPrepareDataCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t groupId) override;

private:
    TutorialCommandServices services_;
};

}  // namespace features
