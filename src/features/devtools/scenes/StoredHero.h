#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace userdata {
class MainCharacterData;
}

namespace features {

// The hero of a test tool's stored text; null, logged as "<whose> does not
// read: <reason>", for an empty or unreadable one.
std::shared_ptr<userdata::MainCharacterData> ReadStoredHero(const std::string& text, std::string_view whose);

}  // namespace features
