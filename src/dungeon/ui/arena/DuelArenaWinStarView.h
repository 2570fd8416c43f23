#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// One star of an arena division: a lit and a dark look, each shown or
// hidden on its own (a champion's card shows neither), and the effects of
// the result popups' animations, which the popup that owns the star makes
// under it (a star without them just changes its look).
class DuelArenaWinStarView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DuelArenaWinStar";

    platform::engine::ObjectHandle sp_starLight;
    platform::engine::ObjectHandle sp_starDark;
    platform::engine::ObjectHandle lightUpFx, appearFx, disappearFx;
    ControlLinks links;

    void ActiveStarLight(bool shown);
    void ActiveStarDark(bool shown);
    bool IsLightShown() const;
    bool IsDarkShown() const;
    // Plays the flash of a star about to change.
    void LightUp();
    // The new star: lit, with its appear effect.
    void Appear();
    // The lost star: lit off, dark on, with its disappear effect.
    void DisAppear();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// Shows an arena screen's effect and plays it from its start: its tweens and
// its particles.
void PlayArenaEffect(const platform::engine::ObjectHandle& effect);

void RegisterDuelArenaWinStarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
