#pragma once

// How each kind of member value is written to and read from the JSON tree.
// Include "platform/json/Mapper.h" rather than this file.

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Json.h"
#include "platform/json/MapperContext.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/TextWriter.h"

namespace platform::json {

template <typename Base>
class TypeRegistry;

// A saved record: a class with a member table.
template <typename T>
concept Record = requires {
    { T::JsonFields() } -> std::same_as<const FieldTable<T>&>;
};

// ValueCodec<V>::Write(const V&, WriteContext&), which appends the value to
// the context's text, and ValueCodec<V>::Read(const Json&, V&, ReadContext&)
// for every supported V.
template <typename V>
struct ValueCodec;

namespace detail {

[[noreturn]] inline void FailType(const Json& value, std::string_view expected, ReadContext& context) {
    context.Fail(fmt::format("Expected {0}, found {1}", expected, value.type_name()));
}

// A type hint found in the tree: {"__type__": name, "__value__": value}.
struct TypeHint {
    std::string_view typeName;
    const Json* value;
};

// Answers the hint when `value` is an object whose first member is
// "__type__", after checking the hint's shape; an empty answer otherwise.
std::optional<TypeHint> FindTypeHint(const Json& value, ReadContext& context);

}  // namespace detail

// The scalars are read out of line, in ValueCodec.cpp, which instantiates
// the readers once for every standard integer and floating-point type: every
// record file reads numbers, and compiling the range checks into each was a
// good part of its build.
namespace detail {

// Any JSON number that holds an integer in the type's range; a real with no
// fraction is accepted (3.0 reads as 3).
template <std::integral I>
void ReadInteger(const Json& json, I& value, ReadContext& context);
// Any JSON number within the type's range.
template <std::floating_point F>
void ReadReal(const Json& json, F& value, ReadContext& context);

#define PLATFORM_JSON_INTEGER_TYPES(X) \
    X(char) X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned) X(long) X(unsigned long) X(long long) X(unsigned long long)
#define PLATFORM_JSON_REAL_TYPES(X) X(float) X(double) X(long double)
#define PLATFORM_JSON_EXTERN_INTEGER(type) extern template void ReadInteger<type>(const Json&, type&, ReadContext&);
#define PLATFORM_JSON_EXTERN_REAL(type) extern template void ReadReal<type>(const Json&, type&, ReadContext&);
PLATFORM_JSON_INTEGER_TYPES(PLATFORM_JSON_EXTERN_INTEGER)
PLATFORM_JSON_REAL_TYPES(PLATFORM_JSON_EXTERN_REAL)
#undef PLATFORM_JSON_EXTERN_INTEGER
#undef PLATFORM_JSON_EXTERN_REAL

}  // namespace detail

template <>
struct ValueCodec<bool> {
    static void Write(bool value, WriteContext& context) { context.Out().Boolean(value); }
    static void Read(const Json& json, bool& value, ReadContext& context);
};

template <std::integral I>
    requires(!std::same_as<I, bool>)
struct ValueCodec<I> {
    static void Write(I value, WriteContext& context) {
        if constexpr (std::numeric_limits<I>::is_signed) {
            context.Out().Integer(value);
        } else {
            context.Out().Unsigned(value);
        }
    }
    static void Read(const Json& json, I& value, ReadContext& context) { detail::ReadInteger(json, value, context); }
};

template <std::floating_point F>
struct ValueCodec<F> {
    static void Write(F value, WriteContext& context) { context.Out().Real(static_cast<double>(value)); }
    static void Read(const Json& json, F& value, ReadContext& context) { detail::ReadReal(json, value, context); }
};

// Enumerations are written as their numbers.
template <typename E>
    requires std::is_enum_v<E>
struct ValueCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static void Write(E value, WriteContext& context) { ValueCodec<Underlying>::Write(static_cast<Underlying>(value), context); }
    static void Read(const Json& json, E& value, ReadContext& context) {
        Underlying number{};
        ValueCodec<Underlying>::Read(json, number, context);
        value = static_cast<E>(number);
    }
};

