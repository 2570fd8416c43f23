/*
 * Makes a random item of a chosen rarity for one slot, shows it in a preview and hands it to the
 * caller when OK is clicked. Show stores the slot, the hero's record and the callback, then
 * generates a first item; the create button generates another. Generate reads the rarity from the
 * text label and branches to a pet or a piece of equipment. Each new item replaces the one before
 * it, and only the latest can be confirmed.
 */
#include "features/devtools/scenes/PvPTestCreateEquipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/EquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/GeneratePetLogic.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/DevTables.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetText;
using platform::ui::parts::TextOf;


// The tables come from the registered TestSceneServices, so a scene has to register that service
// before it opens the panel.
config::ConfigManager& MakerConfigs() {
    const auto services = core::Service::Get<TestSceneServices>();
    if (!services || !services->configs) throw std::logic_error("The item maker was opened without the tables");
    return *services->configs;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void PvPTestCreateEquipment::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_create, [this] { RunLogged([this] { Generate(); }); });
    platform::ui::parts::OnClick(btn_ok, [this] {
        // Until an item exists, OK does nothing and the panel stays open. The close button hides
        // the panel without calling the callback.
        if (!equipmentConfigId) return;
        if (callBack) callBack(*equipmentConfigId);
        Owner().SetActive(false);
    });
    platform::ui::parts::OnClick(btn_close, [this] { Owner().SetActive(false); });
    // One handler for every opening of the panel.
    if (auto* list = ComponentOf<platform::ui::PopupList>(PopupList))
        list->onChange.Add([this, list] { SetText(lb_text, list->Value()); });
}

// Null when the link leads to no object or the object lacks the component, so both callers check
// it.
PvpTestEquipmentView* PvPTestCreateEquipment::Preview() const {
    platform::engine::SceneObject* object = preview.Get();
    return object ? object->GetComponent<PvpTestEquipmentView>() : nullptr;
}

// The record is kept as a bare pointer and read at every later Generate, so it must outlive the
// panel's use. Clearing petHasGenerate makes each opening start its round of pet categories
// afresh.
void PvPTestCreateEquipment::Show(SlotSelect slot, userdata::MainCharacterData& record, Callback callback) {
    Owner().SetActive(true);
    mainCharacterData = &record;
    petHasGenerate.clear();
    equipmentType = slot;
    SetText(lb_equipmnentType, helpers::EnumToString(slot));
    callBack = std::move(callback);
    // Without this reset, OK could hand over the item of the previous opening if the first
    // Generate fails.
    equipmentConfigId.reset();
    if (PvpTestEquipmentView* view = Preview()) view->Init(slot);
    std::vector<std::string> rarities;
    for (const auto& member : helpers::EnumMembers<config::Rarity>()) rarities.emplace_back(member.name);
    if (auto* list = ComponentOf<platform::ui::PopupList>(PopupList)) {
        list->SetItems(rarities);
        // The rarity listed last in the enum is the starting choice; back() relies on the enum
        // having at least one member.
        list->SetValue(rarities.back());
    }
    // Generate reads this label and not the list, so it is set here even when there is no popup
    // list.
    SetText(lb_text, rarities.back());
    RunLogged([this] { Generate(); });
}

void PvPTestCreateEquipment::Generate() {
    const std::string name = TextOf(lb_text);
    const auto rarity = helpers::EnumValueOf<config::Rarity>(name);
    if (!rarity) throw core::FormatError(fmt::format("'{0}' is no rarity", name));
    if (mainCharacterData == nullptr) return;
    config::ConfigManager& configs = MakerConfigs();
    // A throw in either maker happens before the assignment, so the item made earlier stays the
    // current one.
    equipmentConfigId = equipmentType == SlotSelect::PET ? NewPet(*rarity, configs) : NewEquipment(*rarity, configs);
    if (PvpTestEquipmentView* view = Preview()) view->Equip(*equipmentConfigId, *mainCharacterData);
}

