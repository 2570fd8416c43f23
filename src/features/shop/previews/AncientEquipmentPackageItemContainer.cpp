/*
 * Fills the relic package's preview with example pieces and random-reward rows. The container
 * makes a fixed set of rows once on awake, and each Show then reuses them, rolling a piece per
 * previewed reward and hiding the rows that have nothing to show. The rolled looks collect in
 * previewedLooks, which steers the later rolls of the same Show and is finally copied to the play
 * state. The item view draws one rolled piece with its tier and skill ranges, while the random
 * item draws only an icon and a name.
 */
#include "features/shop/previews/AncientEquipmentPackageItemContainer.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "config/fighters/EquipmentSkills.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/companions/ancients/AncientSkillView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/TemplateUnder.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using RandomEquipment = config::JsonRandomEquipmentConfig::RandomEquipment;

// A previewed piece goes in its cell under this collection id.
constexpr int32_t kPreviewCollectId = 1;

void DisableSprite(const platform::engine::ObjectHandle& part) {
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(part)) sprite->SetEnabled(false);
}

// The widget at its height scaled to fit the box, its aspect kept.
void FitInBox(const platform::engine::ObjectHandle& part, float box) {
    // With a box of 75, a widget that is 150 by 75 after the height step is too wide, so it
    // becomes 75 wide and 75 * 75 / 150 = 37.5 high. One that is 60 by 75 stays as it is.
    platform::ui::Widget* widget = parts::WidgetOf(part);
    if (widget == nullptr) return;
    widget->ResizeToHeight(box);
    if (widget->width > box && widget->width > 0.0f) {
        // The height must be worked out first, because it needs the width from before the next
        // line overwrites it.
        widget->height = widget->height * box / widget->width;
        widget->width = box;
    }
}

// Makes count views from the template of View as children of the table and lays the table out once
// at the end. An unresolved table gives an empty list, so callers must go by the size of the
// result and not by count. The pointers do not own the views.
template <class View>
std::vector<View*> RowsUnder(const platform::inject::InjectionBinder& binder, const platform::engine::ObjectHandle& table,
                             std::size_t count) {
    std::vector<View*> rows;
    platform::engine::SceneObject* parent = table.Get();
    if (parent == nullptr) return rows;
    for (std::size_t i = 0; i < count; ++i) rows.push_back(&InstantiateViewUnder<View>(binder, View::kTemplatePath, *parent));
    parts::Relayout(table);
    return rows;
}

}  // namespace

void AncientEquipmentPackageItemView::Link(AncientEquipmentPackageItemView& view,
                                           const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"item_container", &view.item_container}, {"AncientSkillView", &view.AncientSkillView}});
}

void AncientEquipmentPackageItemView::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // equipmentView stays null when the holder is unresolved or the cell template cannot be made;
    // Show checks for that.
    if (platform::engine::SceneObject* holder = item_container.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, kCellTemplatePath, *holder))
            equipmentView = &EquipmentView::Make(binder, *made);
}

void AncientEquipmentPackageItemView::GetMinMaxTier(const std::optional<RandomEquipment>& rule,
                                                    config::EquipmentTier& min, config::EquipmentTier& max) {
    // The defaults are written first, so both early returns leave valid tiers in the output
    // parameters.
    min = config::EquipmentTier::ONE;
    max = config::EquipmentTier::THREE;
    if (!rule) return;
    const std::vector<config::GradeDropPercentage> grades = rule->GradeDropPercentages();
    if (grades.empty()) return;
    // The list is read as ordered by grade: no values are compared. Grades listed as 2, 3, 4 give
    // min 2 and max 4, and a single grade gives the same tier twice.
    min = grades.front().Grade();
    max = grades.back().Grade();
}

void AncientEquipmentPackageItemView::Show(const userdata::EquipmentConfigId& piece,
                                           const std::optional<RandomEquipment>& rule) {
    Owner().SetActive(true);
    const std::vector<config::EquipmentSkillInfo> skills = config::EquipmentSkills::GetAllAncientSkillInfos(piece);
    config::EquipmentTier min{}, max{};
    GetMinMaxTier(rule, min, max);
    // The skill range needs no item cell, so it is filled before the check on equipmentView. Only
    // the first relic skill of the piece is used; a piece without one passes nullopt.
    if (auto* skill = parts::ComponentOf<features::AncientSkillView>(AncientSkillView))
        skill->ShowMinMaxStat(skills.empty() ? std::nullopt : std::optional(skills.front()), piece.Rarity, min, max);
    if (equipmentView == nullptr) return;
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    equipmentView->Show(std::make_shared<EquipmentItem>(userdata::EquipmentCollectData(piece, kPreviewCollectId)),
                        services.Hero(), services.Configs().get());
    // These changes follow the cell's own Show, because they replace the single tier of the
    // example piece with the range the rule can roll.
    DisableSprite(equipmentView->wg_tier);
    // Without a rule, or when TierRangeTitle returns nothing, the label keeps what the cell's Show
    // left there.
    if (const std::optional<std::string> range =
            rule ? TierRangeTitle(rule->GradeDropPercentages()) : std::optional<std::string>()) {
        parts::SetText(equipmentView->lb_tier, *range);
        // The label's parent may carry a sprite of its own, which is turned off as well once the
        // range text is in place.
        if (platform::engine::SceneObject* label = equipmentView->lb_tier.Get())
            if (platform::engine::SceneObject* behind = label->Parent())
                if (auto* sprite = behind->GetComponent<platform::ui::Sprite>()) sprite->SetEnabled(false);
    }
}

