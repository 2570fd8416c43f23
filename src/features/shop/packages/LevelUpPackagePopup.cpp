/*
 * Shows a level-up package as one row per level, each with its rewards and its claim state, and
 * reports the showing. Show wraps its parameter in a LevelUpPackageRewards object that the popup
 * and its rows share; UpdateRow then builds and fills the rows, and UpdateData sets buttons,
 * claimed marks and the sale badge. Claims go out through that shared object, and the mediator
 * calls UpdateData again when a purchase or claim succeeds. UpdateRow has to come before
 * UpdateData, which works on the rows it collected.
 */
#include "features/shop/packages/LevelUpPackagePopup.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/shop/IProductInfo.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;

namespace {

// The name under which the show event reports this offer, whichever product it carries.
constexpr const char* kLevelUpGoodName = "LevelUpPackage";

// The reward rows by level, the levels in the order they first appear.
std::vector<std::pair<int32_t, std::vector<userdata::ItemInfo>>> RewardsByLevel(
    const std::vector<config::LevelUpPackageRewardInfo>& rows) {
    // A list of pairs and not a map, since a map would sort the levels. Rows of levels 5, 0, 5, 10
    // give the groups 5 (two rewards), 0 and 10.
    std::vector<std::pair<int32_t, std::vector<userdata::ItemInfo>>> groups;
    for (const config::LevelUpPackageRewardInfo& row : rows) {
        auto group = std::find_if(groups.begin(), groups.end(), [&row](const auto& g) { return g.first == row.level; });
        if (group == groups.end()) {
            groups.emplace_back();
            groups.back().first = row.level;
            // Adding to the vector may move its contents and invalidate iterators, so the new
            // group is looked up again from the end.
            group = std::prev(groups.end());
        }
        group->second.push_back(row.GetReward());
    }
    return groups;
}

}  // namespace

// ---- a reward cell ----

float LevelUpPackageRewardView::IconHeight(const userdata::ItemInfo& itemInfo) {
    // Heights are set per item type to even out icons of different shapes; a type not listed gets
    // 52.
    switch (itemInfo.type) {
        case userdata::ItemType::CommonHpPotion: return 50.0f;
        case userdata::ItemType::ExpTicket: return 40.0f;
        case userdata::ItemType::SoulTicket: return 50.0f;
        case userdata::ItemType::RandomEquipment: return 48.0f;
        case userdata::ItemType::AutoTicket: return 50.0f;
        default: return 52.0f;
    }
}

void LevelUpPackageRewardView::Show(const userdata::ItemInfo& itemInfo) {
    // Blank may have hidden the icon when the cell was last used, so it is switched on again
    // first.
    parts::SetShown(sp_icon, true);
    CharacterLevelUpRewardView::Show(itemInfo);
    // Follows the base class's Show, so the height set here is the one that stays.
    if (platform::ui::Widget* icon = parts::WidgetOf(sp_icon)) icon->ResizeToHeight(IconHeight(itemInfo));
}

// The emptied icon is hidden too: a sprite without a name would draw as a
// missing one.
void LevelUpPackageRewardView::Blank() {
    parts::SetSprite(sp_icon, "");
    parts::SetShown(sp_icon, false);
    parts::SetText(lb_quantity, "");
}

// ---- a row ----

void LevelUpPackageRowView::Link(LevelUpPackageRowView& row, const platform::engine::ComponentFields& fields) {
    // Ties template field names to the handles. They are filled when Awake resolves the links, so
    // the names must match the template's.
    dungeon::LinkAll(row.links, fields,
                     {{"lb_tip", &row.lb_tip}, {"btn_claim", &row.btn_claim}, {"wg_claimed", &row.wg_claimed}});
    dungeon::LinkList(row.links, fields, "RewardViews", row.RewardViews);
}

void LevelUpPackageRowView::Awake() {
    links.Resolve(Owner());
    parts::OnClick(btn_claim, [this] { Claim(); });
}

