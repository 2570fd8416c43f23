/*
 * Shows the campaign's master quests, either one at a time in a timed preview or side by side in a
 * selector where the player picks one. The preview owns the mode: choosing opens the selector and
 * stops the rotation, and a refresh in that mode leads back to the preview. Each selector view
 * asks for confirmation and then dispatches the claim signal; nothing here grants a reward.
 * `signals` is handed down from preview to selector to view, and must be set before the views are
 * shown, because pets, popups and claims are all looked up through it.
 */
#include "features/campaign/CampaignMasterQuestPreview.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "av/localization/LocalizationText.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignSignals.h"
#include "features/campaign/CampaignUtils.h"
#include "features/companions/PetGenerationPort.h"
#include "features/companions/PetUtilities.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "services/state/PlayState.h"
#include "ui/models/LoadModelLogic.h"

namespace campaign {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

void ClearMasterModels(const platform::engine::ObjectHandle& root) {
    platform::engine::SceneObject* holder = root.Get();
    if (holder == nullptr) return;
    // Destroyed objects leave their parent at the end of the frame.
    for (int child = 0; child < holder->ChildCount(); ++child) {
        platform::engine::SceneObject& model = *holder->GetChild(child);
        if (!model.IsDestroyed()) platform::engine::SceneObject::Destroy(model);
    }
}

// Places the pet's preview under the root, moved by the quest's offset (and
// `extraX` sideways) and scaled by its scale.
void LoadMasterPet(const platform::inject::InjectionBinder* binder, const config::CampaignQuestItem& quest,
                   const std::optional<userdata::PetConfigId>& pet, const std::shared_ptr<ui::LoadModelLogic>& modelLogic,
                   float extraX) {
    // Without a binder, a pet or either source nothing is placed, and the rest of the screen is
    // still drawn.
    if (binder == nullptr || !pet) return;
    const features::PetUtilities::Sources sources{binder->TryGet<core::ResourcesLoader>(),
                                                  app::PlayState()->GetConfigManager()};
    if (!sources.resources || !sources.configs) return;
    const float offsetX = quest.offset.size() > 0 ? quest.offset[0] : 0.0f;
    const float offsetY = quest.offset.size() > 1 ? quest.offset[1] : 0.0f;
    const float scale = quest.scale;
    // The callback takes copies of the numbers, not the quest, so it does not depend on the quest
    // reference if it runs later.
    features::PetUtilities::LoadPetPreview(
        sources, pet, modelLogic, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
        [offsetX, offsetY, scale, extraX](platform::engine::SceneObject& model) {
            platform::engine::Transform& placed = model.GetTransform();
            const platform::engine::Vector3 at = placed.LocalPosition();
            // The offsets add to the position the model already has: x 1 with a quest offset of
            // 0.5 and an extraX of 2 ends at 3.5.
            placed.SetLocalPosition({at.x + offsetX + extraX, at.y + offsetY, at.z});
            // A scale of 0 or less leaves the model at its own size instead of making it vanish or
            // flip.
            if (scale > 0.0f) {
                const platform::engine::Vector3 size = placed.LocalScale();
                placed.SetLocalScale({size.x * scale, size.y * scale, size.z * scale});
            }
        });
}

}  // namespace

std::optional<userdata::PetConfigId> RollMasterRewardPet(const platform::inject::InjectionBinder* binder,
                                                          const config::CampaignQuestItem& quest) {
    // Only the first reward counts, and it must be a random pet; any other quest gives no pet and
    // so no model.
    if (binder == nullptr || quest.RewardItems.empty() || quest.RewardItems.front().type != userdata::ItemType::RandomPet)
        return std::nullopt;
    const auto pets = binder->TryGet<features::PetGenerationPort>();
    return pets ? pets->GeneratePet(quest.RewardItems.front().value, -1) : std::nullopt;
}

void CampaignMasterQuestRewardView::Awake() {
    // Links come first, since the button and the model root are used right after.
    links.Resolve(Owner());
    OnClick(btnChoose, [this] { Choose(); });
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
}

