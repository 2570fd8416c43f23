/*
 * Draws the worn-equipment half of the equipment popup: the hero's stat block, its slots and its
 * model. BuildSlots makes the slot views once, when the view awakes; Show then stores the hero and
 * calls UpdateData, which refills those views from the hero's data. Taps dispatch signals instead
 * of changing the hero here, and the mediator passes the resulting signals back to the view, which
 * updates a slot and reloads the model. The hero is kept as a bare pointer that the view does not
 * own, so it has to stay alive until Show replaces it.
 */
#include "features/equipment/CharacterEquipmentView.h"

#include <algorithm>
#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/ListenerHandle.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/tutorial/TutAnchorView.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "config/fighters/PetUtilities.h"
#include "features/companions/CompanionsSignals.h"
#include "features/companions/PetUtilities.h"
#include "features/companions/pets/PetSlotView.h"
#include "features/companions/soullink/GameSoulLink.h"
#include "features/companions/soullink/SoulLinkSignals.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::EquipmentType;
using config::InventoryType;

HeroLevelProgress HeroLevelProgress::Of(float expProgress, bool isMaxLevel) {
    HeroLevelProgress shown;
    const float whole = std::floor(expProgress);
    shown.level = static_cast<int32_t>(whole);
    // At the maximum level the bar is full whatever the remainder is; the level number still comes
    // from expProgress.
    if (isMaxLevel) {
        shown.fraction = 1.0f;
        shown.progressText = av::LocalizationText::LEVEL_MAX();
        return shown;
    }
    shown.fraction = std::clamp(expProgress - whole, 0.0f, 1.0f);
    // The cast drops the decimals instead of rounding, so 12.999 reads "99%" and a level not yet
    // reached does not show as 100%.
    shown.progressText = std::to_string(static_cast<int32_t>(shown.fraction * 100.0f)) + "%";
    return shown;
}

std::string HeroLevelProgress::LevelText() const {
    return av::LocalizationText::LV() + " " + std::to_string(level) + ".";
}

// The links are resolved first because the titles are written through them. The titles do not
// depend on the hero, so they are set here once and UpdateData leaves them alone.
void CharacterSimpleStatView::Awake() {
    links.Resolve(Owner());
    parts::SetText(lb_attackTitle, Utils::GetStatTypeLocalize(config::StatType::BONUS_ATK));
    parts::SetText(lb_defenseTitle, Utils::GetStatTypeLocalize(config::StatType::BONUS_DEF));
    parts::SetText(lb_hpTitle, Utils::GetStatTypeLocalize(config::StatType::BONUS_HP));
}

// Fills the block in two steps. The level, bar and name need the hero tables; the three combat
// numbers also need HeroProgress and the generated stats. When the second step has to stop, the
// first is already drawn and the numbers keep their former text.
void CharacterSimpleStatView::UpdateData(userdata::MainCharacterData& hero, const platform::inject::InjectionBinder& binder) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    if (!heroes) return;
    const float exp = dungeon::GetExpProgress(hero.GetExp(), hero.groupId, hero.subId, *heroes);
    // exp counts levels with a fraction, so its floor is what is compared: with a maximum of 60,
    // 59.9 is still below it and 60.0 has reached it.
    const bool isMax = static_cast<int32_t>(std::floor(exp)) >= dungeon::GetMaxLevel(hero.groupId, hero.subId, *heroes);
    const HeroLevelProgress shown = HeroLevelProgress::Of(exp, isMax);
    if (auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(expBar)) bar->SetValue(shown.fraction);
    parts::SetText(lb_progress, shown.progressText);
    parts::SetText(lb_level, shown.LevelText());
    parts::SetText(lb_name, hero.GetDisplayName());
    // The account keeps no play time per hero.
    parts::SetShown(lb_playingTime, false);
    const auto progress = binder.TryGet<dungeon::HeroProgress>();
    // The stats are generated for the level just shown, so the combat numbers and the level label
    // agree.
    const auto data = progress ? app::UserDataUtils::GenerateHeroDataWithEquipment(hero, shown.level, *progress) : nullptr;
    const auto stats = data ? data->GetTotalStats() : nullptr;
    if (!stats) return;
    // The casts cut the decimals: a final attack of 1234.9 is written as 1234.
    parts::SetText(lb_combatPower, std::to_string(static_cast<int64_t>(stats->FinalAttack())));
    parts::SetText(lb_surrvivability, std::to_string(static_cast<int64_t>(stats->FinalDef())));
    parts::SetText(lb_hp, std::to_string(static_cast<int64_t>(stats->FinalHp())));
}

