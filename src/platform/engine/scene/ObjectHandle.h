#pragma once

#include <memory>

namespace platform::engine {

class SceneObject;

// Refers to a scene object without owning it: Get() answers null as soon as
// the object is destroyed, and stays safe after it is freed.
class ObjectHandle {
public:
    ObjectHandle() = default;

    SceneObject* Get() const {
        const auto self = self_.lock();
        return self ? *self : nullptr;
    }
    bool Alive() const { return Get() != nullptr; }

private:
    friend class SceneObject;
    explicit ObjectHandle(std::weak_ptr<SceneObject*> self) : self_(std::move(self)) {}

    std::weak_ptr<SceneObject*> self_;
};

}  // namespace platform::engine
