#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/crafting/ui/RuneInventoryRules.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ShortCutFindItem;
}

namespace features {

class EquipmentCardInfo;
class RuneInventoryView;
class RuneManagerPopupEquipmentForge;

// A tab of the rune manager, main (runes, ore) or sub (all, one per kind).
class RuneInventoryTabView final : public ui::AbsTabView<RuneInventoryTabType> {
public:
    std::string GetTabName(RuneInventoryTabType type) override;
};

// One rune slot row of the piece panel: the slot's rune and what it adds,
// and the remove button (for a rune whose stat the piece can show), which
// asks to pay the removal price first.
class RuneManagerPopupEquipmentRuneSlot final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle sp_icon, lb_desc, sp_bg, btn_remove;
    dungeon::ControlLinks links;
    int32_t slot = -1;
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;
    std::optional<userdata::RuneSlot> runeSlot;
    // Where the confirmation and the removal go.
    const platform::inject::InjectionBinder* signals = nullptr;

    // Hides the row when the piece has no slot of that index.
    void Show(const userdata::EquipmentCollectData& piece, int32_t slotIndex, const config::RuneConfig* runeConfig);
    void Hide();
    void Remove();

protected:
    void Awake() override;
};

// The piece being edited: its card and a row per rune slot.
class RuneManagerPopupEquipmentSelectInfo final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/RuneManagerPopupEquipmentSelectInfo";

    platform::engine::ObjectHandle btn_close, wg_itemInfo;
    std::vector<platform::engine::ObjectHandle> Slots;
    dungeon::ControlLinks links;
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;

    void Show(const userdata::EquipmentCollectData& piece);
    void Hide();
    // Replaces the close action.
    void ListenerOnClose(std::function<void()> action) { onClose = std::move(action); }
    // Redraws the rows of the piece shown.
    void UpdateSlotInfo();

    RuneManagerPopupEquipmentRuneSlot* Slot(std::size_t index) const;
    EquipmentCardInfo* Card() const { return equipmentCardInfo; }

protected:
    void OnViewAwake() override;

private:
    std::function<void()> onClose = [] {};
    EquipmentCardInfo* equipmentCardInfo = nullptr;
};

