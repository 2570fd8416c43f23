#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// A panel that asks for a rating after every tenth node, until the player
// gave five stars, or gave one star or closed it three times. Its answers
// are two integer preferences. Nothing in the game opens it: players are
// asked by the shell's ask-for-rate popup.
class RatingPopUpView final : public platform::engine::Component {
public:
    static constexpr const char* kFiveStarsKey = "5starsVote";
    static constexpr const char* kOneStarKey = "1starVote";

    platform::engine::ObjectHandle button_1, button_5, button_Close, button_Ok, BG, ThankYouPopUp, avatar_Sprite;
    dungeon::ControlLinks links;

    // Opens for a node id that is a multiple of 10 while the player is still
    // asked, with the avatar of the hero's sub-id.
    void Show(int32_t nodeID, int32_t characterSubID);
    void RespondTo5StarsVote();
    void RespondTo1StarVote();
    void ClosePopUp();

    // "quality_1" to "quality_4" for sub-ids 1 to 4, else "arrow".
    static const char* AvatarSprite(int32_t characterSubID);

protected:
    void Awake() override;
};

void RegisterRatingPopUpViewComponent(platform::engine::ComponentRegistry& registry);

}  // namespace features
