/*
 * Shows the queued new skills one after another before the other notices go on. The notice asks
 * NewSkillUnlockNotifyData whether anything is queued, then sends its signal with the callbacks
 * that resume or break the notice queue. The command keeps those callbacks and takes one skill off
 * the queue per popup. Closing a popup runs the same step again, until an empty queue hands
 * control back.
 */
#include "features/heroroster/NewSkillUnlockNotify.h"

#include <memory>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/heroes/SkillRows.h"
#include "core/Service.h"
#include "features/heroroster/NewSkillUnlockNotifyData.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "ui/notices/StandInNoticePopup.h"
#include "ui/rewards/RewardReceivePopup.h"

namespace features {

namespace {

// The localised name of the skill's kind.
std::string KindName(const config::ISkillStat& skill) {
    // Active is the fallback: a skill that is neither signature nor passive gets this key, so a
    // further kind needs its own test here.
    const char* key = "SKILL_CATEGORY_ACTIVE";
    if (dynamic_cast<const config::CharacterSignatureSkillStat*>(&skill) != nullptr) key = "SKILL_CATEGORY_SIGNATURE";
    if (dynamic_cast<const config::CharacterPassiveSkillStat*>(&skill) != nullptr) key = "SKILL_CATEGORY_PASSIVE";
    return av::LocalizationText::GetString(key, true);
}

}  // namespace

void NewSkillUnlockNotify::Process(std::function<void()> onContinue, std::function<void()> onBreak) {
    ui::OpenNoticePopup<ShowNewSkillUnlockNotifyPopupSignal>(
        sources.signals, ui::ShowPopupNotifyParameter(onContinue, std::move(onBreak)), onContinue);
}

bool NewSkillUnlockNotify::IsNotify(const std::string&) {
    const auto queue = core::Service::Get<NewSkillUnlockNotifyData>();
    return queue != nullptr && !queue->IsEmpty();
}

std::string_view ShowNewSkillUnlockNotifyPopupCmd::GetAssetPath() const { return ui::RewardReceivePopup::kTemplatePath; }

ui::UnlockedSkill ShowNewSkillUnlockNotifyPopupCmd::Announcement(const config::ISkillStat& skill) {
    return {skill.icon, KindName(skill), skill.GetLocalizedName()};
}

void ShowNewSkillUnlockNotifyPopupCmd::Execute(ui::ShowPopupNotifyParameter parameter) {
    Parameter = std::move(parameter);
    Notify();
}

// With two skills queued this runs three times: twice to show a popup, then once to find nothing
// and call onContinueQueue. A missing queue service ends the same way, so the notices do not
// stall.
void ShowNewSkillUnlockNotifyPopupCmd::Notify() {
    const auto queue = core::Service::Get<NewSkillUnlockNotifyData>();
    const std::shared_ptr<const config::ISkillStat> next = queue ? queue->TakeNext() : nullptr;
    if (next == nullptr) {
        Parameter.onContinueQueue();
        return;
    }
    // The popup's callback keeps the command until the last skill is closed.
    auto self = std::static_pointer_cast<ShowNewSkillUnlockNotifyPopupCmd>(shared_from_this());
    GetInstance<ui::RewardReceivePopup>().ShowUnlockSkill(Announcement(*next), [self] { self->Notify(); });
}

}  // namespace features
