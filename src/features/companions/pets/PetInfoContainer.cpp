/*
 * Fills the pet panel: card, equipment slots, shared stats, skills and total stats. OnInit builds
 * or collects the views once and gives them callbacks; OnShow then stores the pet, hero and
 * preview flag and refreshes each part from them. The callbacks read those stored values when they
 * run, so they follow the pet shown last. A click on a slot leaves through signals, along one path
 * in preview and another in normal use.
 */
#include "features/companions/pets/PetInfoContainer.h"

#include <exception>
#include <set>
#include <string>
#include <utility>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/PetData.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/PetUtilities.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/ShowItemComparerParameter.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// The components of that kind on the holder's children, in child order.
template <class View>
std::vector<View*> ChildViews(const platform::engine::ObjectHandle& holder) {
    // Looks at direct children only and skips those without the component, so a position in the
    // result can differ from the child's index.
    std::vector<View*> views;
    platform::engine::SceneObject* parent = holder.Get();
    if (parent == nullptr) return views;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* view = parent->GetChild(i)->GetComponent<View>()) views.push_back(view);
    return views;
}

// The equipment tab that lists pieces for a slot of that type.
config::InventoryType TabOf(config::EquipmentType type) {
    // Armor and accessories have their own tabs; every other category falls through to the weapon
    // tab.
    switch (config::EquipmentTools::GetEquipmentCategory(type)) {
        case config::EquipmentCategory::ARMOR: return config::InventoryType::ARMOR;
        case config::EquipmentCategory::ACCESSORY: return config::InventoryType::ACCESORIES;
        default: return config::InventoryType::WEAPON;
    }
}

}  // namespace

// Looked up at each use and not stored; null without a context or a bound manager, which callers
// have to check.
std::shared_ptr<config::ConfigManager> PetInfoContainer::Configs() const {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder ? binder->TryGet<config::ConfigManager>() : nullptr;
}

const platform::inject::InjectionBinder* PetInfoContainer::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context ? &context->Injection() : nullptr;
}

void PetInfoContainer::ShowTooltip(ShowSkillInfoParameter parameter) const {
    DispatchFrom<ShowSkillInfoPopupSignal>(Binder(), std::move(parameter));
}

// Builds the parts that OnShow fills. A part whose holder or template is missing is left out, and
// the show methods test for that.
void PetInfoContainer::OnInit() {
    const platform::inject::InjectionBinder* binder = Binder();
    if (platform::engine::SceneObject* holder = wg_baseInfo.Get())
        if (platform::engine::SceneObject* card = MakeTemplateUnder(binder, kCardTemplatePath, *holder))
            equipmentView = &EquipmentView::Make(binder, *card);
    // Fetched once and shared by all slots; it is null when there is no binder or the signal is
    // not bound.
    const auto tooltip = binder ? binder->TryGet<dungeon::ShowTooltipPopupSignal>() : nullptr;
    // Each slot is named after its type, so a path reaches it.
    const auto addSlot = [&](const std::string& name) -> EquipmentSlotView* {
        platform::engine::SceneObject* table = tableEquipment.Get();
        platform::engine::SceneObject* made =
            table ? MakeTemplateUnder(binder, EquipmentSlotView::kTemplatePath, *table) : nullptr;
        auto* slot = made ? made->GetComponent<EquipmentSlotView>() : nullptr;
        if (slot == nullptr) return nullptr;
        made->SetName(name);
        slot->tooltip = tooltip;
        return slot;
    };
    const auto& types = userdata::PetEquippedEquipmentData::kSlotTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
        EquipmentSlotView* slot = addSlot(helpers::EnumToString(types[i]));
        if (slot == nullptr) continue;
        // The second argument alternates with the position in the type list: true at 0, false at
        // 1, true at 2. A slot that could not be made does not shift the ones after it.
        slot->Init(types[i], i % 2 == 0);
        // The callback holds a plain pointer to this panel, so the panel must live as long as its
        // slots can be clicked.
        slot->ListenOnClick([this](const userdata::EquipmentCollectData* piece, config::EquipmentType type) {
            OnClickSlot(piece, type);
        });
        // Only slots with an equipment type are kept here, so ShowEquipment leaves the placeholder
        // slots below alone.
        slotViews.push_back(slot);
    }
    // Numbered from 1, so the first placeholder is ComingSoon1.
    for (std::size_t i = 0; i < kComingSoonSlots; ++i)
        if (EquipmentSlotView* slot = addSlot("ComingSoon" + std::to_string(i + 1))) slot->ComingSoon();
    // Laid out once, after the last slot has been added.
    parts::Relayout(tableEquipment);

    PetShareStatViews = ChildViews<PetShareStatView>(tableShareStat);
    for (PetShareStatView* view : PetShareStatViews) {
        view->showTooltip = [this](ShowSkillInfoParameter parameter) { ShowTooltip(std::move(parameter)); };
        // The text is made on demand from the pet and hero of the latest OnShow. Before a pet is
        // shown, or without a hero or tables, both strings are the placeholder.
        view->describe = [this](const userdata::PetShareStat& share) -> std::pair<std::string, std::string> {
            const auto configs = Configs();
            if (!pet || mainCharacterData == nullptr || !configs) return {"Undifined", "Undifined"};
            try {
                // Making the pet's data or its text can throw; catching it here keeps the
                // exception from reaching the view that asked, which gets the placeholder instead.
                const auto data = config::PetUtilities::GeneratePetData(*mainCharacterData, *pet, configs);
                const auto text = PetUtilities::GetShareStatInfo(
                    share, *data, configs->GetConfig<config::PetGenerationConfig>().get());
                return {text.name, text.desc};
            } catch (const std::exception& error) {
                core::DLog::LogError(error.what());
                return {"Undifined", "Undifined"};
            }
        };
    }
    PetSkillViews = ChildViews<PetSkillView>(tableSkill);
    for (PetSkillView* view : PetSkillViews) {
        view->showTooltip = [this](ShowSkillInfoParameter parameter) { ShowTooltip(std::move(parameter)); };
        // The panel's own buffDuration is tested at call time, so it may be set after OnInit;
        // until then the skill has no duration to show.
        view->buffDuration = [this](const config::PetSkillStats& skill) {
            return buffDuration ? buffDuration(skill) : std::nullopt;
        };
    }
    petStatDetailContainer = parts::ComponentOf<PetStatDetailContainer>(statDetail);
    if (petStatDetailContainer != nullptr) petStatDetailContainer->Init(binder);
}

