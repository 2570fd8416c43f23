/*
 * Trims the status-effect records on a hit to those of one damage frame, found by position. Frames
 * have to be remembered before their hits come in: a frame's address is looked up in that list,
 * and its index picks a record from the hit's parallel type and object lists. The hit is then
 * cleared of other kinds, and earlier records of the kept kind are dropped from the front.
 * Positions that cannot be resolved share one log flag, so only the first of them is reported.
 */
#include "skills/heroes/FrameOrderedModifierSelection.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>

#include "core/DLog.h"

namespace skills {

namespace {

// The position in the hit's list of that kind of the first entry that is the
// record itself; none when the list does not hold it.
std::optional<std::size_t> PositionInKeptList(const battle::DamageInfo& damageInfo, ModifierType kind,
                                              const battle::ModifierObject& record) {
    std::optional<std::size_t> found;
#define SKILLS_FRAME_ORDERED_FIND(list, add, type, tag, message)                                    \
    if (kind == ModifierType::tag) {                                                                \
        if (const auto* wanted = std::get_if<std::shared_ptr<const skills::type>>(&record)) {      \
            const auto at = std::find(damageInfo.list.begin(), damageInfo.list.end(), *wanted);    \
            if (at != damageInfo.list.end()) {                                                      \
                found = static_cast<std::size_t>(at - damageInfo.list.begin());                     \
            }                                                                                       \
        }                                                                                           \
    }
    // A list is searched only when its tag is the wanted kind. The comparison is between shared
    // pointers, so it finds the very same record, not another one with equal values.
    BATTLE_DAMAGE_INFO_LISTS(SKILLS_FRAME_ORDERED_FIND)
#undef SKILLS_FRAME_ORDERED_FIND
    return found;
}

}  // namespace

FrameOrderedModifierSelection::FrameOrderedModifierSelection(std::string skillId, WhiteList whiteList)
    : skillId(std::move(skillId)), whiteList(std::move(whiteList)) {}

void FrameOrderedModifierSelection::Remember(const EventFrame& ef) {
    // Only the address is stored, so the frame is neither owned nor kept alive here.
    if (!PositionOf(ef)) processedEventFrames.push_back(&ef);
}

std::optional<std::size_t> FrameOrderedModifierSelection::PositionOf(const EventFrame& ef) const {
    const auto at = std::find(processedEventFrames.begin(), processedEventFrames.end(), &ef);
    if (at == processedEventFrames.end()) return std::nullopt;
    return static_cast<std::size_t>(at - processedEventFrames.begin());
}

void FrameOrderedModifierSelection::KeepModifierOfFrame(const EventFrame& ef, battle::DamageInfo& damageInfo) {
    const std::optional<std::size_t> position = PositionOf(ef);
    if (!position) {
        ReportOnce("a hit of a damage frame that never launched");
        return;
    }
    KeepModifierAt(*position, damageInfo);
}

void FrameOrderedModifierSelection::KeepModifierAt(std::size_t position, battle::DamageInfo& damageInfo) {
    const auto& types = damageInfo.ModifierTypes();
    const auto& objects = damageInfo.ModifierObjects();
    // Both lists are indexed below. With two records, position 2 is already out of range and is
    // logged as damage frame 3.
    if (position >= types.size() || position >= objects.size()) {
        ReportOnce(fmt::format("damage frame {0} has no status effect of its own (the hit holds {1})", position + 1,
                               types.size()));
        return;
    }
    const ModifierType typeToKeep = types[position];
    battle::ModifierInfoList* kept =
        damageInfo.ClearModifierOtherThan(typeToKeep, whiteList.empty() ? nullptr : &whiteList);
    if (kept == nullptr) return;
    const std::optional<std::size_t> first = PositionInKeptList(damageInfo, typeToKeep, objects[position]);
    if (!first) {
        kept->Clear();
        return;
    }
    // With the record at index 2, two removals at the front leave it first, followed by those
    // attached later.
    for (std::size_t i = 0; i < *first; ++i) kept->RemoveAt(0);
}

void FrameOrderedModifierSelection::ReportOnce(const std::string& what) {
    if (reported) return;
    reported = true;
    core::DLog::LogError(fmt::format("Skill '{0}': {1}; the hit keeps its status effects", skillId, what));
}

}  // namespace skills
