/*
 * Keeps a list of named states, the name of the one playing and its time in seconds. Play picks a
 * state, Update moves the time on, and the enable and disable hooks start the first state or
 * forget the current one.
 */
#include "platform/anim/StateAnimator.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/Error.h"

namespace platform::anim {

void StateAnimator::AddState(std::string name, float length) {
    if (name.empty()) throw Error("An animator state needs a name");
    if (Find(name)) throw Error(fmt::format("The animator has a state '{0}' already", name));
    // A length of 0 is allowed.
    if (!std::isfinite(length) || length < 0.0f)
        throw Error(fmt::format("The animator state '{0}' has a bad length {1}", name, length));
    clips_.push_back({std::move(name), length});
}

const StateAnimator::Clip* StateAnimator::Find(std::string_view name) const {
    for (const Clip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool StateAnimator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const Clip* clip = Find(stateName);
    if (!clip || layer != 0) return false;
    current_ = clip->name;
    // The fraction is not clamped: 0.5 of a 2 second state starts at 1, and 1.5 starts at 3.
    time_ = normalizedTime * clip->length;
    return true;
}

bool StateAnimator::Restart(std::string_view stateName) {
    // The switching happens before the name is looked up, so it takes effect even when the result
    // is false.
    SetEnabled(false);
    SetEnabled(true);
    return Play(stateName, 0, 0.0f);
}

bool StateAnimator::IsPlaying(std::string_view stateName) const { return !current_.empty() && current_ == stateName; }

void StateAnimator::OnEnable() {
    if (!current_.empty() || clips_.empty()) return;
    current_ = clips_.front().name;
    time_ = 0.0f;
}

void StateAnimator::OnDisable() {
    current_.clear();
    time_ = 0.0f;
}

void StateAnimator::Update(float deltaTime) {
    // Time runs on past the state's length; nothing here wraps or stops it.
    if (!current_.empty()) time_ += deltaTime * speed;
}

}  // namespace platform::anim
