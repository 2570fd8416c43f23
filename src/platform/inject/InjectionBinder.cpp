/*
 * Stores bindings in a sorted map for look-up and their keys in a second list for the census, and
 * resolves a look-up by walking from the binder asked towards the root. Locate picks the binding
 * and its holder; Resolve then returns the kept object or runs the maker. Store and Take change
 * both containers together and move the shared change count, by which callers judge whether an
 * answer they kept still holds.
 */
#include "platform/inject/InjectionBinder.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/inject/TypeName.h"

namespace platform::inject {

namespace {

// Binders live on the main thread, but the count is read and moved with
// atomics so a look-up from another thread cannot make it torn.
std::atomic<std::uint64_t> bindingChanges{0};

}  // namespace

InjectionBinder::~InjectionBinder() { NoteChange(); }

std::uint64_t InjectionBinder::Changes() noexcept { return bindingChanges.load(std::memory_order_relaxed); }

// Relaxed order suffices for the count alone: seeing it move tells another thread nothing about
// the state of the map.
void InjectionBinder::NoteChange() noexcept { bindingChanges.fetch_add(1, std::memory_order_relaxed); }

void InjectionBinder::ShareOnlyCrossContext() noexcept {
    sharesOnlyCrossContext_ = true;
    NoteChange();
}

std::pair<InjectionBinder::Binding*, const InjectionBinder*> InjectionBinder::Locate(const TypeKey& key,
                                                                                     std::string_view name) const {
    const Probe probe(key, name);
    for (const InjectionBinder* binder = this; binder; binder = binder->parent_) {
        const auto found = binder->bindings_.find(probe);
        if (found == binder->bindings_.end()) continue;
        // A binding hidden from children does not end the walk: if the parent holds T unshared and
        // the grandparent shares its own T, the child gets the grandparent's.
        if (binder == this || binder->SharesWithChildren(found->second)) return {&found->second, binder};
    }
    return {nullptr, nullptr};
}

std::shared_ptr<void> InjectionBinder::Resolve(const TypeKey& key, std::string_view name, bool required) const {
    const std::type_info& type = key.type;
    const auto [binding, holder] = Locate(key, name);
    if (!binding) {
        if (!required) return nullptr;
        throw Error(fmt::format("No binding for type '{0}' named '{1}'", TypeName(type), name));
    }
    switch (binding->kind) {
        case Kind::Value:
            return binding->instance;
        case Kind::Singleton: {
            if (binding->instance) return binding->instance;
            if (binding->making)
                throw Error(fmt::format("The singleton of type '{0}' named '{1}' needs itself to be made",
                                        TypeName(type), name));
            binding->making = true;
            // Keep the maker alive even if making the singleton rebinds it.
            const Maker make = binding->make;
            std::shared_ptr<void> made;
            try {
                // Made from the holder, not the binder asked, so a parent's singleton takes its
                // dependencies from the parent and never from the child that happened to ask
                // first.
                made = make(*holder);
            } catch (...) {
                // Looked up afresh because the maker may have erased the binding that the earlier
                // pointer led to. Clearing the mark lets a later look-up try again instead of
                // reporting a cycle.
                if (Binding* again = Locate(key, name).first; again && again->making) again->making = false;
                throw;
            }
            // Only a binding still marked is the one being made: making it may
            // have rebound or unbound the type.
            if (Binding* again = Locate(key, name).first; again && again->making) {
                again->making = false;
                again->instance = made;
            }
            // The caller gets the object even when its binding was replaced meanwhile; it is then
            // just not kept for later look-ups.
            return made;
        }
        case Kind::Factory: {
            const Maker make = binding->make;
            auto made = make(*holder);
            // A null from a factory is an error only for a required look-up; otherwise it is
            // returned as it is.
            if (!made && required)
                throw Error(fmt::format("The factory for type '{0}' named '{1}' made nothing", TypeName(type), name));
            return made;
        }
    }
    return nullptr;
}

void InjectionBinder::Store(const std::type_info& type, std::string_view name, Binding binding) {
    NoteChange();
    const Probe probe(type, name);
    const auto found = bindings_.find(probe);
    // Replacing in place keeps the key's position in order_. A builder's first commit calls Take
    // beforehand, so binding A, B and then A anew lists B, A.
    if (found != bindings_.end())
        found->second = std::move(binding);
    else {
        Key key{probe.hash, type, std::string(name)};
        bindings_.emplace(key, std::move(binding));
        order_.push_back(std::move(key));
    }
}

std::optional<InjectionBinder::Binding> InjectionBinder::Take(const std::type_info& type, std::string_view name) {
    const auto found = Find(type, name);
    if (found == bindings_.end()) return std::nullopt;
    NoteChange();
    Binding binding = std::move(found->second);
    bindings_.erase(found);
    // Relies on every key in the map being in order_ exactly once: the find's result is erased
    // without a check for the end.
    order_.erase(std::find_if(order_.begin(), order_.end(),
                              [&](const Key& key) { return key.type == type && key.name == name; }));
    return binding;
}

std::vector<InjectionCensusEntry> InjectionBinder::Census() const {
    std::vector<InjectionCensusEntry> census;
    census.reserve(order_.size());
    for (const Key& key : order_) {
        const Binding& binding = bindings_.find(key)->second;
        census.push_back(InjectionCensusEntry{key.type, key.name, binding.kind, binding.crossContext});
    }
    return census;
}

void ThrowNullBindingValue(const std::type_info& type, std::string_view name) {
    throw Error(fmt::format("Cannot bind type '{0}' named '{1}' to a null value", TypeName(type), name));
}

}  // namespace platform::inject
