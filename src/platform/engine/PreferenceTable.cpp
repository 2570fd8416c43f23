/*
 * Keeps preferences as a plain list of key and value pairs, searched from the front, so keys stay
 * in the order they were first set. Set checks the key and value before it touches the list, and
 * the typed getters go through Find and fall back to the default.
 */
#include "platform/engine/PreferenceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/TextUtf8.h"

namespace platform::engine {

// The pointer leads into entries_, so a later Set or Delete may invalidate it.
const PreferenceTable::Value* PreferenceTable::Find(std::string_view key) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
}

// The reasons returned are string literals, so the view never dangles.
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
    // Later entries move up and keep their order. With keys a, b, deleting a and setting it again
    // gives b, a.
    entries_.erase(found);
    return true;
}

int PreferenceTable::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    // Kinds are never converted: a key set to the float 2.0 gives defaultValue here, not 2.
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
