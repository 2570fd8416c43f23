#pragma once

#include <memory>

#include "platform/json/JsonFwd.h"

namespace platform::engine {
class ComponentRegistry;
class Material;
struct TemplateComponent;
}  // namespace platform::engine

namespace platform::render {

// Lets templates name "ParticleSystem" (fields "duration", "startDelay",
// "startLifetime", "startSize", "looping", "playOnAwake"),
// "TrailRenderer" (field "time"), "LineRenderer" ("width", the width
// multiplier, and "widthCurve", the keys of its width curve) and
// "ShapeRenderer" ("shape" Rect or Circle, "width", "height", "color" and
// "labelColor" as RRGGBB or RRGGBBAA, "sortingOrder", "label", "labelSize",
// "material", the material it draws with, below, and "art", what it draws
// instead when the pictures are there, as ReadShapeArt reads it).
void RegisterRenderComponents(engine::ComponentRegistry& registry);

// A renderer's material as a template writes it: {"name": "...",
// "textures": {"_MainTex": "<picture path>"}, "floats": {"_Alpha": 1}},
// every field but "name" optional. Throws platform::Error naming the field
// at fault.
std::shared_ptr<engine::Material> ReadRendererMaterial(const json::Json& material);
// The material a renderer entry of a template draws with, read without
// making the object; null for an entry that is no renderer or names no
// material.
std::shared_ptr<engine::Material> TemplateRendererMaterial(const engine::TemplateComponent& component);

}  // namespace platform::render
