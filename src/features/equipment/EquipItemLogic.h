#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "features/equipment/IItem.h"
#include "userdata/records/CompanionRecords.h"

namespace config {
class EntityAbilities;
class PetData;
}  // namespace config
namespace dungeon {
class HeroProgress;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// Putting an item on a wearer, as one action the equip command runs. It
// writes the worn-item record only: no save, no lock test, no redraw.
class AbsEquipItemLogic {
public:
    virtual ~AbsEquipItemLogic() = default;
    virtual void Equip() = 0;
    // The item being put on.
    virtual std::shared_ptr<const IItem> ItemSelect() const = 0;
};

// Taking an item off its wearer.
class AbsUnEquipItemLogic {
public:
    virtual ~AbsUnEquipItemLogic() = default;
    virtual void UnEquip() = 0;
    virtual std::shared_ptr<const IItem> ItemSelect() const = 0;
};

// An equipment piece into one of the hero's slots of its type (the default
// slot unless given), replacing what was worn there, with the sound of its
// category.
class CharacterEquipEquipmentLogic final : public AbsEquipItemLogic {
public:
    CharacterEquipEquipmentLogic(std::shared_ptr<const IItem> piece, userdata::MainCharacterData& hero,
                                 config::SlotType slotType = config::SlotType::DEFAULT)
        : piece(std::move(piece)), hero(hero), slotType(slotType) {}

    void Equip() override;
    std::shared_ptr<const IItem> ItemSelect() const override { return piece; }
    config::SlotType Slot() const { return slotType; }

private:
    std::shared_ptr<const IItem> piece;
    userdata::MainCharacterData& hero;
    config::SlotType slotType;
};

// An equipment piece out of whichever of the hero's slots holds it; nothing
// when the hero does not wear it.
class CharacterUnEquipEquipmentLogic final : public AbsUnEquipItemLogic {
public:
    CharacterUnEquipEquipmentLogic(std::shared_ptr<const IItem> piece, userdata::MainCharacterData& hero)
        : piece(std::move(piece)), hero(hero) {}

    void UnEquip() override;
    std::shared_ptr<const IItem> ItemSelect() const override { return piece; }

private:
    std::shared_ptr<const IItem> piece;
    userdata::MainCharacterData& hero;
};

// A pet as the hero's companion, replacing the one it had.
class CharacterEquipPetLogic final : public AbsEquipItemLogic {
public:
    CharacterEquipPetLogic(std::shared_ptr<const IItem> pet, userdata::MainCharacterData& hero)
        : pet(std::move(pet)), hero(hero) {}

    void Equip() override;
    std::shared_ptr<const IItem> ItemSelect() const override { return pet; }

private:
    std::shared_ptr<const IItem> pet;
    userdata::MainCharacterData& hero;
};

// The hero's companion sent away; the hero goes without one.
class CharacterUnEquipPetLogic final : public AbsUnEquipItemLogic {
public:
    CharacterUnEquipPetLogic(std::shared_ptr<const IItem> pet, userdata::MainCharacterData& hero)
        : pet(std::move(pet)), hero(hero) {}

    void UnEquip() override;
    std::shared_ptr<const IItem> ItemSelect() const override { return pet; }

private:
    std::shared_ptr<const IItem> pet;
    userdata::MainCharacterData& hero;
};

// An equipment piece onto a pet, in the slot of its type when a pet wears
// that type.
class PetEquipEquipmentLogic final : public AbsEquipItemLogic {
public:
    PetEquipEquipmentLogic(std::shared_ptr<const IItem> piece, userdata::PetCollectData& pet)
        : piece(std::move(piece)), pet(pet) {}

    void Equip() override;
    std::shared_ptr<const IItem> ItemSelect() const override { return piece; }

private:
    std::shared_ptr<const IItem> piece;
    userdata::PetCollectData& pet;
};

// The pet's piece of that type taken off.
class PetUnEquipEquipmentLogic final : public AbsUnEquipItemLogic {
public:
    PetUnEquipEquipmentLogic(std::shared_ptr<const IItem> piece, userdata::PetCollectData& pet)
        : piece(std::move(piece)), pet(pet) {}

    void UnEquip() override;
    std::shared_ptr<const IItem> ItemSelect() const override { return piece; }

private:
    std::shared_ptr<const IItem> piece;
    userdata::PetCollectData& pet;
};

// An auto-equip proposal: what it would put on at once, and the hero's
// stats before and after.
class IAutoEquipEquipmentParameter {
public:
    virtual ~IAutoEquipEquipmentParameter() = default;
    virtual std::shared_ptr<const config::EntityAbilities> EntityAbilitiesBefore() const = 0;
    virtual std::shared_ptr<const config::EntityAbilities> EntityAbilitiesAfter() const = 0;
    virtual void Equip() = 0;
};

// Taking off everything a wearer has on, as one action.
class IUnequipAllEquipmentParameter {
public:
    virtual ~IUnequipAllEquipmentParameter() = default;
    virtual void Excute() = 0;
};

// The hero's auto-equip proposal: pieces for the default slots of their
// types, relics for the empty relic slots, and perhaps a companion.
class AutoEquipEquipmentToCharacterParameter final : public IAutoEquipEquipmentParameter {
public:
    // The pet as a fighter beside its hero.
    using PetBattleData =
        std::function<std::unique_ptr<config::PetData>(userdata::MainCharacterData&, const userdata::PetCollectData&)>;

    // Both stat records are taken now, at the hero's level: before with
    // what the hero wears, after with the pieces followed by the relics and,
    // when a pet is given, that pet as the companion. Without fighter data
    // for the hero, or when its stats cannot be made (logged), both records
    // are null.
    AutoEquipEquipmentToCharacterParameter(userdata::MainCharacterData& hero,
                                           std::vector<userdata::EquipmentCollectData> equipments,
                                           std::vector<userdata::EquipmentCollectData> ancients,
                                           std::optional<userdata::PetCollectData> pet,
                                           dungeon::HeroProgress& progress, const PetBattleData& petBattleData);

    std::shared_ptr<const config::EntityAbilities> EntityAbilitiesBefore() const override { return before; }
    std::shared_ptr<const config::EntityAbilities> EntityAbilitiesAfter() const override { return after; }
    // The pet becomes the companion; every piece goes into the default slot
    // of its type, in order; then the empty relic slots, in slot order,
    // take the relics in order while both last. No sound.
    void Equip() override;

private:
    userdata::MainCharacterData& hero;
    std::vector<userdata::EquipmentCollectData> equipments;
    std::vector<userdata::EquipmentCollectData> ancients;
    std::optional<userdata::PetCollectData> pet;
    std::shared_ptr<const config::EntityAbilities> before;
    std::shared_ptr<const config::EntityAbilities> after;
};

}  // namespace features