// A category without a case of its own falls to the weapon tab, so a new category needs a case
// here to open a different one.
InventoryType CharacterEquipmentView::TabOf(EquipmentType type) {
    switch (config::EquipmentTools::GetEquipmentCategory(type)) {
        case config::EquipmentCategory::ARMOR: return InventoryType::ARMOR;
        case config::EquipmentCategory::ACCESSORY: return InventoryType::ACCESORIES;
        case config::EquipmentCategory::ANCIENT: return InventoryType::ANCIENT;
        default: return InventoryType::WEAPON;
    }
}

// Looked up at each use, since the view has no binder until it is registered. DispatchFrom accepts
// the null, and UpdateData and LoadModel return on it.
const platform::inject::InjectionBinder* CharacterEquipmentView::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context ? &context->Injection() : nullptr;
}

namespace {

// Makes one slot from a template under its anchor and gives it the awaken badge and the tooltip
// signal before the caller runs Init. Null when the anchor has no object, the template cannot be
// made or it lacks the Slot component; callers then leave that slot out.
template <class Slot>
Slot* MakeSlot(const platform::inject::InjectionBinder* binder, const char* path, const platform::engine::ObjectHandle& anchor) {
    platform::engine::SceneObject* holder = anchor.Get();
    platform::engine::SceneObject* made = holder ? MakeTemplateUnder(binder, path, *holder) : nullptr;
    Slot* slot = made ? made->GetComponent<Slot>() : nullptr;
    if (slot == nullptr) return nullptr;
    slot->awakenLevelView = MakeAwakenBadgeUnder(binder, *made, EquipmentSlotView::kBadgeX, EquipmentSlotView::kBadgeY);
    if (binder) slot->tooltip = binder->TryGet<dungeon::ShowTooltipPopupSignal>();
    return slot;
}

}  // namespace

// The links come before BuildSlots, which reads the anchors they fill. The button callbacks ask
// for the binder when tapped, not now.
void CharacterEquipmentView::OnViewAwake() {
    links.Resolve(Owner());
    BuildSlots();
    parts::OnClick(btn_detail, [this] { DispatchFrom<ShowCharacterStatDetailSignal>(Binder()); });
    parts::OnClick(btn_pet, [this] { DispatchFrom<ShowSoulLinkPopupSignal>(Binder()); });
    const auto soulLinks = Binder() ? Binder()->TryGet<GameSoulLink>() : nullptr;
    // The pet button stays hidden both when the binder has no GameSoulLink and when the feature is
    // switched off.
    parts::SetShown(btn_pet, soulLinks && soulLinks->IsFeatureEnabled());
}

