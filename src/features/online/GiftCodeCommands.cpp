/*
 * Carries a typed gift code from the popup to the granted reward. UseGiftCodeCommand raises the
 * waiting spinner, starts a cloud operation for the hero and dispatches the outcome as a signal;
 * UseGiftCodeResultCommand takes a GiftCodeResult, lowers the spinner, then shows a tooltip or
 * passes the rewards on to be granted. The two commands share no fields, just the GIFT_CODE wait
 * key, so each request raised by the first needs a result delivered to the second.
 */
#include "features/online/GiftCodeCommands.h"

#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/arena/api/ArenaDatabase.h"
#include "features/online/GiftCodePopup.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/dialogs/WaitResponseManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/ItemInfo.h"

namespace features {

std::string_view ShowGiftCodePopupCmd::GetAssetPath() const { return GiftCodePopup::kTemplatePath; }

void ShowGiftCodePopupCmd::Execute() { GetInstance<GiftCodePopup>().Show(); }

UseGiftCodeCommand::UseGiftCodeCommand(const platform::inject::InjectionBinder& binder)
    : UseGiftCodeCommand(Services{
          binder.TryGet<ui::WaitResponseManager>(), binder.TryGet<UseGiftCodeResultSignal>(),
          [] { return ArenaDatabase::Of(ArenaDatabase::Default()); },
          []() -> const userdata::MainCharacterData* {
              const auto account = core::Service::Get<userdata::UserData>();
              return account ? account->GetCurrentCharacterData() : nullptr;
          },
          [] { return static_cast<int64_t>(helpers::TimeUtils::CurrentTimeInSecond()); }}) {}

void UseGiftCodeCommand::Execute(std::string code) {
    // Raised before any check, so that the immediate failure below and a cloud answer both have a
    // wait for the result command to end.
    if (services_.waits) services_.waits->OnSendRequest(ui::WaitResponseManager::GIFT_CODE);
    // Copied into a local so that the answer function holds the signal itself and not this
    // command, which may be gone when the cloud replies.
    const auto result = services_.result;
    auto answer = [result](bool success, const std::string& answered, std::vector<GiftCodeReward> rewards,
                           const std::string& error) {
        if (result) result->Dispatch(GiftCodeResult(success, answered, std::move(rewards), error));
    };
    const userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    platform::cloud::Database* database = services_.database ? services_.database() : nullptr;
    if (database == nullptr) {
        core::DLog::LogWarning("A gift code was typed, but the cloud database is not available");
        // Goes through the same function as a cloud answer, so the failure takes the usual route:
        // the signal is dispatched with no rewards and the error text.
        return answer(false, code, {}, GiftCodeOperation::kUnknownError);
    }
    // Without a current hero the id is empty, and the operation is still called with it.
    const std::string userId = hero ? GiftCodeOperation::UserId(hero->GetDisplayName(), hero->GetDeviceId()) : "";
    GiftCodeOperation::Create(*database, services_.nowSeconds)->Use(userId, code, std::move(answer));
}

UseGiftCodeResultCommand::UseGiftCodeResultCommand(const platform::inject::InjectionBinder& binder)
    : UseGiftCodeResultCommand(Services{binder.TryGet<ui::WaitResponseManager>(),
                                        binder.TryGet<dungeon::ShowTooltipPopupSignal>(),
                                        binder.TryGet<app::AddRewardFromItemInfoSignal>()}) {}

userdata::ItemInfo UseGiftCodeResultCommand::ItemInfoOf(const GiftCodeReward& reward) {
    // Set before the parse, so a type text that throws leaves souls as the result instead of
    // losing the reward.
    userdata::ItemType type = userdata::ItemType::Soul;
    try {
        type = helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(reward.itemType);
    } catch (const std::exception&) {
        core::DLog::LogWarning(fmt::format("The gift code's reward type '{0}' names no item type: souls are granted",
                                           reward.itemType));
    }
    // With item id 7 and quantity 2 the item has value 7 and quantity 2. With id -1 and quantity
    // 500 there is no item to name, so the amount becomes the value: value 500, quantity 1.
    if (reward.itemId != -1) return userdata::ItemInfo(type, reward.itemId, reward.quantity);
    return userdata::ItemInfo(type, reward.quantity, 1);
}

void UseGiftCodeResultCommand::Execute(GiftCodeResult result) {
    // Done before the result is looked at, so the spinner goes away on every path below, failures
    // and empty codes included.
    if (services_.waits) services_.waits->OnServerResponse(ui::WaitResponseManager::GIFT_CODE);
    auto tooltip = [this](std::string text) {
        if (services_.tooltip) services_.tooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(text)});
    };
    if (!result.Success()) return tooltip(result.Error());
    std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
    for (const GiftCodeReward& reward : result.Rewards()) {
        core::DLog::Log(fmt::format("Gift code reward: {0}", reward.itemType));
        items.push_back(std::make_shared<const userdata::ItemInfo>(ItemInfoOf(reward)));
    }
    // Tested before the reward signal, so a code without rewards still gets its message when there
    // is nobody to grant anything.
    if (items.empty()) return tooltip(av::LocalizationText::GetString(kNoRewardKey, true));
    if (!services_.addReward) {
        core::DLog::LogError("The gift code's rewards have nobody to grant them");
        return;
    }
    // The souls' change source and the reward reason both name the gift code, so the grant carries
    // its origin in each of the two forms.
    services_.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        items, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::GiftCode),
        userdata::RewardReason::GiftCode));
}

}  // namespace features