// A string; null reads as the empty string.
template <>
struct ValueCodec<std::string> {
    static void Write(const std::string& value, WriteContext& context) { context.Out().String(value); }
    static void Read(const Json& json, std::string& value, ReadContext& context);
};

// A value that may be absent, written as null.
template <typename V>
struct ValueCodec<std::optional<V>> {
    static void Write(const std::optional<V>& value, WriteContext& context) {
        if (value) {
            ValueCodec<V>::Write(*value, context);
        } else {
            context.Out().Null();
        }
    }
    static void Read(const Json& json, std::optional<V>& value, ReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        V read{};
        ValueCodec<V>::Read(json, read, context);
        value = std::move(read);
    }
};

// A list, as an array in order; null reads as an empty list.
template <typename V>
struct ValueCodec<std::vector<V>> {
    static void Write(const std::vector<V>& list, WriteContext& context) {
        WriteContext::Level level(context, {});
        context.Out().BeginArray();
        for (const auto& element : list) ValueCodec<V>::Write(element, context);
        context.Out().EndArray();
    }
    static void Read(const Json& json, std::vector<V>& list, ReadContext& context) {
        list.clear();
        if (json.is_null()) return;
        if (!json.is_array()) detail::FailType(json, "an array", context);
        const auto& elements = json.template get_ref<const Json::array_t&>();
        list.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ReadContext::Step step(context, i);
            V element{};
            ValueCodec<V>::Read(elements[i], element, context);
            list.push_back(std::move(element));
        }
    }
};

// A map keyed by text, as an object whose members are its entries in order;
// null reads as an empty map.
template <typename V>
struct ValueCodec<OrderedMap<V>> {
    static void Write(const OrderedMap<V>& map, WriteContext& context) {
        WriteContext::Level level(context, {});
        context.Out().BeginObject();
        const std::string_view postfix = context.Options().mapKeyPostfix;
        for (const auto& [key, value] : map) {
            if (postfix.empty())
                context.Out().Key(key);
            else
                context.Out().Key(std::string(key).append(postfix));
            ValueCodec<V>::Write(value, context);
        }
        context.Out().EndObject();
    }
    static void Read(const Json& json, OrderedMap<V>& map, ReadContext& context) {
        map.Clear();
        if (json.is_null()) return;
        if (!json.is_object()) detail::FailType(json, "an object", context);
        for (const auto& [key, member] : json.template get_ref<const Json::object_t&>()) {
            ReadContext::Step step(context, std::string_view(key));
            V value{};
            ValueCodec<V>::Read(member, value, context);
            map.Set(key, std::move(value));
        }
    }
};

namespace detail {

// Reads the members "x", "y" (and "z") of a vector object; others are skipped.
template <typename Vector>
void ReadVectorMembers(const Json& json, Vector& vector, ReadContext& context) {
    if (json.is_null()) {
        vector = Vector{};
        return;
    }
    if (!json.is_object()) FailType(json, "an object", context);
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
        float* component = nullptr;
        if (key == "x") component = &vector.x;
        if (key == "y") component = &vector.y;
        if constexpr (requires { vector.z; }) {
            if (key == "z") component = &vector.z;
        }
        if (component == nullptr) continue;
        ReadContext::Step step(context, std::string_view(key));
        ValueCodec<float>::Read(member, *component, context);
    }
}


// Writes the members "x", "y" (and "z") of a vector object.
template <typename Vector>
void WriteVectorMembers(const Vector& vector, WriteContext& context) {
    WriteContext::Level level(context, {});
    TextWriter& out = context.Out();
    out.BeginObject();
    out.Key("x");
    out.Real(vector.x);
    out.Key("y");
    out.Real(vector.y);
    if constexpr (requires { vector.z; }) {
        out.Key("z");
        out.Real(vector.z);
    }
    out.EndObject();
}

}  // namespace detail

template <>
struct ValueCodec<engine::Vector2> {
    static void Write(const engine::Vector2& vector, WriteContext& context) { detail::WriteVectorMembers(vector, context); }
    static void Read(const Json& json, engine::Vector2& vector, ReadContext& context) {
        detail::ReadVectorMembers(json, vector, context);
    }
};

