#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/heroroster/skills/ui/SkillScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/SkillEquippedData.h"

namespace config {
struct CharacterActiveSkillStat;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct ActiveSkillRuneData;
}

namespace features {

class ActiveSkillRuneContainer;

// An active skill's icon cell: its name, the rune levels invested, its unlock
// level, and a grey icon with a lock while the hero's level is below it. A
// locked slot shows the lock sprite with the slot's level. The cover marks a
// cell that cannot be paired, the ring one that can.
class SkillItemView final : public platform::engine::Component {
public:
    static constexpr const char* kLockSprite = "icon_lock";
    static constexpr float kIconSize = 82.0f;

    platform::engine::ObjectHandle lb_shortName, lb_point, lb_unLocklevel, sp_icon, widget_point, widget_lock,
        widget_select, wgBlock, wgCanSelect;
    dungeon::ControlLinks links;
    const config::CharacterActiveSkillStat* characterActiveSkillStat = nullptr;

    void Show(const SkillScreenServices& services, const userdata::MainCharacterData& hero,
              const config::CharacterActiveSkillStat& skill, const userdata::ActiveSkillRuneData& runeData);
    void LockAndDisableIcon(int32_t level);
    void Select();
    void UnSelect();
    void Hide();
    void SetActiveWgBlock(bool on);
    void SetActiveWgCanSelect(bool on);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// A cell of the active panel's grid: the icon cell over a background that
// turns gold while the worn weapon enhances the skill, the equipped mark of
// the shown preset, and the selected mark. A tap selects the skill.
class ActiveSkillItemView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Skill/ActiveSkillItemView";
    static constexpr const char* kEnhancedBackground = "bg_skill_enhanced";
    static constexpr const char* kBackground = "bg_4";

    platform::engine::ObjectHandle skillItemView, wg_active, sp_bg, wgInfo, wgCommingSoon, wgEquipped, btn_click;
    dungeon::ControlLinks links;
    const config::CharacterActiveSkillStat* characterActiveSkillStat = nullptr;
    bool enableInfo = true;
    std::function<void(int32_t)> OnSelect;
    // Told the tooltip for a disabled cell.
    std::function<void()> OnComingSoon;

    void Show(const SkillScreenServices& services, const userdata::MainCharacterData& hero,
              const config::CharacterActiveSkillStat& skill, const userdata::ActiveSkillRuneData& runeData,
              bool enable, bool enhanced, bool equipped);
    void Hide();
    void Select();
    void UnSelect();
    void Click();
    SkillItemView* Item() const;

protected:
    void Awake() override;
};

// The active panel: the hero's active skills as eight cells, the selected
// one's description with its power, damage kind and cooldown, the worn
// weapon's bonus to it, and its rune block. The selection survives the
// screen's refreshes and goes back to the first skill when the panel hides.
class ActiveSkillContainer final : public platform::engine::Component {
public:
    static constexpr std::size_t kCellCount = 8;
    // The description's line length, in characters.
    static constexpr std::size_t kDescriptionLine = 58;

    platform::engine::ObjectHandle table_skill, lb_skillDesc, wg_WeaponSkill, lb_weaponSkill, runeContainer;
    dungeon::ControlLinks links;
    std::vector<ActiveSkillItemView*> activeSkillItemViews;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    int32_t skillIdSelected = 0;
    bool allowEdit = false;
    userdata::Preset preset = userdata::Preset::PVE;

    // Makes the cells; once, by the screen.
    void Init(const SkillScreenServices& services);
    void Show(userdata::MainCharacterData& hero, bool allowEdit, userdata::Preset preset);
    void Hide();
    void SelectSkill(int32_t skillId);
    void UpdateData(userdata::Preset preset);
    ActiveSkillRuneContainer* Runes() const;

protected:
    void Awake() override { links.Resolve(Owner()); }
    void OnDisable() override { skillIdSelected = 0; }

private:
    void ShowDescription(const config::CharacterActiveSkillStat& skill);
    void UpdateWeaponSkillStats(const config::CharacterActiveSkillStat& skill);

    SkillScreenServices services;
};

void RegisterActiveSkillComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
