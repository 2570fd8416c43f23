/*
 * Edits one hero record and shows what comes of it. Init makes the slot views and then calls
 * Reload, which takes the record over and writes its level into the input field. Edits made here
 * change the record itself and then go through UpdateData, which recomputes the hero, refreshes
 * slots and stats, raises OnEditData and rebuilds the model. The views are given copies of items,
 * so a change is made to the inventory entry found by its collect id and then shown again. The
 * level field is an input to each recompute, so Reload fills it first.
 */
#include "features/devtools/scenes/PvpTestCharacterContainer.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/EquipmentDropConfig.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/HeroData.h"
#include "config/fighters/PetUtilities.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/PvPTestCreateEquipment.h"
#include "features/devtools/scenes/PvpTestSkillContainer.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/UserDataUtils.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/WholeFile.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {
namespace {

using platform::engine::Failure;
using platform::engine::SceneObject;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;



// The cast cuts the fraction before formatting, so 1234.9 is shown as 1234 would be; the value has
// to fit an int32_t.
std::string Quantity(double value) { return helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(value)); }

// The slot type of the i-th gear view: the relics' own, DEFAULT for the rest.
config::SlotType GearSlotType(std::size_t index) {
    // Indexes 6 and 7 are both ANCIENT in EquipmentTypes, so the slot type is what tells the two
    // relics apart.
    if (index == 6) return config::SlotType::SLOT_1;
    if (index == 7) return config::SlotType::SLOT_2;
    return config::SlotType::DEFAULT;
}

PvpTestItem ItemOf(const userdata::EquipmentCollectData& piece) {
    PvpTestItem item;
    item.equipment = piece;
    return item;
}

// The item as the item panels take it.
std::shared_ptr<const IItem> PanelItemOf(const PvpTestItem& item) {
    // An item that is no pet must carry equipment, since the optional is read without a test.
    if (item.IsPet()) return std::make_shared<PetItem>(*item.pet);
    return std::make_shared<EquipmentItem>(*item.equipment);
}

}  // namespace

// The order is that of the anchors under equipmentGroup: entry i belongs to child i and to
// equipment[i]. InitEquipment, ShowEquipment and GearSlotType share this index, so a reordering
// has to reach the scene and the relic indexes too.
const std::array<config::EquipmentType, 8>& PvpTestCharacterContainer::EquipmentTypes() {
    using config::EquipmentType;
    static const std::array<EquipmentType, 8> types{EquipmentType::HELMET, EquipmentType::WEAPON, EquipmentType::CHEST_ARMOR,
                                                   EquipmentType::AMULET, EquipmentType::PANT,   EquipmentType::RING,
                                                   EquipmentType::ANCIENT, EquipmentType::ANCIENT};
    return types;
}

// Indexed like the children of cosmeticGroup. The two UNDIFINED entries at the end stand for
// places that get a view but take no item.
const std::array<config::EquipmentType, 6>& PvpTestCharacterContainer::CosmeticTypes() {
    using config::EquipmentType;
    static const std::array<EquipmentType, 6> types{EquipmentType::COSMETIC_HELMET, EquipmentType::COSMETIC_WEAPON,
                                                   EquipmentType::COSMETIC_CHEST_ARMOR, EquipmentType::COSMETIC_WING,
                                                   EquipmentType::UNDIFINED, EquipmentType::UNDIFINED};
    return types;
}

// The reference outlives the local pointer, so it holds only as long as the service stays
// registered; callers fetch it anew instead of storing it.
const TestSceneServices& PvpTestCharacterContainer::Services() const {
    const auto services = core::Service::Get<TestSceneServices>();
    if (!services || !services->configs) throw std::logic_error("The hero editor was opened without its services");
    return *services;
}

