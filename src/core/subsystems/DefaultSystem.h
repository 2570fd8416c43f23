#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/subsystems/SubSystem.h"

namespace core {

// The ordered container of the application's sub-systems.
//
// Both StartUp and ShutDown go through the sub-systems in insertion order (a
// sub-system therefore never uses one added before it while shutting down);
// an exception stops the walk and reaches the caller.
class DefaultSystem {
public:
    DefaultSystem() = default;
    // Frees the sub-systems last added first: a sub-system may hold one added
    // before it (the game loop holds the routine runner).
    ~DefaultSystem();
    DefaultSystem(const DefaultSystem&) = delete;
    DefaultSystem& operator=(const DefaultSystem&) = delete;

    // Appends. Throws NullReferenceError "SubSystem is null" for null.
    void AddSubSystem(std::unique_ptr<SubSystem> subSystem);

    void StartUp();
    void ShutDown();

    // The first sub-system whose type is exactly T. Throws
    // InvalidOperationError "Sub system of type '{0}' is not defined" when
    // there is none.
    template <class T>
    T& GetSubSystem() const {
        return static_cast<T&>(Find(typeid(T)));
    }

    std::size_t Count() const { return subSystems_.size(); }

private:
    SubSystem& Find(const std::type_info& type) const;

    std::vector<std::unique_ptr<SubSystem>> subSystems_;
};

}  // namespace core
