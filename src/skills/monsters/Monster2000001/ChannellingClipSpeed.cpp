/*
 * Swaps the caster's animation speed and later puts the remembered one back.
 */
#include "skills/monsters/Monster2000001/ChannellingClipSpeed.h"

#include "skills/engine/Character.h"

namespace skills::Monster2000001 {

void ChannellingClipSpeed::Start(Character& caster) {
    originalSpeed = caster.GetAnimationSpeed();
    caster.SetAnimationSpeed(speed);
    changed = true;
}

void ChannellingClipSpeed::Restore(Character* caster) {
    // Without a caster the flag stays set, so a later call can still restore.
    if (!changed || caster == nullptr) return;
    changed = false;
    caster->SetAnimationSpeed(originalSpeed);
}

}  // namespace skills::Monster2000001
