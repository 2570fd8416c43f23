#pragma once

// Enumeration members of saved records that designer data may give either as
// the value's number or as its name. They are written as numbers, as every
// enumeration is; reading takes a number or an exact (case-sensitive) name,
// and refuses one that names no value with the member's path in the message.
// Include in .cpp files only: it brings in the JSON mapper.

#include <fmt/format.h>

#include <string_view>
#include <type_traits>

#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"

namespace helpers {

// The value of one such member while it is read or written.
template <NamedEnum E>
struct NamedEnumJsonValue {
    E value{};
};

// The getter and setter of a record's member table for the member `member`
// of record class R (or of one of its bases):
//
//   .Property("mode", NamedEnumGetter(&CooldownBuffConfig::mode), NamedEnumSetter(&CooldownBuffConfig::mode))
template <typename C, NamedEnum E>
auto NamedEnumGetter(E C::*member) {
    return [member](const C& record) { return NamedEnumJsonValue<E>{record.*member}; };
}

template <typename C, NamedEnum E>
auto NamedEnumSetter(E C::*member) {
    return [member](C& record, NamedEnumJsonValue<E> read) { record.*member = read.value; };
}

}  // namespace helpers

namespace platform::json {

template <helpers::NamedEnum E>
struct ValueCodec<helpers::NamedEnumJsonValue<E>> {
    using Underlying = std::underlying_type_t<E>;

    static void Write(const helpers::NamedEnumJsonValue<E>& named, WriteContext& context) {
        ValueCodec<Underlying>::Write(static_cast<Underlying>(named.value), context);
    }

    static void Read(const Json& json, helpers::NamedEnumJsonValue<E>& named, ReadContext& context) {
        if (json.is_string()) {
            const auto& name = json.get_ref<const std::string&>();
            const auto value = helpers::EnumValueOf<E>(name);
            if (!value) context.Fail(fmt::format("'{0}' names no {1} value", name, helpers::EnumTypeName<E>()));
            named.value = *value;
            return;
        }
        Underlying number{};
        ValueCodec<Underlying>::Read(json, number, context);
        for (const auto& member : helpers::EnumMembers<E>()) {
            if (member.value == static_cast<E>(number)) {
                named.value = member.value;
                return;
            }
        }
        context.Fail(fmt::format("The number {0} names no {1} value", number, helpers::EnumTypeName<E>()));
    }
};

}  // namespace platform::json
