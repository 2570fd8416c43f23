#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/CraftableItem.h"
#include "features/crafting/ItemCraftingLogic.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/records/CraftingData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
class Random;
}
namespace platform::inject {
class Context;
class InjectionBinder;
}

namespace features {

class CraftingInfoContainerView;
class CraftingPreviewItemView;

// A material cell made from the generic item template: the stack's name,
// quantity, rarity frame and icon; with a requirement the quantity reads
// "have/need", red while short. A tap opens the material's information.
class CraftingMaterialView final : public platform::engine::Component {
public:
    static constexpr const char* kShortColor = "A7000CFF";
    static constexpr const char* kEnoughColor = "FFFFFFFF";

    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, lb_quantity, sp_rarity, sp_icon,
        wg_tier;

    static const std::vector<dungeon::WidgetBinding<CraftingMaterialView>>& WidgetBindings();
    // A cell made from the item template under the parent, hidden; null
    // without the binder's templates.
    static CraftingMaterialView* MakeUnder(const platform::inject::InjectionBinder* binder,
                                           platform::engine::SceneObject& parent);

    void Show(const userdata::CraftingMaterial& collectData);
    void Show(const userdata::CraftingMaterial& collectData, int32_t requiredQuantity);
    // A possible yield: the stack's picture without a quantity.
    void ShowRandomQuanity(const userdata::CraftingMaterial& collectData);
    void Hide();
    void Tap();

    const userdata::CraftingMaterial& Material() const { return material; }

private:
    userdata::CraftingMaterial material;
};

// `count` material cells made under the grid (Material0, Material1, ...),
// hidden.
std::vector<CraftingMaterialView*> MakeMaterialCells(const platform::inject::InjectionBinder* binder,
                                                     const platform::engine::ObjectHandle& grid, std::size_t count);
// Cell i shows the logic's required material i against the hero's stock of
// powder of its rarity; cells past the list (or all, without a logic) hide.
void ShowRequiredMaterials(const std::vector<CraftingMaterialView*>& cells, const ItemCraftingLogic* logic,
                           platform::inject::Context* context, const platform::engine::ObjectHandle& grid);
// The logic's soul cost in the label, or the free text below 1.
void ShowSoulCost(const ItemCraftingLogic* logic, const platform::engine::ObjectHandle& label,
                  const platform::engine::ObjectHandle& table);
// A tooltip with the text of a key.
void ShowCraftingTooltip(const platform::inject::InjectionBinder* binder, const std::string& key);

// The timer of a craft under way: the share of its craft time gone, the
// time left on the button, and the receive button once it is done. It
// refreshes once a second while it holds a craft.
class CraftItemProgressBar final : public platform::inject::View {
public:
    platform::engine::ObjectHandle ProgressBar, sp_fg, lb_progress, lb_button, btn_receive, btn_progress;
    dungeon::ControlLinks links;
    float delay = 1.0f;

    void Show(const userdata::CraftItemProgress& progress);
    void Hide();
    void UpdateData();
    // Asks for the craft's item.
    void Receive();
    // Says how long the craft still takes.
    void Process();

    const std::optional<userdata::CraftItemProgress>& Progress() const { return progress; }

protected:
    void OnViewAwake() override;
    void Update(float deltaTime) override;

private:
    // Seconds left; 0 without a craft or its recipe.
    int32_t Remaining() const;

    std::optional<userdata::CraftItemProgress> progress;
    float time = 0.0f;
};

// The craft tabs' panel: the tab's recipes under their headers, the chosen
// recipe's picture with what an equipment recipe can make, its materials
// against the hero's stock, its soul cost and craft time, and the craft
// button; a craft under way shows its
// timer instead. Every craft under way is collected each time the panel
// shows.
class CraftingPopupCraftView final : public platform::inject::View {
public:
    static constexpr std::size_t kMaterialCells = 3;

    platform::engine::ObjectHandle ListView, ProgressBar, lbSoulCost, costTable, btnCraft, btnFilter, gridMaterials,
        lb_time, itemContainer, infoContainer, InventoryView;
    dungeon::ControlLinks links;

    void Show(ui::CraftingTabType tabType, bool clearData);
    void Hide();
    void UpdateData();
    void OnCraftSuccess();
    // The detail container's answer: a made item redraws the tab.
    void OnSuccessCraft(bool success);
    void Craft();
    void Filter();
    // The tab's recipes in the rule's order, each in a look drawn from the
    // generator; equipment recipes without a look are left out.
    std::vector<CraftableItem> GetCraftableList(const std::vector<config::Rarity>& filterRarities,
                                                platform::engine::Random& generator) const;
    void AutoCollectCraftingItems();

    ui::CraftingTabType TabType() const { return tabType; }
    const std::vector<CraftingMaterialView*>& MaterialViews() const { return materialViews; }
    CraftingInfoContainerView* InfoContainer() const { return craftingInfoContainerView; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    void OnEnable() override;

private:
    const platform::inject::InjectionBinder* Binder() const;
    void ShowList();

    ui::CraftingTabType tabType = ui::CraftingTabType::CraftEquipment;
    std::unique_ptr<ItemCraftingLogic> craftingLogic;
    std::vector<CraftingMaterialView*> materialViews;
    CraftingPreviewItemView* previewItemView = nullptr;
    CraftingInfoContainerView* craftingInfoContainerView = nullptr;
    core::ListenerHandle onChangeCraftable;
};

// Redraws the panel after every received craft and every crafting-data
// change.
class CraftingPopupCraftMediator final : public dungeon::ListeningMediator<CraftingPopupCraftView> {
public:
    void OnRegister() override;
};

void RegisterCraftPanelComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
