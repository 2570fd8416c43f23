#pragma once

#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/OneProductData.h"
#include "features/shop/previews/OneProductPreviewRoll.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/ItemInfo.h"

namespace platform::engine {
class ComponentFields;
}
namespace ui {
class LoadModelLogic;
}

namespace features {

class OneProductEquipmentView;
class OneProductPetView;

// The preview column of a one-product bundle: every random piece and pet
// of the bundle rolled once and shown in the slot of its type, and the
// current hero wearing them with the pet beside it. The rolls are written
// to the try-out record and their looks to the record the purchase grants
// by; a try-out beside it wears the same cosmetics and pet.
class BundlePackageOneProductEquipmentContainer final : public platform::inject::View, public OneProductPreview {
public:
    static constexpr const char* kFields[] = {"equipmentContainer", "cosmeticContainer", "petsContainer",
                                              "petContainer", "modelRoot"};

    // The parents of the slot objects, in slot order, and where the models go.
    platform::engine::ObjectHandle equipmentContainer, cosmeticContainer, petsContainer, petContainer, modelRoot;
    dungeon::ControlLinks links;

    // Rolls (or, back from a try-out, takes the tried picks) and shows them.
    void Show(const std::vector<userdata::ItemInfo>& itemInfos);

    const OneProductPicks& Cosmetic() const override { return roll.cosmetic; }
    const OneProductPetData* MyPetPick() const override { return roll.MyPetPick.get(); }
    const OneProductPreviewRoll& Shown() const { return roll; }
    // The rolls the next Show uses; the game's own by default.
    void UseRolls(OneProductPreviewRolls replacement) { rolls = std::move(replacement); }

    static void Link(BundlePackageOneProductEquipmentContainer& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void OnDisable() override { ClearModels(); }
    void Init();
    void ShowSlots();
    void ShowPets();
    void SetFourPetLayout(bool on);
    void LoadModels();
    void ClearModels();

    OneProductPreviewRolls rolls;
    OneProductPreviewRoll roll;
    std::vector<OneProductEquipmentView*> equipmentViews;
    std::vector<OneProductEquipmentView*> cosmeticView;
    std::vector<OneProductPetView*> petViews;
    OneProductPetView* petView = nullptr;
    std::shared_ptr<ui::LoadModelLogic> model;
};

}  // namespace features
