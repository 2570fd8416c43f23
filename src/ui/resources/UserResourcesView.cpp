/*
 * Runs the resource bar from its creation to its clicks. InstantiateUserResourcesView makes it
 * from the template and calls Init, which stores the parameter and picks the left corner and the
 * visible parts. From then on Update rereads the hero each frame and rewrites the labels that
 * changed. Clicks mostly end in a signal to another screen, and the bundle shortcuts run as a
 * coroutine that can outlast the click. The mediator fills the services and forwards the save and
 * purchase signals to the view.
 */
#include "ui/resources/UserResourcesView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/constants/GameConfigConstant.h"
#include "config/liveops/KeyConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/DoubleExpBuffPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/clouddata/CloudDataSignals.h"
#include "ui/effects/UIFx.h"
#include "ui/ports/ArenaPort.h"
#include "ui/ports/HeroRosterPort.h"
#include "ui/resources/MainSceneDoubleExpBuff.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/resources/UserDataView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace ui {

namespace {

using dungeon::ShopTabType;
using helpers::Utils::NumberQuantityFormat;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

std::string Clock(int64_t seconds) { return helpers::TimeUtils::TimeToString(seconds, false); }

// Drops the fraction of a key that is still recovering: 4.9 keys count as 4.
int32_t WholeKeys(userdata::BaseKeyData& keys) { return static_cast<int32_t>(std::trunc(keys.CurrentKeyNow())); }

// The row of resources starts at the right edge of the corner's container.
void AnchorLeftTo(const platform::engine::ObjectHandle& part, const platform::engine::ObjectHandle& target) {
    auto* widget = platform::ui::parts::WidgetOf(part);
    // With the part's widget or the target missing, the row stays where it is.
    if (widget == nullptr || target.Get() == nullptr) return;
    widget->SetEdgeAnchor(platform::ui::Widget::Edge::Left, {target, 1.0f, 0.0f});
    widget->UpdateAnchors();
}

// The parameters are taken by value because the coroutine is suspended for two frames: references
// to the click's locals would dangle by then. It uses nothing of the view, so the bar may be gone
// when it resumes. The products are bare pointers into the shop config, which is why the config
// travels with them.
core::Routine Shortcut(std::string category, ShopTabType defaultTab,
                                           std::shared_ptr<const config::ShopConfig> shop,
                                           std::vector<const config::BundlePackageProductInfo*> products,
                                           bool anyLeft, std::shared_ptr<dungeon::ShowShopPopupSignal> showShop,
                                           std::shared_ptr<ShowBundlePackageThreeProductPopupSignal> showPacks) {
    // With nothing left to buy there are no packs to offer, so the shop opens alone on the
    // button's own tab.
    if (!anyLeft) {
        if (showShop) showShop->Dispatch(defaultTab);
        co_return;
    }
    // Here the default tab is not used: the soul button also lands on the crystal tab while one of
    // its packs is left.
    if (showShop) showShop->Dispatch(ShopTabType::Crystal);
    // The two frames put the packs popup after the shop, so that it comes up over it.
    co_await core::WaitFrames{2};
    if (showPacks)
        showPacks->Dispatch(std::make_shared<DefaultBundlePackageThreeProductParameter>(
            std::move(products), std::move(category), [] {}, ItemLocationId::ResourceBar));
    static_cast<void>(shop);  // keeps the products' table alive until they are handed over
}

}  // namespace

// The switch outranks the list: with enableResources off, a listed type is still not shown.
bool InstantiateUserResourcesParameter::Shows(ResourceType type) const {
    return enableResources && std::find(ResourceTypes.begin(), ResourceTypes.end(), type) != ResourceTypes.end();
}

void UserResourcesView::OnViewAwake() {
    // The links are resolved first because the buttons and the autosave controller are set up from
    // the part handles.
    links.Resolve(Owner());
    AttachButtons();
    // The controller is empty until this point, so OnEnable and PlayAutoSave test it before use.
    autoSaveFxController.emplace(wg_fxSave, fxSave, tweenSave);
}