template <>
struct ValueCodec<engine::Vector3> {
    static void Write(const engine::Vector3& vector, WriteContext& context) { detail::WriteVectorMembers(vector, context); }
    static void Read(const Json& json, engine::Vector3& vector, ReadContext& context) {
        detail::ReadVectorMembers(json, vector, context);
    }
};

// A record held by value: an object of its members. Null reads as a new
// record. A type hint is accepted only when it names the record's own class.
template <Record T>
struct ValueCodec<T> {
    static void Write(const T& record, WriteContext& context) { T::JsonFields().Write(record, context); }
    static void Read(const Json& json, T& record, ReadContext& context) {
        if (json.is_null()) {
            record = T{};
            return;
        }
        if (const auto hint = detail::FindTypeHint(json, context)) {
            const auto* entry = TypeRegistry<T>::Instance().FindByHint(hint->typeName);
            if (entry == nullptr || entry->type != typeid(T)) {
                context.Fail(fmt::format("Type '{0}' is not a registered subtype of '{1}'", hint->typeName, T::JsonFields().Name()));
            }
            Read(*hint->value, record, context);
            return;
        }
        if (!json.is_object()) detail::FailType(json, "an object", context);
        T::JsonFields().Read(json, record, context);
    }
};

// A record held through an owning pointer: null when absent. When the record
// class is polymorphic, a value of a derived class is written with a type
// hint (when the options ask for hints), and a hint in the tree creates the
// class it names, provided that class is registered as a subtype of T. A
// value without a hint creates T itself only when T is concrete and, being
// polymorphic, registered in its own registry.
template <Record T>
struct ValueCodec<std::unique_ptr<T>> {
    static void Write(const std::unique_ptr<T>& pointer, WriteContext& context) {
        if (!pointer) {
            context.Out().Null();
            return;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(*pointer) != typeid(T)) {
                const auto* entry = TypeRegistry<T>::Instance().FindByType(typeid(*pointer));
                if (entry == nullptr) {
                    throw Error(fmt::format("Cannot write a value of class {0} held as '{1}': the class is not registered",
                                            typeid(*pointer).name(), T::JsonFields().Name()));
                }
                if (!context.Options().typeHinting) {
                    entry->write(*pointer, context);
                    return;
                }
                WriteContext::Level level(context, {});
                TextWriter& out = context.Out();
                out.BeginObject();
                out.Key("__type__");
                out.String(entry->hint);
                out.Key("__value__");
                entry->write(*pointer, context);
                out.EndObject();
                return;
            }
        }
        ValueCodec<T>::Write(*pointer, context);
    }

    static void Read(const Json& json, std::unique_ptr<T>& pointer, ReadContext& context) {
        if (json.is_null()) {
            pointer.reset();
            return;
        }
        if (const auto hint = detail::FindTypeHint(json, context)) {
            const auto* entry = TypeRegistry<T>::Instance().FindByHint(hint->typeName);
            if (entry == nullptr) {
                context.Fail(fmt::format("Type '{0}' is not a registered subtype of '{1}'", hint->typeName, T::JsonFields().Name()));
            }
            std::unique_ptr<T> created = entry->create();
            entry->read(*hint->value, *created, context);
            pointer = std::move(created);
            return;
        }
        if constexpr (std::is_abstract_v<T>) {
            context.Fail(fmt::format("A value held as the abstract class '{0}' needs a type hint", T::JsonFields().Name()));
        } else {
            // Without a hint the value is of the declared class, which, where
            // derived classes exist, must be registered as a class of its own.
            if constexpr (std::is_polymorphic_v<T>) {
                if (TypeRegistry<T>::Instance().FindByType(typeid(T)) == nullptr) {
                    context.Fail(fmt::format("A value held as the unregistered class '{0}' needs a type hint", T::JsonFields().Name()));
                }
            }
            auto created = std::make_unique<T>();
            ValueCodec<T>::Read(json, *created, context);
            pointer = std::move(created);
        }
    }
};

}  // namespace platform::json