void CampaignMasterQuestRewardView::Show(const config::CampaignQuestItem& shown, int32_t at, float centre) {
    // The address is kept for Confirm(), so the quest must live in the config table for as long as
    // the view can be used.
    quest = &shown;
    index = at;
    centerIndex = centre;
    ClearMasterModels(modelRoot);
    Owner().SetActive(true);
    const auto logic = CurrentCampaign();
    // Shown only for a quest that is claimable and not yet claimed; without a current campaign the
    // button stays hidden.
    SetShown(btnChoose, logic && !CampaignUtils::IsQuestClaimed(shown, logic->Data()) &&
                            CampaignUtils::IsQuestClaimable(shown, logic->Data(), logic->Config()));
    SetText(lbName, av::LocalizationText::GetString(shown.localizationDesc, false));
    // The same rolled pet feeds the model and the skill names below, so the two agree.
    const std::optional<userdata::PetConfigId> pet = RollMasterRewardPet(signals, shown);
    LoadMasterPet(signals, shown, pet, modelLogic, ModelOffsetX());
    skillNames.clear();
    const auto configs = app::PlayState()->GetConfigManager();
    if (pet && configs) {
        const auto visuals = configs->GetConfig<config::PetVisualConfig>();
        const auto petTable = configs->GetConfig<config::PetConfig>();
        if (visuals && petTable) {
            const config::PetVisualAvailableInfo visual = visuals->GetPetVisualAvailableInfo(pet->visualId);
            std::vector<int32_t> groups;
            for (const config::PetSkillStats* skill : petTable->GetAllSkillStatses(visual.groupId, visual.subId)) {
                // Each skill group is named once, by its first row: rows of groups 3, 3 and 5 give
                // two names, in table order.
                if (std::find(groups.begin(), groups.end(), skill->skillGroup) != groups.end()) continue;
                groups.push_back(skill->skillGroup);
                skillNames.push_back(av::LocalizationText::GetString(skill->skillNameLocalize, false));
            }
        }
    }
    // Labels without a skill are emptied, as the view is reused and may hold old names. Skills
    // beyond the last label are not shown.
    for (size_t i = 0; i < lbSkillNames.size(); ++i) SetText(lbSkillNames[i], i < skillNames.size() ? skillNames[i] : "");
}

void CampaignMasterQuestRewardView::Hide() {
    ClearMasterModels(modelRoot);
    Owner().SetActive(false);
}

void CampaignMasterQuestRewardView::Choose() {
    if (signals == nullptr) return;
    const auto confirm = signals->TryGet<dungeon::ShowConfirmPopupSignal>();
    if (!confirm) return;
    dungeon::ShowConfirmPopupParameter parameter;
    parameter.content = av::LocalizationText::GetString("CAMPAIGN_CONFIRM_FINAL_REWARD", true);
    parameter.btnLefttext = av::LocalizationText::GetString("CAMPAIGN_CHOOSE_AGAIN", true);
    parameter.btnRightText = av::LocalizationText::GetString("BTN_YES", true);
    // The action keeps a plain pointer to this view, which must still exist when the button is
    // pressed.
    parameter.btnRightAction = [this] { Confirm(); };
    parameter.enableClose = false;
    parameter.enableBack = false;
    confirm->Dispatch(std::move(parameter));
}

void CampaignMasterQuestRewardView::Confirm() {
    if (signals == nullptr || quest == nullptr) return;
    if (const auto claim = signals->TryGet<ClaimCampaignQuestSignal>()) claim->Dispatch(quest);
}

void CampaignMasterRewardSelector::Show() {
    Owner().SetActive(true);
    const auto logic = CurrentCampaign();
    if (!logic) return;
    const std::vector<const config::CampaignQuestItem*> masters = logic->Config().GetMasterQuests();
    platform::engine::SceneObject* holder = grid.Get();
    // Views are kept between openings and only the lacking ones are made: two views and three
    // quests make one more.
    while (holder != nullptr && views.size() < masters.size()) {
        platform::engine::SceneObject* made =
            features::MakeTemplateUnder(signals, CampaignMasterQuestRewardView::kTemplatePath, *holder);
        auto* view = made ? made->GetComponent<CampaignMasterQuestRewardView>() : nullptr;
        // A template that cannot be made ends the loop, which would otherwise never finish. The
        // quests left over then get no view.
        if (view == nullptr) break;
        // Must be set before the view's Show(), which uses it to roll and load the pet.
        view->signals = signals;
        views.push_back(view);
    }
    platform::ui::parts::Relayout(grid);
    // The middle index, which may fall between two views: three quests give 1.0, four give 1.5.
    const float centre = (static_cast<float>(masters.size()) - 1.0f) * 0.5f;
    for (size_t i = 0; i < views.size(); ++i) {
        if (i < masters.size())
            views[i]->Show(*masters[i], static_cast<int32_t>(i), centre);
        else
            views[i]->Hide();
    }
}

void CampaignMasterRewardSelector::Hide() {
    for (CampaignMasterQuestRewardView* view : views) view->Hide();
    Owner().SetActive(false);
}

