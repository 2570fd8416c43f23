#include "skills/engine/modifiers/ModifierEffects.h"

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/status/ModifierVfxManager.h"

namespace skills {

platform::engine::SceneObject* SpawnEffectGuarded(ModifierVfxTarget& target, const std::string& path,
                                                  Vector3 position) {
    if (path.empty()) return nullptr;
    try {
        return target.SpawnEffect(path, position);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
        return nullptr;
    }
}

LoopingEffect::~LoopingEffect() {
    ReleaseLoop();
    platform::memory::GiveBackText(loopPath);
}

void LoopingEffect::Play(const std::string& path, Vector3 position) {
    if (effect) return;
    effect = SpawnEffectGuarded(target, path, position);
    if (!effect) return;
    ReleaseLoop();
    // Statuses with loops come and go with the hits: the path takes the room
    // an ended loop's path left.
    if (loopPath.capacity() < path.size()) {
        platform::memory::GiveBackText(loopPath);
        loopPath = platform::memory::TakeSpareText(path);
    } else {
        loopPath.assign(path);
    }
    target.HoldStatusLoop(loopPath);
}

void LoopingEffect::MoveTo(Vector3 position) {
    if (effect) target.SetPosition(*effect, position);
}

void LoopingEffect::Return() {
    if (!effect) return;
    platform::engine::SceneObject* returned = effect;
    effect = nullptr;
    ReleaseLoop();
    target.ReturnToPool(*returned);
}

void LoopingEffect::ReleaseLoop() {
    if (loopPath.empty()) return;
    target.ReleaseStatusLoop(loopPath);
    loopPath.clear();
}

}  // namespace skills
