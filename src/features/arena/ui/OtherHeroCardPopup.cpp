/*
 * Builds the slot views of another player's hero card once, on awake, and refills them for each
 * hero shown. LinkCardFields ties template names to handles, awake resolves them, and ShowHero
 * then loads the model, slots and stats. ShowHero keeps its hero in mainCharacterData, which the
 * tap handlers read when tapped, so they follow the hero shown last. Disabling drops the model,
 * while the slot views stay for the next showing.
 */
#include "features/arena/ui/OtherHeroCardPopup.h"

#include <utility>

#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "features/arena/ArenaSignals.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/OtherHeroPreview.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

}  // namespace

void OtherHeroCardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) {
        // No hero is set yet on awake, so the handler captures the popup and reads the hero at tap
        // time. The binder is captured as a plain pointer and has to outlive the slots; the skill
        // and mastery buttons look it up on each click instead.
        const other_hero::SlotTap preview = [this, binder](const userdata::EquipmentCollectData* piece, config::EquipmentType) {
            other_hero::PreviewPiece(*binder, piece, mainCharacterData.get());
        };
        slotViews = other_hero::MakeSlots(*binder, slot, preview);
        ancientSlotViews = other_hero::MakeAncientSlots(*binder, ancientSlots, preview);
        petSlotView = other_hero::MakePetSlot(*binder, petSlot, true);
        // MakePetSlot may give null, and then there is nothing to wire a click to.
        if (petSlotView != nullptr)
            parts::OnClick(petSlotView->Owner().Handle(),
                           [this, binder] { other_hero::PreviewPet(*binder, mainCharacterData.get()); });
    }
    parts::OnClick(btn_back, [this] { BackPopup(nullptr); });
    parts::SetShown(btn_fight, false);
    parts::OnClick(btn_skill, [this] {
        const platform::inject::InjectionBinder* binder = RegisteredBinder();
        // Without a binder, a registered signal or a hero the click does nothing. SkillPreset is
        // virtual, so the deriving card decides which loadout opens.
        if (const auto show = binder ? binder->TryGet<dungeon::ShowSkillManagerPopupSignal>() : nullptr; show && mainCharacterData)
            show->Dispatch(mainCharacterData.get(), false, SkillPreset());
    });
    parts::OnClick(btn_mastery, [this] {
        const platform::inject::InjectionBinder* binder = RegisteredBinder();
        if (const auto show = binder ? binder->TryGet<ShowUserMasteryInfoPopupSignal>() : nullptr; show && mainCharacterData)
            show->Dispatch(mainCharacterData, false);
    });
}

void OtherHeroCardPopup::ShowHero(std::shared_ptr<userdata::MainCharacterData> hero) {
    Owner().SetActive(true);
    mainCharacterData = std::move(hero);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // With a null hero or no binder the card is active but nothing below is refilled.
    if (!mainCharacterData || binder == nullptr) return;
    userdata::MainCharacterData& shown = *mainCharacterData;
    // The old model goes before the new one loads, so two heroes never stand under the same root.
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
    // The member keeps a share of the loader while the card is shown; OnPopupDisable gives it up.
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    other_hero::LoadModel(*binder, mainCharacterData, modelLogic, Owner().GetTransform().LocalEulerAngles(), nullptr);
    other_hero::FillSlots(*binder, shown, slotViews, ancientSlotViews);
    other_hero::FillPetSlot(petSlotView, shown);
    // Both stat views are optional: a card whose template lacks one skips it.
    if (auto* stats = parts::ComponentOf<features::CharacterSimpleStatView>(CharacterSimpleStatView)) stats->UpdateData(shown, *binder);
    if (auto* detail = parts::ComponentOf<features::CharacterStatDetail>(CharacterStatDetail)) detail->UpdateData(&shown);
}

void OtherHeroCardPopup::OnPopupDisable() {
    modelLogic.reset();
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

void OtherHeroCardPopup::LinkCardFields(OtherHeroCardPopup& popup, const platform::engine::ComponentFields& f) {
    dungeon::LinkAll(popup.links, f,
                     {{"CharacterSimpleStatView", &popup.CharacterSimpleStatView}, {"CharacterStatDetail", &popup.CharacterStatDetail},
                      {"modelRoot", &popup.modelRoot}, {"petSlot", &popup.petSlot}, {"btn_back", &popup.btn_back},
                      {"btn_fight", &popup.btn_fight}, {"btn_skill", &popup.btn_skill}, {"btn_mastery", &popup.btn_mastery}});
    dungeon::LinkList(popup.links, f, "slot", popup.slot);
    dungeon::LinkList(popup.links, f, "ancientSlots", popup.ancientSlots);
}

}  // namespace features
