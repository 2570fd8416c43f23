/*
 * Answers lookups on the designer's per-animation data and lists the animations of the model that
 * carries it. The lookups come in two forms over one shared search: the pointer form answers null
 * for an unknown name, and the reference form turns that null into an exception. The animation
 * list is read afresh from the clip or skeleton player on each call, depending on animMode, and
 * the index lookup is built on that list. Copying to another object shares the entry lists instead
 * of duplicating them.
 */
#include "battle/control/presentation/EffectFollowAnimationConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

namespace {

// The pointer leads into the shared list, so it holds only while some component still keeps that
// list; assigning new entries to the last holder frees it.
template <class Config>
const Config* FirstNamed(const EffectFollowAnimationConfig::Entries<Config>& configs, const std::string& name) {
    const auto found = std::find_if(configs.begin(), configs.end(),
                                    [&](const Config& config) { return config.animationName == name; });
    return found == configs.end() ? nullptr : &*found;
}

}  // namespace

const EffectFollowAnimationConfig::AnimationConfig* EffectFollowAnimationConfig::AnimationConfigNamed(
    const std::string& name) const {
    return FirstNamed(animationConfigs, name);
}

const EffectFollowAnimationConfig::CameraAnimationConfig* EffectFollowAnimationConfig::CameraAnimationConfigNamed(
    const std::string& name) const {
    return FirstNamed(cameraAnimationConfigs, name);
}

const EffectFollowAnimationConfig::AnimationConfig& EffectFollowAnimationConfig::FindAnimationConfig(
    const std::string& name) const {
    if (const auto* found = AnimationConfigNamed(name)) return *found;
    throw core::ArgumentError("Cannot find animation config of name " + name);
}

const EffectFollowAnimationConfig::CameraAnimationConfig& EffectFollowAnimationConfig::FindCameraAnimationConfig(
    const std::string& name) const {
    if (const auto* found = CameraAnimationConfigNamed(name)) return *found;
    throw core::ArgumentError("Cannot find camera animation config of name " + name);
}

bool EffectFollowAnimationConfig::IsDeathFacingBackwardAttacker() const {
    // Every "Die" entry is searched, not just the first, and one marked effect among them is
    // enough.
    return std::any_of(animationConfigs.begin(), animationConfigs.end(), [](const AnimationConfig& animation) {
        return animation.animationName == "Die" &&
               std::any_of(animation.effectConfigs.begin(), animation.effectConfigs.end(),
                           [](const EffectConfig& effect) { return effect.deathFacingBackwardAttacker; });
    });
}

std::vector<std::string> EffectFollowAnimationConfig::AnimationNames() const {
    std::vector<std::string> names;
    if (animMode == Mode::Animation3D) {
        // Only the first player found on the object or its children counts; with none, the list is
        // empty and IndexOfAnimation throws for any name.
        const auto players = platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(Owner());
        if (players.empty()) return names;
        for (const auto& state : players.front()->States()) {
            // Queued copies are left out, so they do not shift the indexes that IndexOfAnimation
            // gives to the other states.
            if (!state->IsQueuedCopy()) names.push_back(state->Name());
        }
        return names;
    }
    const auto players = platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(Owner());
    if (players.empty()) return names;
    for (const auto& clip : players.front()->Data().Clips()) names.push_back(clip.name);
    return names;
}

int32_t EffectFollowAnimationConfig::IndexOfAnimation(const std::string& name) const {
    const std::vector<std::string> names = AnimationNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw core::ArgumentError("Animation not existed: " + name);
    // The position in AnimationNames, from 0: with "Idle", "Run", "Die", the name "Run" gives 1. A
    // name that occurs twice gives its first position.
    return static_cast<int32_t>(found - names.begin());
}

void EffectFollowAnimationConfig::CopyTo(platform::engine::SceneObject& copy) const {
    // The new component starts with default values, so a field added to the class is lost in
    // copies unless it is also assigned here.
    auto& copied = copy.AddComponent<EffectFollowAnimationConfig>();
    copied.animMode = animMode;
    // The entries are shared: neither copy changes them.
    copied.animationConfigs = animationConfigs;
    copied.soundAnimationConfigs = soundAnimationConfigs;
    copied.cameraAnimationConfigs = cameraAnimationConfigs;
}

}  // namespace battle
