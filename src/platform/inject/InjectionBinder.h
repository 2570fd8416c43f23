#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"

namespace platform::inject {

class InjectionBinder;

// Makes a T for the binder, from the binder when T takes one (to fetch its
// own dependencies), else with its default constructor and then, when T has
// one, its Inject(binder) (a base's, for classes that declare no
// constructor of their own). In the memory of an ended T: commands are made
// this way at every dispatch of their signal.
template <class T>
std::shared_ptr<T> MakeInjected(const InjectionBinder& binder) {
    if constexpr (std::is_constructible_v<T, const InjectionBinder&>) {
        return memory::MakeRecycled<T>(binder);
    } else {
        auto made = memory::MakeRecycled<T>();
        if constexpr (requires(T& t) { t.Inject(binder); }) made->Inject(binder);
        return made;
    }
}

template <class T>
class BindingBuilder;

// How a binding answers a lookup.
enum class BindingKind { Value, Singleton, Factory };

// One binding as the census lists it.
struct InjectionCensusEntry {
    std::type_index type;
    std::string name;
    BindingKind kind;
    bool crossContext;
};

// Binds a type, optionally with a name, to what a lookup of it gives: one
// instance, a singleton made on first lookup, or a fresh object from a
// factory at each lookup. A lookup that this binder cannot answer goes to its
// parent, and so on up to the root; a parent that shares only its
// cross-context bindings answers a child with those alone. Rebinding changes
// what later lookups get; holders of an earlier object keep it alive.
//
// That is why a lookup answers a shared pointer and why the commands,
// mediators and services the context makes may keep what they were given as
// std::shared_ptr members: a scene's context is torn down and a binding is
// replaced (a table reloaded, a stand-in swapped for its owner) while they
// still run, and what they hold must stay valid until they are done.
class InjectionBinder {
public:
    explicit InjectionBinder(const InjectionBinder* parent = nullptr) : parent_(parent) {}
    ~InjectionBinder();
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;

    template <class T>
    BindingBuilder<T> Bind() {
        return BindingBuilder<T>(*this);
    }

    // Removes this binder's binding of T under that name; nothing when there is none.
    template <class T>
    void Unbind(std::string_view name = {}) {
        Take(typeid(T), name);
    }

    // Whether a lookup of T under that name has an answer, here or in a parent.
    template <class T>
    bool HasBinding(std::string_view name = {}) const {
        return Locate(KeyOf<T>(), name).first != nullptr;
    }

    // Whether this binder itself binds T under that name.
    template <class T>
    bool HasOwnBinding(std::string_view name = {}) const {
        return Find(typeid(T), name) != bindings_.end();
    }

    // Throws platform::Error "No binding for type '{0}' named '{1}'" when
    // nothing is bound.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name = {}) const {
        return std::static_pointer_cast<T>(Resolve(KeyOf<T>(), name, true));
    }

    // Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryGet(std::string_view name = {}) const {
        return std::static_pointer_cast<T>(Resolve(KeyOf<T>(), name, false));
    }

    // Whether a look-up of T under that name answers one object every time
    // (a value, or a singleton), not a factory's fresh one; false when
    // nothing is bound.
    template <class T>
    bool AnswersOneObject(std::string_view name = {}) const {
        const Binding* binding = Locate(KeyOf<T>(), name).first;
        return binding != nullptr && binding->kind != Kind::Factory;
    }

    // Counts the changes to what look-ups answer, over every binder: a
    // binding made, replaced, moved, removed or made cross-context, a binder
    // sharing less with its children, a binder gone. While it stands still,
    // a look-up answers as it did, so a caller may keep a value's or a
    // singleton's answer until it moves.
    static std::uint64_t Changes() noexcept;

    const InjectionBinder* Parent() const noexcept { return parent_; }

    // From now on child binders see only the bindings made cross-context
    // here; by default they see every binding.
    void ShareOnlyCrossContext() noexcept;

    // While the returned scope lives, every binding made here is made
    // cross-context, as if each had asked for it.
    class CrossContextScope {
    public:
        explicit CrossContextScope(InjectionBinder& binder) : binder_(binder), before_(binder.allCrossContext_) {
            binder_.allCrossContext_ = true;
        }
        ~CrossContextScope() { binder_.allCrossContext_ = before_; }
        CrossContextScope(const CrossContextScope&) = delete;
        CrossContextScope& operator=(const CrossContextScope&) = delete;

    private:
        InjectionBinder& binder_;
        bool before_;
    };

    // This binder's own bindings, in the order they were made (a rebinding
    // counts as made anew).
    std::vector<InjectionCensusEntry> Census() const;

