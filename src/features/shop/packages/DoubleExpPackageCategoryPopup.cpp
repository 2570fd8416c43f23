/*
 * Fills a popup with double-experience packages, each on a shared package row under a banner built
 * in code, and opens it by command. The command calls the popup's Show, which reads the configured
 * products and passes them, with the item views made once at awake, to ShowCategoryRows. Each item
 * view keeps a plain pointer to its product, and Buy later dispatches that same pointer in a
 * signal. A view needs its awake step first, since that is where it finds its services and its
 * pack; without a pack it gets no further than an empty banner.
 */
#include "features/shop/packages/DoubleExpPackageCategoryPopup.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/packages/PackageCategoryRows.h"
#include "features/shop/packages/PackageCategoryViews.h"
#include "features/shop/packages/PackagePurchases.h"
#include "features/shop/ui/BasePackView.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

constexpr float kBannerWidth = 286.0f;
constexpr float kBannerHeight = 63.0f;
constexpr float kBannerY = 130.0f;
constexpr int kBannerDepth = 10;
// Higher than kBannerDepth (30 against 10), so that the text is drawn over the banner picture.
constexpr int kBannerTextDepth = 30;
constexpr int kDayFontSize = 34;
constexpr int kMonthFontSize = 26;
constexpr int kRewardFontSize = 16;
constexpr float kIconScale = 0.9f;
// A markup prefix, not a label setting: ShowDuration joins it to the front of the unit word.
constexpr const char* kMonthColour = "[D1AE22FF]";

// Does nothing when the handle leads to no object, so callers need not check each widget first.
void MoveTo(const platform::engine::ObjectHandle& part, Vector3 position) {
    if (SceneObject* object = part.Get()) object->GetTransform().SetLocalPosition(position);
}

// Gives back a handle and not a reference, so the view looks the label up again at each use. The
// label starts without text and grows freely with it, which is why ShowDuration has the table laid
// out again afterwards.
platform::engine::ObjectHandle AddBannerLabel(SceneObject& parent, const char* name, int fontSize, bool bold) {
    SceneObject& made = parent.OwnerScene().CreateObject(name, &parent);
    made.SetLayer(parent.Layer());
    auto& label = made.AddComponent<platform::ui::Label>();
    label.depth = kBannerTextDepth;
    label.fontSize = fontSize;
    label.bold = bold;
    label.overflow = platform::ui::Label::Overflow::ResizeFreely;
    return made.Handle();
}

// Reading with >> skips runs of whitespace, so no word is ever empty: "30  Days" gives "30" and
// "Days", and blank text gives an empty list.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

// ---- one package ----

void DoublePackageCategoryPopupItemView::OnViewAwake() {
    services = WorldMapScreenServices::Of(*this);
    pack = Owner().GetComponent<BasePackView>();
    // The click reads productInfo when it happens, so this one registration serves whichever
    // product the row shows at that moment.
    if (pack != nullptr) parts::OnClick(pack->btn_buy, [this] { Buy(); });
}

// Show calls this once, guarded by inited, because every call would add another banner under the
// row. The objects nest as row, Banner, Table, then the Day and Month labels, so moving or hiding
// the row takes them all along.
void DoublePackageCategoryPopupItemView::BuildBanner() {
    inited = true;
    SceneObject& view = Owner();
    SceneObject& banner = view.OwnerScene().CreateObject("Banner", &view);
    banner.SetLayer(view.Layer());
    banner.GetTransform().SetLocalPosition({0.0f, kBannerY, 0.0f});
    auto& picture = banner.AddComponent<platform::ui::Sprite>();
    // The row's own icon knows the game's atlases.
    if (auto* icon = pack != nullptr ? parts::ComponentOf<platform::ui::Sprite>(pack->sp_icon) : nullptr)
        picture.library = icon->library;
    picture.ChangeSprite(kBannerSprite);
    picture.depth = kBannerDepth;
    picture.width = kBannerWidth;
    picture.height = kBannerHeight;
    sp_banner = banner.Handle();

    SceneObject& cells = view.OwnerScene().CreateObject("Table", &banner);
    cells.SetLayer(view.Layer());
    auto& layout = cells.AddComponent<platform::ui::Table>();
    layout.pivot = platform::ui::Pivot::Center;
    layout.padding = {3.0f, 0.0f};
    table = cells.Handle();
    lb_day = AddBannerLabel(cells, "Day", kDayFontSize, true);
    lb_month = AddBannerLabel(cells, "Month", kMonthFontSize, false);
}

// Empty before the first Show. Without configs the duration line is still written and only the
// rewards after the line break are left out.
std::string DoublePackageCategoryPopupItemView::RewardDescription() const {
    if (productInfo == nullptr) return {};
    const auto configs = services.Configs();
    const std::string rewards = configs ? ShopUtils::GetRewardLocalize(*configs, productInfo->GetReward()) : std::string{};
    return fmt::format("{0} X2 {1}\n{2}", ShopUtils::ConvertDayToString(productInfo->duration),
                       av::LocalizationText::ITEM_TYPE_EXP(), rewards);
}

