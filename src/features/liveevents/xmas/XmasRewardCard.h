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
    // The item in its display form.
    void Show(config::ConfigManager* configs, userdata::ItemInfo item);
    void SetGlow(bool shown);
    bool IsGlowing() const;

    // A crafting material as the inventory shows one: a material of the row's
    // type and rarity holding the quantity, one of it; other items as they are
    // (and a material without its row, logged).
    static userdata::ItemInfo ValidateReward(config::ConfigManager* configs, userdata::ItemInfo item);

private:
    dungeon::DungeonRewardView* rewardView = nullptr;
    platform::engine::SceneObject* fxObj = nullptr;
};

}  // namespace features