// Pairs each anchor with a type by its index, so the order of the anchors decides which slot
// appears where. The view lists it fills are what UpdateData and the look switches go through
// later.
void CharacterEquipmentView::BuildSlots() {
    const platform::inject::InjectionBinder* binder = Binder();
    // The shorter of the two lists sets the end: four anchors would give the helmet, weapon, chest
    // armor and amulet slots and no others.
    for (std::size_t i = 0; i < slot.size() && i < kEquipmentSlots.size(); ++i) {
        EquipmentSlotView* view = MakeSlot<EquipmentSlotView>(binder, EquipmentSlotView::kTemplatePath, slot[i]);
        // A skipped slot shifts the ones after it in slotViews, so a view's place there need not
        // match kEquipmentSlots; later code goes by view->type instead.
        if (view == nullptr) continue;
        // The second argument is true at even indices: here helmet, chest armor and pants get
        // true, and weapon, amulet and ring get false.
        view->Init(kEquipmentSlots[i], i % 2 == 0);
        // The slots share one template, so the weapon's is marked for the
        // tutorial's pointer here.
        if (kEquipmentSlots[i] == EquipmentType::WEAPON)
            view->Owner().AddComponent<dungeon::TutAnchorView>().SetType(dungeon::TutAnchorObject::WEAPON_EQUIPPED);
        view->ListenOnClick([this](const userdata::EquipmentCollectData* piece, EquipmentType type) { OnClickSlot(piece, type); });
        slotViews.push_back(view);
    }
    for (std::size_t i = 0; i < cosmeticSlot.size() && i < kCosmeticSlots.size(); ++i) {
        EquipmentSlotView* view = MakeSlot<EquipmentSlotView>(binder, EquipmentSlotView::kCosmeticTemplatePath, cosmeticSlot[i]);
        if (view == nullptr) continue;
        // Undefined positions still get a slot object, but a disabled one. It is kept out of
        // cosmeticSlotViews, so UpdateData does not fill it.
        if (kCosmeticSlots[i] == EquipmentType::UNDIFINED) {
            view->Disable();
            continue;
        }
        view->Init(kCosmeticSlots[i], i % 2 == 0);
        // Bound straight to OnClickCosmeticSlot, so a tap on a cosmetic slot opens the comparer
        // without changing the grid's tab.
        view->ListenOnClick([this](const userdata::EquipmentCollectData* piece, EquipmentType) { OnClickCosmeticSlot(piece); });
        view->ListenOnClickEnableVisual([this](EquipmentType type) { OnClickBtnEnableVisual(type); });
        view->EnableChangeVisual();
        cosmeticSlotViews.push_back(view);
    }
    petSlotView = MakeSlot<PetSlotView>(binder, PetSlotView::kPetTemplatePath, petSlot);
    if (petSlotView != nullptr) {
        petSlotView->Init();
        petSlotView->DisableRarityTitle();
        petSlotView->ListenOnClickPet([this](const std::optional<userdata::PetCollectData>& pet) { OnClickPetSlot(pet); });
    }
    // With the feature off, ancientSlotViews stays empty and the relic loop in UpdateData has
    // nothing to do. Slots that do not depend on the feature have to be built above this line.
    if (!config::AncientUtils::IsFeatureEnabled()) return;
    const auto slotTypes = config::AncientUtils::AncientSlotTypes();
    for (std::size_t i = 0; i < ancientSlots.size() && i < slotTypes.size(); ++i) {
        AncientSlotView* view = MakeSlot<AncientSlotView>(binder, AncientSlotView::kAncientTemplatePath, ancientSlots[i]);
        if (view == nullptr) continue;
        // The relic slots all have the type ANCIENT and are told apart by slotType, which
        // UpdateData uses to find the piece for each.
        view->Init(EquipmentType::ANCIENT, true, slotTypes[i]);
        view->ListenOnClick([this](const userdata::EquipmentCollectData* piece, EquipmentType type) { OnClickSlot(piece, type); });
        ancientSlotViews.push_back(view);
    }
}

// A null hero is stored too, which turns later model loads off, but what is on screen stays as it
// was. Pass updateModel as false to refresh the stats and slots without reloading the model.
void CharacterEquipmentView::Show(userdata::MainCharacterData* hero, bool updateModel) {
    mainCharacterData = hero;
    if (hero == nullptr) return;
    if (updateModel) LoadModel();
    UpdateData(*hero);
}

// Redraws the stat block and every slot view from the hero given, without storing it or touching
// the model. Taps and model loads go on using the hero last passed to Show.
void CharacterEquipmentView::UpdateData(userdata::MainCharacterData& hero) {
    const platform::inject::InjectionBinder* binder = Binder();
    if (binder == nullptr) return;
    if (auto* stats = parts::ComponentOf<CharacterSimpleStatView>(characterSimpleStatView)) stats->UpdateData(hero, *binder);
    const auto configs = binder->TryGet<config::ConfigManager>();
    // An empty slot must be cleared explicitly, or it would go on showing the piece worn at the
    // last update. configs may be null here and is handed on as such.
    auto fill = [&](EquipmentSlotView& view, const userdata::EquipmentCollectData* piece) {
        if (piece != nullptr)
            view.Equip(*piece, &hero, configs.get(), false);
        else
            view.UnEquip();
    };
    for (EquipmentSlotView* view : slotViews)
        fill(*view, config::EquipmentTools::GetEquipmentEquippedInSlot(hero, view->type, config::SlotType::DEFAULT));
    for (EquipmentSlotView* view : cosmeticSlotViews)
        fill(*view, config::EquipmentTools::GetEquipmentEquippedInSlot(hero, view->type, config::SlotType::DEFAULT));
    for (AncientSlotView* view : ancientSlotViews)
        fill(*view, config::EquipmentTools::GetEquipmentEquippedInSlot(hero, EquipmentType::ANCIENT, view->slotType));
    if (petSlotView == nullptr) return;
    if (const userdata::PetCollectData* pet = config::PetUtilities::GetCurrentPetEquipped(hero))
        petSlotView->Equip(*pet, &hero, configs.get());
    else
        petSlotView->UnEquip();
}

