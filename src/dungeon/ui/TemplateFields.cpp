#include "dungeon/ui/TemplateFields.h"

#include <fmt/format.h>

#include <string>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/render/HexColor.h"

namespace dungeon {

void LinkAll(ControlLinks& links, const platform::engine::ComponentFields& fields, NamedHandles handles) {
    for (const auto& [key, handle] : handles) links.Add(*handle, fields.String(key, ""));
}

platform::engine::Color ColorField(const platform::engine::ComponentFields& fields, std::string_view key,
                                   platform::engine::Color fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string text = fields.String(key, "");
    const auto color = platform::render::ParseHexColor(text);
    if (!color) throw platform::Error(fmt::format("Field '{0}' is '{1}': colours are written RRGGBB or RRGGBBAA", key, text));
    return *color;
}

}  // namespace dungeon
