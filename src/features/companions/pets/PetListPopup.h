#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/companions/pets/PetInventoryRules.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"

namespace dungeon {
class AwakenLevelView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ShortCutFindItem;
}

namespace features {

// One rarity tab of the pet list.
class PetListTabView final : public ui::AbsTabView<PetListTabType> {
public:
    // The text of "PET_LIST_TAB_" and the tab's name.
    std::string GetTabName(PetListTabType type) override;
};

// A pet of the list: its look, levels and awaken badge, marked while it is
// the hero's companion. A tap opens the pet's manager.
class PetListInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, wg_tier, wg_inUse;
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<PetListInventoryItemView>>& WidgetBindings();

    void ClickItem();

protected:
    void OnShow(const userdata::ICollectData& item) override;
};

// A row of ten pets; drags on them scroll the grid.
class PetListInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

class PetListInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Pet/PetListInventoryRowView";

    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 10; }

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>&, const dungeon::ShowInventoryParameter&) override {}
};

// The hero's pets in a grid under five rarity tabs, the companion first,
// then the strongest; bulk selling of pets; the shortcut to the shop when a
// tab is empty. Every showing opens on ALL.
class PetListPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Pet/PetListPopup";
    static constexpr const char* kTitleKey = "PET_LIST";
    // The scene-entry notices' name of this screen.
    static constexpr const char* kNoticeScene = "petList";
    static constexpr PetListTabType kTabOrder[] = {PetListTabType::ALL, PetListTabType::ULTIMATE,
                                                   PetListTabType::LEGENDARY, PetListTabType::RARE,
                                                   PetListTabType::MAGIC};

    platform::engine::ObjectHandle InventoryView, resourcesContainer, btn_sellAll, shortCutFindItem;
    std::vector<platform::engine::ObjectHandle> PetListTabViews;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "PetListPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void ShowTab();
    void ShowInventoryWithTab(PetListTabType tabType);
    // Only while shown.
    void UpdateInventory();
    void CheckEnableShortCut();
    void SellAll();

    PetListTabType CurrentTab() const { return curTab; }
    PetListInventoryView* Inventory() const;
    ui::ShortCutFindItem* ShortCut() const;

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;

    PetListTabType curTab = PetListTabType::ALL;
};

// Refills the grid after bulk selling, a bundle or a card draw.
class PetListPopupMediator final : public platform::inject::Mediator<PetListPopup> {
public:
    ~PetListPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

// Opens the pet list and starts timing the pet screen.
class ShowPetListPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowPetListPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return PetListPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterPetListComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
