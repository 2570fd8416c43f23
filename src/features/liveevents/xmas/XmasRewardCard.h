#pragma once

#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/ItemInfo.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The item of a Christmas gift or milestone card: the shared inventory cell
// under the card's container (its own taps off, the card takes them) and the
// card's glow beside it.
class XmasRewardCard {
public:
    // Logged, and the card shows no item, without the cell's template.
    void Make(const platform::inject::InjectionBinder& binder, platform::engine::SceneObject& container);
    // The item in its display form (a crafting material as the inventory
    // shows one).
    void Show(config::ConfigManager* configs, userdata::ItemInfo item);
    void SetGlow(bool shown);
    bool IsGlowing() const;

private:
    dungeon::DungeonRewardView* rewardView = nullptr;
    platform::engine::SceneObject* fxObj = nullptr;
};

}  // namespace features
