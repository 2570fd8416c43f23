/*
 * Runs a rating panel whose memory is two stored integers: a five-star flag and a counter shared
 * by one-star votes and closings. Show reads both to decide whether to open, and the button
 * handlers bound in Awake write them.
 */
#include "features/online/social/RatingPopUpView.h"

#include "dungeon/ui/TemplateFields.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

using helpers::PlayerPrefsX;

// The links are resolved first because they fill the button handles that the click bindings use.
void RatingPopUpView::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(button_1, [this] { RespondTo1StarVote(); });
    platform::ui::parts::OnClick(button_5, [this] { RespondTo5StarsVote(); });
    platform::ui::parts::OnClick(button_Close, [this] { ClosePopUp(); });
    platform::ui::parts::OnClick(button_Ok, [this] { ClosePopUp(); });
}

const char* RatingPopUpView::AvatarSprite(int32_t characterSubID) {
    switch (characterSubID) {
        case 1: return "quality_1";
        case 2: return "quality_2";
        case 3: return "quality_3";
        case 4: return "quality_4";
        default: return "arrow";
    }
}

void RatingPopUpView::Show(int32_t nodeID, int32_t characterSubID) {
    // Missing preferences read as 0, so a new player is asked. Node 30 opens the panel with the
    // counter at 2 but not at 3, and node 25 does not open it.
    if (nodeID % 10 != 0 || PlayerPrefsX::GetInt(kFiveStarsKey, 0) == 1 || PlayerPrefsX::GetInt(kOneStarKey, 0) > 2) return;
    Owner().SetActive(true);
    platform::ui::parts::SetSprite(avatar_Sprite, AvatarSprite(characterSubID));
}

void RatingPopUpView::RespondTo5StarsVote() { PlayerPrefsX::SetInt(kFiveStarsKey, 1); }

// Swaps the question for the thank-you part and leaves the panel itself active until ClosePopUp
// runs.
void RatingPopUpView::RespondTo1StarVote() {
    PlayerPrefsX::SetInt(kOneStarKey, PlayerPrefsX::GetInt(kOneStarKey, 0) + 1);
    platform::ui::parts::SetShown(ThankYouPopUp, true);
    platform::ui::parts::SetShown(BG, false);
}

void RatingPopUpView::ClosePopUp() {
    PlayerPrefsX::SetInt(kOneStarKey, PlayerPrefsX::GetInt(kOneStarKey, 0) + 1);
    Owner().SetActive(false);
}

void RegisterRatingPopUpViewComponent(platform::engine::ComponentRegistry& registry) {
    registry.Register("RatingPopUpView", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& p = o.AddComponent<RatingPopUpView>();
        // Pairs the template's field names with the handles of this component; Awake later
        // resolves them.
        dungeon::LinkAll(p.links, f,
                         {{"button_1", &p.button_1}, {"button_5", &p.button_5}, {"button_Close", &p.button_Close},
                          {"button_Ok", &p.button_Ok}, {"BG", &p.BG}, {"ThankYouPopUp", &p.ThankYouPopUp},
                          {"avatar_Sprite", &p.avatar_Sprite}});
    });
}

}  // namespace features
