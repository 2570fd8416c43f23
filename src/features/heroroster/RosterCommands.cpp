/*
 * Carries out the roster's requests to create, select, delete and buy a hero. The commands share
 * RosterCommandServices, which looks the account up anew for each request and lets analytics,
 * tooltips and tables be absent. Each command checks its input first, then changes the account,
 * and only afterwards tells listeners, so a refused request leaves the account's heroes as they
 * were. Buying creates no hero here: it stores the choice in the play state and starts the store
 * purchase.
 */
#include "features/heroroster/RosterCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfig.h"
#include "config/economy/Sku.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/heroes/CharacterName.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/equipment/UserDataUtils.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "helpers/CharacterCreationContext.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/InputField.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/heroroster/BuyCharacterParameter.h"
#include "services/state/PlayState.h"
#include "services/startup/StartUpSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

namespace {

using config::CharacterSelectionUtils;
using services::CharacterCreationSource;

constexpr int kShortestName = config::GameConfig::DISPLAY_NAME_LENGHT.first;
constexpr int kLongestName = config::GameConfig::DISPLAY_NAME_LENGHT.second;

// Bought heroes start from the paid data; free ones and those earned by
// another hero's level from the free data.
helpers::CharacterCreationContext CreationContextOf(CharacterCreationSource source) {
    // Any source other than Paid counts as free, including one added to the enum later.
    return source == CharacterCreationSource::Paid ? helpers::CharacterCreationContext::Paid
                                                   : helpers::CharacterCreationContext::Free;
}

// Compares addresses, not ids, so a pointer to a copy of a held hero does not count. Null is
// refused first, because an emptied place in the collection would otherwise match it.
bool HoldsHero(const userdata::UserData& account, const userdata::MainCharacterData* hero) {
    return hero != nullptr && std::any_of(account.MainCharacterCollectDatas.begin(), account.MainCharacterCollectDatas.end(),
                                          [hero](const auto& each) { return each.get() == hero; });
}

}  // namespace

RosterCommandServices::RosterCommandServices(const platform::inject::InjectionBinder& binder)
    : effects(binder.TryGet<CommandEffects>()),
      configManager(binder.TryGet<config::ConfigManager>()),
      showTooltip(binder.TryGet<dungeon::ShowTooltipPopupSignal>()),
      metric(binder.TryGet<services::Metric>()) {
    // Because of this fallback the commands call effects without a null check, unlike metric,
    // configManager and showTooltip.
    if (!effects) effects = std::make_shared<GameCommandEffects>();
}

std::shared_ptr<userdata::UserData> RosterCommandServices::Account(const char* request) const {
    auto account = core::Service::Get<userdata::UserData>();
    if (!account) core::DLog::LogError(fmt::format("Cannot {0}: there is no account", request));
    return account;
}

void RosterCommandServices::ShowTooltip(std::string text) const {
    if (showTooltip) showTooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(text)});
}

CreateCharacterCmd::CreateCharacterCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<app::OnCreateCharacterSuccessSignal>()) {}

// Both bounds are allowed lengths. Counting UTF-16 units means a character outside the basic
// plane, such as most emoji, counts as two: three of them make a length of 6, although they take
// 12 bytes in UTF-8.
bool CreateCharacterCmd::IsNameLengthValid(const std::string& name) {
    const std::size_t length = platform::ui::InputField::Utf16Length(name);
    return length >= static_cast<std::size_t>(kShortestName) && length <= static_cast<std::size_t>(kLongestName);
}

// The checks run from the player's own mistakes, answered with a tooltip, to faults of state,
// which are logged. Nothing is written to the account until all of them have passed.
void CreateCharacterCmd::Execute(config::CharacterCode code, std::string name, CharacterCreationSource source) {
    if (!IsNameLengthValid(name)) {
        services.ShowTooltip(dungeon::FormatLocalized("NAME_LENGHT_INVALID_FORMAT", kShortestName, kLongestName));
        return;
    }
    int32_t groupId = 0;
    int32_t subId = 0;
    if (!CharacterSelectionUtils::GetCharacterId(code, groupId, subId)) {
        services.ShowTooltip(av::LocalizationText::GetString("COMING_SOON", true));
        return;
    }
    const auto account = services.Account("create a hero");
    if (!account) return;
    // The search goes by the code's group, so a second hero of the same group is refused before
    // creation is attempted.
    if (CharacterSelectionUtils::FindCharacter(*account, code) != nullptr) {
        core::DLog::LogError(fmt::format("No hero created: the account already holds a hero of group {0}", groupId));
        return;
    }
    if (!services.configManager) {
        core::DLog::LogError("No hero created: there are no tables");
        return;
    }
    // Borrowed pointer: the account's collection holds the record, and this command must not free
    // it.
    userdata::MainCharacterData* hero = nullptr;
    try {
        hero = app::UserDataUtils::CreateCharacter(*account, groupId, subId, CreationContextOf(source),
                                                   *services.configManager);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("No hero created: {0}", failure.what()));
        return;
    }
    // Creation can also end without a hero and without an exception; then there is nothing to
    // name, select or save.
    if (hero == nullptr) return;
    // The name and the selection are set before the save is requested, so that the request covers
    // the finished hero. Listeners come after that and receive a hero that is already named and
    // selected.
    hero->SetDisplayName(name);
    account->SetSelectCharacter(hero->id);
    services.effects->RequestSave();
    onSuccess->Dispatch(hero);
    Report(*account, *hero, source);
}

