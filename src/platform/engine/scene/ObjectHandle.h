#pragma once

#include <memory>

namespace platform::engine {

class SceneObject;

// Refers to a scene object without owning it: Get() answers null as soon as
// the object is destroyed, and stays safe after it is freed.
class ObjectHandle {
public:
    ObjectHandle() = default;

    // Asked many times a step: it only reads whether the object's slot is
    // still there (scene objects live on the game's one logic thread), with
    // no lock taken on the slot.
    SceneObject* Get() const { return self_.expired() ? nullptr : *slot_; }
    bool Alive() const { return Get() != nullptr; }

private:
    friend class SceneObject;
    explicit ObjectHandle(const std::shared_ptr<SceneObject*>& self) : self_(self), slot_(self.get()) {}

    std::weak_ptr<SceneObject*> self_;
    // The object's slot (null once destroyed), read only while self_ holds.
    SceneObject* const* slot_ = nullptr;
};

}  // namespace platform::engine
