#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/heroroster/skills/ShowSkillInfoParameter.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/CompanionRecords.h"

namespace config {
class ConfigManager;
class EntityAbilities;
struct PetSkillStats;
}  // namespace config
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class CharacterStatDetailRowView;

// Where the pet panel's rows send their tooltips.
using ShowPetTooltip = std::function<void(ShowSkillInfoParameter)>;

// The pet panel's stat block: attack, defence and health on the offence
// side; boss and duel damage, item drop, exp and soul bonuses on the other.
class PetStatDetailContainer final : public platform::engine::Component {
public:
    static constexpr float kRowWidth = 240.0f;
    static constexpr int kFontSize = 16;

    platform::engine::ObjectHandle table_offense, table_defense;
    dungeon::ControlLinks links;
    std::map<config::StatType, CharacterStatDetailRowView*> subStas;

    // Makes the rows from the binder's templates, once per stat type.
    void Init(const platform::inject::InjectionBinder* binder);
    // The pet's total stats in their rows.
    void Show(const config::EntityAbilities& stats);
    // A stat without a row is ignored.
    void ShowStat(config::StatType statType, double value);

protected:
    void Awake() override { links.Resolve(Owner()); }

private:
    void AddStat(const platform::inject::InjectionBinder* binder, const platform::engine::ObjectHandle& parent,
                 config::StatType statType);
};

// One share stat of a pet: its icon and the share in percent; a tap on the
// icon shows what the share gives the hero.
class PetShareStatView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle sp_icon, lb_percent;
    dungeon::ControlLinks links;
    userdata::PetShareStat petShareStat;
    // The tooltip's name and description, made when the icon is tapped.
    std::function<std::pair<std::string, std::string>(const userdata::PetShareStat&)> describe;
    ShowPetTooltip showTooltip;

    void Show(const userdata::PetShareStat& share);
    void Hide();
    void ShowInfo();

protected:
    void Awake() override;
};

// The duration of the first war cry, bless or wild howl buff the pet's
// second skill grants, read from the pet's template; none when it grants
// none of them.
using PetBuffDurationSource = std::function<std::optional<double>(const config::PetSkillStats&)>;

// One skill of a pet: its icon; a tap shows its name and description.
class PetSkillView final : public platform::engine::Component {
public:
    static constexpr platform::engine::Vector2 kOffset{40.0f, 40.0f};

    // A buff placeholder of a description and how its text is filled.
    struct BuffInfo {
        std::string key;
        const config::PetSkillStats* petSkillStats = nullptr;
        // The placeholder's text as a format: {0} the duration, {1} to {3}
        // the skill's power in percent; unfilled without a duration.
        std::string GetDesc(const std::optional<double>& duration) const;
    };

    platform::engine::ObjectHandle sp_icon;
    dungeon::ControlLinks links;
    platform::engine::Vector2 offset = kOffset;
    const config::PetSkillStats* petSkillStats = nullptr;
    PetBuffDurationSource buffDuration;
    ShowPetTooltip showTooltip;

    void Show(const config::PetSkillStats& skillStats);
    void Hide();
    void Click();
    // The tooltip of the shown skill; none without one, or after logging
    // when its text cannot be made.
    std::optional<ShowSkillInfoParameter> GetParameter() const;
    // The localised description, its first buff placeholder replaced by that
    // buff's text.
    std::string GetDesc() const;
    // The three placeholders in the order they are looked for.
    std::vector<BuffInfo> BuffInfos() const;

protected:
    void Awake() override;
};

}  // namespace features
