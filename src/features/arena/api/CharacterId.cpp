/*
 * Builds, parses and checks ids as text cut at each "_". The parsing constructor reads the first
 * three pieces and throws on bad ones, while the validity check wants exactly three and answers
 * false, so "dev_Ann_5_x" can be constructed and is still no valid id. A name from a hero record
 * is escaped before it enters an id, so that its own underscores add no pieces. An id without a
 * device id takes it from one process-wide string, which has to be set before such an id is turned
 * into text.
 */
#include "features/arena/api/CharacterId.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "userdata/DisplayName.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

std::string& DeviceUniqueId() {
    static std::string deviceId;
    return deviceId;
}

// What an escaped name writes as "%XX": the refused characters and "%"
// itself, so two names never share an id.
bool NeedsEscape(unsigned char c) { return userdata::DisplayName::IsRefusedCharacter(c) || c == '%'; }

// The parts are views into the text, so it must outlive them. Empty parts are kept: "a__5" gives
// "a", "" and "5".
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find('_');
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// from_chars stops at the first character that is no digit, so the end is compared too: "12x" is
// refused.
bool ReadsAsInt32(std::string_view text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

CharacterId::CharacterId(std::string rawId) : raw(std::move(rawId)) {
    // Splits the member, since the parameter has been moved from by now.
    const std::vector<std::string_view> parts = Split(raw);
    if (parts.size() < 3) throw std::invalid_argument(fmt::format("Incorrect format of raw character id: '{0}'", raw));
    if (!ReadsAsInt32(parts[2], characterCreationTime))
        throw std::invalid_argument(fmt::format("Incorrect char creation time: '{0}'", parts[2]));
    deviceId = std::string(parts[0]);
    characterName = std::string(parts[1]);
}

CharacterId CharacterId::Of(const userdata::MainCharacterData& hero) {
    return CharacterId(hero.GetDeviceId(), EscapeName(hero.GetDisplayName()), hero.GetTimeCreateCharacter());
}

std::string CharacterId::Obtain() {
    // The device id is kept in the object, so a later SetDeviceUniqueId does not change an id that
    // already has one.
    if (deviceId.empty()) deviceId = DeviceUniqueId();
    return fmt::format(fmt::runtime(format), deviceId, characterName, characterCreationTime);
}

void CharacterId::SetDeviceUniqueId(std::string id) { DeviceUniqueId() = std::move(id); }

bool CharacterId::IsValidName(std::string_view name) {
    return !name.empty() && !userdata::DisplayName::HasRefusedCharacter(name);
}

bool CharacterId::IsValidId(std::string_view id) {
    const std::vector<std::string_view> parts = Split(id);
    int32_t time = 0;
    return parts.size() == 3 && IsValidName(parts[0]) && IsValidName(parts[1]) && ReadsAsInt32(parts[2], time);
}

std::string CharacterId::LogName(std::string_view id) {
    const std::vector<std::string_view> parts = Split(id);
    return parts.size() >= 2 ? std::string(parts[1]) : std::string("?");
}

std::string CharacterId::EscapeName(std::string_view name) {
    std::string escaped;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // "%" is escaped as well ("50%" gives "50%25"), or a name that really contains "%5F" would
        // meet the escaped form of "_".
        if (NeedsEscape(byte)) escaped += fmt::format("%{0:02X}", byte);
        else escaped.push_back(c);
    }
    return escaped;
}

}  // namespace features