// The handlers read the services at the click, not when they are attached, so the mediator may
// fill them later. A click whose signal is missing does nothing. They capture the view itself and
// must not be called after it is gone.
void UserResourcesView::AttachButtons() {
    using platform::ui::parts::OnClick;
    OnClick(btn_back, [this] {
        // The parameter is empty before Init, and a bar may be made without a back action, so both
        // are tested.
        if (parameter && parameter->onBack) parameter->onBack();
    });
    OnClick(btn_soul, [this] { StartShortcut("BoostItemPack", ShopTabType::Soul); });
    OnClick(btn_stamina, [this] {
        if (services.showShop) services.showShop->Dispatch(ShopTabType::Stamina);
    });
    OnClick(btn_crystal, [this] { StartShortcut("BoostItemCrystalPack", ShopTabType::Crystal); });
    OnClick(btn_setting, [this] {
        if (services.showSetting) services.showSetting->Dispatch([] {});
    });
    OnClick(btn_vod, [this] { OnClickVod(); });
    OnClick(btn_skillPoint, [this] { OnClickSkillPoint(); });
    OnClick(btn_arenaKey, [this] {
        if (services.showShop) services.showShop->Dispatch(ShopTabType::Stamina);
    });
}

// Must run before the chosen parts can show, since their visibility is read from the parameter
// stored here.
void UserResourcesView::Init(InstantiateUserResourcesParameter p) {
    parameter = std::move(p);
    platform::ui::parts::SetText(lb_title, parameter->title);
    SetShown(sp_border, parameter->enableBorder);
    auto* userData = ComponentOf<ui::UserDataView>(UserDataView);
    // Both left corners are hidden before one is shown, so a corner left visible by the template
    // or by an earlier call cannot stay beside the chosen one.
    SetShown(UserDataView, false);
    SetShown(titleContainer, false);
    if (parameter->CornerType == UserResourcesLeftCornerType::User) {
        if (userData != nullptr) userData->Show();
        // The row is anchored to the container of the corner in use, so the resources start after
        // whichever one is visible.
        AnchorLeftTo(resourcesContainer, userDataContainer);
    } else {
        SetShown(titleContainer, true);
        AnchorLeftTo(resourcesContainer, titleContainer);
    }
    ShowChosenParts();
    // The ticket effect is optional: without a registered context or the icon, the bar is set up
    // without it.
    if (platform::inject::Context* context = RegisteredContext())
        if (platform::engine::SceneObject* icon = icon_videoTicket.Get())
            InstantiateUIFx(context->Injection(), kVideoTicketFx, *icon, 3, true);
}

// A resource shows when the bar's resources are not hidden, enableResources is on and its type is
// listed. The parameter is dereferenced untested, so callers must make sure it is set.
void UserResourcesView::ShowChosenParts() {
    const auto shows = [this](ResourceType type) { return resourcesAndSettingShown && parameter->Shows(type); };
    SetShown(wg_stamina, shows(ResourceType::Stamina));
    SetShown(wg_videoPoint, shows(ResourceType::Vod));
    SetShown(wg_crystal, shows(ResourceType::Crystal));
    SetShown(wg_soul, shows(ResourceType::Soul));
    SetShown(wg_skillPoint, shows(ResourceType::SkillPoint));
    SetShown(wg_arenaKey, shows(ResourceType::ArenaKey));
    // The table is laid out after the last of its parts is switched, so that it arranges the final
    // set.
    platform::ui::parts::Relayout(table_resources);
    // The settings button does not depend on enableResources: a bar without resources can still
    // have it.
    SetShown(btn_setting, resourcesAndSettingShown && parameter->enableSetting);
}

// The choice is remembered even before Init, which then applies it through ShowChosenParts.
void UserResourcesView::ShowResourcesAndSetting(bool shown) {
    resourcesAndSettingShown = shown;
    if (parameter) ShowChosenParts();
}

