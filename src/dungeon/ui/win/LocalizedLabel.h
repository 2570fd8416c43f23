#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace dungeon {

// Writes the localised text of its key into the label on its object when
// the object wakes: the fixed captions of the win screens.
class LocalizedLabel final : public platform::engine::Component {
public:
    std::string key;

private:
    void Awake() override;
};

}  // namespace dungeon