private:
    template <class T>
    friend class BindingBuilder;

    using Maker = std::function<std::shared_ptr<void>(const InjectionBinder&)>;
    using Kind = BindingKind;

    struct Binding {
        Kind kind = Kind::Value;
        std::shared_ptr<void> instance;  // the value, or the singleton once made
        Maker make;
        bool crossContext = false;
        bool making = false;  // guards against a singleton that needs itself
    };

    // Keys go by the type's hash first, worked out once per lookup: a lookup
    // then compares numbers on its way down, and the types' names only where
    // two hashes are the same.
    struct Key {
        std::size_t hash;
        std::type_index type;
        std::string name;
    };
    // A type with its hash. Look-ups run every frame, and hashing the type's
    // name was most of their cost, so a look-up by T hashes once per type.
    struct TypeKey {
        const std::type_info& type;
        std::size_t hash;
    };
    template <class T>
    static TypeKey KeyOf() {
        static const std::size_t hash = typeid(T).hash_code();
        return {typeid(T), hash};
    }
    struct Probe {
        std::size_t hash;
        std::type_index type;
        std::string_view name;
        Probe(const std::type_info& type, std::string_view name) : hash(type.hash_code()), type(type), name(name) {}
        Probe(const TypeKey& key, std::string_view name) : hash(key.hash), type(key.type), name(name) {}
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.hash != b.hash) return a.hash < b.hash;
            if (a.type != b.type) return a.type < b.type;
            return std::string_view(a.name) < std::string_view(b.name);
        }
    };
    // On recycled nodes: each battle's scene binds its popups again, into
    // the nodes an ended battle's scene left.
    using Map = std::map<Key, Binding, KeyLess, memory::RecyclingAllocator<std::pair<const Key, Binding>>>;

    Map::iterator Find(const std::type_info& type, std::string_view name) const { return bindings_.find(Probe(type, name)); }
    std::pair<Binding*, const InjectionBinder*> Locate(const TypeKey& key, std::string_view name) const;
    std::shared_ptr<void> Resolve(const TypeKey& key, std::string_view name, bool required) const;
    void Store(const std::type_info& type, std::string_view name, Binding binding);
    // Removes and returns the binding under the name, if any.
    std::optional<Binding> Take(const std::type_info& type, std::string_view name);

    static void NoteChange() noexcept;

    // Whether a lookup from a child may use the binding.
    bool SharesWithChildren(const Binding& binding) const noexcept {
        return !sharesOnlyCrossContext_ || binding.crossContext;
    }

    const InjectionBinder* parent_;
    // Mutable: a lookup makes lazy singletons.
    mutable Map bindings_;
    // The keys of bindings_ in the order they were first bound; in
    // size-class memory, as bindings_ for the same reason.
    memory::ObjectList<Key> order_;
    bool sharesOnlyCrossContext_ = false;
    bool allCrossContext_ = false;
};

// Says what InjectionBinder::Bind<T>() binds to. Each To... call takes effect
// at once and replaces an earlier binding of T under the builder's name.
// ToName may come before or after it: a later ToName moves the binding to the
// new name and gives the old name back what it held before.
template <class T>
class BindingBuilder {
public:
    explicit BindingBuilder(InjectionBinder& binder) : binder_(binder) {}

    BindingBuilder& ToName(std::string_view name) {
        if (bound_ && name != name_) {
            auto mine = binder_.Take(typeid(T), name_);
            if (displaced_) binder_.Store(typeid(T), name_, std::move(*displaced_));
            displaced_ = binder_.Take(typeid(T), name);
            if (mine) binder_.Store(typeid(T), name, std::move(*mine));
        }
        name_ = name;
        return *this;
    }

    // Throws platform::Error for a null value.
    BindingBuilder& ToValue(std::shared_ptr<T> value);

    BindingBuilder& ToSingleton() {
        static_assert(!std::is_abstract_v<T>, "bind an interface to a value or a factory");
        return Commit(InjectionBinder::Kind::Singleton,
                      [](const InjectionBinder& binder) -> std::shared_ptr<void> { return MakeInjected<T>(binder); });
    }

    // A singleton that `make` makes on first lookup.
    BindingBuilder& ToSingleton(std::function<std::shared_ptr<T>(const InjectionBinder&)> make) {
        return Commit(InjectionBinder::Kind::Singleton,
                      [make = std::move(make)](const InjectionBinder& binder) -> std::shared_ptr<void> {
                          return make(binder);
                      });
    }

    BindingBuilder& ToFactory(std::function<std::shared_ptr<T>(const InjectionBinder&)> factory) {
        return Commit(InjectionBinder::Kind::Factory,
                      [factory = std::move(factory)](const InjectionBinder& binder) -> std::shared_ptr<void> {
                          return factory(binder);
                      });
    }

    // Child contexts see the binding too, also where the binder shares only
    // its cross-context bindings. May come before or after the To... call.
    BindingBuilder& CrossContext() {
        crossContext_ = true;
        if (bound_) {
            binder_.Find(typeid(T), name_)->second.crossContext = true;
            InjectionBinder::NoteChange();
        }
        return *this;
    }

private:
    BindingBuilder& Commit(InjectionBinder::Kind kind, InjectionBinder::Maker make,
                           std::shared_ptr<void> instance = nullptr) {
        if (!bound_) displaced_ = binder_.Take(typeid(T), name_);
        binder_.Store(typeid(T), name_,
                      InjectionBinder::Binding{kind, std::move(instance), std::move(make),
                                               crossContext_ || binder_.allCrossContext_});
        bound_ = true;
        return *this;
    }

    InjectionBinder& binder_;
    std::string name_;
    bool bound_ = false;
    bool crossContext_ = false;
    // What the builder's binding replaced under its current name.
    std::optional<InjectionBinder::Binding> displaced_;
};

[[noreturn]] void ThrowNullBindingValue(const std::type_info& type, std::string_view name);

template <class T>
BindingBuilder<T>& BindingBuilder<T>::ToValue(std::shared_ptr<T> value) {
    if (!value) ThrowNullBindingValue(typeid(T), name_);
    return Commit(InjectionBinder::Kind::Value, nullptr, std::move(value));
}

}  // namespace platform::inject
