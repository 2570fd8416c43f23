#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/Mediator.h"
#include "userdata/SkillEquippedData.h"

namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ComponentFields;
}
namespace ui {
class LoadModelLogic;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class AncientSlotView;
class EquipmentSlotView;

// What the arena's and the raid's cards of another player's hero share: its
// model with its pet, its worn, pet and relic slots and its stats; a slot's
// tap previews the piece (the empty pet slot does nothing), the skills open
// read-only on the card's preset and the mastery read-only; the fight
// button is hidden; the back key leaves.
class OtherHeroCardPopup : public dungeon::BasePopup {
public:
    // The picture shown behind the card.
    static constexpr const char* kBackground = "GUITextures/BG/BGinventory";

    platform::engine::ObjectHandle CharacterSimpleStatView, CharacterStatDetail, modelRoot, petSlot, btn_back, btn_fight, btn_skill,
        btn_mastery;
    std::vector<platform::engine::ObjectHandle> slot, ancientSlots;
    dungeon::ControlLinks links;
    std::vector<EquipmentSlotView*> slotViews;
    dungeon::DungeonRewardView* petSlotView = nullptr;
    std::vector<AncientSlotView*> ancientSlotViews;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;

    bool EnableBack() const override { return true; }
    void ShowAgain() { Owner().SetActive(true); }
    // Links the parts every card's template names.
    static void LinkCardFields(OtherHeroCardPopup& popup, const platform::engine::ComponentFields& f);

protected:
    // The loadout the skill button shows.
    virtual userdata::Preset SkillPreset() const = 0;
    // Shows the hero as handed over (the caller's own copy).
    void ShowHero(std::shared_ptr<userdata::MainCharacterData> hero);
    void OnPopupAwake() override;
    void OnPopupDisable() override;

private:
    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// Shows the card again when its back route's signal is heard.
template <class Card, class ReshowSignal>
class OtherHeroCardMediator : public platform::inject::Mediator<Card> {
public:
    void OnRegister() override {
        if (!reshow) return;
        Card& view = this->GetView();
        const core::ListenerHandle handle = reshow->AddListener([&view] { view.ShowAgain(); });
        removal = [signal = reshow, handle] { signal->RemoveListener(handle); };
    }
    void OnRemove() override {
        if (removal) removal();
        removal = nullptr;
    }

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override { reshow = binder.TryGet<ReshowSignal>(); }

private:
    std::shared_ptr<ReshowSignal> reshow;
    std::function<void()> removal;
};

}  // namespace features
