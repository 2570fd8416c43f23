/*
 * Turns one-product requests into offers, picks the popup that suits each offer, and fills and
 * drives the plain one. The command builds the offer, runs its OnShow, records it for the try-out,
 * hides what is open and only then passes it to a popup's Show. The plain popup keeps that offer
 * in parameter, which its buttons, the redraw after a purchase and Close all read. Previewed looks
 * live in the shared play state and not in the popup, so they are cleared both before a new offer
 * and whenever this popup is disabled.
 */
#include "features/shop/ui/BundlePackageOneProductPopup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/IProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/AbsCardViewParameter.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/previews/AncientEquipmentPackagePopup.h"
#include "features/shop/previews/BundlePackageOneProductEquipmentContainer.h"
#include "features/shop/previews/BundlePackageOneProductPlusPopup.h"
#include "features/shop/bundles/BundlePackageOffer.h"
#include "features/shop/bundles/ShowAllPackages.h"
#include "features/shop/ui/TestPackageEquipment.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/DateTime.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"
#include "ui/rewards/RewardViews.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// Works byte by byte. The lambda takes unsigned char because toupper is undefined for negative
// values, which plain char can hold. In the default "C" locale only a to z change, so the bytes of
// a multi-byte UTF-8 letter pass through as they are.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Hides the scene's popup of that kind when it has been made and is shown.
template <class Popup>
void HideShownPopup(const platform::inject::InjectionBinder& binder) {
    // Either the binding or the popup inside it can be absent; both cases end with a null popup
    // and nothing to hide.
    const auto bound = binder.TryGet<dungeon::PopupBinding<Popup>>(std::string());
    Popup* popup = bound ? bound->Get() : nullptr;
    if (popup != nullptr && popup->Owner().ActiveSelf()) popup->Hide();
}

// Called from two places: when the plain popup is disabled and before the command runs a new
// offer's OnShow.
void ClearPreviewedLooks() {
    if (const auto& previewed = app::PlayState()->CurrentBundlePackageRewardVisualInfo) previewed->Clear();
}

}  // namespace

// Pairs each template field name with the address of the handle it fills. A new control needs a
// handle in the class and a row here, and links.Resolve on awake completes the job.
void BundlePackageOneProductPopup::Link(BundlePackageOneProductPopup& popup,
                                        const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_close", &popup.btn_close},       {"btn_purchase", &popup.btn_purchase},
                      {"btn_next", &popup.btn_next},         {"btn_previous", &popup.btn_previous},
                      {"lb_btnPurchase", &popup.lb_btnPurchase}, {"lb_title", &popup.lb_title},
                      {"lb_price", &popup.lb_price},         {"lb_priceBase", &popup.lb_priceBase},
                      {"lb_available", &popup.lb_available}, {"lb_sale", &popup.lb_sale},
                      {"go_sale", &popup.go_sale},           {"lb_endTime", &popup.lb_endTime},
                      {"sp_name", &popup.sp_name},           {"go_doubleValue", &popup.go_doubleValue},
                      {"rewardTable", &popup.rewardTable},   {"buttonTest", &popup.buttonTest},
                      {"EquipmentContainer", &popup.EquipmentContainer}});
}

void BundlePackageOneProductPopup::OnPopupAwake() {
    // Resolving comes first, since the click handlers below are attached through these handles.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_close, [this] { Close(); });
    parts::OnClick(btn_purchase, [this] { Buy(); });
    // The handlers read parameter at click time, so attaching them once serves each offer shown
    // later. The null check covers a click while no offer is set.
    parts::OnClick(btn_next, [this] {
        if (parameter) parameter->ClickNext();
    });
    parts::OnClick(btn_previous, [this] {
        if (parameter) parameter->ClickPrevious();
    });
    parts::OnClick(buttonTest, [this] { TryOutBeside(EquipmentContainer, "one-product package popup"); });
}

// Tied to disabling and not to Close, because Close is not the only way out: HideShownPopup calls
// Hide directly.
void BundlePackageOneProductPopup::OnPopupDisable() { ClearPreviewedLooks(); }

