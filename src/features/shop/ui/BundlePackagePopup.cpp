/*
 * Creates a fixed set of bundle rows on awake and refills them from whichever offer Show receives.
 * The command notes the time, shows the popup and then reports the view to analytics, in that
 * order. The popup keeps the offer in parameter for its buttons, for redraws after a purchase and
 * for Close, which hides the popup and then hands control to the offer. The skip flag and the
 * last-shown time are stored under keys built from the category, so each category has its own.
 */
#include "features/shop/ui/BundlePackagePopup.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopViewEvents.h"
#include "features/shop/ui/BasePackView.h"
#include "features/shop/ui/BundlePackagePopupItemView.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ItemLocationId.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// The pattern is known only at run time, hence fmt::runtime; a malformed one throws instead of
// failing the build. A pattern "seen_{0}" with category "gold" gives "seen_gold".
std::string CategoryKey(std::string_view pattern, const std::string& category) {
    return fmt::format(fmt::runtime(pattern), category);
}

}  // namespace

void BundlePackagePopup::Link(BundlePackagePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_close", &popup.btn_close}, {"btn_skip", &popup.btn_skip}, {"btn_next", &popup.btn_next},
                      {"btn_previous", &popup.btn_previous}, {"lb_title", &popup.lb_title}, {"table", &popup.table},
                      {"go_skipMark", &popup.go_skipMark}});
}

void BundlePackagePopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    if (platform::engine::SceneObject* rows = table.Get(); rows != nullptr && services.binder != nullptr) {
        // The loop variable is a reference to the pointer, so the assignment fills the array
        // itself. Without a table or binder the entries stay null, which UpdateData allows for.
        for (BundlePackagePopupItemView*& item : items) {
            platform::engine::SceneObject& row = InstantiateUnder(*services.binder, BasePackView::kTemplatePath, *rows);
            item = MapClassValue<BundlePackagePopupItemView>(row);
        }
    }
    parts::OnClick(btn_close, [this] { Close(); });
    parts::OnClick(btn_skip, [this] { ToggleSkip(); });
    parts::OnClick(btn_next, [this] {
        if (parameter) parameter->Next();
    });
    parts::OnClick(btn_previous, [this] {
        if (parameter) parameter->Previous();
    });
}

// Reads parameter without a check, so callers must have ruled out null. Show reads the flag and
// ToggleSkip writes it through this one key, which keeps the mark and the stored value in step.
std::string BundlePackagePopup::SkipKey() const {
    return CategoryKey(helpers::PlayerPrefsX::BUNDLE_PACKAGE_THREE_PRODUCT_SKIP_FOR_TODAY, parameter->Category());
}

// The title is set here only, and without a shop config it keeps its earlier text. UpdateData is
// separate so that a purchase can redraw the rows alone.
void BundlePackagePopup::Show(std::shared_ptr<ui::AbsShowPackageThreeProductParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    if (!parameter) return;
    const auto configs = services.Configs();
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    if (shop)
        parts::SetText(lb_title, av::LocalizationText::GetString(
                                     shop->GetBundlePackageCategoryInfo(parameter->Category()).localizeName, true));
    UpdateData();
    // HasStore is tested first, so the flag is not read when there is no store; the mark is then
    // hidden.
    const bool skipped = helpers::PlayerPrefsX::HasStore() && helpers::PlayerPrefsX::GetBool(SkipKey());
    parts::SetShown(go_skipMark, skipped);
    parts::SetShown(btn_next, parameter->EnableNext());
    parts::SetShown(btn_previous, parameter->EnableNext());
}

// Matches rows to products by position. With 2 products the first two rows are filled and the
// third hidden; with 4, the fourth has no row. Product pointers must not be null. BoughtProduct
// calls this whether or not the popup is visible, and the check above the loop covers a purchase
// made before any offer was set.
void BundlePackagePopup::UpdateData() {
    if (!parameter) return;
    const auto& products = parameter->BundlePackageProductInfos();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == nullptr) continue;
        if (i < products.size())
            items[i]->Show(*products[i]);
        else
            items[i]->Hide();
    }
    parts::Relayout(table);
}

// Reads the stored flag, writes its opposite and then sets the mark to match. Without a store
// nothing changes, so the mark does not show a choice that was not saved.
void BundlePackagePopup::ToggleSkip() {
    if (!parameter || !helpers::PlayerPrefsX::HasStore()) return;
    const bool skipped = !helpers::PlayerPrefsX::GetBool(SkipKey());
    helpers::PlayerPrefsX::SetBool(SkipKey(), skipped);
    parts::SetShown(go_skipMark, skipped);
}

void BundlePackagePopup::Close() {
    // Hidden before the offer's Close runs, so that anything the offer opens in that call is not
    // hidden again by this popup.
    Hide();
    if (parameter) parameter->Close();
}

void ShowBundlePackageThreeProductPopupCmd::Execute(
    std::shared_ptr<ui::AbsShowPackageThreeProductParameter> parameter) {
    if (!parameter) return;
    // A missing store skips only the time stamp; the offer is still shown.
    if (helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetInt(
            CategoryKey(helpers::PlayerPrefsX::LAST_TIME_SHOW_BUNDLE_PACAKGE_THREE_PRODUCT, parameter->Category()),
            static_cast<int>(helpers::TimeUtils::CurrentTimeInSecond()));
    // The offer is passed as a copy of the shared pointer, not moved, because the view events
    // below still read it.
    GetInstance<BundlePackagePopup>().Show(parameter);
    SendViewEvents(*parameter);
}

// Needs both the metric service and a current hero, and sends nothing if either is absent.
void ShowBundlePackageThreeProductPopupCmd::SendViewEvents(const ui::AbsShowPackageThreeProductParameter& shown) {
    const auto metric = services.binder->TryGet<services::Metric>();
    userdata::MainCharacterData* viewer = PackageGrantServices::From(*services.binder).currentHero();
    if (!metric || viewer == nullptr) return;
    // The popup is already on screen here, so an exception is logged and goes no further. If the
    // second product's event throws, the first has been sent and the third is dropped.
    try {
        ShopViewEvents::SendViewItem(*metric, shown.Category(),
                                     services::ItemLocationIdMethods::StringValue(
                                         static_cast<services::ItemLocationId>(shown.ShownFrom())));
        for (const config::BundlePackageProductInfo* product : shown.BundlePackageProductInfos())
            ShopViewEvents::SendShopViewItem(*metric, *viewer, shown.Category(), *product, ViewLanguage::Name);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The bundle list's view events stopped: {0}", error.what()));
    }
}

}  // namespace features
