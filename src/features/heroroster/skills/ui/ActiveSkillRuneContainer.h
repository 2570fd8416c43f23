#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "config/enums/SkillEnums.h"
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

namespace features {

// One of a skill's three runes: its name, level out of its maximum, and,
// while picked, the buttons that invest (as far towards the maximum as the
// points allow) and divest one level; neither for a locked skill or a
// screen that only shows.
class ActiveSkillRuneView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_levelProgress, sp_icon, btn_plus, btn_minus, wg_click, wg_select, table;
    dungeon::ControlLinks links;
    config::loadout::RuneType type = config::loadout::RuneType::Power;
    int32_t runeLevel = 0;
    int32_t maxLevel = 0;
    bool unlock = false;
    bool allowEdit = false;
    bool hasSelect = false;
    std::function<void(config::loadout::RuneType)> OnSelect;

    void Init(const SkillScreenServices& services);
    void Show(userdata::MainCharacterData& hero, const config::CharacterActiveSkillStat& skill, int32_t level,
              int32_t maximum, bool unlocked, userdata::Preset preset);
    void Select();
    void UnSelect();
    void Click();
    void Invest();
    void Divest();
    void SetAllowEdit(bool on) { allowEdit = on; }

protected:
    void Awake() override;

private:
    SkillScreenServices services;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    const config::CharacterActiveSkillStat* characterActiveSkillStat = nullptr;
    userdata::Preset preset = userdata::Preset::PVE;
};

// The selected active skill's runes: the three views, and what the picked
// rune gives at its level and at the next, both as the total gain over the
// skill's base. The picked rune stays picked from skill to skill and goes
// back to Power when the block hides.
class ActiveSkillRuneContainer final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle powerRune, arcaneRune, tacticRune, lb_currentLevelDesc, lb_nextLevelDesc;
    dungeon::ControlLinks links;
    config::loadout::RuneType currentRuneSelect = config::loadout::RuneType::Power;

    void Init(const SkillScreenServices& services);
    void Show(userdata::MainCharacterData& hero, const config::CharacterActiveSkillStat& skill, bool allowEdit,
              userdata::Preset preset);
    void ClickRun(config::loadout::RuneType runeType);
    void UpdateDescription(config::loadout::RuneType runeType, userdata::Preset preset);
    std::array<ActiveSkillRuneView*, 3> Views() const;

protected:
    void Awake() override { links.Resolve(Owner()); }
    void OnDisable() override { currentRuneSelect = config::loadout::RuneType::Power; }

private:
    SkillScreenServices services;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    const config::CharacterActiveSkillStat* characterActiveSkillStat = nullptr;
    userdata::Preset preset = userdata::Preset::PVE;
};

void RegisterActiveSkillRuneComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
