#include "battle/control/presentation/EffectsPlayer.h"

#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

EffectsPlayer::EffectsPlayer(const EffectFollowAnimationConfig& config, core::RoutineRunner& routineRunner,
                             int32_t entityId)
    : model(config.Owner().Handle()), config(config), routineRunner(routineRunner), entityId(entityId) {}

void EffectsPlayer::OnAnimationStart(const std::string& name) { Play(name, false); }

void EffectsPlayer::OnAnimationEnd(const std::string& name) { Play(name, true); }

void EffectsPlayer::OnSpawnAnimationStart(Animation&, const EventArgs&) { OnAnimationStart("Spawn"); }

void EffectsPlayer::OnDieAnimationStart(Animation&, const EventArgs&) { OnAnimationStart("Die"); }

void EffectsPlayer::Play(const std::string& name, bool atEnd) {
    if (!model.Alive()) return;
    for (const auto* effect : config.FindEffectConfigs(name, atEnd)) playedEffects.push_back(effect->vfxPath);
}

}  // namespace battle
