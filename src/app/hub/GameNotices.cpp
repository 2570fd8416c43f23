/*
 * Decides which notices the popup notice manager is given and in what order. A constant table
 * pairs slot names with adder functions; an adder builds its notice from the shared NoticeSources
 * and gives it to the manager, and one adder may add several notices or none.
 * BindSceneEntryNotices creates the manager, has Setup work through the table when the config
 * tables are there, and then binds the manager, so code that gets it from the binder finds it
 * already set up. What the adders look up must therefore be bound before that call.
 */
#include "app/hub/GameNotices.h"

#include <utility>

#include "app/currency/CurrentAccount.h"
#include "app/levelup/CharacterLevelUpPopup.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/arena/ui/UnlockDuelArenaNotify.h"
#include "features/campaign/CampaignPopup.h"
#include "features/dailylogin/DailyLoginBindingConfig.h"
#include "features/heroroster/NewSkillUnlockNotify.h"
#include "features/liveevents/EventWarBindingConfig.h"
#include "features/shop/ui/FlashSaleScreens.h"
#include "features/shop/ui/ShopBlackFridaySalePopup.h"
#include "features/shop/SubscribePackageAutoNotify.h"
#include "features/shop/bundles/BundlePackageNotify.h"
#include "features/shop/packages/SubscribePackagePopup.h"
#include "features/shop/purchase/ProcessPendingIapResult.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureName.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/notices/DoublePackageValueEventBannerNotify.h"
#include "ui/notices/LoginTriggerEventManager.h"
#include "ui/notices/NewDailyQuestNotify.h"
#include "ui/notices/PromptNotices.h"
#include "ui/notices/ShopOfferNotices.h"
#include "ui/notices/UnlockNewFeatureNotify.h"
#include "ui/prompts/RatingDataManager.h"

namespace app {

namespace {

// One slot gives as many notices as there are features whose table row has enableNotify set, in
// the order EnumMembers lists them. Of three features, one without a row, one with enableNotify
// false and one with it true, just the third gets a notice. Without the table the slot adds
// nothing.
void AddUnlockNewFeatureNotices(ui::PopupNotifyManager& manager, config::ConfigManager& configManager,
                                const ui::NoticeSources& sources) {
    const auto table = configManager.GetConfig<config::FeatureUnlockConfig>();
    if (!table) return;
    // The hero is read once, while the notices are being built, and the same pointer goes to each
    // of them; it is null when no currentHero function was supplied. A change of hero later does
    // not alter this pointer, but the notices also receive the sources, whose function can be
    // asked again.
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    for (const auto& member : helpers::EnumMembers<helpers::FeatureName>()) {
        const config::FeatureUnlockInfo* info = table->GetFeatureUnlockInfo(member.value);
        if (info == nullptr || !info->enableNotify) continue;
        manager.AddAbsNotify(std::make_shared<ui::UnlockNewFeatureNotify>(member.value, *info, hero, sources));
    }
}

// The unnamed ConfigManager parameter stays because the table holds plain function pointers: the
// adders need one common signature, whether or not they read the config tables.
void AddCharacterLevelNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<CharacterLevelNotify>(sources));
}

void AddNewSkillUnlockNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<features::NewSkillUnlockNotify>(sources));
}

// Unlike the other adders defined here, this one passes no sources on, so the notice is built
// without the binder, the hero or the save function.
void AddProcessPendingIapResult(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources&) {
    manager.AddAbsNotify(std::make_shared<features::ProcessPendingIapResult>());
}

void AddUnlockDuelArenaNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<features::UnlockDuelArenaNotify>(sources));
}

void AddUnlockBloodyTowerNotify(ui::PopupNotifyManager& manager,
                                config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<features::UnlockBloodyTowerNotify>(sources));
}

void AddDeathPenaltyWarningNotify(ui::PopupNotifyManager& manager,
                                  config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<features::DeathPenaltyWarningNotify>(sources));
}

void AddNewDailyQuestNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<ui::NewDailyQuestNotify>(sources));
}

void AddDailyLoginAutoNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<dailylogin::DailyLoginAutoNotify>(sources));
}

void AddEventWarAutoNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<features::EventWarAutoNotify>(sources));
}

void AddCampaignAutoNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<campaign::CampaignAutoNotify>(sources));
}

void AddChangeDisplayNameNotify(ui::PopupNotifyManager& manager,
                                config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<ui::ChangeDisplayNameNotify>(sources));
}

void AddAskForRateNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    // The rating data is looked up when the notice is built, not when it is told. The notice gets
    // null if the sources carry no binder or the binder has no RatingDataManager at that moment,
    // and binding one afterwards does not change what was passed here.
    manager.AddAbsNotify(std::make_shared<ui::AskForRateNotify>(
        sources, sources.signals != nullptr ? sources.signals->TryGet<ui::RatingDataManager>() : nullptr));
}

void AddAskForSaveNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<ui::AskForSaveNotify>(sources));
}

void AddDoublePackageValueEventBannerNotify(ui::PopupNotifyManager& manager, config::ConfigManager&,
                                            const ui::NoticeSources& sources) {
    manager.AddAbsNotify(std::make_shared<ui::DoublePackageValueEventBannerNotify>(sources));
}