// The equipment and cosmetic groups take turns: one is hidden whenever the other is shown. Other
// tabs leave both as they are.
void CharacterEquipmentView::ChangeTab(InventoryType inventoryType) {
    switch (inventoryType) {
        case InventoryType::WEAPON:
        case InventoryType::ARMOR:
        case InventoryType::ACCESORIES:
        case InventoryType::ANCIENT:
            parts::SetShown(wgEquipmentEquipped, true);
            parts::SetShown(wgCosmeticEquipped, false);
            return;
        case InventoryType::COSMETIC:
            parts::SetShown(wgCosmeticEquipped, true);
            parts::SetShown(wgEquipmentEquipped, false);
            // Empty slots take their icons only while they show: those hidden
            // behind the other tabs so far take them now.
            if (mainCharacterData != nullptr) UpdateData(*mainCharacterData);
            return;
        default: return;
    }
}

// The tab is turned first and even for an empty slot, so the player sees the pieces that would
// fit; the comparer follows when a piece is worn.
void CharacterEquipmentView::OnClickSlot(const userdata::EquipmentCollectData* piece, EquipmentType type) {
    const platform::inject::InjectionBinder* binder = Binder();
    DispatchFrom<ChangeEquipmentInventoryTabSignal>(binder, TabOf(type));
    OnClickCosmeticSlot(piece);
}

// The common end of taps on equipment, relic and cosmetic slots, despite its name. An empty slot
// has nothing to compare.
void CharacterEquipmentView::OnClickCosmeticSlot(const userdata::EquipmentCollectData* piece) {
    if (piece == nullptr) return;
    DispatchFrom<ShowItemComparerPopupSignal>(
        Binder(), GeneratEquipmentComparerParameter(std::make_shared<EquipmentItem>(*piece), nullptr,
                                                    config::EquipmentTarget::CHARACTER, true));
}

void CharacterEquipmentView::OnClickPetSlot(const std::optional<userdata::PetCollectData>& pet) {
    if (pet)
        DispatchFrom<ShowPetManagerPopupSignal>(Binder(), *pet);
    else
        DispatchFrom<ShowPetListPopupSignal>(Binder());
}

// Sends the request for the opposite of the current state; the slot and the model change later,
// when the mediator hears the result. Without a hero or its equipment record the look counts as
// off, so enabling is requested.
void CharacterEquipmentView::OnClickBtnEnableVisual(EquipmentType type) {
    const userdata::CharacterEquippedEquipmentData* worn =
        mainCharacterData ? mainCharacterData->GetCharacterEquippedEquipmentData() : nullptr;
    if (worn != nullptr && worn->IsEnableVisual(type))
        DispatchFrom<DisableEquipmentVisualSignal>(Binder(), type);
    else
        DispatchFrom<EnableEquipmentVisualSignal>(Binder(), type);
}

// Marks the first slot of the type that is showing, looking through the equipment slots before the
// cosmetic ones. The model is reloaded even when no slot matches, because the hero's look has
// changed either way.
void CharacterEquipmentView::OnEnableVisual(EquipmentType type) {
    for (const auto* group : {&slotViews, &cosmeticSlotViews}) {
        const auto found = std::find_if(group->begin(), group->end(), [type](const EquipmentSlotView* view) {
            return view->type == type && view->Owner().ActiveInHierarchy();
        });
        if (found == group->end()) continue;
        (*found)->EnableVisual();
        break;
    }
    LoadModel();
}

// Here a slot of the type is taken whether it is showing or not, unlike in OnEnableVisual.
void CharacterEquipmentView::OnDisableVisual(EquipmentType type) {
    for (const auto* group : {&slotViews, &cosmeticSlotViews}) {
        const auto found = std::find_if(group->begin(), group->end(),
                                        [type](const EquipmentSlotView* view) { return view->type == type; });
        if (found == group->end()) continue;
        (*found)->DisableVisual();
        break;
    }
    LoadModel();
}

// The model is taken away while the stat detail is open and loaded afresh when it closes.
void CharacterEquipmentView::OnShowCharacterDetail() { ClearModel(); }
void CharacterEquipmentView::OnHideCharacterDetail() { LoadModel(); }
void CharacterEquipmentView::OnDisable() { ClearModel(); }

