/*
 * Paints a quest row from the answers of the derived row's virtual methods. LinkQuestRowParts ties
 * the part handles to a template's fields, Awake resolves them and wires the claim button, and
 * Show then asks for the quest's state and writes it into the parts. Show keeps nothing between
 * calls, so a row whose quest has changed must be shown again to look different.
 */
#include "features/equipment/iteminfo/AbsQuestRowView.h"

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/RewardCell.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "services/state/PlayState.h"
#include "ui/rewards/RandomCardNames.h"

namespace ui {
namespace {

using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using userdata::ItemType;

// A part with no object or no Widget is passed over, so a template may lack an icon.
void ResizeQuestIcon(const platform::engine::ObjectHandle& part, float height) {
    platform::engine::SceneObject* object = part.Get();
    if (auto* widget = object != nullptr ? object->GetComponent<platform::ui::Widget>() : nullptr) widget->ResizeToHeight(height);
}

// The bar's share: a quest needing nothing is complete.
float QuestShare(int32_t progress, int32_t requirement) {
    // The test also keeps the division below away from zero. The share is not capped here: 3 of 10
    // gives 0.3, while 12 of 10 gives 1.2.
    if (requirement <= 0) return 1.0f;
    return static_cast<float>(progress) / static_cast<float>(requirement);
}

}  // namespace

void AbsQuestRowView::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_claim, [this] { ClickClaim(btn_claim.Get()); });
}

void AbsQuestRowView::Hide() { Owner().SetActive(false); }

void AbsQuestRowView::Show() {
    const bool claimed = HasClaimed();
    const userdata::ItemInfo reward = RewardItemInfo();
    // Claimed outranks claimable: CanClaim is not even asked once HasClaimed has answered yes.
    platform::ui::parts::SetShown(btn_claim, !claimed && CanClaim());
    platform::ui::parts::SetShown(wg_claimed, claimed);
    platform::ui::parts::SetShown(ProgressBar, !claimed || !DisableProgressWhenComplete());
    platform::ui::parts::SetShown(wg_reward, !claimed || !DisableRewardWhenComplete());
    const int32_t progress = CurProgress();
    const int32_t requirement = QuestRequire();
    if (platform::engine::SceneObject* bar = ProgressBar.Get())
        if (auto* value = bar->GetComponent<platform::ui::ProgressBar>()) value->SetValue(QuestShare(progress, requirement));
    SetText(lb_progress, fmt::format("[b]{0}/{1}[/b]", helpers::Utils::NumberQuantityFormat(progress),
                                     helpers::Utils::NumberQuantityFormat(requirement)));
    SetSprite(sp_icon, AchivementIcon());
    ResizeQuestIcon(sp_icon, kIconHeight);
    SetSprite(sp_rewardIcon, dungeon::reward_cell::ItemIconSprite(reward));
    ResizeQuestIcon(sp_rewardIcon, kIconHeight);
    SetText(lb_rewardQuantity, helpers::Utils::NumberQuantityFormat(reward.value));
    platform::ui::parts::SetTextColor(lb_rewardQuantity, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // For these two kinds the card's name replaces the quantity. It is written second, so the
    // plain quantity stands when there is no config manager.
    if (reward.type == ItemType::RandomEquipment || reward.type == ItemType::RandomRune)
        if (const auto configs = app::PlayState()->GetConfigManager())
            SetText(lb_rewardQuantity, random_card::CardNameOf(*configs, reward));
    SetText(lb_desc1, QuestName());
    SetText(lb_desc2, QuestDesc());
    if (platform::engine::SceneObject* icon = sp_rewardIcon.Get()) {
        const bool skillPoint = reward.type == ItemType::SkillPoint;
        // Written for the other kinds as well, so a row that drew skill points before drops its
        // icon back to 0.
        icon->GetTransform().SetLocalPosition({0.0f, skillPoint ? kSkillPointIconLift : 0.0f, 0.0f});
        // Comes after the resize to 82 above and overrides it with 40; the next Show starts from
        // 82 again.
        if (skillPoint) ResizeQuestIcon(sp_rewardIcon, kSkillPointIconHeight);
    }
}

void LinkQuestRowParts(AbsQuestRowView& row, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(row.links, fields,
                     {{"lb_desc1", &row.lb_desc1}, {"lb_desc2", &row.lb_desc2}, {"lb_progress", &row.lb_progress},
                      {"lb_rewardQuantity", &row.lb_rewardQuantity}, {"ProgressBar", &row.ProgressBar},
                      {"sp_icon", &row.sp_icon}, {"sp_rewardIcon", &row.sp_rewardIcon}, {"wg_claimed", &row.wg_claimed},
                      {"btn_claim", &row.btn_claim}, {"wg_reward", &row.wg_reward}});
}

}  // namespace ui