// Fills the row's texts and cells only; the claim button and the claimed mark wait for UpdateData.
// Sharing ownership of the rewards keeps them alive for as long as the row may still be clicked.
void LevelUpPackageRowView::Show(int32_t shownLevel, const std::vector<userdata::ItemInfo>& reward,
                                 std::shared_ptr<const LevelUpPackageRewards> shownFor) {
    level = shownLevel;
    parameter = std::move(shownFor);
    // Level 0 stands for rewards given at once and reads as the INSTANTLY text; level 10 reads as
    // the REACH_LEVEL text followed by 10.
    parts::SetText(lb_tip, level == 0 ? av::LocalizationText::GetString("INSTANTLY", true)
                                      : fmt::format("{0} {1}", av::LocalizationText::GetString("REACH_LEVEL", true), level));
    for (std::size_t i = 0; i < RewardViews.size(); ++i) {
        auto* cell = parts::ComponentOf<LevelUpPackageRewardView>(RewardViews[i]);
        if (cell == nullptr) continue;
        // Cells past the last reward are blanked because rows are reused: with two rewards on
        // three cells, the third could still hold an earlier package's item.
        if (i < reward.size())
            cell->Show(reward[i]);
        else
            cell->Blank();
    }
}

// Reads the level and rewards that Show stored. A row that was never shown has no rewards and
// hides both the button and the mark.
void LevelUpPackageRowView::UpdateData() {
    parts::SetShown(btn_claim, parameter && parameter->CanClaimRewardAtLevel(level));
    parts::SetShown(wg_claimed, parameter && parameter->HasClaimedRewardAtLevel(level));
}

// Changes nothing on the row itself. The button goes away only when the success signal brings the
// mediator back to UpdateData.
void LevelUpPackageRowView::Claim() {
    if (parameter) parameter->SendClaimRewardAtLevel(level);
}

// ---- the popup ----

void LevelUpPackagePopup::Link(LevelUpPackagePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"btn_close", &popup.btn_close}, {"lb_title", &popup.lb_title}, {"lb_sale", &popup.lb_sale},
                      {"table", &popup.table}, {"wg_sale", &popup.wg_sale}, {"btn_skip", &popup.btn_skip},
                      {"wg_activeSkip", &popup.wg_activeSkip}});
}

void LevelUpPackagePopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Hide(); });
}

// Each call makes a fresh rewards object, so nothing carries over from the package shown before.
// Without a registered binder the popup is switched on but keeps its former content.
void LevelUpPackagePopup::Show(IShowLevelUpPackagePopupParameter shown) {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    parameter = std::make_shared<const LevelUpPackageRewards>(std::move(shown), LevelUpPackageRewards::ServicesFrom(*binder));
    const config::IProductInfo* product = parameter->ProductInfo();
    parts::SetText(lb_title, product != nullptr ? av::LocalizationText::GetString(product->name, true) : std::string{});
    UpdateRow();
    UpdateData();
}

void LevelUpPackagePopup::UpdateRow() {
    SceneObject* rows = table.Get();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (rows == nullptr || binder == nullptr || !parameter) return;
    const auto groups = RewardsByLevel(parameter->RewardInfos());
    // Rows are made as the packages need them and kept for the next showing.
    while (rows->ChildCount() < static_cast<int>(groups.size())) {
        // The loop ends because each new row becomes a child of the table and raises ChildCount.
        SceneObject& made = InstantiateUnder(*binder, LevelUpPackageRowView::kTemplatePath, *rows);
        // The new row is already counted, so one is taken off: the first is Row0.
        made.SetName(fmt::format("Row{0}", rows->ChildCount() - 1));
    }
    // Collected anew from the table's children on every showing, so that rows made earlier are
    // included; children without the row component are passed over.
    rowViews.clear();
    for (int i = 0; i < rows->ChildCount(); ++i)
        if (auto* row = rows->GetChild(i)->GetComponent<LevelUpPackageRowView>()) rowViews.push_back(row);
    for (std::size_t i = 0; i < rowViews.size(); ++i) {
        // Rows beyond this package's levels are switched off, not destroyed: after a package of
        // five levels, one of three leaves the last two inactive.
        rowViews[i]->Owner().SetActive(i < groups.size());
        if (i < groups.size()) rowViews[i]->Show(groups[i].first, groups[i].second, parameter);
    }
    // Last, once it is settled which rows are active.
    parts::Relayout(table);
}