// The old model is cleared before the checks, so a call without a hero, resources or root leaves
// the place empty.
void CharacterEquipmentView::LoadModel() {
    ClearModel();
    const platform::inject::InjectionBinder* binder = Binder();
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    // Having resources also means binder is not null, which the lines below count on when they
    // dereference it.
    if (mainCharacterData == nullptr || !resources || modelRoot.Get() == nullptr) return;
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    // The worn pet stands beside the hero once the hero's model is in.
    const PetUtilities::Sources pets{resources, binder->TryGet<config::ConfigManager>()};
    // The callback captures this and reads the hero and modelLogic when it runs, not when the load
    // starts; pets is captured by value.
    ui::Utils::LoadModelReview(
        *mainCharacterData, ui::ModelDressing::Of(*binder), *resources,
        [this, pets](platform::engine::SceneObject& model) {
            // Show with a null hero does not stop a load already begun, so the hero is tested
            // again before the pet is loaded.
            if (mainCharacterData == nullptr) return;
            const platform::engine::Transform& placed = model.GetTransform();
            PetUtilities::LoadPetPreview(pets, *mainCharacterData, modelLogic, placed.LocalPosition(),
                                         placed.LocalEulerAngles());
        },
        modelLogic);
}

// modelLogic is dropped even when the root has no object to clear.
void CharacterEquipmentView::ClearModel() {
    modelLogic.reset();
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

// The binder's address is kept, so it must still be alive when OnRegister runs; the removals hold
// their signals and do not need it.
void CharacterEquipmentMediator::Inject(const platform::inject::InjectionBinder& injected) { binder = &injected; }

// Needs Inject to have run, or nothing is listened to. The listeners hold the view by reference,
// so OnRemove has to run before the view is gone.
void CharacterEquipmentMediator::OnRegister() {
    if (binder == nullptr) return;
    CharacterEquipmentView& view = GetView();
    removals.push_back(ListenTo<ShowCharacterStatDetailSignal>(*binder, [&view] { view.OnShowCharacterDetail(); }));
    removals.push_back(ListenTo<HideCharacterStatDetailSignal>(*binder, [&view] { view.OnHideCharacterDetail(); }));
    removals.push_back(ListenTo<OnEnableEquipmentVisualSignal>(*binder, [&view](EquipmentType type) { view.OnEnableVisual(type); }));
    removals.push_back(ListenTo<OnDisableEquipmentVisualSignal>(*binder, [&view](EquipmentType type) { view.OnDisableVisual(type); }));
}

// ListenTo gives an empty function for a missing signal, and calling one would throw. Clearing the
// list lets the destructor call this again without removing twice.
void CharacterEquipmentMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    removals.clear();
}

CharacterEquipmentMediator::~CharacterEquipmentMediator() { OnRemove(); }

// The strings are the keys the handles are linked under, odd spellings such as lb_surrvivability
// included, so renaming a member must not change its string.
void RegisterCharacterEquipmentComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CharacterEquipmentView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CharacterEquipmentView>();
        dungeon::LinkAll(view.links, f,
                         {{"characterSimpleStatView", &view.characterSimpleStatView}, {"modelRoot", &view.modelRoot},
                          {"btn_detail", &view.btn_detail}, {"btn_pet", &view.btn_pet},
                          {"wgEquipmentEquipped", &view.wgEquipmentEquipped},
                          {"wgCosmeticEquipped", &view.wgCosmeticEquipped}, {"petSlot", &view.petSlot}});
        // The order within these lists matters, as BuildSlots gives each entry its type by index.
        dungeon::LinkList(view.links, f, "slot", view.slot);
        dungeon::LinkList(view.links, f, "cosmeticSlot", view.cosmeticSlot);
        dungeon::LinkList(view.links, f, "ancientSlots", view.ancientSlots);
    });
    registry.Register("CharacterSimpleStatView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CharacterSimpleStatView>();
        dungeon::LinkAll(view.links, f,
                         {{"lb_level", &view.lb_level}, {"lb_progress", &view.lb_progress}, {"lb_name", &view.lb_name},
                          {"lb_combatPower", &view.lb_combatPower}, {"lb_surrvivability", &view.lb_surrvivability},
                          {"lb_hp", &view.lb_hp}, {"lb_attackTitle", &view.lb_attackTitle},
                          {"lb_defenseTitle", &view.lb_defenseTitle}, {"lb_hpTitle", &view.lb_hpTitle},
                          {"lb_playingTime", &view.lb_playingTime}, {"expBar", &view.expBar},
                          {"lb_masteryLv", &view.lb_masteryLv}});
    });
}

}  // namespace features
