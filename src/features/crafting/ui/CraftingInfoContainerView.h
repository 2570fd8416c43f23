#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/crafting/CraftableItem.h"
#include "features/crafting/ItemCraftingLogic.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class CraftingMaterialView;
class RuneSimpleInfoView;

// A rune recipe's rune in full: its cell without a count, its name in its
// rarity's colours and what its kind is for.
class CraftableRuneView final : public platform::inject::View {
public:
    static constexpr const char* kDescKeyPrefix = "RUNE_INFO_";

    platform::engine::ObjectHandle baseInfoContainer, lbName, lbDesc;
    dungeon::ControlLinks links;

    void Show(const userdata::Rune& rune);
    void Hide();

    RuneSimpleInfoView* Cell() const { return runeSimpleInfoView; }

protected:
    void OnViewAwake() override;

private:
    userdata::Rune collectData;
    RuneSimpleInfoView* runeSimpleInfoView = nullptr;
};

// The chosen recipe in detail beside the craft panel: what it makes (an
// equipment recipe's possible rolls or the rune), its materials against the
// hero's stock, its soul cost, and a Craft button that crafts and collects
// at once. It tells its listeners whether a craft made the item.
class CraftingInfoContainerView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftingInfoContainer";
    static constexpr std::size_t kMaterialCells = 3;
    using SuccessCraft = std::function<void(bool)>;

    platform::engine::ObjectHandle btn_close, btnCraft, gridMaterials, costTable, lbSoulCost, equipmentView, runeView;
    dungeon::ControlLinks links;

    void Show(const CraftableItem& item);
    // Forgets the recipe: nothing of it, no materials and no Craft button;
    // stays open.
    void Clear();
    void Hide();
    void UpdateData();
    // Crafts the recipe and collects it at once. Short of materials it
    // tells the player and reports failure; a craft whose payment did not go
    // through, or a pair already under way, is neither collected nor
    // reported.
    void Craft();
    void ListenOnSuccessCraft(SuccessCraft listener);

    const std::optional<CraftableItem>& Item() const { return craftableItem; }
    const std::vector<CraftingMaterialView*>& MaterialViews() const { return materialViews; }

protected:
    void OnViewAwake() override;

private:
    void ReportCraft(bool success);

    std::optional<CraftableItem> craftableItem;
    std::unique_ptr<ItemCraftingLogic> craftingLogic;
    std::vector<CraftingMaterialView*> materialViews;
    std::vector<SuccessCraft> onSuccessCraft;
};

void RegisterCraftingInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
