#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "core/ListenerHandle.h"
#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace config {
class EntityAbilities;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

struct OnEquipEquipmentSuccessSignal;
struct OnAutoEquipEquipmentSuccessSignal;

// The hero's equipment screen opens and closes its stat detail.
struct ShowCharacterStatDetailSignal : core::Signal<> {};
struct HideCharacterStatDetailSignal : core::Signal<> {};

// The detail's four groups, each a headline stat and the stats under it.
struct StatDetailGroup {
    const char* name;
    std::vector<config::StatType> stats;
};
std::span<const StatDetailGroup> StatDetailGroups();
// The value the detail shows for a stat of the hero's total stats: the
// final value, movement speed the base speed plus its bonus.
double StatDetailValue(config::StatType type, const config::EntityAbilities& stats);

// One stat of the detail: its name and value in the row's colour, a bonus
// in the bonus colour beside the value.
class CharacterStatDetailRowView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/CharacterStatDetailRowView";
    static constexpr const char* kHeadlineColor = "F1AD4DFF";
    static constexpr const char* kColor = "B6B5B1FF";
    static constexpr const char* kBonusColor = "98DB51FF";

    platform::engine::ObjectHandle widget, lb_title, lb_value;
    dungeon::ControlLinks links;
    std::string bbcode;
    std::string bonusBBCode;
    config::StatType statType = config::StatType::BONUS_ATK;

    void Init(config::StatType type, float width, bool hasColor);
    void UpdateValue(double value, const std::string& ext);
    void UpdateValueWithBonus(double value, double bonusValue, const std::string& ext);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The panel over the hero's equipment screen with 22 final stats of the
// current hero wearing what it wears, in four groups.
class CharacterStatDetail final : public platform::inject::View {
public:
    static constexpr float kRowWidth = 240.0f;

    platform::engine::ObjectHandle table_offense, table_defense, table_tactic, table_survivability, btn_detail,
        soulLinkDesc;
    dungeon::ControlLinks links;
    std::map<config::StatType, CharacterStatDetailRowView*> subStas;

    void Show();
    // Null: the current hero. A hero whose stats cannot be made is logged
    // and leaves the rows as they were.
    void UpdateData(userdata::MainCharacterData* hero = nullptr);
    // A stat without a row is ignored.
    void ShowStat(config::StatType type, double value);
    void Hide();
    // The soul-link drop bonus the item-drop row adds while the soul-link
    // feature is on; none while it is off.
    void SetSoulLinkDropBonus(std::optional<double> bonus);

protected:
    void OnViewAwake() override;

private:
    void AddStat(const platform::engine::ObjectHandle& table, config::StatType type, float width, bool headline);

    std::optional<double> soulLinkDropBonus;
};

// Opens and closes the panel, and redraws it after an equip or auto-equip
// while it is open.
class CharacterStatDetailMediator final : public platform::inject::Mediator<CharacterStatDetail> {
public:
    ~CharacterStatDetailMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::vector<std::function<void()>> removals;
    const platform::inject::InjectionBinder* binder = nullptr;
};

void RegisterCharacterStatDetailComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
