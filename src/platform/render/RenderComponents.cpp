/*
 * Registers functions that build the render components from template fields, and reads materials
 * on their own for callers that have no object. The particle, trail and shape functions read all
 * their fields into locals before they add the component, so art or a colour that throws leaves
 * the object without a half-filled one. Art goes through stores that the registered functions
 * hold, while a material is made anew at each reading.
 */
#include "platform/render/RenderComponents.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/TemplateFieldValues.h"
#include "platform/json/Json.h"
#include "platform/render/HexColor.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleArt.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace platform::render {
namespace {

// Only a missing field takes the fallback. The names are compared exactly, so "circle" in lower
// case throws.
ShapeRenderer::Shape ShapeField(const engine::ComponentFields& fields, ShapeRenderer::Shape fallback) {
    if (!fields.Has("shape")) return fallback;
    const std::string name = fields.String("shape", "");
    if (name == "Rect") return ShapeRenderer::Shape::Rect;
    if (name == "Circle") return ShapeRenderer::Shape::Circle;
    throw Error(fmt::format("Field 'shape' of a ShapeRenderer is '{0}': it is Rect or Circle", name));
}

// The fallback stands in for a missing key only. Text that does not parse, an empty one included,
// throws with the key and the text, so a typing mistake is not drawn in the default colour.
engine::Color ColorField(const engine::ComponentFields& fields, const char* key, engine::Color fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key, "");
    const auto color = ParseHexColor(text);
    if (!color) throw Error(fmt::format("Field '{0}' is '{1}': colours are written RRGGBB or RRGGBBAA", key, text));
    return *color;
}

// The renderer kinds that take a material.
constexpr std::string_view kShapeRenderer = "ShapeRenderer";

}  // namespace

std::shared_ptr<engine::Material> ReadRendererMaterial(const json::Json& material) {
    // For a material that is not an object this is end(), so the check below reports it like one
    // without a name, and the name is not looked at unless it was found.
    const auto name = material.is_object() ? material.find("name") : material.end();
    if (name == material.end() || !name->is_string()) throw Error("A renderer's 'material' needs a 'name'");
    auto read = std::make_shared<engine::Material>(name->get<std::string>());
    for (const auto& [key, value] : material.items()) {
        if (key == "name") continue;
        // Either group may be left out, but one that is present must be an object: "floats": 1
        // throws here.
        if ((key != "textures" && key != "floats") || !value.is_object())
            throw Error(fmt::format("Field '{0}' of the material '{1}' is unknown or not an object", key, read->Name()));
        for (const auto& [property, entry] : value.items()) {
            // The key is one of the two groups by now, so an entry that fits neither branch has
            // the wrong type for its group. "_Alpha": "1" under "floats" is reported as not a
            // number.
            if (key == "textures" && entry.is_string()) {
                read->SetTexture(property, entry.get<std::string>());
            } else if (key == "floats" && entry.is_number()) {
                read->SetFloat(property, entry.get<float>());
            } else {
                throw Error(fmt::format("Property '{0}' of the material '{1}' is not a {2}", property, read->Name(),
                                        key == "textures" ? "picture path" : "number"));
            }
        }
    }
    return read;
}

std::shared_ptr<engine::Material> TemplateRendererMaterial(const engine::TemplateComponent& component) {
    // Entries of other types give null even if they carry a "material" field, in line with the
    // registrations below, where the ShapeRenderer alone reads one. The fields are tested first
    // because an entry may have none.
    if (component.type != kShapeRenderer || !component.fields) return nullptr;
    const auto material = component.Fields().find("material");
    // Naming no material is an ordinary case and gives null, while a malformed one throws as it
    // does when the object is made.
    return material != component.Fields().end() ? ReadRendererMaterial(*material) : nullptr;
}

