#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace userdata {
class MainCharacterData;
}

namespace features {

// The designer-made heroes a daily-challenge run is fought with, one per
// hero group 1 to 4, each a whole hero record in the cloud-save format
// (type-hinted JSON, map keys carrying the cloud's postfix, compressed
// sections where that format compresses them). Shipped as the object
// {"character1Source": hero, ...} at kResourcePath.
class CharacterPresets {
public:
    static constexpr const char* kResourcePath = "Config/Presets/Challenge/CharacterPresets";

    // The four hero texts of a presets file. A text that is no JSON object,
    // or lacks one of the four heroes as an object, throws platform::Error
    // naming what is wrong, never the content.
    static CharacterPresets Read(std::string_view text);

    // A new hero object of the group's preset: groups 2 to 4 their own,
    // any other group the first. A hero text that does not read throws.
    std::shared_ptr<userdata::MainCharacterData> GetCharacterData(int32_t groupId) const;
    // Reads a hero text: the type-hinted reader, the postfix taken off every
    // map key, the compressed sections expanded.
    static std::shared_ptr<userdata::MainCharacterData> Convert(const std::string& text);

    std::string character1Source;
    std::string character2Source;
    std::string character3Source;
    std::string character4Source;
};

}  // namespace features
