/*
 * Turns one click in the reward chooser into signals. Registration ties the template's field names
 * to the popup's handles, waking wires the three buttons, and Show stores the parameter and fills
 * in the texts. Each choice then dispatches a claim if there is a hero to claim for, dispatches
 * the signal for its list, and hides the popup last.
 */
#include "features/arena/ui/ArenaRankRewardsPopup.h"

#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaRewardCommands.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

void ConfirmWithArenaRankRewardsPopup::OnPopupAwake() {
    // The click handlers below go through handles that these links fill, so resolving comes first.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_left, [this] { ChoosePromotion(); });
    parts::OnClick(btn_right, [this] { ChooseSeasonal(); });
    parts::OnClick(btn_close, [this] { Hide(); });
}

void ConfirmWithArenaRankRewardsPopup::Show(const ShowConfirmWithArenaRankRewardsParameter& shown) {
    Owner().SetActive(true);
    parameter = shown;
    parts::SetText(lb_content, shown.content);
    parts::SetText(lb_button_left, shown.btnLeftText);
    parts::SetText(lb_button_right, shown.btnRightText);
}

void ConfirmWithArenaRankRewardsPopup::ChoosePromotion() {
    // Without a hero only the claim is skipped; the list popup is still asked for.
    if (userdata::MainCharacterData* hero = services.Hero())
        services.Dispatch<AddRewardFromArenaPromotionRewardSignal>(hero->GetDuelArenaData().GetHighestRankID());
    services.Dispatch<ShowArenaPromotionRankRewardListPopupSignal>();
    Hide();
}

void ConfirmWithArenaRankRewardsPopup::ChooseSeasonal() {
    if (userdata::MainCharacterData* hero = services.Hero()) {
        const userdata::DuelArenaData& arena = hero->GetDuelArenaData();
        // The claim needs both a previous rank and an unclaimed reward, so choosing this side
        // again after a claim just shows the list.
        if (const userdata::RankData* previous = arena.PreviousRanKdata(); previous && !arena.HasClaimEndSeasonReward())
            services.Dispatch<ClaimEndSeasonRewardSignal>(*previous);
    }
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    // With no season manager registered, the list is requested with season code 0.
    services.Dispatch<ShowArenaRewardListPopupSignal>(season ? season->GetSeasonalCode() : 0);
    Hide();
}

void RegisterArenaRankRewardsComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ConfirmWithArenaRankRewardsPopup",
                      [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
                          auto& popup = o.AddComponent<ConfirmWithArenaRankRewardsPopup>();
                          // The keys are field names in the template, so renaming one here means
                          // renaming it there too.
                          dungeon::LinkAll(popup.links, f,
                                           {{"lb_content", &popup.lb_content}, {"lb_button_left", &popup.lb_button_left},
                                            {"lb_button_right", &popup.lb_button_right}, {"btn_left", &popup.btn_left},
                                            {"btn_right", &popup.btn_right}, {"btn_close", &popup.btn_close}});
                      });
}

}  // namespace features