void AncientEquipmentPackageRandomItem::Link(AncientEquipmentPackageRandomItem& view,
                                             const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields, {{"lb_name", &view.lb_name}, {"sp_icon", &view.sp_icon}});
}

void AncientEquipmentPackageRandomItem::Show(const userdata::ItemInfo& itemInfo) {
    Owner().SetActive(true);
    // The icon is set before the fit, so that the size is worked out with the new sprite in place.
    parts::SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(itemInfo));
    FitInBox(sp_icon, kIconBox);
    // Without configs the name is cleared, so a reused row does not keep the name of an earlier
    // reward.
    const auto configs = WorldMapScreenServices::Of(*this).Configs();
    parts::SetText(lb_name, configs ? ui::random_card::RandomEquipmentCardName(*configs, itemInfo.value) : std::string());
}

void AncientEquipmentPackageItemContainer::Link(AncientEquipmentPackageItemContainer& view,
                                                const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields, {{"table", &view.table}, {"table_random", &view.table_random}});
}

void AncientEquipmentPackageItemContainer::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // With no binder there are neither rolls nor rows, and Show then loops over empty lists.
    if (binder == nullptr) return;
    rolls = OneProductPreviewRolls::Of(*binder);
    // A failure is logged and goes no further. If the second call throws, itemViews is already
    // filled and randomItems stays empty, which is why Show loops over the size of each list and
    // not over kPreviews.
    try {
        itemViews = RowsUnder<AncientEquipmentPackageItemView>(*binder, table, kPreviews);
        randomItems = RowsUnder<AncientEquipmentPackageRandomItem>(*binder, table_random, kPreviews);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The relic package preview cannot make its rows: {0}", failure.what()));
    }
}

void AncientEquipmentPackageItemContainer::Show(const std::vector<userdata::ItemInfo>& rewardInfos) {
    // The comparison guards the unsigned subtraction, which would wrap to a huge number for a list
    // shorter than two. Four rewards give 2 to preview, three give 1, and two or fewer give 0.
    const std::size_t previewed = rewardInfos.size() > kFirstPreviewedReward ? rewardInfos.size() - kFirstPreviewedReward : 0;
    if (previewed < kPreviews)
        core::DLog::Log(fmt::format("The relic package has {0} random relic(s) to preview of {1}", previewed, kPreviews));
    // Looks from an earlier Show must not limit the new rolls, nor reach the play state again.
    previewedLooks.clear();
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        // Row 0 reads reward 2 and row 1 reads reward 3; a row past the end of the list gets null.
        const userdata::ItemInfo* reward = i < previewed ? &rewardInfos[kFirstPreviewedReward + i] : nullptr;
        std::optional<userdata::EquipmentConfigId> piece;
        if (reward != nullptr && reward->type == userdata::ItemType::RandomEquipment && rolls.equipment) {
            std::vector<config::VisualId> noPreference;
            // The looks already shown are handed to the roll, so the second row can avoid the look
            // of the first.
            piece = rolls.equipment(reward->value, noPreference, previewedLooks);
        }
        // Covers a missing reward, a reward of another type, no roll function and a roll without
        // result. Past this point reward is not null, since only a non-null reward can produce a
        // piece.
        if (!piece) {
            itemViews[i]->Hide();
            continue;
        }
        previewedLooks.push_back(piece->visualId);
        itemViews[i]->Show(*piece, rolls.equipmentRule ? rolls.equipmentRule(reward->value) : std::nullopt);
    }
    for (std::size_t i = 0; i < randomItems.size(); ++i) {
        // These rows depend only on how many rewards there are, so a reward whose roll gave no
        // piece still gets its icon and name.
        if (i < previewed)
            randomItems[i]->Show(rewardInfos[kFirstPreviewedReward + i]);
        else
            randomItems[i]->Hide();
    }
    // Rows were shown or hidden above, so both tables are laid out again only after the loops.
    parts::Relayout(table);
    parts::Relayout(table_random);
    if (const auto playState = app::PlayState())
        if (const auto& looks = playState->CurrentBundlePackageRewardVisualInfo) {
            // Looks left by another preview are dropped before the new ones are stored. When no
            // piece was rolled, an empty list is stored.
            looks->Clear();
            looks->SetVisualId(config::EquipmentType::ANCIENT, previewedLooks);
        }
}

}  // namespace features
