#pragma once

namespace platform::engine {
class SceneObject;
}

namespace battle {

// Where kept bodies go when the corpses are cleared: the monster pool takes
// back the models it lent out.
class CorpsePool {
public:
    virtual ~CorpsePool() = default;

    // True when the body is a pooled monster model and went back to its pool
    // (counted as a recycle); false leaves the body to be destroyed.
    virtual bool ReturnToPool(platform::engine::SceneObject& body) = 0;
};

}  // namespace battle
