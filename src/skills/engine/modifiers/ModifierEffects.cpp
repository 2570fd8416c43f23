#include "skills/engine/modifiers/ModifierEffects.h"

#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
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

void LoopingEffect::Play(const std::string& path, Vector3 position) {
    if (!effect) effect = SpawnEffectGuarded(target, path, position);
}

void LoopingEffect::MoveTo(Vector3 position) {
    if (effect) target.SetPosition(*effect, position);
}

void LoopingEffect::Return() {
    if (!effect) return;
    platform::engine::SceneObject* returned = effect;
    effect = nullptr;
    target.ReturnToPool(*returned);
}

}  // namespace skills
