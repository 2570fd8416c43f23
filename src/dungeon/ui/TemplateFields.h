#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentFields;
}

namespace dungeon {

// What the battle screens' component registrations read from a template.

using NamedHandles = std::initializer_list<std::pair<std::string_view, platform::engine::ObjectHandle*>>;

// Ties each handle to the path its field names ("" or no field: left empty).
void LinkAll(ControlLinks& links, const platform::engine::ComponentFields& fields, NamedHandles handles);
// The texts of a list field (paths, names); none without the field. Throws
// platform::Error for a field that is not a list of texts.
std::vector<std::string> TextListField(const platform::engine::ComponentFields& fields, std::string_view key);
// Ties one handle per path of the list field; no field leaves the handles
// as they are. Throws platform::Error for a field that is not a list of
// paths.
void LinkList(ControlLinks& links, const platform::engine::ComponentFields& fields, const char* key,
              std::vector<platform::engine::ObjectHandle>& handles);

// A colour written RRGGBB or RRGGBBAA; the fallback without the field.
// Throws platform::Error for any other text.
platform::engine::Color ColorField(const platform::engine::ComponentFields& fields, std::string_view key,
                                   platform::engine::Color fallback);

}  // namespace dungeon