// Draws in two parts. The caption, rewards, preview and doubled-value badge are set here once per
// offer; whatever UpdateData writes is drawn again after a purchase. The parts set here therefore
// stay as they are until the next Show.
void BundlePackageOneProductPopup::Show(std::shared_ptr<AbsShowPackageInfoParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    if (!parameter) return;
    // Decides the caption and whether the purchase count is visible, but does not disable the
    // button: a click on an unavailable offer still reaches Buy, which answers with a tooltip.
    const bool buyable = parameter->EnableBuy();
    parts::SetText(lb_btnPurchase, buyable ? UpperCase(av::LocalizationText::GetString("BTN_PURCHASE", true))
                                           : av::LocalizationText::GetString("PACKAGE_NOT_AVAIALBLE", true));
    parts::SetShown(lb_available, buyable);
    ShowRewards();
    if (auto* preview = parts::ComponentOf<BundlePackageOneProductEquipmentContainer>(EquipmentContainer))
        preview->Show(parameter->ItemInfos());
    const auto configs = services.Configs();
    const auto doubleValue = configs ? configs->GetConfig<config::DoublePackageValueEventConfig>() : nullptr;
    parts::SetShown(go_doubleValue, DoublePackageValueEventUtilities::IsEnableEvent(doubleValue.get()));
    UpdateData();
}

// Reuses reward views between offers: the list grows to the largest item count seen and never
// shrinks. With offers of 3, 5 and then 2 items it makes 3 views, adds 2, then fills 2 and hides
// the other 3. Show has already checked parameter, which is used here without a test.
void BundlePackageOneProductPopup::ShowRewards() {
    platform::engine::SceneObject* table = rewardTable.Get();
    if (table == nullptr || services.binder == nullptr) return;
    std::vector<userdata::ItemInfo> items = parameter->ItemInfos();
    while (rewardViews.size() < items.size())
        rewardViews.push_back(
            &InstantiateViewUnder<ui::SimpleRewardView>(*services.binder, ui::SimpleRewardView::kTemplatePath, *table));
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        // items is a local vector, so its elements can be moved out without touching the offer.
        if (i < items.size())
            rewardViews[i]->Show(std::make_shared<const userdata::ItemInfo>(std::move(items[i])));
        else
            rewardViews[i]->Hide();
    }
    // Comes after the loop, because showing and hiding views changes how many rows the table has
    // to place.
    parts::Relayout(rewardTable);
}

void BundlePackageOneProductPopup::UpdateData() {
    if (!parameter) return;
    const config::IProductInfo& product = parameter->ProductInfo();
    parts::SetText(lb_title, parameter->Title());
    const ShopPriceTexts prices = ShopUtils::GetPriceLocalize(product);
    parts::SetText(lb_price, prices.priceSaleOff);
    parts::SetText(lb_priceBase, prices.priceBase);
    parts::SetText(lb_available, parameter->TextAvailable());
    // A sale of 30 reads "-30%". A sale of 0 would read "-0%", so go_sale is shown only above
    // zero.
    parts::SetText(lb_sale, fmt::format("-{0}%", product.sale));
    parts::SetShown(go_sale, product.sale > 0);
    const bool named = parameter->EnableShowIcon();
    parts::SetShown(sp_name, named);
    if (auto* name = parts::ComponentOf<platform::ui::Sprite>(sp_name); name && named) {
        // The picture is changed before it is sized, so the height applies to the new one. The
        // offer supplies only y; x and z are set to 0, replacing any offset the template had.
        name->ChangeSprite(parameter->IconName());
        name->ResizeToHeight(static_cast<float>(parameter->IconHeight()));
        auto& place = name->Owner().GetTransform();
        place.SetLocalPosition({0.0f, static_cast<float>(parameter->IconPositionY()), 0.0f});
    }
    const bool timed = parameter->IsLimitedByTime();
    parts::SetShown(lb_endTime, timed);
    // The end time is asked for only when the offer has a time limit. Day and month are padded to
    // two digits, day first: day 5 of month 3 starts the text with "05/03/".
    if (timed) {
        const helpers::DateTime end = parameter->GetEndTime();
        parts::SetText(lb_endTime, av::LocalizedFormat("BUNDLE_END_TIME_DESC",
                                                       fmt::format("{0:02}/{1:02}/{2}", end.Day(), end.Month(), end.Year())));
    }
}

// Purchases reach a hidden popup too. Skipping the redraw then loses nothing, as Show runs
// UpdateData at the next opening.
void BundlePackageOneProductPopup::BoughtProduct() {
    if (Owner().ActiveSelf()) UpdateData();
}

// Asks EnableBuy again instead of trusting the caption drawn by Show, so an offer that became
// unavailable while open gives the tooltip and not a purchase.
void BundlePackageOneProductPopup::Buy() {
    if (!parameter) return;
    if (parameter->EnableBuy())
        parameter->ClickBuy();
    else
        services.Tooltip("BUNDLE_PACKAGE_BUY_NOT_AVAILABLE_ITEM");
}

