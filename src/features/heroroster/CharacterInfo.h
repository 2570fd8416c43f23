#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
struct CharacterActiveSkillStat;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// An active skill as the selection lists it: greyed when the hero cannot
// use it yet.
struct CharacterInfoSkill {
    const config::CharacterActiveSkillStat* skill = nullptr;
    bool available = true;
};

// One skill icon of the hero information; a tap on its background hands
// its skill to the listeners.
class CharacterInfoSkillView final : public platform::inject::View {
public:
    using Chosen = std::function<void(const config::CharacterActiveSkillStat&)>;

    platform::engine::ObjectHandle background, icon, selection;
    dungeon::ControlLinks links;

    void Show(const config::CharacterActiveSkillStat& skill, bool available);
    void Hide();
    void Listen(Chosen listener) { listeners.push_back(std::move(listener)); }
    void Choose();
    // Shown, with a skill, and that very skill.
    bool IsSelected(const config::CharacterActiveSkillStat& skill) const;
    void Selected();
    void UnSelect();

    const config::CharacterActiveSkillStat* Skill() const { return shown; }
    bool IsGrey() const;

private:
    void OnViewAwake() override;

    const config::CharacterActiveSkillStat* shown = nullptr;
    std::vector<Chosen> listeners;
};

// The hero information of every tab: full name, lore, the soul-link line
// (shown while the soul links are on), the active skills and the chosen
// skill's name and description.
class CharacterInfo final : public platform::inject::View {
public:
    // The colour tag before the value part of a skill description.
    static constexpr const char* kValueTag = "[BDB9B6FF]";

    platform::engine::ObjectHandle lb_name, lb_lore, lb_skillName, lb_skillDesc, lb_soulLink, soulLinkContainer;
    std::vector<platform::engine::ObjectHandle> skillViews;
    dungeon::ControlLinks links;

    // The hero is the tab's owned hero, null for a hero not owned.
    void Show(int32_t groupId, int32_t subId, const std::vector<CharacterInfoSkill>& skills,
              userdata::MainCharacterData* hero);
    void OnSelect(const config::CharacterActiveSkillStat& skill);

    std::vector<CharacterInfoSkillView*> SkillViews() const;
    // The description as the panel shows it: the part after the value tag
    // with the power rune's level-1 value in percent (truncated) filled in when the tag
    // splits it in two, else the part before the tag (the whole text
    // without one).
    static std::string SkillDescription(const config::CharacterActiveSkillStat& skill);

private:
    void OnViewAwake() override;
    std::string SoulLinkText(int32_t groupId, userdata::MainCharacterData* hero) const;
};

void RegisterCharacterInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