void RegisterRenderComponents(engine::ComponentRegistry& registry) {
    // The copies of a template share the art of each of its renderers.
    auto particleArts = std::make_shared<engine::TemplateFieldValues<ParticleArt>>();
    // The functions below capture these shared pointers by value, which keeps the stores alive
    // after this call returns.
    auto shapeArts = std::make_shared<engine::TemplateFieldValues<ShapeArt>>();
    registry.Register("ParticleSystem", [particleArts](engine::SceneObject& object, const engine::ComponentFields& fields) {
        // A system without an owner supplies the fallbacks, so a changed default in the class
        // reaches the templates without an edit here.
        ParticleSystem defaults;
        const float duration = fields.Float("duration", defaults.duration);
        const float startDelay = fields.Float("startDelay", defaults.startDelay);
        const float startLifetime = fields.Float("startLifetime", defaults.startLifetime);
        const float startSize = fields.Float("startSize", defaults.startSize);
        const bool looping = fields.Bool("looping", defaults.looping);
        const bool playOnAwake = fields.Bool("playOnAwake", defaults.playOnAwake);
        const json::Json* artField = fields.Value("art");
        // Without an "art" field the pointer stays null: the effect keeps its timing and the
        // drawer skips it.
        auto art = artField != nullptr ? particleArts->Get(*artField, ReadParticleArt) : nullptr;
        auto& system = object.AddComponent<ParticleSystem>();
        system.art = std::move(art);
        system.duration = duration;
        system.startDelay = startDelay;
        system.startLifetime = startLifetime;
        system.startSize = startSize;
        system.looping = looping;
        system.playOnAwake = playOnAwake;
    });
    registry.Register("TrailRenderer", [particleArts](engine::SceneObject& object, const engine::ComponentFields& fields) {
        // This fallback is written out here, not taken from a default object, so it decides the
        // time of a template that gives none, whatever the class starts with.
        const float time = fields.Float("time", 0.5f);
        const json::Json* artField = fields.Value("art");
        // Trails use the same store and reader as particle effects, so a trail's art must pass the
        // same checks, even for fields such as "count".
        auto art = artField != nullptr ? particleArts->Get(*artField, ReadParticleArt) : nullptr;
        auto& trail = object.AddComponent<TrailRenderer>();
        trail.time = time;
        trail.art = std::move(art);
    });
    // The constant also serves TemplateRendererMaterial, so both agree on which entries take a
    // material.
    registry.Register(std::string(kShapeRenderer), [shapeArts](engine::SceneObject& object, const engine::ComponentFields& fields) {
        const ShapeRenderer defaults;
        const ShapeRenderer::Shape shape = ShapeField(fields, defaults.shape);
        // Width and height fall back separately: a template that gives only a width keeps the
        // default height.
        const engine::Vector2 size{fields.Float("width", defaults.size.x), fields.Float("height", defaults.size.y)};
        const engine::Color color = ColorField(fields, "color", defaults.color);
        const int sortingOrder = fields.Int("sortingOrder", defaults.sortingOrder);
        std::string label = fields.String("label", "");
        const engine::Color labelColor = ColorField(fields, "labelColor", defaults.label.color);
        const int labelSize = fields.Int("labelSize", defaults.labelSize);
        const json::Json* material = fields.Value("material");
        // Each object made here gets a material of its own, so changing one renderer's material
        // leaves those of the other copies alone.
        auto shared = material != nullptr ? ReadRendererMaterial(*material) : nullptr;
        const json::Json* artField = fields.Value("art");
        auto art = artField != nullptr ? shapeArts->Get(*artField, ReadShapeArt) : nullptr;
        auto& renderer = object.AddComponent<ShapeRenderer>();
        // Without a "material" field the renderer keeps the materials it was created with.
        if (shared) renderer.SetSharedMaterials({std::move(shared)});
        renderer.shape = shape;
        renderer.size = size;
        renderer.color = color;
        renderer.sortingOrder = sortingOrder;
        renderer.label.text = std::move(label);
        renderer.label.color = labelColor;
        renderer.labelSize = labelSize;
        renderer.art = std::move(art);
    });
    registry.Register("LineRenderer", [](engine::SceneObject& object, const engine::ComponentFields& fields) {
        LineRenderer defaults;
        const float width = fields.Float("width", defaults.WidthMultiplier());
        const json::Json* curve = fields.Value("widthCurve");
        auto& line = object.AddComponent<LineRenderer>();
        line.SetWidthMultiplier(width);
        // Without a curve of its own the line keeps the class's flat one at 1, so a width of 0.2
        // is 0.2 from end to end.
        if (curve != nullptr) line.SetWidthCurve(tween::KeyframeCurve::FromJson(*curve, "LineRenderer.widthCurve"));
    });
}

}  // namespace platform::render