CampaignMasterRewardSelector* CampaignMasterQuestPreview::Selector() const {
    // Callers test the result each time, so the preview also works without a selector component.
    return platform::ui::parts::ComponentOf<CampaignMasterRewardSelector>(selector);
}

void CampaignMasterQuestPreview::Awake() {
    links.Resolve(Owner());
    // A negative interval keeps Update() idle until Show() starts the timer.
    interval = -1.0f;
    mode = Mode::Preview;
    OnClick(btnChoose, [this] { Choose(); });
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
}

void CampaignMasterQuestPreview::Show() {
    if (CampaignMasterRewardSelector* choice = Selector()) choice->signals = signals;
    interval = refreshInterval;
    // Set before Refresh(), which would otherwise take the way back from the selector instead of
    // drawing a quest.
    mode = Mode::Preview;
    const auto logic = CurrentCampaign();
    quests = logic ? logic->Config().GetMasterQuests() : std::vector<const config::CampaignQuestItem*>{};
    // With no campaign or no master quests the whole preview is switched off, and Refresh() then
    // draws nothing.
    Owner().SetActive(!quests.empty());
    Refresh();
    if (CampaignMasterRewardSelector* choice = Selector()) choice->Hide();
}

void CampaignMasterQuestPreview::Refresh() {
    if (mode == Mode::Selector) {
        // BackToPreview() calls Refresh() again, but changes the mode first, so this nests only
        // once.
        BackToPreview();
        return;
    }
    if (quests.empty()) return;
    // The index lives on between openings while the list is fetched anew, so it may lie past the
    // end of a shorter list.
    if (questIndex >= quests.size()) questIndex = 0;
    Draw(*quests[questIndex]);
    // Moves on after drawing: three quests show as 0, 1, 2, 0, and a reopened preview goes on with
    // the next quest.
    questIndex = (questIndex + 1) % quests.size();
}

void CampaignMasterQuestPreview::Update(float deltaTime) {
    // The selector pauses the rotation. A refresh interval of 0 or less turns it off, because the
    // timer then never gets above 0.
    if (mode != Mode::Preview || interval <= 0.0f) return;
    interval -= deltaTime;
    if (interval > 0.0f) return;
    // The timer restarts in full and drops any overshoot, so one long frame causes one change, not
    // several.
    interval = refreshInterval;
    Refresh();
}

void CampaignMasterQuestPreview::Draw(const config::CampaignQuestItem& quest) {
    currentQuest = &quest;
    const auto logic = CurrentCampaign();
    if (!logic) return;
    const bool claimed = CampaignUtils::IsQuestClaimed(quest, logic->Data());
    const bool claimable = CampaignUtils::IsQuestClaimable(quest, logic->Data(), logic->Config());
    const int32_t progress = CampaignUtils::GetQuestProgress(quest, logic->Data());
    const int32_t requirement = CampaignUtils::GetQuestRequirement(quest, logic->Config());
    SetShown(notiObj, claimable && !claimed);
    SetShown(btnChoose, !claimed);
    SetShown(receivedObj, claimed);
    SetShown(progressBar, !claimed);
    if (auto* bar = platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(progressBar))
        bar->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(1, requirement)));
    SetText(lbProgress, fmt::format("[b]{0}/{1}[/b]", helpers::Utils::NumberQuantityFormat(progress),
                                    helpers::Utils::NumberQuantityFormat(requirement)));
    SetText(lbName, av::LocalizationText::GetString(quest.localizationDesc, false));
    if (quest.RewardItems.empty() || quest.RewardItems.front().type != userdata::ItemType::RandomPet) return;
    // The old pet goes first, since every quest of the rotation loads its model under the same
    // root.
    ClearMasterModels(modelRoot);
    LoadMasterPet(signals, quest, RollMasterRewardPet(signals, quest), modelLogic, 0.0f);
}

void CampaignMasterQuestPreview::Choose() {
    // The preview's model is removed before the selector opens, because the selector's views load
    // models of their own.
    ClearMasterModels(modelRoot);
    mode = Mode::Selector;
    if (CampaignMasterRewardSelector* choice = Selector()) choice->Show();
}

void CampaignMasterQuestPreview::BackToPreview() {
    if (CampaignMasterRewardSelector* choice = Selector()) choice->Hide();
    // The mode must change before Refresh(), or the two methods would call each other without end.
    mode = Mode::Preview;
    Refresh();
}

void CampaignMasterQuestPreview::Hide() {
    ClearMasterModels(modelRoot);
    if (CampaignMasterRewardSelector* choice = Selector()) choice->Hide();
}

}  // namespace campaign
