#pragma once

#include <optional>
#include <string_view>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ports/HeroVisuals.h"
#include "features/shop/OneProductData.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {
struct CosmeticTestData;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The try button of a one-product package popup: a battle in the trial
// arena with the hero wearing the package's rolled cosmetics and its pet,
// before buying. It sits beside the package preview, whose picks it reads.
class TestPackageEquipment final : public platform::inject::View {
public:
    // The pet of a try-out goes with the hero under this collect id.
    static constexpr int32_t kTryOutPetCollectId = 2;

    // Marks the try-out (the main scene reopens the popup afterwards) and
    // loads the trial battle; a preview or hero that is missing is logged
    // and loads nothing.
    void TestPackageScene();
    // The hero's own weapon, helmet and chest armour under the rolled
    // cosmetics of those slots, the rolled wing and the pet.
    dungeon::CosmeticTestData GetCosmeticTestData(const OneProductPicks& cosmetic,
                                                  const std::optional<userdata::PetCollectData>& petData);
    // The look the current hero wears in the slot of that type.
    dungeon::CharacterVisualInfo GetDefaultVisualInfo(config::EquipmentType equipmentType);
    static dungeon::CharacterVisualInfo GetCharacterVisualInfo(const userdata::EquipmentConfigId& equipmentConfigId);

    const OneProductPreview* container = nullptr;
    const userdata::MainCharacterData* mainCharacterData = nullptr;

private:
    void OnViewAwake() override;
    // The rolled cosmetic of the slot; a slot without one shows nothing.
    static dungeon::CharacterVisualInfo PickedLook(const OneProductPicks& cosmetic, config::EquipmentType type);

    WorldMapScreenServices services;
};

// The try button of a package popup: the try-out beside the popup's
// preview starts; a popup whose preview has none logs it, naming the popup.
void TryOutBeside(const platform::engine::ObjectHandle& preview, std::string_view popupName);

}  // namespace features
