#pragma once

namespace dungeon {

// A decoration of an inventory cell (a selection mark and the like); of
// the ones that apply, the cell shows the one of highest priority.
class IOverlay {
public:
    virtual ~IOverlay() = default;
    // Shows the decoration.
    virtual void OnEnable() = 0;
    // Hides it.
    virtual void OnDisable() = 0;
    // Whether it applies now.
    virtual bool IsEnable() const = 0;
    // Higher wins.
    virtual int Priority() const = 0;
};

}  // namespace dungeon