// The rune screen: the hero's runes on a rune tab (all four kinds or one)
// and an ore tab, a rune's detail, and, opened for a piece, the piece with
// its rune slots. Opened on a rune, it shows the rune's detail with sale and
// combination; opened on a piece, a tapped rune's detail offers to slot it.
class RuneManagerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/RuneManagerPopup";
    static constexpr const char* kTitleKey = "RUNE_INVENTORY_TITLE";
    static constexpr std::array<RuneInventoryTabType, 2> kMainTabs{RuneInventoryTabType::RUNE,
                                                                   RuneInventoryTabType::ORE};
    static constexpr std::array<RuneInventoryTabType, 5> kSubTabs{
        RuneInventoryTabType::ALL_EQUIPPABLE_RUNE, RuneInventoryTabType::OFFENSE, RuneInventoryTabType::DEFENSE,
        RuneInventoryTabType::SURVIVAL, RuneInventoryTabType::TACTIC};

    platform::engine::ObjectHandle InventoryView, InventoryViewOre, runeInfoContainer, runeInfoContainerRight,
        equipmentInfoContainer, equipmentForgeContainer, resourcesContainer, subTabContainer, shortCutFindItem;
    std::vector<platform::engine::ObjectHandle> RuneAndOreTabViews, RuneInventoryTabViews;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "RuneManagerPopup"; }
    bool EnableBack() const override { return true; }

    // Rune mode: the rune's detail on the left, on the tab of its kind.
    void Show(const userdata::Rune& rune);
    // Equipment mode: the piece's slots (or, without slots, the ore tab).
    void Show(const userdata::EquipmentCollectData& piece);

    void ShowInventoryWithMainTab(RuneInventoryTabType tabType);
    void ShowInventoryWithSubTab(RuneInventoryTabType tabType);
    void ShowInventoryWithTab(RuneInventoryTabType tabType);
    void ShowMainTab();
    void ShowSubTabs();
    // Refills the grid of the main tab and shows the shortcut when it is
    // empty; nothing while closed.
    void UpdateInventory();
    void NotifySeenCategory(RuneInventoryTabType tabType);
    void ShowRuneInfo(const userdata::Rune& rune, ViewRuneInfoType type);
    void ShowEquipmentInfo(const userdata::EquipmentCollectData& piece);
    // A rune tapped while a piece is edited.
    void SelectRune(const userdata::Rune& rune);

    void OnCombineSuccess() { CheckAndUpdateRuneInfo(); }
    void OnDisassembleSuccess() { CheckAndUpdateRuneInfo(); }
    void OnEquipRuneSuccess() { RefreshPiecePanel(); }
    void OnUnEquipRuneSuccess() { RefreshPiecePanel(); }
    void OnReforgeSuccess();
    void OnReforgeResultConfirmed();
    // Run by the mediator once it listens.
    void OnRegister();

    static RuneInventoryTabType ConvertToTab(userdata::RuneType runeType, bool isMainTab);
    static bool IsOreTab(RuneInventoryTabType tabType) { return tabType == RuneInventoryTabType::ORE; }
    RuneInventoryTabType GetCurrentInventoryTab() const;

    RuneInventoryTabType CurrentMainTab() const { return curMainTab; }
    RuneInventoryTabType CurrentSubTab() const { return curSubTab; }
    ViewRuneInfoType CurrentViewType() const { return viewType; }
    const std::optional<userdata::EquipmentCollectData>& Piece() const { return equipmentCollectData; }
    RuneInventoryView* Inventory(RuneInventoryTabType mainTab) const;
    RuneInventoryTabView* TabView(RuneInventoryTabType type) const;
    RuneInfoView* Info() const;
    RuneManagerPopupEquipmentSelectInfo* PiecePanel() const;
    RuneManagerPopupEquipmentForge* ForgePanel() const;
    ui::ShortCutFindItem* ShortCut() const;

protected:
    void OnPopupAwake() override;
    void OnPopupDisable() override;

private:
    // After a combination or a break-down: the detail follows its stack, or
    // closes (with the popup in rune mode) once the stack is gone.
    void CheckAndUpdateRuneInfo();
    void RefreshPiecePanel();
    // The piece as the inventory holds it now.
    void RereadPiece();
    void ShowForgePanel(bool shown);
    void MoveInfoTo(const platform::engine::ObjectHandle& anchor);
    void ShowTabsOn(const std::vector<platform::engine::ObjectHandle>& tabs, RuneInventoryTabType type);

    RuneInventoryTabType curMainTab = RuneInventoryTabType::RUNE;
    RuneInventoryTabType curSubTab = RuneInventoryTabType::ALL_EQUIPPABLE_RUNE;
    ViewRuneInfoType viewType = ViewRuneInfoType::IN_INVENTORY;
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;
    platform::engine::ObjectHandle runeInfoView, pieceInfo, forgeInfo;
};

// Follows the rune commands' results, and the shop's treasure purchases.
class RuneManagerPopupMediator final : public dungeon::ListeningMediator<RuneManagerPopup> {
public:
    void OnRegister() override;
};

// Opens the rune manager on a rune, or on a piece.
template <class Shown>
class ShowRuneManagerCmd : public ui::ShellShowPopupCmd<Shown> {
public:
    using ui::ShellShowPopupCmd<Shown>::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RuneManagerPopup::kTemplatePath; }
    void Execute(Shown shown) override;
};

class ShowRuneManagerPopupCmd final : public ShowRuneManagerCmd<userdata::Rune> {
public:
    using ShowRuneManagerCmd::ShowRuneManagerCmd;
};
class ShowChangeRunePopupCmd final : public ShowRuneManagerCmd<userdata::EquipmentCollectData> {
public:
    using ShowRuneManagerCmd::ShowRuneManagerCmd;
};

void RegisterRuneManagerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
