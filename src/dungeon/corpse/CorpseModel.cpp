/*
 * Builds the reduced copy of a hero that a corpse carries and turns a corpse into its cloud text.
 * CorpseCopyOf writes the whole hero to JSON, picks the listed members, adds the inventory cut
 * down by KeptInventory, and reads the result back as a new hero. CorpseModel then owns that copy,
 * and ToCloudJson writes it out through the field table.
 */
#include "dungeon/corpse/CorpseModel.h"

#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "platform/json/FieldTable.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"

namespace dungeon::corpse {
namespace {

using platform::json::Json;

// The hero's members a corpse keeps.
constexpr std::array<std::string_view, 13> kKeptMembers{
    "groupId",   "subId",         "id",
    "exp",       "isUseNewExpFormula", "displayName",
    "level",     "power",         "_characterEquippedEquipmentData",
    "characterSkillData", "pvePresetData", "masteryData",
    "petEquippedData"};

// The inventory's worn pieces and equipped pet, keyed by collect id.
Json KeptInventory(const Json& hero) {
    const Json* inventory = hero.contains("inventoryData") ? &hero["inventoryData"] : nullptr;
    // A null result tells CorpseCopyOf to leave the inventory out altogether.
    if (inventory == nullptr || !inventory->is_object()) return Json();
    std::set<std::string> worn;
    if (const auto equipped = hero.find("_characterEquippedEquipmentData");
        equipped != hero.end() && equipped->is_object() && equipped->contains("equippedEquipmentData"))
        for (const auto& [slot, collectId] : (*equipped)["equippedEquipmentData"].items())
            if (collectId.is_number_integer() && collectId.get<int64_t>() >= 0)
                worn.insert(std::to_string(collectId.get<int64_t>()));
    std::string pet;
    if (const auto equippedPet = hero.find("petEquippedData");
        equippedPet != hero.end() && equippedPet->is_object() && equippedPet->contains("petCollectId"))
        pet = std::to_string((*equippedPet)["petCollectId"].get<int64_t>());
    Json kept = Json::object();
    const auto keep = [&](std::string_view member, auto wanted) {
        Json chosen = Json::object();
        // A missing map still yields an empty object, so a kept inventory has both members.
        if (const auto all = inventory->find(std::string(member)); all != inventory->end() && all->is_object())
            for (const auto& [key, value] : all->items())
                if (wanted(key)) chosen[key] = value;
        kept[std::string(member)] = std::move(chosen);
    };
    keep("equipmentCollectDatas", [&](const std::string& key) { return worn.count(key) > 0; });
    keep("petCollectDatas", [&](const std::string& key) { return key == pet; });
    return kept;
}

}  // namespace

// The constructors, destructor and moves are defined here because the header only forward-declares
// MainCharacterData, and unique_ptr needs the full type to delete it.
CorpseModel::CorpseModel() = default;
CorpseModel::CorpseModel(std::unique_ptr<userdata::MainCharacterData> mainCharacterData, corpse::DeathPosition deathPosition)
    : mainCharacterData(std::move(mainCharacterData)), deathPosition(deathPosition) {}
CorpseModel::~CorpseModel() = default;
CorpseModel::CorpseModel(CorpseModel&&) noexcept = default;
CorpseModel& CorpseModel::operator=(CorpseModel&&) noexcept = default;

std::string CorpseModel::ToCloudJson() const {
    // The postfix belongs to the stored text only: a map key "15" is written as "15_".
    return platform::json::Write(*this, platform::json::WriteOptions{.typeHinting = true, .mapKeyPostfix = "_"});
}

const platform::json::FieldTable<CorpseModel>& CorpseModel::JsonFields() {
    // These names are the keys of the stored record, so renaming one changes the cloud format. The
    // table is built once, on the first call.
    static const auto fields = platform::json::FieldTable<CorpseModel>("CorpseModel")
                                   .Field("MainCharacterData", &CorpseModel::mainCharacterData)
                                   .Field("DeathPosition", &CorpseModel::deathPosition);
    return fields;
}

std::unique_ptr<userdata::MainCharacterData> CorpseCopyOf(const userdata::MainCharacterData& hero) {
    // Map keys are written without the "_" postfix here, because KeptInventory compares them with
    // plain ids: "15_" would not match a worn "15".
    const Json whole = platform::json::ToJson(hero, platform::json::WriteOptions{.typeHinting = true});
    Json kept = Json::object();
    // Members absent from the hero's JSON are skipped, not written as null.
    for (const std::string_view member : kKeptMembers)
        if (const auto found = whole.find(std::string(member)); found != whole.end()) kept[std::string(member)] = *found;
    if (Json inventory = KeptInventory(whole); !inventory.is_null()) kept["inventoryData"] = std::move(inventory);
    // Reading the JSON back gives an object of its own, so later changes to the hero do not reach
    // the corpse.
    return std::make_unique<userdata::MainCharacterData>(platform::json::FromJson<userdata::MainCharacterData>(kept));
}

}  // namespace dungeon::corpse
