/*
 * Changes the hero's tutorial record and hands out the items that go with it. Completing a group
 * marks it and may dispatch a signal for its reward; the reward and preparation commands mark the
 * record themselves and then grant through GrantTutorialItems. In all three the record is written
 * before anything is dispatched. Without a hero they do nothing.
 */
#include "features/tutorial/TutorialCommands.h"

#include <string>
#include <utility>
#include <vector>

#include "config/liveops/TutorialRewardConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/TutorialData.h"

namespace features {

namespace {

// Looks the manager up when the grant's flow ends, not when the command is built; with no manager
// registered the key is dropped.
void RaiseFinishClaimReward() {
    if (const auto tutorial = core::Service::Get<TutorialManager>())
        tutorial->Dispatch(dungeon::TutorialKey::FINISH_CLAIM_REWARD);
}

// Grants the items through the one reward grant.
void GrantTutorialItems(const TutorialCommandServices& services, const std::vector<userdata::ItemInfo>& items,
                        bool showPopup, dungeon::SoulChangeSources source, userdata::RewardReason reason) {
    if (!services.addReward) {
        core::DLog::LogError("The tutorial's items have nobody to grant them");
        return;
    }
    // The grant gets clones in shared pointers of their own, so it neither points into the reward
    // table nor depends on how long the table lives.
    std::vector<std::shared_ptr<const userdata::ItemInfo>> infos;
    infos.reserve(items.size());
    for (const userdata::ItemInfo& item : items) infos.push_back(std::make_shared<const userdata::ItemInfo>(item.Clone()));
    services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        infos, services.finishClaimReward, showPopup, dungeon::SoulChangeSourcesMethods::Value(source), reason));
}

bool BattleRunning() {
    const auto tutorial = core::Service::Get<TutorialManager>();
    if (!tutorial) return false;
    // The source is itself a function, so it is tested for being set before its result is tested
    // for a battle.
    const auto& battle = tutorial->GetFirstBattleSources().battle;
    return battle && battle() != nullptr;
}

userdata::TutorialData* TutorialRecordOf(const TutorialCommandServices& services) {
    userdata::MainCharacterData* hero = services.hero ? services.hero() : nullptr;
    return hero ? &hero->GetTutorialData() : nullptr;
}

}  // namespace

// The values follow the order of the struct's fields. TryGet may find nothing, which is why the
// commands test each signal before use. Hero and reward table are fetched anew on each call, so a
// command that is kept does not hold on to an old hero.
TutorialCommandServices TutorialCommandServices::From(const platform::inject::InjectionBinder& binder) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    return TutorialCommandServices{
        [] { return CurrentHero(); },
        [configs] { return configs ? configs->GetConfig<config::TutorialRewardConfig>() : nullptr; },
        binder.TryGet<app::AddRewardFromItemInfoSignal>(), binder.TryGet<AddCompleteTutorialRewardSignal>(),
        &RaiseFinishClaimReward, &BattleRunning};
}

CompleteTutorialCmd::CompleteTutorialCmd(const platform::inject::InjectionBinder& binder)
    : CompleteTutorialCmd(TutorialCommandServices::From(binder)) {}

void CompleteTutorialCmd::Execute(int32_t id, bool addReward) {
    userdata::TutorialData* record = TutorialRecordOf(services_);
    // A group already recorded ends here, whatever addReward says: Execute(5, false) followed by
    // Execute(5, true) dispatches no reward.
    if (record == nullptr || record->HasCompletetTutorial(id)) return;
    record->AddTutorialComplete(id);
    if (addReward && services_.addCompleteReward) services_.addCompleteReward->Dispatch(id);
}

AddTutorialRewardCmd::AddTutorialRewardCmd(const platform::inject::InjectionBinder& binder)
    : AddTutorialRewardCmd(TutorialCommandServices::From(binder)) {}

void AddTutorialRewardCmd::Execute(int32_t id) {
    userdata::TutorialData* record = TutorialRecordOf(services_);
    if (record == nullptr) return;
    // Earlier completion is not tested here, so a second call grants the items again; the
    // once-only rule is kept by CompleteTutorialCmd.
    record->AddTutorialComplete(id);
    const auto rewards = services_.rewards ? services_.rewards() : nullptr;
    // Leaving here makes no grant, so FINISH_CLAIM_REWARD is not raised for a group without items.
    if (!rewards || rewards->GetRewardInfo(id).empty()) return;
    const bool inBattle = services_.battleRunning && services_.battleRunning();
    GrantTutorialItems(services_, rewards->GetRewardInfo(id), !inBattle, dungeon::SoulChangeSources::TutorialReward,
                       userdata::RewardReason::Tutorial);
}

SendTutorialPrepareDataCmd::SendTutorialPrepareDataCmd(const platform::inject::InjectionBinder& binder)
    : SendTutorialPrepareDataCmd(TutorialCommandServices::From(binder)) {}

void SendTutorialPrepareDataCmd::Execute(int32_t groupId) {
    userdata::TutorialData* record = TutorialRecordOf(services_);
    if (record == nullptr || record->HasReceivePrepareData(groupId)) return;
    // The mark is set before the table is read, so a group with no items also counts as served,
    // and items given to it later do not reach this hero.
    record->ReceivePrepareData(groupId);
    const auto rewards = services_.rewards ? services_.rewards() : nullptr;
    if (!rewards || rewards->GetPrepareItemInfos(groupId).empty()) return;
    GrantTutorialItems(services_, rewards->GetPrepareItemInfos(groupId), false,
                       dungeon::SoulChangeSources::TutorialPrepare, userdata::RewardReason::TutorialPrepare);
}

}  // namespace features
