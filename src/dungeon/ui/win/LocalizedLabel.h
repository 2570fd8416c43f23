#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace dungeon {

// Writes the localised text of its key into the label on its object each
// time the object is switched on: the fixed captions of the screens, in the
// language of the latest showing.
class LocalizedLabel final : public platform::engine::Component {
public:
    std::string key;

private:
    void OnEnable() override;
};

}  // namespace dungeon