// Runs last and keeps its exceptions to itself, because the hero already exists and a failing
// report must not make the creation look failed. The events share one try block, so a failure in
// the first also skips the soul and crystal events.
void CreateCharacterCmd::Report(const userdata::UserData& account, const userdata::MainCharacterData& hero,
                                CharacterCreationSource source) const {
    if (!services.metric) return;
    try {
        services.metric->SendPlayerProgressionCreateHero(
            config::CharacterNameMethods::ParseFromIntValue(hero.groupId), static_cast<int32_t>(account.MainCharacterCollectDatas.size()), source);
        // The new hero's first balances are its first gains.
        const std::string initialization = dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::DataInitialization);
        services.metric->SendCoreLoopSoulIn(hero, initialization, hero.GetSoul());
        services.metric->SendCoreLoopCrystalIn(hero, initialization, hero.GetCrystal());
    } catch (const std::exception& failure) {
        core::DLog::LogError(core::DescribeException(failure));
    }
}

SelectCharacterCmd::SelectCharacterCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), tapToPlay(binder.Get<app::TapToPlaySignal>()) {}

void SelectCharacterCmd::Execute(userdata::MainCharacterData* hero) {
    const auto account = services.Account("select a hero");
    if (!account) return;
    // This must come before hero->id is read, since it is also the null check for the pointer that
    // came with the signal.
    if (!HoldsHero(*account, hero)) {
        core::DLog::LogError("No hero selected: the account does not hold it");
        return;
    }
    account->SetSelectCharacter(hero->id);
    // The save is requested before the tap is dispatched, so the new choice is on its way to
    // storage before the game moves on.
    services.effects->RequestSave();
    tapToPlay->Dispatch();
}

DeleteCharacterCmd::DeleteCharacterCmd(const platform::inject::InjectionBinder& binder)
    : services(binder), onSuccess(binder.Get<app::OnDeleteCharacterSuccessSignal>()) {}

void DeleteCharacterCmd::Execute(userdata::MainCharacterData* hero) {
    const auto account = services.Account("delete a hero");
    if (!account) return;
    auto& heroes = account->MainCharacterCollectDatas;
    // The iterator is kept, not just a yes or no, because the shared pointer in that place is
    // moved out below.
    const auto held = std::find_if(heroes.begin(), heroes.end(), [hero](const auto& each) { return each.get() == hero; });
    if (hero == nullptr || held == heroes.end()) {
        core::DLog::LogError("No hero deleted: the account does not hold it");
        return;
    }
    // The record is taken out first so that it outlives its place in the
    // account for the screens that hear of it; the emptied place is what
    // the account then drops, selecting another hero when needed.
    std::shared_ptr<const userdata::MainCharacterData> removed = std::move(*held);
    // Null names the place just emptied by the move. Passing the hero's own pointer would find no
    // match, as the collection no longer holds it.
    account->DeleteCharacter(nullptr);
    // The signal takes over the last reference this method has, so the record lives as long as a
    // listener keeps it.
    onSuccess->Dispatch(std::move(removed));
}

// The store is asked for only if it is registered. Without one the command can still be built, and
// Execute stops after reporting the checkout.
BuyCharacterCmd::BuyCharacterCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      payments(core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr) {}

void BuyCharacterCmd::Execute(std::shared_ptr<app::BuyCharacterParameter> parameter) {
    if (!parameter) {
        core::DLog::LogError("No hero bought: the purchase names no hero");
        return;
    }
    const auto selection =
        services.configManager ? services.configManager->GetConfig<config::CharacterSelectionConfig>() : nullptr;
    if (!selection) {
        core::DLog::LogError("No hero bought: there is no hero selection table");
        return;
    }
    // Both values are copied out of the row inside the try block, so a hero missing from the table
    // ends the purchase before the play state is touched.
    std::string sku;
    double tablePrice = 0;
    try {
        const auto& row = selection->GetCharacterSelectionElementInfo(
            CharacterSelectionUtils::GetCharacterId(parameter->CharacterCode));
        sku = row.SkuFinal();
        tablePrice = row.sellPrice;
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("No hero bought: {0}", failure.what()));
        return;
    }
    // Must be read before the next statement, which moves the parameter away and leaves it null.
    const std::string heroName = helpers::EnumToString(parameter->CharacterCode);
    app::PlayState()->SetBuyCharacterParameter(std::move(parameter));
    const auto account = services.Account("report a hero's checkout");
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    // Analytics need a current hero to report on. An account without one, as before a first hero,
    // skips the report but still reaches the store.
    if (hero != nullptr && services.metric) {
        // Raises the stored view count as well as reading it, so it must run once per checkout;
        // asking again would count a second view.
        const int32_t viewed = hero->IncreaseViewItemCount(sku, config::Sku::PREFIX());
        const ShopAnalyticsPrice money = ShopUtils::GetPriceLocalize(sku, tablePrice);
        services.metric->SendShopCheckout(services::DefaultShopAndIapData::OfRunningGame(*hero), "character", heroName,
                                          sku, money.currencyCode, money.price, viewed);
    }
    if (!payments) {
        core::DLog::LogError("No hero bought: there is no store to buy through");
        return;
    }
    try {
        // Only starting the purchase is covered here. An exception is logged with the SKU and does
        // not reach whoever sent the signal.
        payments->BuyProduct(sku);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("BuyCharacterCmd: {0}: {1}", sku, failure.what()));
    }
}

}  // namespace features
