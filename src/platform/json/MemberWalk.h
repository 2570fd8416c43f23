#pragma once

// Walks over the members of saved records by their member tables, with no
// reflection: in place over a value (to rename the keys of its maps), or over
// the declared member types alone (to check what a walk will meet). Include
// "platform/json/Mapper.h" to use it.

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/ValueCodec.h"

namespace platform::json {

// The declared value type of a map keyed by text. A record held through an
// owning pointer or an optional counts as the record's class.
struct MapValueType {
    std::type_index type;
    // The short class name, as messages show it ("Int32", "NodeProgress").
    std::string name;
};

// The keys of one map keyed by text, renamed in place.
class MapKeys {
public:
    virtual ~MapKeys() = default;
    // The keys in the map's order, copied, so that renaming while going
    // through them is safe.
    virtual std::vector<std::string> Keys() const = 0;
    // Takes the value under `fromKey` (a missing key is an error), removes
    // that entry and stores the value under `toKey`, replacing any entry
    // already stored there.
    virtual void RenameKey(const std::string& fromKey, const std::string& toKey) = 0;
};

// Told of every map keyed by text met while walking a value.
class MemberWalker {
public:
    virtual ~MemberWalker() = default;
    // The map held by the member `field`, before its values are walked.
    virtual void TextKeyedMap(std::string_view field, const MapValueType& valueType, MapKeys& keys) = 0;
};

// Told of every record class and every member declared as a map keyed by
// text, going by the declared types alone (and, for a polymorphic record
// held through a pointer, every class registered for it).
class TypeWalker {
public:
    virtual ~TypeWalker() = default;
    // Whether the record's members are still to be described: false for a
    // class met before, which ends that branch.
    virtual bool EnterRecord(std::type_index type) = 0;
    virtual void TextKeyedMap(std::string_view record, std::string_view field, const MapValueType& valueType) = 0;
};

// The MapKeys of an OrderedMap.
template <typename V>
class OrderedMapKeys final : public MapKeys {
public:
    explicit OrderedMapKeys(OrderedMap<V>& map) : map_(map) {}

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(map_.Count());
        for (const auto& entry : map_) keys.push_back(entry.first);
        return keys;
    }

    void RenameKey(const std::string& fromKey, const std::string& toKey) override {
        V* found = map_.Find(fromKey);
        if (found == nullptr) throw Error(fmt::format("The key '{0}' is not in the map", fromKey));
        V value = std::move(*found);
        map_.Remove(fromKey);
        map_.Set(toKey, std::move(value));
    }

private:
    OrderedMap<V>& map_;
};

// Values the walk passes over: everything but records and the containers
// that may hold them (scalars, texts, colours, curves, the engine's vectors).
template <typename V>
inline constexpr bool kWalkLeaf = !Record<V>;
template <typename V>
inline constexpr bool kWalkLeaf<std::unique_ptr<V>> = false;
template <typename V>
inline constexpr bool kWalkLeaf<std::optional<V>> = false;
template <typename V>
inline constexpr bool kWalkLeaf<std::vector<V>> = false;
template <typename V>
inline constexpr bool kWalkLeaf<OrderedMap<V>> = false;

// WalkCodec<V>::Walk(V&, field, MemberWalker&) and
// WalkCodec<V>::Describe(TypeWalker&, record, field) for every V the mapper
// writes; leaves do nothing.
template <typename V>
struct WalkCodec {
    static void Walk(V&, std::string_view, MemberWalker&) {}
    static void Describe(TypeWalker&, std::string_view, std::string_view) {}
};

namespace detail {

template <typename V>
struct MapValueClass {
    using type = V;
};
template <typename V>
struct MapValueClass<std::unique_ptr<V>> {
    using type = V;
};
template <typename V>
struct MapValueClass<std::optional<V>> {
    using type = V;
};

template <typename V>
inline constexpr bool kIsList = false;
template <typename V>
inline constexpr bool kIsList<std::vector<V>> = true;

template <typename V>
std::string ShortTypeName() {
    if constexpr (Record<V>) {
        return V::JsonFields().Name();
    } else if constexpr (std::is_same_v<V, bool>) {
        return "Boolean";
    } else if constexpr (std::is_same_v<V, int32_t>) {
        return "Int32";
    } else if constexpr (std::is_same_v<V, int64_t>) {
        return "Int64";
    } else if constexpr (std::is_same_v<V, float>) {
        return "Single";
    } else if constexpr (std::is_same_v<V, double>) {
        return "Double";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "String";
    } else if constexpr (std::is_enum_v<V>) {
        return "Enum";
    } else if constexpr (kIsList<V>) {
        // A generic class goes by its name and its count of type arguments.
        return "List`1";
    } else {
        return "Dictionary`2";
    }
}

}  // namespace detail

