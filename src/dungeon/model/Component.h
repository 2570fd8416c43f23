#pragma once

namespace dungeon {

// A part of a running dungeon that is started, stopped and ticked with it.
class Component {
public:
    virtual ~Component() = default;
    virtual void StartUp() = 0;
    virtual void ShutDown() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // dt in seconds.
    virtual void Update(float dt) = 0;
};

}  // namespace dungeon
