/*
 * Matches a sound to the ghost effect that was drawn for this cast. OnCast compares the pending
 * effect and sound frames and stores the path and time of the matching sound; PlaySfx later swaps
 * it in once. Without a match the path stays empty and the sounds play as configured. Damage hits
 * go through the modifier selection.
 */
#include "skills/heroes/Character2/Character2ComboAttack3.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "skills/engine/events/EventFrame.h"

namespace skills::Character2 {

namespace {

// The position of the frame's chosen template among its candidates; none
// for a frame with one candidate or fewer.
std::optional<std::size_t> ChosenTemplateIndex(const Vfx& vfx) {
    const auto& candidates = vfx.VfxTemplates();
    if (candidates.size() <= 1) return std::nullopt;
    const auto at = std::find(candidates.begin(), candidates.end(), vfx.VfxTemplate());
    if (at == candidates.end()) return std::nullopt;
    return static_cast<std::size_t>(at - candidates.begin());
}

}  // namespace

Character2ComboAttack3::Character2ComboAttack3(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies), selection("Character2ComboAttack3") {}

void Character2ComboAttack3::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    std::optional<std::size_t> ghostIndex;
    // If several effect frames have a choice of templates, the last one decides. The latest sound
    // time must be known before the second loop can collect its sounds.
    for (const auto& pending : PendingEventFrames()) {
        if (pending->Type() == EventType::Vfx && pending->Vfx() != nullptr) {
            if (const auto chosen = ChosenTemplateIndex(*pending->Vfx())) ghostIndex = chosen;
        } else if (pending->Type() == EventType::Sfx) {
            ghostSfxFrame = std::max(ghostSfxFrame, pending->Frame());
        }
    }
    std::vector<const EventFrame*> latestSounds;
    for (const auto& pending : PendingEventFrames()) {
        if (pending->Type() == EventType::Sfx && pending->Frame() == ghostSfxFrame) latestSounds.push_back(pending.get());
    }
    // With the second of three ghosts drawn, the index is 1 and picks the second sound at the
    // latest time. Too few sounds mean no match.
    if (ghostIndex && *ghostIndex < latestSounds.size()) ghostChosenSfxPath = latestSounds[*ghostIndex]->Sfx()->Path();
}

void Character2ComboAttack3::PlaySfx(EventFrame& ef) {
    // Exact equality works because the time was copied from a frame in OnCast.
    if (!ghostSfxPlayed && !ghostChosenSfxPath.empty() && ef.Frame() == ghostSfxFrame) {
        ghostSfxPlayed = true;
        const std::unique_ptr<EventFrame> ghostSound =
            EventFrame::OfSfx(ef.Frame(), ghostChosenSfxPath, ef.Sfx()->Speed());
        DefaultMeleeSkill::PlaySfx(*ghostSound);
        return;
    }
    DefaultMeleeSkill::PlaySfx(ef);
}

void Character2ComboAttack3::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    // Remember gives the frame its number at its first hit, so it comes before the selection by
    // that number.
    selection.Remember(ef);
    selection.KeepModifierOfFrame(ef, damageInfo);
}

}  // namespace skills::Character2