// Each activation starts with the autosave indicator hidden and decides the badge anew. A
// remaining time below 1, a missing hero or a missing buff service hides the badge.
void UserResourcesView::OnEnable() {
    if (autoSaveFxController) autoSaveFxController->Hide();
    userdata::MainCharacterData* hero = services.roster ? services.roster->GetMainCharacterData() : nullptr;
    if (hero == nullptr || !services.doubleExp || services.doubleExp->GetDoubleExpBuffTimeRemaining(*hero) < 1) {
        SetShown(MainSceneDoubleExpBuff, false);
    } else {
        EnableDoubleExpbuff();
    }
}

// Does not check the remaining time itself: OnEnable does so before calling, and the mediator
// calls it right after a purchase.
void UserResourcesView::EnableDoubleExpbuff() {
    SetShown(MainSceneDoubleExpBuff, true);
    if (auto* buff = ComponentOf<ui::MainSceneDoubleExpBuff>(MainSceneDoubleExpBuff)) buff->UpdateInfo();
}

void UserResourcesView::PlayAutoSave() {
    // A save that arrives while the bar is inactive is dropped, not played later.
    if (autoSaveFxController && Owner().ActiveInHierarchy()) autoSaveFxController->Excute();
}

void UserResourcesView::Update(float) { Refresh(); }

// Without a hero the labels keep their last values. The arena part stands last because a missing
// arena service ends the method there, so anything added below it would be skipped too.
void UserResourcesView::Refresh() {
    userdata::MainCharacterData* hero = services.roster ? services.roster->GetMainCharacterData() : nullptr;
    if (hero == nullptr) return;
    SetTextIfChanged(lb_crystal, NumberQuantityFormat(hero->GetCrystal()));
    if (auto* userData = ComponentOf<ui::UserDataView>(UserDataView)) userData->UpdateData(hero->GetExp());
    SetTextIfChanged(lb_soul, NumberQuantityFormat(hero->GetSoul()));

    userdata::BaseKeyData& stamina = hero->GetStaminaData();
    // With 4.7 keys and a maximum of 10 the count shown is 4 of 10. It may exceed the maximum, as
    // nothing clamps it here.
    SetTextIfChanged(lb_stamina, NumberQuantityFormat(WholeKeys(stamina)) + "/" + std::to_string(stamina.maxKey));
    const int32_t nextStamina = stamina.GetTimeToRecoveryNewKey();
    // The timer hides once no time to the next key remains; its text is still updated while
    // hidden.
    SetShown(wg_staminaRecovery, nextStamina > 0);
    SetTextIfChanged(lb_staminaRecovery, Clock(nextStamina));

    RefreshVideoPoints(*hero);

    // The hero came from the roster, so a hero that is not null means the roster is there as well.
    HeroRosterPort& roster = *services.roster;
    // The remaining points depend on the chosen preset, the total does not.
    SetTextIfChanged(lb_skillPoint, std::to_string(roster.GetSkillPointRemaining(*hero, preset)) + "/" +
                                        std::to_string(roster.GetSkillPointTotal(*hero)));
    if (!services.arena) return;
    const ArenaEntries arena = services.arena->GetArenaEntries(*hero);
    SetTextIfChanged(lb_arenaKey, fmt::format("{0}/{1}", NumberQuantityFormat(arena.remaining),
                                              NumberQuantityFormat(arena.max)));
    SetShown(wg_arenaKeyRecovery, arena.secondsToNext > 0);
    SetTextIfChanged(lb_arenaKeyRecovery, Clock(arena.secondsToNext));
}

// Missing configs, a missing key table or no "v" entry all count as not daily, so the timer then
// runs to the next point.
bool UserResourcesView::VideoDailyMode() const {
    if (!services.configs) return false;
    const auto keys = services.configs->GetConfig<config::KeyConfig>();
    const config::KeyConfigElement* video = keys ? keys->keys.Find("v") : nullptr;
    return video != nullptr && video->enableDailyMode;
}