void PvpTestCharacterContainer::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(next, [this] { RunLogged([this] { ChangeGroup(1); }); });
    platform::ui::parts::OnClick(previous, [this] { RunLogged([this] { ChangeGroup(-1); }); });
    // The handler passes no level on, because GenerateNewCharacter reads the field itself. Gear is
    // kept, as a new level is no reason to reroll it.
    if (auto* field = platform::ui::parts::ComponentOf<platform::ui::InputField>(input_level))
        field->onSubmit.Add([this] { UpdateData(false); });
    platform::ui::parts::OnClick(btn_selectEquipment, [this] { ShowGroup(true); });
    platform::ui::parts::OnClick(btn_selectCosmetic, [this] { ShowGroup(false); });
    platform::ui::parts::OnClick(btn_detail, [this] { RunLogged([this] { ShowDetail(); }); });
    platform::ui::parts::OnClick(btn_close, [this] { SetShown(wg_info, false); });
    MakeInfoPanels();
    platform::ui::parts::OnClick(btn_update, [this] { RunLogged([this] { UpdateItem(); }); });
    platform::ui::parts::OnClick(btn_load, [this] { LoadFromFile(); });
    // UpdateData raises OnEditData itself when the recompute gets that far. The second raise
    // reports the skill edit even if the recompute failed earlier.
    if (PvpTestSkillContainer* skills = Skills())
        skills->onEdit.Add([this] {
            UpdateData(false);
            OnEditData.Raise(mainCharacterData);
        });
    ShowGroup(true);
}

void PvpTestCharacterContainer::MakeInfoPanels() {
    SceneObject* holder = wg_info.Get();
    platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (holder == nullptr || binder == nullptr) return;
    // Made under a shown parent, so each panel sets itself up at once.
    const bool shown = holder->ActiveSelf();
    holder->SetActive(true);
    // The panels sit inside wg_info, which has its own close control, so theirs are hidden along
    // with the lock.
    infoPanels.Make(binder, *holder, [](ui::AbsItemInfoContainer& panel) {
        SetShown(panel.LockButton, false);
        SetShown(panel.btn_close, false);
    });
    holder->SetActive(shown);
}

PvPTestCreateEquipment* PvpTestCharacterContainer::CreatePanel() const {
    SceneObject* object = createEquipment.Get();
    return object ? object->GetComponent<PvPTestCreateEquipment>() : nullptr;
}

PvpTestSkillContainer* PvpTestCharacterContainer::Skills() const {
    SceneObject* object = skillContainer.Get();
    return object ? object->GetComponent<PvpTestSkillContainer>() : nullptr;
}

// Switches visibility and nothing else: the views of the hidden group stay in place and are still
// refreshed by ShowEquipment.
void PvpTestCharacterContainer::ShowGroup(bool gear) {
    selectEquipment = gear;
    SetShown(equipmentGroup, gear);
    SetShown(cosmeticGroup, !gear);
}

// The order matters. InitEquipment reads isSymmetryLayout when it places the controls, and Reload
// fills the views that InitEquipment has made.
void PvpTestCharacterContainer::Init(std::shared_ptr<userdata::MainCharacterData> record, bool symmetryLayout) {
    isSymmetryLayout = symmetryLayout;
    InitEquipment();
    Reload(std::move(record));
}

// Makes one slot view with the anchor as its parent and on the anchor's layer. It returns a usable
// view or throws; InitEquipment catches that and goes on with the views made so far.
PvpTestEquipmentView* PvpTestCharacterContainer::MakeView(SceneObject& anchor) {
    const TestSceneServices& services = Services();
    if (services.resources == nullptr) throw std::logic_error("The hero editor has no resources to make its slots with");
    auto made =
        platform::engine::InstantiateTemplate(services.resources->Assets(), anchor.OwnerScene(), kSlotViewPath, &anchor);
    if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
    made.Value()->SetLayer(anchor.Layer(), true);
    auto* view = made.Value()->GetComponent<PvpTestEquipmentView>();
    if (view == nullptr) throw std::logic_error(fmt::format("The template {0} holds no slot view", kSlotViewPath));
    view->Prepare();
    view->configs = services.configs;
    view->awakenBadge = MakeAwakenBadgeUnder(RegisteredBinder(), *made.Value(), kAwakenBadgeX, kAwakenBadgeY);
    return view;
}

