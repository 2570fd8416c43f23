/*
 * Each command creates or fetches its popup through GetInstance, shows it with the caller's
 * callback or parameter, and then does its bookkeeping. The rating and display-name commands look
 * up their analytics once, at construction, while the account is looked up at each execution. A
 * missing service skips its own bookkeeping and the popup still appears.
 */
#include "ui/prompts/PromptCommands.h"

#include <utility>

#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "services/state/PlayState.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/prompts/PromptPopups.h"
#include "userdata/UserData.h"

namespace ui {
namespace {

// Null when no analytics is bound, which is why the commands test metric before each use.
std::shared_ptr<AnalyticsPort> AnalyticsOf(const platform::inject::InjectionBinder& binder) {
    return binder.TryGet<AnalyticsPort>();
}

}  // namespace

ShowAskForRatePopupCmd::ShowAskForRatePopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), metric(AnalyticsOf(binder)) {}

std::string_view ShowAskForRatePopupCmd::GetAssetPath() const { return AskForRatePopup::kTemplatePath; }

void ShowAskForRatePopupCmd::Execute(std::function<void()> action) {
    GetInstance<AskForRatePopup>().Show(std::move(action));
    // Stored in the device preferences whether or not an account or analytics exists, unlike the
    // event below, which needs both a current hero and analytics.
    helpers::PlayerPrefsX::SetInt(helpers::PlayerPrefsX::LAST_TIME_SHOW_ASK_FOR_RATE, helpers::TimeUtils::CurrentTimeInSecond());
    const auto account = core::Service::Get<userdata::UserData>();
    const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    if (metric && hero != nullptr)
        metric->SendSocialAskForRateShow(*hero, app::PlayState()->GetCurrentAdventureDungeonEnter());
}

std::string_view ShowAskForSavePopupCmd::GetAssetPath() const { return AskForSavePopup::kTemplatePath; }

void ShowAskForSavePopupCmd::Execute(std::function<void()> action) {
    GetInstance<AskForSavePopup>().Show(std::move(action));
    // This stamp lives on the account object, not in the device preferences as the rating prompt's
    // does; without an account nothing is recorded.
    if (const auto account = core::Service::Get<userdata::UserData>())
        account->lastTimeShowAskForSave = helpers::TimeUtils::CurrentTimeInSecond();
}

ShowChangeDisplayNamePopupCmd::ShowChangeDisplayNamePopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), metric(AnalyticsOf(binder)), time(binder.TryGet<platform::engine::TimeSource>()) {}

std::string_view ShowChangeDisplayNamePopupCmd::GetAssetPath() const { return ChangeDisplayNamePopup::kTemplatePath; }

void ShowChangeDisplayNamePopupCmd::Execute(ShowChangeDisplayNameParameter parameter) {
    GetInstance<ChangeDisplayNamePopup>().Show(std::move(parameter));
    // Starts once the popup has been shown. Without a time source the timing starts from 0.0
    // instead of being skipped.
    if (metric) metric->StartTrackSetCharacterName(time ? time->RealtimeSinceStartup() : 0.0);
}

std::string_view ShowContactUsPopupCmd::GetAssetPath() const { return ContactUsPopup::kTemplatePath; }
void ShowContactUsPopupCmd::Execute() { GetInstance<ContactUsPopup>().Show(); }

std::string_view ShowCommunityPopupCmd::GetAssetPath() const { return CommunityPopup::kTemplatePath; }
void ShowCommunityPopupCmd::Execute() { GetInstance<CommunityPopup>().Show(); }

}  // namespace ui
