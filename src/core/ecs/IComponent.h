#pragma once

namespace core {

// Base of everything an entity carries. Components are plain data owned by
// the entity world; handlers of the added-component event can tell their kind
// with dynamic_cast.
class IComponent {
public:
    virtual ~IComponent() = default;
};

}  // namespace core
