#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/heroroster/CharacterInfo.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class CharacterInfo;
class CharacterModelView;
class CreateCharacterWidget;
class SelectCharacterWidget;

// One hero's tab: its avatar, weapon and status badge, its names (the
// hero's display name and level once owned). Only a hero that can be played
// is chosen; a tap on another tells it is coming soon.
class CharacterSelectionTabView final : public platform::inject::View {
public:
    static constexpr float kAvatarHeight = 85.0f;
    using Chosen = std::function<void(config::CharacterCode)>;

    platform::engine::ObjectHandle toggle, activePart, defaultPart, sp_avatar, sp_weapon, sp_activeWeapon, sp_status,
        lb_status;
    dungeon::ControlLinks links;

    void Init(const config::CharacterSelectionElementInfo& row, Chosen onSelect);
    void UpdateText(const std::string& top, const std::string& bottom);
    void ShowDefaultText();
    void OnChangeTab(config::CharacterCode code);
    void DisableStatus();
    // A tap: chosen when it can be played, else the coming-soon tooltip.
    void Tap();

    config::CharacterCode TabType() const { return tabType; }
    bool IsOn() const;

    static std::string WeaponSprite(config::CharacterCode code);

private:
    void OnViewAwake() override;
    void onChange();

    config::CharacterCode tabType = config::CharacterCode::Daz;
    std::vector<Chosen> listeners;
};

// The hero selection of scene "SelectionScene": one tab per row of the
// hero selection table in its order; the chosen tab shows the hero's
// preview, information and skills, with the select panel for an owned hero
// and the create panel for one not owned. The back button (shown once the
// game has been in the main scene) and the back key go on to play.
class CharacterSelectionPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/CharacterSelection/CharacterSelectionPopup";
    static constexpr const char* kTabTemplatePath = "GUIPrefabs/CharacterSelection/CharacterSelectionTabView";
    // The tabs are named this and their hero code ("TabRuzoz").
    static constexpr const char* kTabName = "Tab";
    // Skills listed up to that level.
    static constexpr int32_t kSkillListLevel = 99;

    platform::engine::ObjectHandle tabTable, createPanel, selectPanel, modelView, characterInfo, btn_back,
        backContainer;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CharacterSelectionPopup"; }
    void ExecuteBack() override { Back(); }

    void Show();
    void SelectTab(config::CharacterCode code);
    void UpdateTabText();
    void OnCreateCharacter(const userdata::MainCharacterData& hero);
    void OnDeleteCharacter();
    void Back();

    config::CharacterCode CurrentTab() const { return curTab; }
    const std::vector<CharacterSelectionTabView*>& Tabs() const { return tabs; }
    CreateCharacterWidget* CreatePanel() const;
    SelectCharacterWidget* SelectPanel() const;
    CharacterModelView* ModelView() const;
    CharacterInfo* Info() const;

private:
    void OnPopupAwake() override;
    void InitTab();
    std::vector<CharacterInfoSkill> OwnedHeroSkills(userdata::MainCharacterData& hero) const;
    std::vector<CharacterInfoSkill> AllSkills(int32_t groupId, int32_t subId) const;

    config::CharacterCode curTab = config::CharacterCode::Daz;
    int32_t newCharId = 0;
    std::vector<CharacterSelectionTabView*> tabs;
};

// Shows the popup when the scene asks, and follows heroes created and
// deleted while it is open.
class CharacterSelectionPopupMediator final : public platform::inject::Mediator<CharacterSelectionPopup> {
public:
    ~CharacterSelectionPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

void RegisterCharacterSelectionComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
