/*
 * Reads a component's template fields for the registration functions. The link functions pass each
 * handle with its path to ControlLinks, and the list and colour readers return plain values. Those
 * readers accept an absent field but throw when one is there in the wrong form, so a mistake in a
 * template shows up while it is built.
 */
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

std::vector<std::string> TextListField(const platform::engine::ComponentFields& fields, std::string_view key) {
    std::vector<std::string> texts;
    const platform::json::Json* value = fields.Value(key);
    if (value == nullptr) return texts;
    const auto fail = [key] { return platform::Error("Field '" + std::string(key) + "' lists paths"); };
    if (!value->is_array()) throw fail();
    for (const auto& item : *value) {
        if (!item.is_string()) throw fail();
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

void LinkList(ControlLinks& links, const platform::engine::ComponentFields& fields, const char* key,
              std::vector<platform::engine::ObjectHandle>& handles) {
    // An absent field keeps the handles, whereas an empty list goes on and resizes them to none.
    if (!fields.Has(key)) return;
    const std::vector<std::string> paths = TextListField(fields, key);
    // Sized once before the loop, since growing the vector between Add calls could move handles
    // that were already passed on.
    handles.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) links.Add(handles[i], paths[i]);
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
