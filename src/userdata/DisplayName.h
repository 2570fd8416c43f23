#pragma once

#include <string_view>

namespace userdata {

// A hero's display name is part of its online id, which names records in
// the cloud database: it may hold no character a record key cannot hold,
// nor the id's separator "_".
struct DisplayName {
    static constexpr bool IsRefusedCharacter(unsigned char c) {
        return c < 0x20 || c == 0x7F || c == '_' || c == '/' || c == '.' || c == '#' || c == '$' || c == '[' || c == ']';
    }
    static constexpr bool HasRefusedCharacter(std::string_view name) {
        for (const char c : name)
            if (IsRefusedCharacter(static_cast<unsigned char>(c))) return true;
        return false;
    }
};

}  // namespace userdata
