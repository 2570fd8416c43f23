#pragma once

// The classes a type hint may name for a value declared as Base. Include
// "platform/json/Mapper.h" to use it.

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Error.h"
#include "platform/json/MemberCopy.h"
#include "platform/json/MemberWalk.h"
#include "platform/json/ValueCodec.h"

namespace platform::json {

// One registry per declared base class. A hint in a saved text resolves only
// to a class registered here, so outside input can never make the reader
// create a class that does not derive from the declared one; and a value
// without a hint creates the declared class only when it is registered here. Each class has
// exactly one hint text, fixed at registration (for example
// "Krel.Database.Compressor.CompressedInventoryData, krel"). Classes are
// registered by explicit registration functions that start-up calls.
template <typename Base>
class TypeRegistry {
public:
    struct Entry {
        std::string hint;
        std::type_index type;
        std::unique_ptr<Base> (*create)();
        void (*write)(const Base&, WriteContext&);
        void (*read)(const Json&, Base&, ReadContext&);
        // A new record of the class, copied from one (see MemberCopy.h).
        std::unique_ptr<Base> (*copy)(const Base&);
        void (*walk)(Base&, MemberWalker&);
        void (*describe)(TypeWalker&);
    };

    static TypeRegistry& Instance() {
        static TypeRegistry registry;
        return registry;
    }

    // Registers Derived (Base itself, when it is concrete, is allowed) under
    // the hint. Registering the same class under the same hint again does
    // nothing; a hint or a class registered twice differently is an error.
    template <typename Derived>
        requires std::derived_from<Derived, Base> && Record<Derived>
    void Register(std::string hint) {
        const std::type_index type(typeid(Derived));
        const Entry* byHint = FindByHint(hint);
        const Entry* byType = FindByType(type);
        if (byHint != nullptr && byHint == byType) return;
        if (byHint != nullptr) throw Error(fmt::format("Type hint '{0}' is already registered for another class", hint));
        if (byType != nullptr) {
            throw Error(fmt::format("Class {0} is already registered under the type hint '{1}'", Derived::JsonFields().Name(), byType->hint));
        }
        entries_.push_back(Entry{
            std::move(hint), type, +[]() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
            +[](const Base& value, WriteContext& context) {
                ValueCodec<Derived>::Write(static_cast<const Derived&>(value), context);
            },
            +[](const Json& json, Base& value, ReadContext& context) {
                ValueCodec<Derived>::Read(json, static_cast<Derived&>(value), context);
            },
            +[](const Base& value) -> std::unique_ptr<Base> {
                auto copy = std::make_unique<Derived>();
                CopyCodec<Derived>::Copy(static_cast<const Derived&>(value), *copy);
                return copy;
            },
            +[](Base& value, MemberWalker& walker) { WalkMembers(static_cast<Derived&>(value), walker); },
            +[](TypeWalker& walker) { DescribeMembers<Derived>(walker); }});
    }

    // Every registered class, in the order of registration.
    const std::vector<Entry>& Entries() const { return entries_; }

    const Entry* FindByHint(std::string_view hint) const {
        for (const auto& entry : entries_) {
            if (entry.hint == hint) return &entry;
        }
        return nullptr;
    }

    const Entry* FindByType(std::type_index type) const {
        for (const auto& entry : entries_) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    }

private:
    TypeRegistry() = default;

    std::vector<Entry> entries_;
};

}  // namespace platform::json
