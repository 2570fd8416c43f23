#include "dungeon/ui/TemplateFields.h"

#include <fmt/format.h>

#include <string>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/json/Json.h"
#include "platform/render/HexColor.h"

namespace dungeon {

void LinkAll(ControlLinks& links, const platform::engine::ComponentFields& fields, NamedHandles handles) {
    for (const auto& [key, handle] : handles) links.Add(*handle, fields.String(key, ""));
}

void LinkList(ControlLinks& links, const platform::engine::ComponentFields& fields, const char* key,
              std::vector<platform::engine::ObjectHandle>& handles) {
    const platform::json::Json* paths = fields.Value(key);
    if (paths == nullptr) return;
    if (!paths->is_array()) throw platform::Error(std::string("Field '") + key + "' lists paths");
    handles.resize(paths->size());
    for (std::size_t i = 0; i < paths->size(); ++i) {
        if (!(*paths)[i].is_string()) throw platform::Error(std::string("Field '") + key + "' lists paths");
        links.Add(handles[i], (*paths)[i].get<std::string>());
    }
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