PvpTestItem PvPTestCreateEquipment::NewEquipment(config::Rarity rarity, config::ConfigManager& configs) {
    const config::EquipmentType type = EquipmentTypeExtension::ToEquipmentType(equipmentType);
    const auto generator = config::GenerateEquipmentLogic(configs, mainCharacterData->groupId);
    if (!generator) throw std::logic_error(fmt::format("Hero group {0} has no equipment generator", mainCharacterData->groupId));
    const auto& visuals = RequiredDevTable<config::EquipmentVisualConfig>(configs, "item maker", "equipment visual");
    platform::engine::Random& random = platform::engine::EngineRandom();
    std::string category;
    // One look is drawn for the type and rarity, then one of its categories. The size passed to
    // Range must be an excluded upper end, as the result is used as an index. If there is no look,
    // category keeps its initial value.
    const std::vector<int32_t> ids = visuals.GetListEquipmentVisualVailable(type, rarity);
    if (!ids.empty()) {
        const config::EquipmentVisualAvailableInfo look =
            visuals.GetEquipmentVisualInfo(type, ids[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(ids.size())))]);
        if (!look.visualCategory.empty())
            category = look.visualCategory[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(look.visualCategory.size())))];
    }
    // With a single entry each, the type and rarity draws can have only one outcome. The tier
    // stays random: 0.33 + 0.33 + 0.34 = 1.
    const config::TypeDropConfigs types{std::make_shared<const config::DefaultTypeDropConfig>(type, 1.0f)};
    const config::RarityDropConfigs rarities{std::make_shared<const config::DefaultRarityDropConfig>(rarity, 1.0f)};
    const config::GradeDropConfigs grades{
        std::make_shared<const config::DefaultGradeDropConfig>(config::EquipmentTier::ONE, 0.33f),
        std::make_shared<const config::DefaultGradeDropConfig>(config::EquipmentTier::TWO, 0.33f),
        std::make_shared<const config::DefaultGradeDropConfig>(config::EquipmentTier::THREE, 0.34f)};
    PvpTestItem item;
    item.equipment = userdata::EquipmentCollectData(generator->Generate(types, rarities, grades, category, random, random), 0);
    return item;
}

PvpTestItem PvPTestCreateEquipment::NewPet(config::Rarity rarity, config::ConfigManager& configs) {
    const auto& generation = RequiredDevTable<config::PetGenerationConfig>(configs, "item maker", "pet generation");
    const auto& looks = RequiredDevTable<config::PetVisualConfig>(configs, "item maker", "pet visual");
    platform::engine::Random& random = platform::engine::EngineRandom();
    std::vector<std::vector<std::string>> categories;
    for (const config::PetVisualAvailableInfo* look : looks.GetPetVisualAvailableInfosForRarity(rarity))
        categories.push_back(look->visualCategory);
    const std::string category = PickPetCategory(categories, petHasGenerate, random);
    config::GeneratePetLogic logic(generation, looks, random);
    // These weights are percentages, 33 + 33 + 34 = 100, unlike the fractions used for equipment.
    const std::vector<config::TierDropPercentage> tiers{{config::EquipmentTier::ONE, 33.0f},
                                                        {config::EquipmentTier::TWO, 33.0f},
                                                        {config::EquipmentTier::THREE, 34.0f}};
    PvpTestItem item;
    item.pet = userdata::PetCollectData{};
    item.pet->PetConfigId = logic.Generate({config::RarityDropPercentage(rarity, 100)}, tiers, category, -1);
    return item;
}

// Prefers looks with no category in generated. Take the looks {a}, {b, c} and {} with a generated:
// the first and third are excluded, so b or c is picked and recorded. If it was b, the next call
// excludes all three looks and therefore allows them all again.
std::string PvPTestCreateEquipment::PickPetCategory(const std::vector<std::vector<std::string>>& looks,
                                                    std::vector<std::string>& generated,
                                                    platform::engine::Random& random) {
    if (looks.empty()) return {};
    std::vector<bool> excluded(looks.size(), false);
    std::size_t excludedCount = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (looks[i].empty()) {
            excluded[i] = true;
            ++excludedCount;
        }
    }
    // Compares recorded categories with the number of looks, not of categories: with three looks,
    // the fourth pick starts a new round.
    if (generated.size() == looks.size()) generated.clear();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (excluded[i]) continue;
        if (std::any_of(looks[i].begin(), looks[i].end(), [&](const std::string& c) { return Contains(generated, c); })) {
            excluded[i] = true;
            ++excludedCount;
        }
    }
    // Otherwise working would be empty and the draw below would index past its end.
    if (excludedCount == looks.size()) std::fill(excluded.begin(), excluded.end(), false);
    std::vector<const std::vector<std::string>*> working;
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (!excluded[i]) working.push_back(&looks[i]);
    const std::vector<std::string>& picked = *working[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(working.size())))];
    // Lifting the exclusions also brings back looks without categories; drawing one returns early
    // and records nothing.
    if (picked.empty()) return {};
    const std::string& category = picked[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(picked.size())))];
    generated.push_back(category);
    return category;
}

}  // namespace features