void UserResourcesView::RefreshVideoPoints(userdata::MainCharacterData& hero) {
    userdata::BaseKeyData& points = hero.GetVideoPointData();
    // The purchases service decides the count when it is there; otherwise the whole keys in the
    // hero's data are used. The maximum comes from the hero's data in both cases.
    const int32_t current = services.videoPoints ? services.videoPoints->GetCurrentVideoPoint() : WholeKeys(points);
    SetTextIfChanged(lb_videoPoint, NumberQuantityFormat(current) + "/" + std::to_string(points.maxKey));
    const bool daily = VideoDailyMode();
    // Only the time of the current mode is worked out. The other is passed as 0, which
    // VideoRecoveryTime does not look at in that mode.
    const std::optional<int64_t> recovery =
        VideoRecoveryTime(daily, current, daily ? helpers::TimeUtils::TimeToNextDayInSecond() : 0,
                          daily ? 0 : points.GetTimeToRecoveryNewKey());
    SetShown(wg_vodRecovery, recovery.has_value());
    if (recovery) SetTextIfChanged(lb_vodRecovery, Clock(*recovery));
    // One whole ticket is needed to swap the icons: 0.9 of a ticket still shows the point icon.
    const bool ticket = WholeKeys(hero.GetVideoTicketData()) > 0;
    SetShown(icon_videoTicket, ticket);
    SetShown(icon_videoPoint, !ticket);
}

// In daily mode, 2 points left give none, and 0 points with 3600 seconds to the next day give
// 3600. Outside it the count plays no part: 2 points with 90 seconds to the next one give 90.
std::optional<int64_t> UserResourcesView::VideoRecoveryTime(bool dailyMode, int32_t current, int64_t toNextDay,
                                                            int64_t toNextPoint) {
    if (dailyMode && current > 0) return std::nullopt;
    const int64_t time = dailyMode ? toNextDay : toNextPoint;
    // A time of zero or less also hides the timer, so a returned value is always positive.
    if (time <= 0) return std::nullopt;
    return time;
}

void UserResourcesView::ShowTooltip(const std::string& text) {
    if (services.showTooltip) services.showTooltip->Dispatch({text, 0.0f});
}

// This button opens no shop. In daily mode it tells the time to the reset, whether or not points
// are left.
void UserResourcesView::OnClickVod() {
    if (VideoDailyMode()) {
        ShowTooltip(av::LocalizedFormat("VIDEO_POINT_RESET_IN", helpers::TimeUtils::TimeToStringHmFormat(
                                                                    helpers::TimeUtils::TimeToNextDayInSecond(), true)));
        return;
    }
    ShowTooltip(av::LocalizationText::COMING_SOON());
}

// With a limit of 10, a hero who has bought 9 gets the purchase popup and one who has bought 10
// gets the tooltip. Without a hero or configs the click does nothing.
void UserResourcesView::OnClickSkillPoint() {
    userdata::MainCharacterData* hero = services.roster ? services.roster->GetMainCharacterData() : nullptr;
    if (hero == nullptr || !services.configs) return;
    const auto constants = services.configs->GetConfig<config::GameConfigConstant>();
    // Missing constants make the limit 0, so the click ends in the tooltip instead of the
    // purchase.
    const int32_t limit = constants && constants->config ? constants->config->maxSkillPointCanPurchase : 0;
    if (hero->GetSkillPointPurchased() < limit) {
        if (services.showPurchaseSkillPoint) services.showPurchaseSkillPoint->Dispatch();
        return;
    }
    ShowTooltip(av::LocalizationText::GetString("CANT_PURCHASE_MORE_SKILL_POINT", true));
}