// The player's way out, by button or back. Calling Hide alone, as the command does when it
// replaces a popup, resets none of these flags and does not continue the queue.
void BundlePackageOneProductPopup::Close() {
    if (const auto tried = core::Service::Get<PackagePlayTestData>()) {
        tried->IsFirstTimeBtnClicked = false;
        tried->IsTestBtnClicked = false;
    }
    app::PlayState()->isShopBlackFriday = false;
    // Must precede onContinueQueue: that call may open the next notice, possibly in this same
    // popup, and hiding afterwards would close it.
    Hide();
    if (parameter) parameter->onContinueQueue();
}

// A ready offer passes through unchanged, even a null one, so the caller's single null check
// covers both kinds of request.
std::shared_ptr<AbsShowPackageInfoParameter> ShowBundlePackageOneProductPopupCmd::MakeOffer(OneProductOffer request) {
    if (auto* made = std::get_if<std::shared_ptr<AbsShowPackageInfoParameter>>(&request)) return std::move(*made);
    ShowBundlePackageInfoParameter& bundle = std::get<ShowBundlePackageInfoParameter>(request);
    if (bundle.product == nullptr) return nullptr;
    const WorldMapScreenServices screen = WorldMapScreenServices::Of(binder);
    const auto configs = screen.Configs();
    // The lambda copies screen because the offer outlives this call, and it looks the hero up when
    // asked. The binder is passed by address and must outlive the offer.
    return std::make_shared<BundlePackageOffer>(std::move(bundle),
                                                configs ? configs->GetConfig<config::ShopConfig>() : nullptr,
                                                ShopCardServices{&binder, configs, [screen] { return screen.Hero(); }, {}});
}

void ShowBundlePackageOneProductPopupCmd::Execute(OneProductOffer request) {
    std::shared_ptr<AbsShowPackageInfoParameter> offer = MakeOffer(std::move(request));
    if (!offer) {
        core::DLog::LogError("ShowBundlePackageOneProductPopupCmd: no product to show");
        return;
    }
    // The seed is in whole seconds, so two offers opened within the same second start from the
    // same seed.
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    ClearPreviewedLooks();
    offer->OnShow();
    if (const auto tried = core::Service::Get<PackagePlayTestData>()) {
        const auto* bundle = dynamic_cast<const BundlePackageOffer*>(offer.get());
        // A bundle is recorded as its request, from which Execute would build a fresh offer; any
        // other kind is recorded as the shared offer itself.
        tried->SetPackageInfo(std::make_shared<const OneProductOffer>(bundle != nullptr ? OneProductOffer(bundle->Request())
                                                                                          : OneProductOffer(offer)));
    }
    // Hiding has to come before the new Show: disabling the plain popup clears the previewed
    // looks, and would wipe any that the new popup had set.
    HideShownPopup<AncientEquipmentPackagePopup>(binder);
    HideShownPopup<BundlePackageOneProductPopup>(binder);
    // A reference into the offer's product, so it may be read only until the offer is moved away.
    // Each branch that moves the offer returns straight after.
    const std::string& sku = offer->ProductInfo().sku;
    // Tested before "plus", so a sku holding both marks goes to the ancient popup. If its signal
    // is not bound, the offer falls through to the choices below.
    if (sku.find(BundlePackageOffer::ANCIENT) != std::string::npos) {
        if (const auto ancient = binder.TryGet<ShowAncientEquipmentPackagePopupSignal>()) {
            HideShownPopup<BundlePackageOneProductPlusPopup>(binder);
            ancient->Dispatch(std::move(offer));
            return;
        }
    }
    if (sku.find(kPlusSku) != std::string::npos) {
        // GetAssetPath returns this member, so it has to be set before GetInstance. The plain
        // branch sets it as well, or a command used again after a plus offer would keep the plus
        // template.
        assetPath = BundlePackageOneProductPlusPopup::kTemplatePath;
        GetInstance<BundlePackageOneProductPlusPopup>().Show(std::move(offer));
        return;
    }
    HideShownPopup<BundlePackageOneProductPlusPopup>(binder);
    assetPath = BundlePackageOneProductPopup::kTemplatePath;
    GetInstance<BundlePackageOneProductPopup>().Show(std::move(offer));
}

std::string_view ShowAncientEquipmentPackagePopupCmd::GetAssetPath() const {
    return AncientEquipmentPackagePopup::kTemplatePath;
}

// A null offer returns before the seen mark, so the badge is cleared only once an offer has been
// handed to the popup.
void ShowAncientEquipmentPackagePopupCmd::Execute(std::shared_ptr<AbsShowPackageInfoParameter> offer) {
    if (!offer) return;
    GetInstance<AncientEquipmentPackagePopup>().Show(std::move(offer));
    MarkPackageListSeen(helpers::PlayerPrefsX::CLICK_ANCIENT_PACK);
}

}  // namespace features
