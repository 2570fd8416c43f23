#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/scene/Component.h"

// Components of the cloud harnesses' scene that only hold values set in the
// scene; nothing reads them.
namespace features {

struct ArenaApiTest final : platform::engine::Component {
    std::string databaseUrl;
    std::string characterName;
    bool eligible = false;
    int32_t createTime = 0;
};

struct UserDataTest final : platform::engine::Component {
    int32_t exp = 0;
    int32_t level = 0;
};

}  // namespace features

namespace KavZip {

struct ZipTest final : platform::engine::Component {
    std::string sampleText;
};

}  // namespace KavZip
