#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace features {

// The raid test scene's note of the raid's cloud database address, set in
// the scene; nothing reads it.
class RaidApiTest final : public platform::engine::Component {
public:
    std::string databaseUrl;
};

}  // namespace features
