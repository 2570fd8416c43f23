#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// One star of an arena division: a lit and a dark look, each shown or
// hidden on its own (a champion's card shows neither).
class DuelArenaWinStarView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DuelArenaWinStar";

    platform::engine::ObjectHandle sp_starLight;
    platform::engine::ObjectHandle sp_starDark;
    ControlLinks links;

    void ShowLight(bool shown);
    void ShowDark(bool shown);
    bool IsLightShown() const;
    bool IsDarkShown() const;

protected:
    void Awake() override { links.Resolve(Owner()); }
};

void RegisterDuelArenaWinStarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
