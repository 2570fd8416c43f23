#include "skills/engine/modifiers/ModifierEffects.h"

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/memory/SpareNames.h"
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

LoopingEffect::~LoopingEffect() { ReleaseLoop(); }

void LoopingEffect::Play(const std::string& path, Vector3 position) {
    if (effect) return;
    effect = SpawnEffectGuarded(target, path, position);
    if (!effect) return;
    ReleaseLoop();
    // Statuses with loops come and go with the hits, over the few paths of
    // the effect table (kept lasting when it is read) and of the buffs.
    loopPath = &platform::memory::LastingText(path);
    target.HoldStatusLoop(*loopPath);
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
    if (loopPath == nullptr) return;
    target.ReleaseStatusLoop(*loopPath);
    loopPath = nullptr;
}

}  // namespace skills
