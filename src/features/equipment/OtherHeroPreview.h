#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "platform/engine/Vector3.h"

namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ObjectHandle;
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class LoadModelLogic;
}
namespace userdata {
struct EquipmentCollectData;
class MainCharacterData;
struct PetCollectData;
}  // namespace userdata

namespace features {

class AncientSlotView;
class EquipmentSlotView;

// What the views of another player's hero share (the arena's and the raid's
// player cards, the raid's party finder): its model with its
// pet, its ten worn slots, its pet slot and its relic slots.
namespace other_hero {

// Anchor i of a preview takes the i-th type; even places are left slots.
inline constexpr std::array<config::EquipmentType, 10> kSlotOrder{
    config::EquipmentType::HELMET,          config::EquipmentType::WEAPON,          config::EquipmentType::CHEST_ARMOR,
    config::EquipmentType::AMULET,          config::EquipmentType::PANT,            config::EquipmentType::RING,
    config::EquipmentType::COSMETIC_HELMET, config::EquipmentType::COSMETIC_WEAPON, config::EquipmentType::COSMETIC_CHEST_ARMOR,
    config::EquipmentType::COSMETIC_WING};

using SlotTap = std::function<void(const userdata::EquipmentCollectData*, config::EquipmentType)>;

// A copy of another player's hero the views may show and hand on.
std::shared_ptr<userdata::MainCharacterData> ShownCopy(const userdata::MainCharacterData& hero);

// A slot under each anchor in the slot order; without a tap the slots take
// no taps.
std::vector<EquipmentSlotView*> MakeSlots(const platform::inject::InjectionBinder& binder,
                                          const std::vector<platform::engine::ObjectHandle>& anchors, const SlotTap& onTap);
// The two relic slots under their anchors.
std::vector<AncientSlotView*> MakeAncientSlots(const platform::inject::InjectionBinder& binder,
                                               const std::vector<platform::engine::ObjectHandle>& anchors, const SlotTap& onTap);
// The pet slot: the shared item cell under the anchor; null without one.
dungeon::DungeonRewardView* MakePetSlot(const platform::inject::InjectionBinder& binder, const platform::engine::ObjectHandle& anchor,
                                        bool takesTaps);

// Each slot shows what the hero wears in its default slot (the relic slots
// their own slot), or shows itself empty.
void FillSlots(const platform::inject::InjectionBinder& binder, userdata::MainCharacterData& hero,
               const std::vector<EquipmentSlotView*>& slots, const std::vector<AncientSlotView*>& ancients);
// The pet the hero takes along, when it is in its inventory.
const userdata::PetCollectData* EquippedPet(userdata::MainCharacterData& hero);
// The pet slot shows the hero's pet, or hides its picture.
void FillPetSlot(dungeon::DungeonRewardView* slot, userdata::MainCharacterData& hero);

// Loads the hero's model under the logic's root; once it is in, `placed`
// may move it, and the hero's pet is loaded at its place, turned by the
// rotation.
void LoadModel(const platform::inject::InjectionBinder& binder, const std::shared_ptr<userdata::MainCharacterData>& hero,
               const std::shared_ptr<ui::LoadModelLogic>& logic, platform::engine::Vector3 petRotation,
               std::function<void(platform::engine::SceneObject&)> placed);

// The item preview of a worn piece (an empty slot's closes itself at once)
// shown for the hero, with buttons that do nothing.
void PreviewPiece(const platform::inject::InjectionBinder& binder, const userdata::EquipmentCollectData* piece,
                  userdata::MainCharacterData* hero);
// The item preview of the hero's pet; nothing when it takes none along.
void PreviewPet(const platform::inject::InjectionBinder& binder, userdata::MainCharacterData* hero);

}  // namespace other_hero

}  // namespace features
