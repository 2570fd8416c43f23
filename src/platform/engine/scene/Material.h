#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"
#include "platform/memory/ObjectList.h"

namespace platform::engine {

// How a renderer draws: a name, named float and colour properties
// ("_Alpha", "_MainColor") and the offset and scale of named textures
// ("_MainTex"), and the texture (a resource path) bound to each named texture
// property. Renderers hold materials through shared
// pointers, so one material may be drawn by many objects and a change shows
// on all of them; an object that needs its own values draws a copy
// (std::make_shared<Material>(*shared)), which changes independently.
class Material {
public:
    // The texture property of a material's main picture.
    static constexpr std::string_view kMainTexture = "_MainTex";

    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A float or a colour property of that name is set.
    bool HasProperty(std::string_view name) const;
    // 0 for a float that is not set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Transparent black for a colour that is not set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    // (0, 0) and (1, 1) for a texture whose placement is not set.
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    // The resource path of the texture bound to the property; empty when none
    // is. Kept by the material until that texture is set again.
    const std::string& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texturePath);

private:
    // In the order first set; in size-class memory, as a fighter's own copy
    // of a material takes the room an ended fighter's copy left.
    template <class T>
    using Properties = memory::ObjectList<std::pair<std::string, T>>;

    std::string name_;
    Properties<float> floats_;
    Properties<Color> colors_;
    Properties<Vector2> textureOffsets_;
    Properties<Vector2> textureScales_;
    Properties<std::string> textures_;
};

}  // namespace platform::engine
