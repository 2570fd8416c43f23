#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace config {

// A monster kind at a level, written as its group, sub-id and level joined
// by "_" ("4_2_10"). Immutable.
class MonsterId {
public:
    // Reads the first three pieces of the text; further pieces are ignored.
    // Fewer than three pieces, or a piece that is no decimal number, throws
    // core::FormatError.
    explicit MonsterId(std::string rawValue);
    // The text is the group and sub-id joined by "_", then "_" and the level
    // unless the level is -1.
    MonsterId(int32_t groupId, int32_t subId, int32_t level);

    const std::string& RawValue() const { return rawValue; }
    int32_t GroupId() const { return groupId; }
    int32_t SubId() const { return subId; }
    int32_t Level() const { return level; }

    // The group and sub-id of a monster kind, "group_sub" (as a skill names
    // the monster it summons) or "group_sub_level"; none for any other text.
    static std::optional<std::pair<int32_t, int32_t>> GroupAndSubOf(std::string_view text);

    // Equal raw texts, exactly.
    bool Equals(const MonsterId& other) const { return rawValue == other.rawValue; }

private:
    std::string rawValue;
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 0;
};

}  // namespace config
