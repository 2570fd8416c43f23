#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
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
class InjectionBinder;
}

namespace features {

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
    void Hide();
    void Tap();

    const userdata::CraftingMaterial& Material() const { return material; }

private:
    userdata::CraftingMaterial material;
};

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
        lb_time, itemContainer, prediction;
    dungeon::ControlLinks links;

    void Show(ui::CraftingTabType tabType, bool clearData);
    void Hide();
    void UpdateData();
    void OnCraftSuccess();
    void Craft();
    void Filter();
    // The tab's recipes in the rule's order, each in a look drawn from the
    // generator; equipment recipes without a look are left out.
    std::vector<CraftableItem> GetCraftableList(const std::vector<config::Rarity>& filterRarities,
                                                platform::engine::Random& generator) const;
    void AutoCollectCraftingItems();

    ui::CraftingTabType TabType() const { return tabType; }
    const std::vector<CraftingMaterialView*>& MaterialViews() const { return materialViews; }

protected:
    void OnViewAwake() override;
    void OnViewDestroy() override;
    void OnEnable() override;

private:
    const platform::inject::InjectionBinder* Binder() const;
    void ShowList();
    void ShowMaterials();
    void ShowSoulCost();

    ui::CraftingTabType tabType = ui::CraftingTabType::CraftEquipment;
    std::unique_ptr<ItemCraftingLogic> craftingLogic;
    std::vector<CraftingMaterialView*> materialViews;
    CraftingPreviewItemView* previewItemView = nullptr;
    core::ListenerHandle onChangeCraftable;
};

// Redraws the panel after every received craft and every crafting-data
// change.
class CraftingPopupCraftMediator final : public platform::inject::Mediator<CraftingPopupCraftView> {
public:
    ~CraftingPopupCraftMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

void RegisterCraftPanelComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