void PvpTestCharacterContainer::InitEquipment() {
    equipment.clear();
    cosmetic.clear();
    pet = nullptr;
    // Views are gathered with their kinds and wired after the try block, so those made before a
    // failure still get their kind and handlers.
    std::vector<std::pair<PvpTestEquipmentView*, SlotSelect>> made;
    try {
        if (SceneObject* group = equipmentGroup.Get()) {
            // The shorter of the type table and the child list decides: a group with six children
            // gets views 0 to 5 and so no relic slots.
            for (std::size_t i = 0; i < EquipmentTypes().size() && static_cast<int>(i) < group->ChildCount(); ++i) {
                // Both relic entries have the type ANCIENT, so converting the type cannot tell
                // them apart. Index 7 is therefore named ANCIENT_2 by hand, and AddItem later
                // derives the slot type from that kind.
                const SlotSelect kind = i == 7 ? SlotSelect::ANCIENT_2 : EquipmentTypeExtension::ToSlotSelect(EquipmentTypes()[i]);
                equipment.push_back(MakeView(*group->GetChild(static_cast<int>(i))));
                made.emplace_back(equipment.back(), kind);
            }
        }
        if (SceneObject* group = cosmeticGroup.Get()) {
            for (std::size_t i = 0; i < CosmeticTypes().size() && static_cast<int>(i) < group->ChildCount(); ++i) {
                cosmetic.push_back(MakeView(*group->GetChild(static_cast<int>(i))));
                // The disabled view stays in the list so that cosmetic[i] still matches
                // CosmeticTypes()[i]. It is left out of `made` and gets neither a kind nor
                // handlers.
                if (CosmeticTypes()[i] == config::EquipmentType::UNDIFINED) {
                    cosmetic.back()->Disable();
                    continue;
                }
                made.emplace_back(cosmetic.back(), EquipmentTypeExtension::ToSlotSelect(CosmeticTypes()[i]));
            }
        }
        if (SceneObject* anchor = petSlot.Get()) {
            pet = MakeView(*anchor);
            made.emplace_back(pet, SlotSelect::PET);
        }
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The hero editor's slots were not all made: {0}", error.what()));
    }
    for (auto& [view, kind] : made) {
        view->Init(kind);
        view->OnShowInfo.Add([this](const PvpTestItem& item) { RunLogged([this, &item] { ShowInfo(item); }); });
        view->Rewmove.Add([this] { UpdateData(false); });
        // The slot is captured by value, because the panel calls back with nothing but the item
        // and AddItem needs to know where it goes. Without a hero the request is ignored.
        view->OnCreate.Add([this](SlotSelect slot) {
            PvPTestCreateEquipment* panel = CreatePanel();
            if (panel == nullptr || !mainCharacterData) return;
            panel->Show(slot, *mainCharacterData, [this, slot](const PvpTestItem& item) { AddItem(slot, item); });
        });
    }
    // In the symmetric layout the views at odd indexes get their add and remove controls moved to
    // kSymmetricControlX. With eight gear views these are 1, 3, 5 and 7: weapon, amulet, ring and
    // the second relic. The height is kept and the depth set to 0.
    if (!isSymmetryLayout) return;
    for (auto* views : {&equipment, &cosmetic}) {
        for (std::size_t i = 1; i < views->size(); i += 2) {
            for (const platform::engine::ObjectHandle* control : {&(*views)[i]->btn_add, &(*views)[i]->btn_remove}) {
                SceneObject* object = control->Get();
                if (object == nullptr) continue;
                platform::engine::Transform& transform = object->GetTransform();
                const platform::engine::Vector3 at = transform.LocalPosition();
                transform.SetLocalPosition({kSymmetricControlX, at.y, 0.0f});
            }
        }
    }
}

// Works the level out from the record and the hero table. It needs a hero in mainCharacterData and
// throws without the services, so Reload calls it through RunLogged.
int32_t PvpTestCharacterContainer::RecordLevel() const {
    const auto& heroes = RequiredDevTable<config::HeroConfig>(*Services().configs, "hero editor", "hero");
    return config::SkillDataUtils::GetCharacterLevel(*mainCharacterData, heroes);
}

