#pragma once

#include <string_view>
#include <vector>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class GameSoulLink;

// One hero group's card: an owned hero shows its name, level and power, the
// bonus it grants, the next bonus with the power it needs and the progress
// towards it; a group without a hero is locked, with its full name, its
// default text, the bonus of its lowest milestone and a way to the hero
// selection.
class SoulLinkCharacterView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/SoulLink/SoulLinkCharacterView";
    static constexpr float kAvatarHeight = 96.0f;

    platform::engine::ObjectHandle sp_avatar, lb_Name, lb_Desc, lb_NextLv, lb_progress, progressBar, objActive;
    platform::engine::ObjectHandle lb_NameDeactive, lb_DescDeactive, lb_NextLvDeactive, btnUnlock, objDeactive;
    dungeon::ControlLinks links;

    void Show(userdata::MainCharacterData& hero, GameSoulLink& soulLinks);
    void Lock(int32_t characterId, GameSoulLink& soulLinks);

    config::CharacterCode CharacterCode() const { return characterCode; }

private:
    void OnViewAwake() override;
    void ShowAvatar();
    // Remembers the card's hero for the hero selection and asks for it.
    void Unlock();

    config::CharacterCode characterCode = config::CharacterCode::Daz;
};

// The soul-link screen: one card per hero group of the table's order,
// rebuilt from the account at every showing.
class SoulLinkPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/SoulLink/SoulLinkPopup";
    // The cards are named this and their place, from 0.
    static constexpr const char* kCardName = "Card";

    platform::engine::ObjectHandle btnClose, container;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "SoulLinkPopup"; }

    void Show();
    const std::vector<SoulLinkCharacterView*>& CharacterViews() const { return characterViews; }

private:
    void OnPopupAwake() override;

    std::vector<SoulLinkCharacterView*> characterViews;
};

class ShowSoulLinkPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return SoulLinkPopup::kTemplatePath; }
    void Execute() override { GetInstance<SoulLinkPopup>().Show(); }
};

void RegisterSoulLinkComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
