#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "services/analytics/progression/MatchEvents.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The panel of a hero the account does not own: create it for free (a
// hero bought in the store, or a row that neither sells the hero nor gives
// it for a level), buy it, create it once another hero reached the row's
// level, or try it in a trial battle.
class CreateCharacterWidget final : public platform::inject::View {
public:
    using CharacterCreationSource = services::CharacterCreationSource;

    platform::engine::ObjectHandle btn_create, btn_buy, btn_createByLevel, btn_try;
    platform::engine::ObjectHandle sellBlock, lb_price, levelBlock, lb_levelRequire, buttonTable;
    platform::engine::Color validColor{0.29f, 0.87f, 0.5f, 1.0f};
    platform::engine::Color invalidColor{0.97f, 0.44f, 0.44f, 1.0f};
    dungeon::ControlLinks links;

    void Show(config::CharacterCode code);
    void Hide();
    // Asks the player for a display name, then requests the hero.
    void Create(CharacterCreationSource source);
    void Buy();
    void CreateByLevel();
    void Try();

    config::CharacterCode Character() const { return character; }
    // The highest level among the account's heroes reaches the row's.
    bool IsLevelRequirementMet() const;

private:
    void OnViewAwake() override;

    config::CharacterCode character = config::CharacterCode::Daz;
    config::CharacterSelectionElementInfo elementInfo;
};

// The panel of an owned hero: its level and name, and the start button that
// plays it. The delete button stays hidden.
class SelectCharacterWidget final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_name, btn_start, btn_delete;
    dungeon::ControlLinks links;

    void Show(userdata::MainCharacterData& hero);
    void Hide();
    void Play();
    // Asks whether to delete the hero first.
    void Delete();

    userdata::MainCharacterData* Hero() const { return hero; }

private:
    void OnViewAwake() override;

    userdata::MainCharacterData* hero = nullptr;
};

void RegisterCharacterSelectionWidgetComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
