/*
 * Reads one component entry's JSON fields by type, and maps component type names to the factories
 * that build them. The typed getters go through Read, which notes the address of the value it
 * finds, and CheckAllRead compares those addresses with the fields present, so it belongs after
 * the last getter. Register refuses bad entries by throwing, while Find answers an unknown name
 * with null.
 */
#include "platform/engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/memory/SpareNames.h"

namespace platform::engine {

// The value's address inside fields_ is its identity, so the JSON must stay alive and unchanged
// until CheckAllRead. A value asked for twice is listed once. Null means the key is missing; a key
// that holds a JSON null gives a real pointer, so the typed getters throw for it rather than use
// the fallback.
const json::Json* ComponentFields::Read(std::string_view key) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) return nullptr;
    const json::Json* value = &*found;
    if (std::find(read_->begin(), read_->end(), value) == read_->end()) read_->push_back(value);
    return value;
}

// Does not go through Read, so a field that is only tested for here still counts as unknown in
// CheckAllRead.
bool ComponentFields::Has(std::string_view key) const { return fields_.contains(key); }

bool ComponentFields::Bool(std::string_view key, bool fallback) const {
    const json::Json* value = Read(key);
    if (!value) return fallback;
    if (!value->is_boolean()) throw Error(fmt::format("field '{0}' must be true or false", key));
    return value->get<bool>();
}

int ComponentFields::Int(std::string_view key, int fallback) const {
    const json::Json* value = Read(key);
    if (!value) return fallback;
    if (!value->is_number_integer()) throw Error(fmt::format("field '{0}' must be a whole number", key));
    // Read as 64 bits first, so the range test sees the number before it is narrowed: 3000000000
    // throws here instead of turning into a negative int.
    const auto number = value->get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw Error(fmt::format("field '{0}' is out of range", key));
    }
    return static_cast<int>(number);
}

float ComponentFields::Float(std::string_view key, float fallback) const {
    const json::Json* value = Read(key);
    if (!value) return fallback;
    // Whole numbers pass as well, so a field written as 2 reads as 2.0.
    if (!value->is_number()) throw Error(fmt::format("field '{0}' must be a number", key));
    return value->get<float>();
}

const std::string* ComponentFields::Text(std::string_view key) const {
    const json::Json* value = Read(key);
    if (!value) return nullptr;
    if (!value->is_string()) throw Error(fmt::format("field '{0}' must be a text", key));
    return &value->get_ref<const std::string&>();
}

std::string ComponentFields::String(std::string_view key, std::string fallback) const {
    if (const std::string* text = Text(key)) return memory::TakeNameText(*text);
    return fallback;
}

std::string_view ComponentFields::LastingString(std::string_view key, std::string_view fallback) const {
    const std::string* text = Text(key);
    return text ? memory::LastingText(*text) : fallback;
}

// With the fields "speed" and "sped" and a getter that asked only for "speed", this throws for
// "sped".
void ComponentFields::CheckAllRead() const {
    for (const auto& [key, value] : fields_.items()) {
        if (std::find(read_->begin(), read_->end(), &value) == read_->end()) {
            throw Error(fmt::format("unknown field '{0}'", key));
        }
    }
}

void ComponentRegistry::Register(std::string typeName, ComponentFactory factory) {
    if (typeName.empty()) throw Error("ComponentRegistry.Register: the type name is empty");
    if (!factory) throw Error(fmt::format("ComponentRegistry.Register: no factory for '{0}'", typeName));
    if (factories_.contains(typeName)) {
        throw Error(fmt::format("ComponentRegistry.Register: '{0}' is registered already", typeName));
    }
    factories_.emplace(std::move(typeName), std::move(factory));
}

// The pointer stays good while further types are registered, because a std::map does not move its
// entries.
const ComponentFactory* ComponentRegistry::Find(std::string_view typeName) const {
    const auto found = factories_.find(typeName);
    return found == factories_.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

}  // namespace platform::engine