// Takes over a shared record, so edits here are seen by others who hold it. A null record is
// refused and the hero edited so far stays.
void PvpTestCharacterContainer::Reload(std::shared_ptr<userdata::MainCharacterData> record) {
    if (!record) {
        core::DLog::LogError("The hero editor was given no hero");
        return;
    }
    mainCharacterData = std::move(record);
    // GenerateNewCharacter writes groupId back into the record, so it has to follow the new hero
    // first; otherwise the recompute would move that hero to the former one's group.
    groupId = mainCharacterData->groupId;
    // Must come before UpdateData, which turns the field's level into the record's experience. If
    // the level cannot be worked out, the field keeps its old text and the recompute uses that.
    RunLogged([this] { SetFieldText(input_level, std::to_string(RecordLevel())); });
    UpdateData(false);
}

// The common last step of an edit. With `reroll` the worn gear is drawn anew as well; a logged
// failure of the recompute still lets the model be rebuilt from the record.
void PvpTestCharacterContainer::UpdateData(bool reroll) {
    if (!mainCharacterData) return;
    RunLogged([this, reroll] { GenerateNewCharacter(reroll); });
    ShowModel();
}

void PvpTestCharacterContainer::ShowModel() {
    // The old model is cleared before the checks below, so a missing hero or loader leaves an
    // empty container and not the previous hero. `model` stays empty until the load callback has
    // placed a new one.
    modelLogic_.reset();
    model = {};
    SceneObject* root = model_container.Get();
    if (root != nullptr) ui::Utils::ClearModel(*root);
    platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    if (root == nullptr || !resources || !mainCharacterData) return;
    modelLogic_ = std::make_shared<ui::DefaultLoadModelLogic>(model_container);
    ui::Utils::LoadModelReview(
        *mainCharacterData, ui::ModelDressing::Of(*binder), *resources,
        [this](SceneObject& placed) {
            model = placed.Handle();
            placed.GetTransform().SetLocalScale({kModelScale, kModelScale, kModelScale});
        },
        modelLogic_);
}

// Steps through the groups in a ring: +1 from kLastGroup gives kFirstGroup, and -1 from
// kFirstGroup gives kLastGroup. The worn gear is rerolled because its generator depends on the
// group.
void PvpTestCharacterContainer::ChangeGroup(int32_t step) {
    groupId += step;
    if (groupId > kLastGroup) groupId = kFirstGroup;
    if (groupId < kFirstGroup) groupId = kLastGroup;
    UpdateData(true);
}

// Brings the record in line with groupId and the level field, then shows slots, stats, skills and
// power. It throws part way when something is missing, so it is run through RunLogged, and what
// was written to the record before the throw stays.
void PvpTestCharacterContainer::GenerateNewCharacter(bool reroll) {
    const TestSceneServices& services = Services();
    config::ConfigManager& configs = *services.configs;
    const int32_t level = ParseWholeNumber(FieldText(input_level));
    userdata::MainCharacterData& record = *mainCharacterData;
    record.groupId = groupId;
    record.subId = 1;
    // The level is stored as experience: the record gets the amount needed to reach it for this
    // group and subId 1, the same subId as set above.
    record.SetExp(app::UserDataUtils::GetExpNeedToUpToLevel(groupId, 1, level, configs));
    // Runs after groupId is set, which picks the generator, and before ShowEquipment, so the slots
    // show the new pieces.
    if (reroll) GenerateNewEquipment();
    ShowEquipment();
    // Tested only here, so the slots are refreshed even without the progress; the stats and the
    // raise below are not reached then.
    if (services.progress == nullptr) throw std::logic_error("The hero editor needs the hero's progress");
    const auto data = app::UserDataUtils::GenerateHeroDataWithEquipment(record, level, *services.progress);
    if (!data) throw std::logic_error(fmt::format("No fighter data for hero group {0}", groupId));
    const auto stats = data->GetTotalStats();
    SetText(lb_attack, Quantity(stats->FinalAttack()));
    SetText(lb_def, Quantity(stats->FinalDef()));
    SetText(lb_hp, Quantity(stats->FinalHp()));
    if (PvpTestSkillContainer* skills = Skills()) skills->Show(record);
    // Comes after the fighter data was built, so a recompute that found none does not report the
    // record from here.
    OnEditData.Raise(mainCharacterData);
    SetText(lb_power, helpers::Utils::NumberQuantityFormat(app::UserDataUtils::GetCharacterTotalPower(record, *services.progress)));
}

