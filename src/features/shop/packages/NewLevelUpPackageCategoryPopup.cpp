/*
 * Lets the player choose among the new level-up packages, with one row view per package. The
 * command fetches the popup, has it fill its rows, then stores the first product's id and reports
 * the view. Each row draws through the BasePackView on its own object and turns a click on the buy
 * button into a purchase signal, unless the hero already owns the package. The popup's awake step
 * must come before its first Show, since it resolves the handles and makes the rows that Show
 * fills.
 */
#include "features/shop/packages/NewLevelUpPackageCategoryPopup.h"

#include <map>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/packages/LevelUpPackages.h"
#include "features/shop/packages/PackageCategoryRows.h"
#include "features/shop/packages/PackageCategoryViews.h"
#include "features/shop/ui/BasePackView.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;

namespace {

constexpr const char* kRewardFormatKey = "LEVELUP_PACKAGE_REWARD_FORMAT";
constexpr const char* kAlreadyBoughtKey = "YOU_HAVE_ALREADY_PURCHASED_THIS_ITEM";

}  // namespace

// ---- one package ----

void NewLevelUpPackageCategoryPopupItemView::OnViewAwake() {
    services = WorldMapScreenServices::Of(*this);
    pack = Owner().GetComponent<BasePackView>();
    // The handler reads productInfo when clicked, so one registration serves whichever product the
    // row shows later.
    if (pack != nullptr) parts::OnClick(pack->btn_buy, [this] { Buy(); });
}

std::string NewLevelUpPackageCategoryPopupItemView::RewardDescription(config::ConfigManager& configs,
                                                                     const config::NewLevelUpPackageProductInfo& product) {
    const auto packages = configs.GetConfig<config::ShopNewLevelUpPackageConfig>();
    if (!packages) return {};
    // The rewards of each level in the table's order; the map sorts the levels.
    std::map<int32_t, std::vector<const config::LevelUpPackageRewardInfo*>> byLevel;
    for (const config::LevelUpPackageRewardInfo& row : packages->GetRewardInfos(product.productId))
        byLevel[row.level].push_back(&row);
    // Level 0 holds the instant rewards. With rows at levels 0, 0, 10, 20 and 20, the text uses
    // both rows of 0 and both of 20, and leaves out level 10.
    const auto instant = byLevel.find(0);
    // The order of the tests matters: an empty map already stops at the first one, so rbegin is
    // never dereferenced without an entry.
    if (instant == byLevel.end() || instant->second.size() < 2 || byLevel.rbegin()->second.size() < 2) {
        core::DLog::LogError(fmt::format(
            "The level-up package {0} lacks two instant rewards or two rewards at its highest level", product.productId));
        return {};
    }
    const auto text = [&configs](const config::LevelUpPackageRewardInfo* row) {
        return ShopUtils::GetRewardLocalize(configs, row->GetReward());
    };
    const auto& [topLevel, top] = *byLevel.rbegin();
    // The argument order is a contract with the localized format: two instant rewards, the
    // package's level, the highest reward level, then that level's two rewards. Reordering them
    // would put values in the wrong places of the text.
    return av::LocalizedFormat(kRewardFormatKey, text(instant->second[0]), text(instant->second[1]), product.level,
                               topLevel, text(top[0]), text(top[1]));
}

void NewLevelUpPackageCategoryPopupItemView::Show(const config::NewLevelUpPackageProductInfo& product) {
    Owner().SetActive(true);
    // Only the address is kept, for Buy to use later, so the product must outlive its time on this
    // row. It is set even when there is no pack view to draw it.
    productInfo = &product;
    if (pack == nullptr) return;
    LetRewardGrow(*pack);
    const auto configs = services.Configs();
    // Without the configs the pack is still shown, only with an empty description.
    pack->DisplayView(product, configs ? RewardDescription(*configs, product) : std::string{});
    ShowCategoryPack(*pack, product);
}

// Leaves productInfo as it was; the next Show replaces it.
void NewLevelUpPackageCategoryPopupItemView::Hide() { Owner().SetActive(false); }

void NewLevelUpPackageCategoryPopupItemView::Buy() {
    if (productInfo == nullptr) return;
    // The hero the purchase is granted to.
    userdata::MainCharacterData* hero =
        services.binder != nullptr ? PackageGrantServices::From(*services.binder).currentHero() : nullptr;
    // Ownership is checked at the click rather than when the row is drawn, because the package may
    // have been bought in between. With no hero the check is skipped and the signal goes out;
    // BuyLevelUpPackageCmd makes its own hero check.
    if (hero != nullptr && hero->HasBoughtLevelUpPackageWithProductId(productInfo->productId)) {
        services.Dispatch<dungeon::ShowTooltipPopupSignal>(
            dungeon::ShowTooltipParameter{av::LocalizationText::GetString(kAlreadyBoughtKey, true)});
        return;
    }
    services.Dispatch<BuyLevelUpPackageSignal>(productInfo);
}

// ---- the popup ----

void NewLevelUpPackageCategoryPopup::Link(NewLevelUpPackageCategoryPopup& popup,
                                          const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields, {{"btn_close", &popup.btn_close}, {"table", &popup.table}});
}

void NewLevelUpPackageCategoryPopup::OnPopupAwake() {
    // Has to run first: the rows are made under table and the click is attached to btn_close, and
    // both handles are linked by name until resolved here.
    links.Resolve(Owner());
    // Without a registered binder no rows are made and itemViews keeps its null entries, but the
    // close button still gets its handler.
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) MakeCategoryRows(*binder, table, itemViews);
    parts::OnClick(btn_close, [this] { Hide(); });
}

void NewLevelUpPackageCategoryPopup::Show(const std::vector<const config::NewLevelUpPackageProductInfo*>& productInfos) {
    Owner().SetActive(true);
    ShowCategoryRows(itemViews, productInfos, table);
}

// ---- opening it ----

void ShowNewLevelUpPackageCategoryPopupCmd::Execute(std::vector<const config::NewLevelUpPackageProductInfo*> productInfos) {
    GetInstance<NewLevelUpPackageCategoryPopup>().Show(productInfos);
    // Only the first product is remembered, so the caller's order decides which id is stored. The
    // empty test must precede front(), and nothing is written when no preference store is present.
    if (!productInfos.empty() && productInfos.front() != nullptr && helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetInt(helpers::PlayerPrefsX::LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW,
                                      productInfos.front()->productId);
    // Sent on every call, even when the list is empty and no id was stored.
    PackageCategoryViews{kViewCategory, kViewCategory, ViewLanguage::Code}.Send(binder, PackageCategoryViews::Of(productInfos));
}

}  // namespace features
