#pragma once

#include <memory>
#include <string>

#include "dungeon/arena/ShowArenaOpponentInfoPopupParameter.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The opponent's card while the duel's opening camera presents the
// opponent: name, level, power with thousands separators, tier badge (sized
// for a height of 324 and scaled by 0.3), the division's badge or, for a
// champion, the MMR rank in plain digits, and the tier's name in its
// colour. The back key does not close it.
class ArenaOpponentInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/ArenaOpponentInfoPopup";
    static constexpr float kTierIconHeight = 324.0f;
    static constexpr float kTierIconScale = 0.3f;

    platform::engine::ObjectHandle tweenFadeIn;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_levelCaption;
    platform::engine::ObjectHandle lb_level;
    platform::engine::ObjectHandle lb_power;
    platform::engine::ObjectHandle sp_tier;
    platform::engine::ObjectHandle lb_division;
    platform::engine::ObjectHandle sp_division;
    platform::engine::ObjectHandle lb_tierName;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "ArenaOpponentInfoPopup"; }
    bool EnableBack() const override { return false; }

    void Show(const dungeon::ShowArenaOpponentInfoPopupParameter& parameter);

private:
    void OnPopupAwake() override { links.Resolve(Owner()); }
};

// Hides the card when the opening's camera leaves the opponent.
class ArenaOpponentInfoPopupMediator final : public dungeon::ListeningMediator<ArenaOpponentInfoPopup> {
public:
    void OnRegister() override;
};

// Shows the opponent's card on the default popup camera.
class ShowArenaOpponentInfoPopupCmd final
    : public dungeon::BaseShowPopupCmd<std::shared_ptr<const dungeon::ShowArenaOpponentInfoPopupParameter>> {
public:
    explicit ShowArenaOpponentInfoPopupCmd(const platform::inject::InjectionBinder& binder);

    std::string_view GetAssetPath() const override { return ArenaOpponentInfoPopup::kTemplatePath; }
    std::string GetInjectName() const override { return {}; }
    void Execute(std::shared_ptr<const dungeon::ShowArenaOpponentInfoPopupParameter> parameter) override;
};

void RegisterArenaOpponentInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
