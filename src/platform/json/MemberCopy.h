#pragma once

// Deep copies of saved records by their member tables: the value that
// writing a record with type hints and reading the text back would give,
// made member by member without the text. Include "platform/json/Mapper.h"
// to use it (DeepClone).
//
// What the text would drop is dropped here too: members outside the member
// table keep the new record's defaults, a write-only property is not set, a
// null a list or map holds stays null, and an optional holding a value that
// is written as null comes back empty. What the text would refuse is refused:
// a non-finite number, a derived class that is not registered. Values with a
// codec of their own (named enumerations, curves) still go through their
// text, as their reading may check or reorder what it reads.

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Json.h"
#include "platform/json/MapperContext.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/TextWriter.h"
#include "platform/json/ValueCodec.h"

namespace platform::json {

// CopyCodec<V>::Copy(const V& from, V& to) for every V the mapper writes.
// This one serves the values with a codec of their own: written, parsed and
// read back.
template <typename V>
struct CopyCodec {
    static void Copy(const V& from, V& to) {
        TextWriter out(false);
        WriteContext writing(out, WriteOptions{.typeHinting = true, .ascii = false});
        ValueCodec<V>::Write(from, writing);
        ReadContext reading;
        ValueCodec<V>::Read(Parse(out.Take()), to, reading);
    }
};

namespace detail {

// Refuses what the text writer refuses to write.
inline void RequireFinite(double value) {
    if (!std::isfinite(value)) throw Error(fmt::format("Cannot write the non-finite number {0} as JSON", value));
}

// Whether the value is written as null, and so read back as "nothing".
template <typename V>
bool WrittenAsNull(const V&) {
    return false;
}
template <typename V>
bool WrittenAsNull(const std::unique_ptr<V>& pointer) {
    return pointer == nullptr;
}
template <typename V>
bool WrittenAsNull(const std::optional<V>& value) {
    return !value || WrittenAsNull(*value);
}

}  // namespace detail

template <>
struct CopyCodec<bool> {
    static void Copy(bool from, bool& to) { to = from; }
};

template <std::integral I>
    requires(!std::same_as<I, bool>)
struct CopyCodec<I> {
    static void Copy(I from, I& to) { to = from; }
};

// Written as a double: a long double keeps only what a double holds.
template <std::floating_point F>
struct CopyCodec<F> {
    static void Copy(F from, F& to) {
        const auto written = static_cast<double>(from);
        detail::RequireFinite(written);
        to = static_cast<F>(written);
    }
};

template <typename E>
    requires std::is_enum_v<E>
struct CopyCodec<E> {
    static void Copy(E from, E& to) { to = from; }
};

template <>
struct CopyCodec<std::string> {
    static void Copy(const std::string& from, std::string& to) { to = from; }
};

template <typename V>
struct CopyCodec<std::optional<V>> {
    static void Copy(const std::optional<V>& from, std::optional<V>& to) {
        if (detail::WrittenAsNull(from)) {
            to.reset();
            return;
        }
        V copy{};
        CopyCodec<V>::Copy(*from, copy);
        to = std::move(copy);
    }
};

template <typename V>
struct CopyCodec<std::vector<V>> {
    static void Copy(const std::vector<V>& from, std::vector<V>& to) {
        to.clear();
        to.reserve(from.size());
        for (const V& element : from) {
            V copy{};
            CopyCodec<V>::Copy(element, copy);
            to.push_back(std::move(copy));
        }
    }
};

template <typename V>
struct CopyCodec<OrderedMap<V>> {
    static void Copy(const OrderedMap<V>& from, OrderedMap<V>& to) {
        to.Clear();
        for (const auto& [key, value] : from) {
            V copy{};
            CopyCodec<V>::Copy(value, copy);
            to.Set(key, std::move(copy));
        }
    }
};

template <>
struct CopyCodec<engine::Vector2> {
    static void Copy(const engine::Vector2& from, engine::Vector2& to) {
        CopyCodec<float>::Copy(from.x, to.x);
        CopyCodec<float>::Copy(from.y, to.y);
    }
};

template <>
struct CopyCodec<engine::Vector3> {
    static void Copy(const engine::Vector3& from, engine::Vector3& to) {
        CopyCodec<float>::Copy(from.x, to.x);
        CopyCodec<float>::Copy(from.y, to.y);
        CopyCodec<float>::Copy(from.z, to.z);
    }
};

// A record held by value: its table's members, into the record `to` is.
template <Record T>
struct CopyCodec<T> {
    static void Copy(const T& from, T& to) { T::JsonFields().Copy(from, to); }
};

// A record held through an owning pointer: a new record of the class held,
// which, when it is not the declared class, must be registered for it.
template <Record T>
struct CopyCodec<std::unique_ptr<T>> {
    static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to) {
        if (!from) {
            to.reset();
            return;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            if (std::is_abstract_v<T> || typeid(*from) != typeid(T)) {
                const auto* entry = TypeRegistry<T>::Instance().FindByType(typeid(*from));
                if (entry == nullptr) {
                    throw Error(fmt::format("Cannot write a value of class {0} held as '{1}': the class is not registered",
                                            typeid(*from).name(), T::JsonFields().Name()));
                }
                to = entry->copy(*from);
                return;
            }
        }
        if constexpr (!std::is_abstract_v<T>) {
            // Read back without a hint, the declared class must be registered
            // as a class of its own where derived classes exist.
            if constexpr (std::is_polymorphic_v<T>) {
                if (TypeRegistry<T>::Instance().FindByType(typeid(T)) == nullptr) {
                    throw Error(fmt::format("A value held as the unregistered class '{0}' needs a type hint",
                                            T::JsonFields().Name()));
                }
            }
            auto created = std::make_unique<T>();
            CopyCodec<T>::Copy(*from, *created);
            to = std::move(created);
        }
    }
};

}  // namespace platform::json
