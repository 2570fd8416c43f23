/*
 * Writes a log line with the owner's name when a tagged object is destroyed.
 */
#include "av/effects/EffectMarkers.h"

#include "core/Dbug.h"
#include "platform/engine/scene/SceneObject.h"

namespace av {

void Character3Skill8ArcanePrefabTag::OnDestroy() { core::Dbug::Log("Character3Skill8ArcanePrefabTag destroyed: ", Owner().Name()); }

}  // namespace av
