#pragma once

#include <memory>
#include <string>

#include "av/sound/UISfx.h"
#include "platform/engine/Vector3.h"

namespace platform::engine {
class SceneTemplate;
}

namespace dungeon {

// What a battle shows of its loot: the models of dropped pieces, the soul
// orbs flying to the hero and the drop sounds.
class ItemDropPresentation {
public:
    virtual ~ItemDropPresentation() = default;

    // The drop model at the path, or null when it does not load (logged).
    virtual std::shared_ptr<const platform::engine::SceneTemplate> LoadDropTemplate(const std::string& path) = 0;
    // Soul orbs of the default count (2 to 4) from the position to the hero.
    virtual void DropSoulToMainCharacter(platform::engine::Vector3 dropPosition) = 0;
    // Once, not looping.
    virtual void PlayDropSfx(av::UISfx sfx) = 0;
};

}  // namespace dungeon