// Swaps the worn gear for pieces from the current group's generator. Cosmetics, relics and the pet
// are left as they are, and so are empty slots.
void PvpTestCharacterContainer::GenerateNewEquipment() {
    userdata::MainCharacterData& record = *mainCharacterData;
    const auto generator = config::GenerateEquipmentLogic(*Services().configs, record.groupId);
    if (!generator) throw std::logic_error(fmt::format("Hero group {0} has no equipment generator", record.groupId));
    userdata::CharacterEquippedEquipmentData& worn = *record.GetCharacterEquippedEquipmentData();
    userdata::InventoryData& inventory = *record.GetInventoryData();
    platform::engine::Random& random = platform::engine::EngineRandom();
    for (const config::EquipmentType type : EquipmentTypes()) {
        // Relics are worn in their own slots, never in DEFAULT.
        if (type == config::EquipmentType::ANCIENT) continue;
        userdata::EquipmentCollectData* piece =
            inventory.GetEquipmentCollectData(worn.GetEquipppedEquipmentCollectId(type, config::SlotType::DEFAULT));
        if (piece == nullptr) continue;
        // Each list holds a single entry, so the generator is offered one type, one rarity and one
        // tier: those of the piece being replaced.
        const config::TypeDropConfigs types{std::make_shared<const config::DefaultTypeDropConfig>(type, 1.0f)};
        const config::RarityDropConfigs rarities{std::make_shared<const config::DefaultRarityDropConfig>(piece->Rarity(), 1.0f)};
        const config::GradeDropConfigs grades{std::make_shared<const config::DefaultGradeDropConfig>(piece->Tier(), 1.0f)};
        // Only the config id changes. The inventory entry keeps its collect id, so it stays worn
        // without being equipped again.
        piece->configId = generator->Generate(types, rarities, grades, "", random, random);
    }
}

// Redraws the slots from the record alone; a view whose slot is empty there is cleared, so nothing
// of an earlier hero is left.
void PvpTestCharacterContainer::ShowEquipment() {
    const userdata::MainCharacterData& record = *mainCharacterData;
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        // Type and slot type come from the same index: 6 asks for ANCIENT in SLOT_1, 7 for ANCIENT
        // in SLOT_2, and 0 for HELMET in DEFAULT.
        const auto* piece = config::EquipmentTools::GetEquipmentEquippedInSlot(record, EquipmentTypes()[i], GearSlotType(i));
        if (piece) equipment[i]->Equip(ItemOf(*piece), *mainCharacterData);
        else equipment[i]->UnEquip();
    }
    for (std::size_t i = 0; i < cosmetic.size(); ++i) {
        if (CosmeticTypes()[i] == config::EquipmentType::UNDIFINED) continue;
        const auto* piece =
            config::EquipmentTools::GetEquipmentEquippedInSlot(record, CosmeticTypes()[i], config::SlotType::DEFAULT);
        if (piece) cosmetic[i]->Equip(ItemOf(*piece), *mainCharacterData);
        else cosmetic[i]->UnEquip();
    }
    // There is no pet view when the scene has no anchor for it or when making the slots failed
    // before it.
    if (pet == nullptr) return;
    userdata::PetCollectData* worn = mainCharacterData->GetInventoryData()->GetPetCollectData(record.GetPetEquippedData().GetPetCollectId());
    if (worn == nullptr) {
        pet->UnEquip();
        return;
    }
    PvpTestItem item;
    item.pet = *worn;
    pet->Equip(item, *mainCharacterData);
}