// Safe to call again at any time, as it only reads state and sets widgets. Without a product the
// sale counts as 0, which hides the badge.
void LevelUpPackagePopup::UpdateData() {
    for (LevelUpPackageRowView* row : rowViews) row->UpdateData();
    const config::IProductInfo* product = parameter ? parameter->ProductInfo() : nullptr;
    const int32_t sale = product != nullptr ? product->sale : 0;
    parts::SetText(lb_sale, fmt::format("{0} {1}%", av::LocalizationText::GetString("SALE_UPCASE", true), sale));
    parts::SetShown(wg_sale, sale > 0);
}

void LevelUpPackagePopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    bought = binder.TryGet<OnBuyLevelUpPackageSuccessSignal>();
    claimed = binder.TryGet<OnClaimRewardOfLevelUpPackageSuccessSiggnal>();
}

// Both signals lead to the same refresh, since a purchase opens claims and a claim closes one. No
// row is rebuilt, because the levels stay the same.
void LevelUpPackagePopupMediator::OnRegister() {
    LevelUpPackagePopup* view = &GetView();
    if (bought) boughtHeard = bought->AddListener([view] { view->UpdateData(); });
    if (claimed) claimedHeard = claimed->AddListener([view] { view->UpdateData(); });
}

// Clearing the handles lets a repeated call pass without removing anything twice.
void LevelUpPackagePopupMediator::OnRemove() {
    if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
    if (claimed && claimedHeard) claimed->RemoveListener(claimedHeard);
    boughtHeard = {};
    claimedHeard = {};
}

void ShowLevelUpPackagePopupCmd::Execute(IShowLevelUpPackagePopupParameter parameter) {
    // Stands outside the try block: a popup that cannot open is the caller's concern, while a
    // failed report is only logged.
    LevelUpPackagePopup& popup = GetInstance<LevelUpPackagePopup>();
    popup.Show(std::move(parameter));
    try {
        const auto metric = binder.TryGet<services::Metric>();
        const ShopCardServices services = LevelUpPackageRewards::ServicesFrom(binder);
        userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
        // The popup has no parameter if its Show found no binder, so this is checked before the
        // product is read.
        const config::IProductInfo* product = popup.Parameter() ? popup.Parameter()->ProductInfo() : nullptr;
        if (metric && hero != nullptr && product != nullptr)
            metric->SendShopAndIapShowPackageBundle(services::DefaultShopAndIapData::OfRunningGame(*hero),
                                                    kLevelUpGoodName, product->GetFinalSku());
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The level-up package's show event stopped: {0}", error.what()));
    }
}

// The names given here are those by which templates ask for these components, so each must stay
// equal to its template entry. Register them before such a template is instantiated, or UpdateRow
// would find no row views on the rows it makes.
void RegisterLevelUpPackageComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    registry.Register("LevelUpPackageRewardView", [](SceneObject& o, const ComponentFields& f) {
        auto& cell = o.AddComponent<LevelUpPackageRewardView>();
        // The cell's fields are linked here directly, while the row and the popup each do it in
        // their own Link.
        dungeon::LinkAll(cell.links, f, {{"sp_icon", &cell.sp_icon}, {"lb_quantity", &cell.lb_quantity}});
    });
    registry.Register("LevelUpPackageRowView", [](SceneObject& o, const ComponentFields& f) {
        LevelUpPackageRowView::Link(o.AddComponent<LevelUpPackageRowView>(), f);
    });
    registry.Register("LevelUpPackagePopup", [](SceneObject& o, const ComponentFields& f) {
        LevelUpPackagePopup::Link(o.AddComponent<LevelUpPackagePopup>(), f);
    });
}

}  // namespace features
