#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/Errors.h"

namespace helpers {

// The classes of one family (AI actions, stage parts, skill classes...) that
// configuration may name, each made by a factory taking Args. Only what a
// registration function put here can be made: configuration never creates
// a class the game did not list.
template <typename Base, typename... Args>
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>(Args...)>;

    // `family` names the family in error messages ("AI actions").
    explicit ClassRegistry(std::string family) : family_(std::move(family)) {}

    const std::string& Family() const { return family_; }

    // Registers Derived under its full name (namespace, ".", class name).
    // Throws core::ArgumentError for a name registered before.
    template <typename Derived>
        requires std::derived_from<Derived, Base> && std::constructible_from<Derived, Args...>
    void Register(std::string fullName) {
        Register(std::move(fullName), [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Derived>(std::forward<Args>(args)...);
        });
    }

    void Register(std::string fullName, Factory factory) {
        if (!factory) throw core::ArgumentError(fmt::format("Class '{0}' of the {1} has no factory", fullName, family_));
        if (factories_.contains(fullName)) {
            throw core::ArgumentError(fmt::format("Class '{0}' is registered twice among the {1}", fullName, family_));
        }
        factories_.emplace(std::move(fullName), std::move(factory));
    }

    bool Contains(std::string_view fullName) const { return factories_.find(fullName) != factories_.end(); }

    // Every registered full name, in name order (for the content census).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(factories_.size());
        for (const auto& entry : factories_) names.push_back(entry.first);
        std::sort(names.begin(), names.end());
        return names;
    }

    // A new instance; throws core::ArgumentError for a name not registered.
    // What the constructor throws reaches the caller.
    std::unique_ptr<Base> Create(std::string_view fullName, Args... args) const {
        const auto found = factories_.find(fullName);
        if (found == factories_.end()) {
            throw core::ArgumentError(fmt::format("No class '{0}' is registered among the {1}", fullName, family_));
        }
        return found->second(std::forward<Args>(args)...);
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::string family_;
    // Looked up by name; walked only to list the names.
    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> factories_;
};

namespace Utils {

// The instance of the class nameSpace + "." + className (className alone for
// an empty namespace) from `registry`, as a T. Throws core::ArgumentError
// for an unknown class and core::InvalidCastError when the instance is not
// a T; what the constructor throws reaches the caller.
template <typename T, typename Base, typename... Args>
    requires std::derived_from<T, Base>
std::unique_ptr<T> CreateInstance(const ClassRegistry<Base, Args...>& registry, std::string_view nameSpace,
                                  std::string_view className, Args... args) {
    // Joined in the buffer's own room: instances are made by the hundred in a battle.
    fmt::memory_buffer joined;
    if (!nameSpace.empty()) fmt::format_to(std::back_inserter(joined), "{0}.", nameSpace);
    joined.append(className);
    const std::string_view fullName(joined.data(), joined.size());
    std::unique_ptr<Base> instance = registry.Create(fullName, std::forward<Args>(args)...);
    if constexpr (std::same_as<T, Base>) {
        return instance;
    } else {
        T* typed = dynamic_cast<T*>(instance.get());
        if (typed == nullptr) {
            throw core::InvalidCastError(
                fmt::format("Class '{0}' of the {1} is not of the kind asked for", fullName, registry.Family()));
        }
        instance.release();
        return std::unique_ptr<T>(typed);
    }
}

}  // namespace Utils
}  // namespace helpers
