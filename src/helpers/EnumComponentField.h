#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace helpers {

// The enumeration value a template component field names, or `fallback`
// when the field is absent. Throws platform::Error naming the field, the
// enumeration and the text for a name the enumeration lacks.
template <NamedEnum E>
E EnumComponentField(const platform::engine::ComponentFields& fields, std::string_view key, E fallback) {
    if (!fields.Has(key)) return fallback;
    const std::string name = fields.String(key, {});
    const auto value = EnumValueOf<E>(name);
    if (!value) throw platform::Error(fmt::format("field '{0}' names no {1}: '{2}'", key, EnumTypeName<E>(), name));
    return *value;
}

}  // namespace helpers
