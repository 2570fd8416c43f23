#pragma once

#include <memory>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class DungeonWinButtonX2;
struct DungeonWinParameter;

// The win popup's three watch-video offers: the run's experience and souls
// again times the next video's multiplier, and one more equipment piece like
// the best one the run dropped (not offered when it dropped none). A tap
// only asks for the bonus; an offer stays until the popup hides it on the
// bonus granted, so a failed video leaves it. The badge shows while the
// hero has a video point and a rewarded video is ready.
class DungeonWinBonusRewardContainer final : public platform::engine::Component {
public:
    // Above the offer it decorates.
    static constexpr int kEffectDepthOffset = 7;
    static constexpr const char* kRandomEquipmentKey = "RANDOM_EQUIPMENT";

    platform::engine::ObjectHandle btn_exp;
    platform::engine::ObjectHandle btn_soul;
    platform::engine::ObjectHandle btn_equipment;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle sp_quality;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle notify;
    ControlLinks links;

    // Ties the parts (the popup may ask before the section woke) and
    // keeps the services.
    void Init(const WinScreenServices& services);
    void Show(std::shared_ptr<DungeonWinParameter> parameter);
    void Hide();
    void HideButton(BonusItemType type);

    void AddExp() { Request(BonusItemType::Exp); }
    void AddSoul() { Request(BonusItemType::Soul); }
    void RandomEquipment() { Request(BonusItemType::Item); }

private:
    void Awake() override { links.Resolve(Owner()); }
    void Request(BonusItemType type);
    void ShowMultiple(const platform::engine::ObjectHandle& button, int32_t multiple, const char* itemTypeKey);
    void ShowEquipmentOffer();

    WinScreenServices services;
    std::shared_ptr<DungeonWinParameter> parameter;
};

}  // namespace dungeon