// A shop offer opens its popup by itself on entering the hub only once that
// popup is built: until then it would tell the player, unasked, that the
// popup is coming, and hold up the notices after it.
template <class PopupCommand, class Notice>
void AddShopOfferNotify(ui::PopupNotifyManager& manager, const ui::NoticeSources& sources) {
    // The choice falls at compile time. If PopupCommand has a member kNotBuilt, the requires
    // expression holds and the call is dropped, leaving an empty function; deleting that member
    // turns the notice on with no change here. Only its presence counts, so a kNotBuilt set to
    // false would still hold the notice back. The command's full definition has to be included
    // above, because a merely declared class shows no such member and would count as built.
    if constexpr (!requires { PopupCommand::kNotBuilt; }) manager.AddAbsNotify(std::make_shared<Notice>(sources));
}

void AddSubscribePackageAutoNotify(ui::PopupNotifyManager& manager, config::ConfigManager&,
                                   const ui::NoticeSources& sources) {
    // The first type is only inspected, never constructed; the second is the notice that is added.
    // The slot keeps its row in the table either way, so its place in the order does not move when
    // the popup becomes available.
    AddShopOfferNotify<features::ShowSubscribePackagePopupCmd, features::SubscribePackageAutoNotify>(manager, sources);
}

void AddFlashSaleOreRuneBundleNotify(ui::PopupNotifyManager& manager, config::ConfigManager&,
                                     const ui::NoticeSources& sources) {
    AddShopOfferNotify<features::ShowFlashSaleOreRuneBundleCmd, ui::FlashSaleOreRuneBundleNotify>(manager, sources);
}

void AddShopBlackFridayNotify(ui::PopupNotifyManager& manager, config::ConfigManager&, const ui::NoticeSources& sources) {
    AddShopOfferNotify<features::ShowShopBlackFridaySalePopupCmd, ui::ShopBlackFridayNotify>(manager, sources);
}

// The registry's slots in their order; a slot whose notice comes with a
// later part of the game registers nothing yet.
constexpr ui::NoticeSlot kSlots[] = {
    {"ChangeDisplayNameNotify", &AddChangeDisplayNameNotify},
    {"ProcessPendingIapResult", &AddProcessPendingIapResult},
    {"CharacterLevelNotify", &AddCharacterLevelNotify},
    {"NewSkillUnlockNotify", &AddNewSkillUnlockNotify},
    {"UnlockNewFeatureNotify", &AddUnlockNewFeatureNotices},
    {"UnlockDuelArenaNotify", &AddUnlockDuelArenaNotify},
    {"UnlockBloodyTowerNotify", &AddUnlockBloodyTowerNotify},
    {"DailyLoginAutoNotify", &AddDailyLoginAutoNotify},
    {"NewDailyQuestNotify", &AddNewDailyQuestNotify},
    {"AskForRateNotify", &AddAskForRateNotify},
    {"AskForSaveNotify", &AddAskForSaveNotify},
    {"DoublePackageValueEventBannerNotify", &AddDoublePackageValueEventBannerNotify},
    {"EventWarAutoNotify", &AddEventWarAutoNotify},
    {"CampaignAutoNotify", &AddCampaignAutoNotify},
    {"SubscribePackageAutoNotify", &AddSubscribePackageAutoNotify},
    {"DeathPenaltyWarningNotify", &AddDeathPenaltyWarningNotify},
    {"UnlockAllCharactersPackageNotify", nullptr},
    {"FlashSaleOreRuneBundleNotify", &AddFlashSaleOreRuneBundleNotify},
    {"ShopBlackFridayNotify", &AddShopBlackFridayNotify},
    {"BundlePackageNotify", &features::AddBundlePackageNotices},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and may be
// kept. It covers the row with the null function too, so code walking it must test the pointer
// before calling. Moving a row changes the order in which notices are registered.
std::span<const ui::NoticeSlot> GameNoticeSlots() { return kSlots; }

void BindSceneEntryNotices(platform::inject::InjectionBinder& binder, core::RoutineRunner& routines,
                           std::shared_ptr<const void> runnerOwner,
                           const std::function<std::shared_ptr<config::ConfigManager>()>& configs,
                           std::function<userdata::MainCharacterData*()> currentHero) {
    // A repeated call changes nothing, and a manager bound elsewhere beforehand is kept. In that
    // case the login-trigger events are not bound here either, since this return skips both
    // bindings.
    if (binder.HasBinding<ui::PopupNotifyManager>()) return;
    // The tutorial goes in as a raw pointer and the shared pointer from TryGet ends with this
    // statement, so the manager gets no share in it: something else, such as the binding, has to
    // keep it alive. With no tutorial bound yet the manager is given null.
    auto notices = std::make_shared<ui::PopupNotifyManager>(
        routines, binder.TryGet<dungeon::TutorialManager>().get(), std::move(runnerOwner));
    // An empty configs function and one that returns null are treated alike: Setup is skipped, but
    // the manager is still bound below, without the table's notices. Because of the check at the
    // top, calling again once the tables exist does not fill it in, so they should be there the
    // first time.
    if (const auto tables = configs ? configs() : nullptr) {
        ui::NoticeSources sources;
        // This is the binder's address, not a share in it, so notices that use the sources later
        // depend on the binder still being alive.
        sources.signals = &binder;
        sources.currentHero = std::move(currentHero);
        sources.saveNow = &RequestSave;
        notices->Setup(GameNoticeSlots(), *tables, sources);
    }
    binder.Bind<ui::PopupNotifyManager>().ToValue(std::move(notices));
    binder.Bind<ui::LoginTriggerEventManager>().ToSingleton();
}

}  // namespace app
