#include "platform/engine/PreferenceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::engine {
namespace {

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF),
// which is what the preference file can hold.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

const PreferenceTable::Value* PreferenceTable::Find(std::string_view key) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
}

std::string_view PreferenceTable::Set(std::string_view key, Value value) {
    if (!IsUtf8(key)) return "the key is not UTF-8 text";
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        return "the value is not a finite number";
    }
    if (const std::string* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) {
        return "the value is not UTF-8 text";
    }
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found == entries_.end()) {
        entries_.emplace_back(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    return {};
}

bool PreferenceTable::Delete(std::string_view key) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

int PreferenceTable::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

float PreferenceTable::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string PreferenceTable::GetString(std::string_view key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

}  // namespace platform::engine
