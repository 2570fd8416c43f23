#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"

namespace skills {

class EventFrame;

// For a skill whose status-effect rules are written in the order of its
// damage frames: every hit is given the records of all of them, and this
// keeps on it only the record at the position of the hit's frame, together
// with the records of the same kind attached after it and the records of the
// white-listed kinds. Positions are the order in which the frames were first
// remembered; remembering a frame again changes nothing.
class FrameOrderedModifierSelection {
public:
    using WhiteList = battle::DamageInfo::ModifierWhiteList;

    // skillId names the skill in the log.
    explicit FrameOrderedModifierSelection(std::string skillId, WhiteList whiteList = {});

    // Appends the frame unless it is already there.
    void Remember(const EventFrame& ef);
    // The frame's position, none for a frame never remembered.
    std::optional<std::size_t> PositionOf(const EventFrame& ef) const;
    const std::vector<const EventFrame*>& ProcessedEventFrames() const { return processedEventFrames; }

    // The selection at the frame's position. A frame never remembered is
    // logged once per skill and leaves the hit as it is.
    void KeepModifierOfFrame(const EventFrame& ef, battle::DamageInfo& damageInfo);
    // The selection at a position the skill chose. A position past the
    // records the hit holds is logged once per skill and leaves the hit as it
    // is.
    void KeepModifierAt(std::size_t position, battle::DamageInfo& damageInfo);

private:
    void ReportOnce(const std::string& what);

    std::string skillId;
    WhiteList whiteList;
    std::vector<const EventFrame*> processedEventFrames;
    bool reported = false;
};

}  // namespace skills
