/*
 * Tells a type hint from a plain value by the object's first member, then insists on exactly two
 * members in a fixed order, so the record readers can look up the class before they read the inner
 * value.
 */
#include <fmt/format.h>

#include <iterator>

#include "platform/json/ValueCodec.h"

namespace platform::json::detail {

std::optional<TypeHint> FindTypeHint(const Json& value, ReadContext& context) {
    if (!value.is_object()) return std::nullopt;
    const auto& members = value.get_ref<const Json::object_t&>();
    if (members.empty() || members.front().first != "__type__") return std::nullopt;

    // With a single member this is the end iterator, so the size is tested before each use of it.
    const auto second = std::next(members.begin());
    const Json& typeName = members.front().second;
    if (!typeName.is_string()) {
        context.Fail(fmt::format("The \"__type__\" member of a type hint must be a string, found {0}", typeName.type_name()));
    }
    if (members.size() < 2 || second->first != "__value__") {
        const std::string_view found = members.size() < 2 ? std::string_view("the end of the object") : std::string_view(second->first);
        context.Fail(fmt::format("Expected the member \"__value__\" after \"__type__\" in a type hint, found '{0}'", found));
    }
    if (members.size() > 2) {
        context.Fail(fmt::format("Invalid type hinting object, has too many properties: {0}...", std::next(second)->first));
    }
    // Both parts point into the tree, so the hint is valid only while `value` lives unchanged.
    return TypeHint{typeName.get_ref<const std::string&>(), &second->second};
}

}  // namespace platform::json::detail