// Looks up the packs and what is left of them at the click; the coroutine then works with that
// result and does not check again after its wait.
void UserResourcesView::StartShortcut(std::string category, ShopTabType defaultTab) {
    userdata::MainCharacterData* hero = services.roster ? services.roster->GetMainCharacterData() : nullptr;
    std::shared_ptr<const config::ShopConfig> shop = services.configs ? services.configs->GetConfig<config::ShopConfig>()
                                                                      : nullptr;
    std::vector<const config::BundlePackageProductInfo*> products;
    bool anyLeft = false;
    // Without a shop config or a hero the list stays empty and nothing counts as left, so the
    // shortcut falls back to the default tab.
    if (shop && hero != nullptr) {
        products = shop->GetBundlePackageProductInfosWithCategory(category);
        const userdata::BundlePackageBoughtData& bought = hero->GetBundlePackageBoughtData();
        // One pack below its limit is enough: bought 1 of 1 and 0 of 2 gives true. Packs that are
        // used up stay in the list handed to the popup.
        for (const config::BundlePackageProductInfo* product : products)
            anyLeft = anyLeft || bought.GetPurchasedCount(product->productId) < product->buyCount;
    }
    // The category is moved here, after the lookup above has used it. The signals are copied as
    // shared pointers, so they last until the coroutine ends.
    core::KRELCoroutiner::StartCoroutine(Shortcut(std::move(category), defaultTab, std::move(shop), std::move(products),
                                                  anyLeft, services.showShop, services.showBundleThreeProducts),
                                         true);
}

// Signals and ports are looked up once and kept in the view, which tests each for null where it
// uses it.
void UserResourcesMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    UserResourcesServices& services = GetView().services;
    services.roster = binder.TryGet<HeroRosterPort>();
    services.arena = binder.TryGet<ArenaPort>();
    services.configs = binder.TryGet<config::ConfigManager>();
    services.videoPoints = binder.TryGet<dungeon::VideoPointPurchases>();
    services.doubleExp = binder.TryGet<dungeon::DoubleExpBuff>();
    services.showShop = binder.TryGet<dungeon::ShowShopPopupSignal>();
    services.showTooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>();
    services.showSetting = binder.TryGet<dungeon::ShowSettingPopupSignal>();
    services.showPurchaseSkillPoint = binder.TryGet<ShowPurchaseSkillPointPopupSignal>();
    services.showBundleThreeProducts = binder.TryGet<ShowBundlePackageThreeProductPopupSignal>();
}

// Both listeners hold a reference to the view and must not outlive it.
void UserResourcesMediator::OnRegister() {
    UserResourcesView& view = GetView();
    listeners.Listen(Binder().TryGet<features::OnSaveToCloudSuccessSignal>(), [&view] { view.PlayAutoSave(); });
    // OnEnable looks at the buff only on activation, so a purchase made while the bar is active
    // needs this to bring up the badge.
    listeners.Listen(Binder().TryGet<OnBuyDoubleExppackageSuccessSignal>(), [&view] { view.EnableDoubleExpbuff(); });
}

// The parent is read from the parameter before the parameter is moved into Init, which has to stay
// the last use of it.
UserResourcesView* InstantiateUserResourcesView(const platform::inject::InjectionBinder& binder,
                                                InstantiateUserResourcesParameter parameter) {
    platform::engine::SceneObject* parent = parameter.parent.Get();
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    if (parent == nullptr || !resources) {
        core::DLog::LogError("The resource bar needs a parent and the resources loader");
        return nullptr;
    }
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent->OwnerScene(),
                                                      UserResourcesView::kTemplatePath, parent);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    // The new bar takes over its parent's layer before Init sets up its parts.
    made.Value()->SetLayer(parent->Layer(), true);
    auto* view = made.Value()->GetComponent<UserResourcesView>();
    // The template must carry the view component itself; without it there is nothing to set up,
    // and the caller gets null.
    if (view == nullptr) {
        core::DLog::LogError(fmt::format("'{0}' has no UserResourcesView", UserResourcesView::kTemplatePath));
        return nullptr;
    }
    view->Init(std::move(parameter));
    return view;
}

}  // namespace ui