template <typename V>
MapValueType MapValueTypeOf() {
    using Class = typename detail::MapValueClass<V>::type;
    return MapValueType{std::type_index(typeid(Class)), detail::ShortTypeName<Class>()};
}

template <Record T>
struct WalkCodec<T> {
    static void Walk(T& record, std::string_view, MemberWalker& walker) { T::JsonFields().Walk(record, walker); }
    static void Describe(TypeWalker& walker, std::string_view, std::string_view) {
        if (walker.EnterRecord(std::type_index(typeid(T)))) T::JsonFields().Describe(walker);
    }
};

// A record held through a pointer is walked as the class it holds.
template <Record T>
struct WalkCodec<std::unique_ptr<T>> {
    static void Walk(std::unique_ptr<T>& pointer, std::string_view field, MemberWalker& walker) {
        if (!pointer) return;
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(*pointer) != typeid(T)) {
                const auto* entry = TypeRegistry<T>::Instance().FindByType(typeid(*pointer));
                if (entry == nullptr) {
                    throw Error(fmt::format("Cannot walk a value of class {0} held as '{1}': the class is not registered",
                                            typeid(*pointer).name(), T::JsonFields().Name()));
                }
                entry->walk(*pointer, walker);
                return;
            }
        }
        WalkCodec<T>::Walk(*pointer, field, walker);
    }
    static void Describe(TypeWalker& walker, std::string_view record, std::string_view field) {
        WalkCodec<T>::Describe(walker, record, field);
        if constexpr (std::is_polymorphic_v<T>) {
            for (const auto& entry : TypeRegistry<T>::Instance().Entries()) entry.describe(walker);
        }
    }
};

template <typename V>
struct WalkCodec<std::optional<V>> {
    static void Walk(std::optional<V>& value, std::string_view field, MemberWalker& walker) {
        if (value) WalkCodec<V>::Walk(*value, field, walker);
    }
    static void Describe(TypeWalker& walker, std::string_view record, std::string_view field) {
        WalkCodec<V>::Describe(walker, record, field);
    }
};

template <typename V>
struct WalkCodec<std::vector<V>> {
    static void Walk(std::vector<V>& list, std::string_view field, MemberWalker& walker) {
        if constexpr (!kWalkLeaf<V>) {
            for (auto& element : list) WalkCodec<V>::Walk(element, field, walker);
        }
    }
    static void Describe(TypeWalker& walker, std::string_view record, std::string_view field) {
        WalkCodec<V>::Describe(walker, record, field);
    }
};

// A map keyed by text: the walker sees its keys first, then its values are
// walked.
template <typename V>
struct WalkCodec<OrderedMap<V>> {
    static void Walk(OrderedMap<V>& map, std::string_view field, MemberWalker& walker) {
        OrderedMapKeys<V> keys(map);
        walker.TextKeyedMap(field, MapValueTypeOf<V>(), keys);
        if constexpr (!kWalkLeaf<V>) {
            for (auto [key, value] : map) WalkCodec<V>::Walk(value, field, walker);
        }
    }
    static void Describe(TypeWalker& walker, std::string_view record, std::string_view field) {
        walker.TextKeyedMap(record, field, MapValueTypeOf<V>());
        WalkCodec<V>::Describe(walker, record, field);
    }
};

// Walks a value in place: the record, or any value a record may hold.
template <typename T>
void WalkMembers(T& value, MemberWalker& walker) {
    WalkCodec<T>::Walk(value, {}, walker);
}

// Describes every record class and map member reachable from T's declared
// types.
template <typename T>
void DescribeMembers(TypeWalker& walker) {
    WalkCodec<T>::Describe(walker, {}, {});
}

}  // namespace platform::json