void DoublePackageCategoryPopupItemView::Show(const config::DoubleExpPackageProductInfo& product) {
    Owner().SetActive(true);
    if (!inited) BuildBanner();
    // Kept by address, so the product must outlive its showing. It is set before RewardDescription
    // and ShowDuration run, as both read it.
    productInfo = &product;
    if (pack == nullptr) return;
    pack->DisplayView(product, RewardDescription());
    // The adjustments from here on follow DisplayView so that they override whatever it set on the
    // same widgets for an ordinary package.
    parts::SetShown(pack->lb_available, false);
    MoveTo(pack->lb_price, {});
    // The icon first takes its sprite's own size and is then scaled down through its transform:
    // one 100 wide shows as 90.
    if (auto* icon = parts::WidgetOf(pack->sp_icon)) icon->MakePixelPerfect();
    if (SceneObject* icon = pack->sp_icon.Get()) icon->GetTransform().SetLocalScale({kIconScale, kIconScale, kIconScale});
    parts::SetShown(pack->lb_priceBase, false);
    parts::SetShown(pack->wg_sale, product.sale > 0);
    parts::SetShown(pack->wg_x2, false);
    if (auto* reward = parts::ComponentOf<platform::ui::Label>(pack->lb_reward)) reward->fontSize = kRewardFontSize;
    MoveTo(pack->lb_reward, {0.0f, -95.0f, 0.0f});
    MoveTo(pack->sp_icon, {0.0f, 30.0f, 0.0f});
    ShowDuration(ShopUtils::ConvertDayToString(product.duration));
}

// Puts the first word on the day label and the second on the month label: "30 Days" becomes
// "[b]30" and the colour tag followed by "Days". Further words are ignored. Show must have set
// productInfo, since the error message reads its id.
void DoublePackageCategoryPopupItemView::ShowDuration(const std::string& duration) {
    const std::vector<std::string> words = SplitAtSpaces(duration);
    parts::SetText(lb_day, "[b]" + (words.empty() ? std::string{} : words.front()));
    // A number and a unit are both needed. A lone word has already gone to the day label by now,
    // and the text is logged with its product id so that the faulty row can be found.
    if (words.size() < 2) {
        core::DLog::LogError(fmt::format("The double-experience package {0} has no duration to show ('{1}')",
                                         productInfo->productId, duration));
        return;
    }
    parts::SetText(lb_month, kMonthColour + words[1]);
    // Done last, because both texts have just changed the widths the table arranges.
    parts::Relayout(table);
}

void DoublePackageCategoryPopupItemView::Hide() { Owner().SetActive(false); }

// Only hands the product on; the purchase itself belongs to whoever listens to the signal. Before
// the first Show there is no product and a click does nothing.
void DoublePackageCategoryPopupItemView::Buy() {
    if (productInfo != nullptr) services.Dispatch<BuyDoubleExpPackageSignal>(productInfo);
}

// ---- the popup ----

void DoubleExpPackageCategoryPopup::Link(DoubleExpPackageCategoryPopup& popup,
                                         const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields, {{"btn_close", &popup.btn_close}, {"table", &popup.table}});
}

void DoubleExpPackageCategoryPopup::OnPopupAwake() {
    // Comes first, because the lines below already use the table and btn_close handles it fills.
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) MakeCategoryRows(*binder, table, itemViews);
    parts::OnClick(btn_close, [this] { Hide(); });
}

// Without configs or the package table an empty list is passed on, so ShowCategoryRows still runs
// and no product is offered.
void DoubleExpPackageCategoryPopup::Show() {
    Owner().SetActive(true);
    const auto configs = WorldMapScreenServices::Of(*this).Configs();
    const auto packages = configs ? configs->GetConfig<config::ShopDoubleExpPackageConfig>() : nullptr;
    ShowCategoryRows(itemViews,
                     packages ? packages->GetProductInfos() : std::vector<const config::DoubleExpPackageProductInfo*>{},
                     table);
}

// ---- opening it ----

void ShowDoubleExpPackageCategoryPopupCmd::Execute() {
    // Written before the popup is fetched, so the flag stays set even if GetInstance throws.
    if (helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::SHOW_DOUBLE_EXP_PACKAGE, true);
    GetInstance<DoubleExpPackageCategoryPopup>().Show();
    const auto configs = WorldMapScreenServices::Of(binder).Configs();
    const auto packages = configs ? configs->GetConfig<config::ShopDoubleExpPackageConfig>() : nullptr;
    // The report follows the showing, so a popup that fails to open is not reported as seen.
    if (packages)
        PackageCategoryViews{"DoubleExpPackage", kViewCategory, ViewLanguage::Name}.Send(
            binder, PackageCategoryViews::Of(packages->GetProductInfos()));
}

}  // namespace features
