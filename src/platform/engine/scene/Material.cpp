/*
 * Stores a material's named values in separate lists by kind, searched from the front by exact
 * name. The getters and setters share three templates, and each getter supplies the fallback for a
 * name that is not set. One name may stand in several lists at once: giving "_MainTex" an offset
 * leaves its scale at the fallback of (1, 1).
 */
#include "platform/engine/scene/Material.h"

#include <algorithm>

namespace platform::engine {
namespace {

// T is deduced as const or not, so the same search serves the getters and the setters.
template <class T>
auto FindProperty(T& properties, std::string_view name) {
    return std::find_if(properties.begin(), properties.end(), [&](const auto& property) { return property.first == name; });
}

// Overwrites a value in place and appends only a new name, so a name occurs at most once in a list
// and keeps its position.
template <class Properties, class Value>
void SetProperty(Properties& properties, std::string_view name, Value value) {
    const auto found = FindProperty(properties, name);
    if (found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace_back(std::string(name), value);
    }
}

template <class Properties, class Value>
Value GetProperty(const Properties& properties, std::string_view name, Value fallback) {
    const auto found = FindProperty(properties, name);
    return found != properties.end() ? found->second : fallback;
}

}  // namespace

bool Material::HasProperty(std::string_view name) const {
    // Looks at floats and colours only; a name that has just a texture, offset or scale answers
    // false.
    return FindProperty(floats_, name) != floats_.end() || FindProperty(colors_, name) != colors_.end();
}

float Material::GetFloat(std::string_view name) const { return GetProperty(floats_, name, 0.0f); }

void Material::SetFloat(std::string_view name, float value) { SetProperty(floats_, name, value); }

Color Material::GetColor(std::string_view name) const { return GetProperty(colors_, name, Color{}); }

void Material::SetColor(std::string_view name, Color value) { SetProperty(colors_, name, value); }

Vector2 Material::GetTextureOffset(std::string_view name) const { return GetProperty(textureOffsets_, name, Vector2{}); }

void Material::SetTextureOffset(std::string_view name, Vector2 offset) { SetProperty(textureOffsets_, name, offset); }

Vector2 Material::GetTextureScale(std::string_view name) const {
    return GetProperty(textureScales_, name, Vector2{1.0f, 1.0f});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { SetProperty(textureScales_, name, scale); }

const std::string& Material::GetTexture(std::string_view name) const {
    // The result is a reference, so the empty answer must outlive the call. GetProperty returns by
    // value and would not do here.
    static const std::string kNoTexture;
    const auto found = FindProperty(textures_, name);
    return found != textures_.end() ? found->second : kNoTexture;
}

void Material::SetTexture(std::string_view name, std::string texturePath) {
    SetProperty(textures_, name, std::move(texturePath));
}

}  // namespace platform::engine
