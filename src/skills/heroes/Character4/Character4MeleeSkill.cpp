#include "skills/heroes/Character4/Character4MeleeSkill.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "core/DLog.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/status/ModifierType.h"

namespace skills::Character4 {

namespace {

const void* RecordOf(const battle::ModifierObject& object) {
    return std::visit(
        [](const auto& held) -> const void* {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                return nullptr;
            } else {
                return static_cast<const void*>(held.get());
            }
        },
        object);
}

// Where the record stands in the hit's list of that kind.
std::optional<std::size_t> PositionInList(const battle::DamageInfo& hit, ModifierType tag, const void* record) {
#define CHARACTER4_FIND_IN_LIST(list, add, type, tagName, message)                            \
    if (tag == ModifierType::tagName) {                                                       \
        for (std::size_t i = 0; i < hit.list.size(); ++i) {                                   \
            if (static_cast<const void*>(hit.list[i].get()) == record) return i;              \
        }                                                                                     \
        return std::nullopt;                                                                  \
    }
    BATTLE_DAMAGE_INFO_LISTS(CHARACTER4_FIND_IN_LIST)
#undef CHARACTER4_FIND_IN_LIST
    return std::nullopt;
}

}  // namespace

Character4MeleeSkill::Character4MeleeSkill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {
    whiteList[ModifierType::Shock] = true;
}

std::vector<std::shared_ptr<Projectile>> Character4MeleeSkill::OnLaunchProjectiles(EventFrame& ef) {
    if (std::find(processedEventFrames.begin(), processedEventFrames.end(), &ef) == processedEventFrames.end()) {
        processedEventFrames.push_back(&ef);
    }
    return DefaultMeleeSkill::OnLaunchProjectiles(ef);
}

void Character4MeleeSkill::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    const auto found = std::find(processedEventFrames.begin(), processedEventFrames.end(), &ef);
    if (found == processedEventFrames.end()) return;
    const auto index = static_cast<std::size_t>(found - processedEventFrames.begin());
    if (index >= damageInfo.ModifierTypes().size() || index >= damageInfo.ModifierObjects().size()) {
        if (!isShortHitLogged) {
            isShortHitLogged = true;
            const auto* config = SkillData().SkillConfig().get();
            core::DLog::LogWarning(fmt::format(
                "Skill '{0}': damage frame {1} has no status effect of its own (the hit holds {2}); its hits keep "
                "every effect",
                config != nullptr ? config->skillStatsId : std::string(), index + 1,
                damageInfo.ModifierTypes().size()));
        }
        return;
    }
    const ModifierType typeToKeep = damageInfo.ModifierTypes()[index];
    const void* item = RecordOf(damageInfo.ModifierObjects()[index]);
    battle::ModifierInfoList* kept = damageInfo.ClearModifierOtherThan(typeToKeep, &whiteList);
    if (kept == nullptr) return;
    const std::optional<std::size_t> position = PositionInList(damageInfo, typeToKeep, item);
    if (!position) {
        kept->Clear();
        return;
    }
    for (std::size_t i = 0; i < *position; ++i) kept->RemoveAt(0);
}

}  // namespace skills::Character4