// Just the candidate's config id is used: the inventory makes a new entry with its own collect id,
// and that id is equipped. The piece worn before is not taken out of the inventory here.
void PvpTestCharacterContainer::AddItem(SlotSelect slot, const PvpTestItem& item) {
    if (!mainCharacterData) return;
    userdata::MainCharacterData& record = *mainCharacterData;
    userdata::InventoryData& inventory = *record.GetInventoryData();
    if (slot == SlotSelect::PET) {
        // An item that does not fit the slot kind changes nothing and causes no recompute.
        if (!item.pet) return;
        record.GetPetEquippedData().EquipPet(inventory.AddNewPet(item.pet->PetConfigId).collectID);
    } else {
        if (!item.equipment) return;
        const int32_t collectId = inventory.AddNewEquipment(item.equipment->configId).collectID;
        record.GetCharacterEquippedEquipmentData()->EquipEquipment(EquipmentTypeExtension::ToEquipmentType(slot), collectId,
                                                                   EquipmentTypeExtension::SlotTypeOf(slot));
    }
    UpdateData(false);
}

// Remembers the item as currentSelect for UpdateItem and fills the panel that suits it. wg_info is
// shown last, so a failure on the way does not open it.
void PvpTestCharacterContainer::ShowInfo(const PvpTestItem& item) {
    config::ConfigManager& configs = *Services().configs;
    const auto& awaken = RequiredDevTable<config::AwakenEquipmentConfig>(configs, "hero editor", "awaken");
    const int32_t awakenLevel =
        item.IsPet() ? config::PetUtilities::GetAwakenLevel(*item.pet, RequiredDevTable<config::PetConfig>(configs, "hero editor", "pet"), awaken)
                     : config::EquipmentTools::GetAwakenLv(*item.equipment, awaken);
    currentSelect = item;
    infoPanels.HideAll();
    const std::shared_ptr<const IItem> shown = PanelItemOf(item);
    if (ui::AbsItemInfoContainer* panel = infoPanels.For(*shown)) {
        platform::inject::InjectionBinder* binder = RegisteredBinder();
        const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
        IItemLogic* logic = logics ? logics->GetIItemLogic(shown->EnhanceItemType()) : nullptr;
        if (logic == nullptr) throw std::logic_error("The hero editor has no item logic for its item panels");
        // With nothing to compare against, the left item is null and the shown item is the right
        // one, which is why the right-hand lines are used.
        const ComparerItemResult lines = logic->CompareItem(nullptr, shown.get());
        panel->Show(shown, lines.rightMainLines, lines.rightSubLines, false, mainCharacterData.get(), false);
    }
    // Uses the same limit as UpdateItem, so the label names what the next click will do.
    SetText(lb_update, item.EnhanceLevel() < kMaxEnhanceLevel ? "Enhance" : "Awaken");
    // UpdateItem does not test the awaken level itself; hiding the control at the maximum is what
    // ends the awakening.
    SetShown(btn_update, awakenLevel < config::EquipmentTools::GetAwakenMaxLevel(awaken));
    SetShown(wg_info, true);
}

// Raises the selected item by one step. currentSelect is a copy, so the live entry is looked up by
// collect id; if it has left the inventory, nothing happens.
void PvpTestCharacterContainer::UpdateItem() {
    if (!currentSelect || !mainCharacterData) return;
    config::ConfigManager& configs = *Services().configs;
    userdata::InventoryData& inventory = *mainCharacterData->GetInventoryData();
    PvpTestItem shown;
    if (currentSelect->IsPet()) {
        userdata::PetCollectData* pet = inventory.GetPetCollectData(currentSelect->CollectId());
        if (pet == nullptr) return;
        // Below kMaxEnhanceLevel a click adds one enhance level; at the limit it adds awaken
        // experience instead. From one level below, the first click reaches the limit and the
        // second one starts the awakening.
        if (pet->enhanceLevel < kMaxEnhanceLevel) ++pet->enhanceLevel;
        else pet->awakenExp += config::PetUtilities::GetEquipmentAwakenExpLevelRequire(
                 pet->PetConfigId.Rarity, pet->PetConfigId.Tier, RequiredDevTable<config::PetConfig>(configs, "hero editor", "pet"));
        shown.pet = *pet;
    } else {
        userdata::EquipmentCollectData* piece = inventory.GetEquipmentCollectData(currentSelect->CollectId());
        if (piece == nullptr) return;
        if (piece->enhanceLevel() < kMaxEnhanceLevel) ++piece->enhanceLevelObscuredInt;
        else piece->SetAwakenExp(piece->awakenExp() + config::EquipmentTools::GetEquipmentAwakenExpLevelRequire(
                                                        piece->Rarity(), piece->Tier(),
                                                        RequiredDevTable<config::AwakenEquipmentConfig>(configs, "hero editor", "awaken")));
        shown.equipment = *piece;
    }
    // The copy was taken after the raise, so the panel, its label and currentSelect get the new
    // level; UpdateData then refreshes slots and stats.
    ShowInfo(shown);
    UpdateData(false);
}

