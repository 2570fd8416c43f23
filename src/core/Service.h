#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/NotNullReference.h"

namespace core {

// The service locator: at most one registered instance per type, looked up
// by that exact type. Used from the main thread.
class Service {
public:
    // Throws InvalidOperationError "An instance of this service class has
    // already been set! " followed by the registered object's type name when
    // T already has one, and NullReferenceError "instance is null" for null.
    template <class T>
    static void Set(std::shared_ptr<T> instance) {
        NotNullReference::Check(instance, "instance");
        const std::type_info& dynamicType = typeid(*instance);  // the dynamic type of a polymorphic class
        Store(typeid(T), std::move(instance), dynamicType);
    }

    // The registered instance, or null when none is.
    template <class T>
    static std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

    template <class T>
    static bool IsSet() {
        return Find(typeid(T)) != nullptr;
    }

    // Nothing when T has no instance.
    template <class T>
    static void Unset() {
        Erase(typeid(T));
    }

    static void ResetAll();

private:
    static void Store(std::type_index type, std::shared_ptr<void> instance, const std::type_info& dynamicType);
    static std::shared_ptr<void> Find(std::type_index type);
    static void Erase(std::type_index type);
};

}  // namespace core
