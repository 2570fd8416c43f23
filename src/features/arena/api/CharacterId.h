#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace userdata {
class MainCharacterData;
}

namespace features {

// The user id of the arena and the raid: device id, "_", display name, "_",
// the hero's creation time in decimal. The id names the hero's records in
// the cloud database and travels in every request, so each of its three
// parts must be a valid record key without "_" (see IsValidName).
class CharacterId {
public:
    static constexpr std::string_view format = "{0}_{1}_{2}";

    CharacterId(std::string deviceId, std::string characterName, int32_t characterCreationTime)
        : deviceId(std::move(deviceId)), characterName(std::move(characterName)), characterCreationTime(characterCreationTime) {}
    // Without a device id: this device's, taken at the first Obtain.
    CharacterId(std::string characterName, int32_t characterCreationTime)
        : CharacterId("", std::move(characterName), characterCreationTime) {}
    // Parses an id. Throws std::invalid_argument "Incorrect format of raw
    // character id: '{0}'" for fewer than three parts and "Incorrect char
    // creation time: '{0}'" when the third is no 32-bit number. Parts after
    // the third are ignored.
    explicit CharacterId(std::string raw);
    // The id of a hero record.
    static CharacterId Of(const userdata::MainCharacterData& hero);
    virtual ~CharacterId() = default;

    // The id text.
    virtual std::string Obtain();

    // The device id Obtain takes when an id has none (set at start-up).
    static void SetDeviceUniqueId(std::string deviceId);

    // Whether a display name can be part of an id: not empty, and none of
    // "_", "/", ".", "#", "$", "[", "]" nor a control character.
    static bool IsValidName(std::string_view name);
    // Whether an id text is one a request or a record path may carry: three
    // parts that are valid names, the last a 32-bit number.
    static bool IsValidId(std::string_view id);
    // The part of an id that a log may show: its display name (the device
    // id is kept out of logs).
    static std::string LogName(std::string_view id);
    // A display name as an id can hold it: each character an id cannot
    // hold is written as "%" and two hexadecimal digits ("Ann_Lee" gives
    // "Ann%5FLee"), so names saved before the name rule keep an id.
    static std::string EscapeName(std::string_view name);

    std::string deviceId;
    std::string characterName;
    int32_t characterCreationTime = 0;
    std::string raw;
};

}  // namespace features