// An item that is not a pet returns early and leaves the panel as it was. The two sub-stat lists
// are ignored, since the stats are worked out from the pet itself.
void PetInfoContainer::OnShow(const IItem& item, const std::vector<ShowSubStatParameter>&,
                              const std::vector<ShowSubStatParameter>&,
                              const userdata::MainCharacterData* hero, bool preview) {
    const userdata::PetCollectData* shown = PetOf(item);
    if (shown == nullptr) return;
    // A copy is kept because slot clicks and tooltips need the pet after this call has returned.
    pet = *shown;
    // The hero passed in wins over the current one. It has to be set before the steps below, which
    // read the member.
    mainCharacterData = hero ? hero : CurrentHero(RegisteredContext());
    isPreview = preview;
    ShowStats(*pet);
    ShowTransformStat(*pet);
    ShowSkills(*pet);
    ShowEquipment(*pet);
    // The card only reads the hero (its locks).
    if (equipmentView != nullptr)
        equipmentView->Show(collectData, const_cast<userdata::MainCharacterData*>(mainCharacterData), Configs().get());
}

void PetInfoContainer::SetActiveWgInUse(bool active) {
    if (equipmentView != nullptr) equipmentView->SetActiveWgInUse(active);
}

// With no stat container, hero or tables, or when the data cannot be made, the numbers shown
// earlier stay in place.
void PetInfoContainer::ShowStats(const userdata::PetCollectData& shown) {
    const auto configs = Configs();
    if (petStatDetailContainer == nullptr || mainCharacterData == nullptr || !configs) return;
    try {
        const auto data = config::PetUtilities::GeneratePetData(*mainCharacterData, shown, configs);
        petStatDetailContainer->Show(*data->GetTotalStats());
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

// The number of views is fixed by the template. With three views and two shares, the first two are
// filled and the third is hidden; shares beyond the last view are not shown.
void PetInfoContainer::ShowTransformStat(const userdata::PetCollectData& shown) {
    const auto& shares = shown.PetConfigId.shareStats;
    for (std::size_t i = 0; i < PetShareStatViews.size(); ++i) {
        if (i < shares.size())
            PetShareStatViews[i]->Show(shares[i]);
        else
            PetShareStatViews[i]->Hide();
    }
    // Runs after every view has been shown or hidden, so the table is arranged for the final set.
    parts::Relayout(tableShareStat);
}

void PetInfoContainer::ShowSkills(const userdata::PetCollectData& shown) {
    const auto configs = Configs();
    const auto looks = configs ? configs->GetConfig<config::PetVisualConfig>() : nullptr;
    const auto pets = configs ? configs->GetConfig<config::PetConfig>() : nullptr;
    // Stays empty when a table is missing, which makes the loop below hide every skill view. The
    // pointers are used only within this call, while pets holds the table.
    std::vector<const config::PetSkillStats*> kept;
    if (looks && pets) {
        const config::PetVisualAvailableInfo look = looks->GetPetVisualAvailableInfo(shown.PetConfigId.visualId);
        // One skill per skill group: the first of the group by skill number.
        std::set<int32_t> groups;
        // The insert reports true just for the first skill of a group: skills in groups 1, 1, 2
        // keep the first and the third.
        for (const config::PetSkillStats* skill : pets->GetAllSkillStatses(look.groupId, look.subId))
            if (groups.insert(skill->skillGroup).second) kept.push_back(skill);
    }
    for (std::size_t i = 0; i < PetSkillViews.size(); ++i) {
        if (i < kept.size())
            PetSkillViews[i]->Show(*kept[i]);
        else
            PetSkillViews[i]->Hide();
    }
    parts::Relayout(tableSkill);
}

// Goes through every typed slot, so a piece taken off since the last call is cleared as well.
// Without a hero no piece can be looked up and all slots are emptied.
void PetInfoContainer::ShowEquipment(const userdata::PetCollectData& shown) {
    const auto configs = Configs();
    auto* hero = const_cast<userdata::MainCharacterData*>(mainCharacterData);
    for (EquipmentSlotView* slot : slotViews) {
        const userdata::EquipmentCollectData* piece =
            hero ? config::PetUtilities::GetEquipmentEquippedInSlot(*hero, shown, slot->type) : nullptr;
        if (piece != nullptr)
            slot->Equip(*piece, hero, configs.get(), false);
        else
            slot->UnEquip();
    }
}

// In preview a click opens the piece's own preview and changes no inventory tab. Otherwise it
// turns the inventory to the tab for that slot's type and, if the slot is filled, opens the
// comparer.
void PetInfoContainer::OnClickSlot(const userdata::EquipmentCollectData* piece, config::EquipmentType type) {
    const platform::inject::InjectionBinder* binder = Binder();
    if (isPreview) {
        // An empty slot has nothing to preview.
        if (piece == nullptr || !pet) return;
        // Closing the piece's preview returns to the pet's, whose buttons do
        // nothing.
        const auto back = [binder, shownPet = *pet, hero = mainCharacterData] {
            // Built from the captured copy of the pet, so the way back leads to the pet that was
            // clicked even if the panel has moved on. The binder and the hero are captured as
            // plain pointers and must still exist when this runs.
            ShowEquipmentPreviewParameter petPreview;
            petPreview.item = std::make_shared<PetItem>(shownPet);
            petPreview.MainCharacterData = hero;
            DispatchFrom<ShowEquipmentPreviewPopupSignal>(binder, std::move(petPreview));
        };
        ShowEquipmentPreviewParameter piecePreview;
        piecePreview.item = std::make_shared<EquipmentItem>(*piece);
        // Both ways out of the piece's preview share the same return.
        piecePreview.onClickOk = back;
        piecePreview.onClickClose = back;
        piecePreview.MainCharacterData = mainCharacterData;
        DispatchFrom<ShowEquipmentPreviewPopupSignal>(binder, std::move(piecePreview));
        return;
    }
    // Sent for an empty slot too, so that the player sees pieces that could fill it.
    DispatchFrom<ChangeEquipmentInventoryTabSignal>(binder, TabOf(type));
    if (piece != nullptr)
        DispatchFrom<ShowItemComparerPopupSignal>(
            binder, GeneratEquipmentComparerParameter(std::make_shared<EquipmentItem>(*piece), nullptr,
                                                      config::EquipmentTarget::PET, true));
}

// Ties each component name used in templates to a function that adds the component and links its
// handles. The strings are the template's field names, so renaming a member does not call for
// renaming its string.
void RegisterPetInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("PetInfoContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<PetInfoContainer>();
        dungeon::LinkAll(p.links, f,
                         {{"LockButton", &p.LockButton}, {"btn_close", &p.btn_close},
                          {"baseInfoContainer", &p.baseInfoContainer}, {"table_button", &p.table_button},
                          {"widgetBottom", &p.widgetBottom}, {"tableEquipment", &p.tableEquipment},
                          {"wg_baseInfo", &p.wg_baseInfo}, {"tableShareStat", &p.tableShareStat},
                          {"tableSkill", &p.tableSkill}, {"statDetail", &p.statDetail}});
    });
    // The nested views are registered separately because OnInit finds them as components on the
    // template's own objects and does not create them.
    registry.Register("PetStatDetailContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& c = o.AddComponent<PetStatDetailContainer>();
        dungeon::LinkAll(c.links, f, {{"table_offense", &c.table_offense}, {"table_defense", &c.table_defense}});
    });
    registry.Register("PetShareStatView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<PetShareStatView>();
        dungeon::LinkAll(v.links, f, {{"sp_icon", &v.sp_icon}, {"lb_percent", &v.lb_percent}});
    });
    registry.Register("PetSkillView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<PetSkillView>();
        dungeon::LinkAll(v.links, f, {{"sp_icon", &v.sp_icon}});
    });
}

}  // namespace features
