#pragma once

#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"

namespace platform::tween {

// Moves its object's local position (or world position) from `from` to `to`.
class TweenPosition : public Tweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    bool worldSpace = false;

protected:
    void OnSample(float eased, bool isFinished) override;
};

// Scales its object from `from` to `to`.
class TweenScale : public Tweener {
public:
    engine::Vector3 from{1.0f, 1.0f, 1.0f};
    engine::Vector3 to{1.0f, 1.0f, 1.0f};

protected:
    void OnSample(float eased, bool isFinished) override;
};

// Fades the widget or panel on its object from `from` to `to` (kept in
// [0, 1]).
class TweenAlpha : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnSample(float eased, bool isFinished) override;
};

// Changes the height of the widget on its object from `from` to `to`.
class TweenHeight : public Tweener {
public:
    float from = 100.0f;
    float to = 100.0f;

protected:
    void OnSample(float eased, bool isFinished) override;
};

// Changes the fill amount of the sprite on its object from `from` to `to`
// (kept in [0, 1]).
class TweenFill : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnSample(float eased, bool isFinished) override;
};

}  // namespace platform::tween