void PvpTestCharacterContainer::ShowDetail() {
    if (!mainCharacterData) return;
    // The handle member has the same name as the sheet's class and hides it in here, so the type
    // needs its namespace.
    auto* sheet = platform::ui::parts::ComponentOf<features::CharacterStatDetail>(CharacterStatDetail);
    if (sheet == nullptr) throw std::logic_error("The hero editor has no stat sheet");
    // Shown first: the sheet makes its rows when it first wakes.
    SetShown(CharacterStatDetail, true);
    sheet->UpdateData(mainCharacterData.get());
}

// Goes from path to hero in steps, each returning a Failure with its own message. The path and
// size are checked before the text is read, so an oversized file is not loaded.
platform::engine::Result<std::shared_ptr<userdata::MainCharacterData>> PvpTestCharacterContainer::ReadAccountFile(
    const std::string& path) const {
    const std::filesystem::path file(path);
    const std::string extension = file.extension().string();
    if (extension != ".json" && extension != ".txt")
        return Failure{fmt::format("The account file '{0}' is not a .json or .txt file", path)};
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be queried gives false
    // and counts as no file.
    if (!std::filesystem::is_regular_file(file, error)) return Failure{fmt::format("There is no account file '{0}'", path)};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file of exactly kMaxAccountFileBytes still passes. A failed size query ends here as well.
    if (error || size > kMaxAccountFileBytes)
        return Failure{fmt::format("The account file '{0}' is larger than {1} bytes", path, kMaxAccountFileBytes)};
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    if (!text) return Failure{fmt::format("The account file '{0}' cannot be read", path)};
    auto read = platform::json::Read<userdata::UserData>(*text);
    if (!read.Ok()) return Failure{fmt::format("The account file '{0}' holds no account: {1}", path, read.ErrorMessage())};
    auto account = std::make_shared<userdata::UserData>(std::move(read).Value());
    try {
        // Changes the account in place, so it runs before the current hero is taken from it. What
        // it throws becomes a Failure like the other read errors.
        userdata::cloud::CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(account.get());
    } catch (const std::exception& failure) {
        return Failure{fmt::format("The account file '{0}' holds no account: {1}", path, failure.what())};
    }
    userdata::MainCharacterData* hero = account->GetCurrentCharacterData();
    if (hero == nullptr) return Failure{"Not create any character"};
    // The check is optional: without one the hero is accepted as read. It returns a reason when
    // the hero is refused and nothing otherwise.
    if (const TestSceneServices& services = Services(); services.checkHero) {
        if (const auto why = services.checkHero(*hero))
            return Failure{fmt::format("The account file '{0}' holds a hero the game cannot field: {1}", path, *why)};
    }
    // The hero belongs to the account, so the returned pointer points at the hero but shares
    // ownership of the whole account. The account lives until the last holder of the hero lets go;
    // a separate owner for the hero would free it twice.
    return std::shared_ptr<userdata::MainCharacterData>(std::move(account), hero);
}

void PvpTestCharacterContainer::LoadFromFile() {
    RunLogged([this] {
        auto hero = ReadAccountFile(FieldText(input_path));
        if (!hero.Ok()) {
            core::DLog::LogError(hero.ErrorMessage());
            return;
        }
        // Listeners get the new hero before the recompute, which raises again only if it succeeds.
        // This also has to precede the next line, which moves the pointer out of the result.
        OnEditData.Raise(hero.Value());
        Reload(std::move(hero).Value());
    });
}

}  // namespace features
