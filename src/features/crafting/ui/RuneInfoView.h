#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {
class RuneConfig;
struct RuneItemConfig;
}  // namespace config
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class RuneSimpleInfoView;

// Where a rune's detail is shown: a rune just made or seen outside the
// inventory, the rune manager's inventory, or the rune manager choosing a
// rune for a piece.
enum class ViewRuneInfoType : int32_t { NEW_RUNE = 0, IN_INVENTORY = 1, INVENTORY_SELECT_TO_EQUIP = 2 };

// One rune stack in detail: its cell, what it adds in a weapon, an armour
// and an amulet, its stack size, what the next rarity adds, and the buttons
// of the place it is shown (close and OK for a new rune; sell, combine and
// craft in the inventory; equip, combine and craft when choosing for a
// piece).
class RuneInfoView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/RuneInfo";
    // The equipment types whose stat the three stat labels show.
    static constexpr std::array<config::EquipmentType, 3> kStatEquipmentTypes{
        config::EquipmentType::WEAPON, config::EquipmentType::CHEST_ARMOR, config::EquipmentType::AMULET};

    platform::engine::ObjectHandle wg_item, wgLevelUpStat, btn_close, btn_sell, btn_disassemble, btn_synthesize,
        btn_oke, btn_equip, btn_craft, lb_nextRuneName, sp_runeNextLevel, sp_qualityNextLevel, lb_maxStack, lb_info,
        statsContainer;
    std::array<platform::engine::ObjectHandle, 3> lb_stat, lb_nextRarityStat;
    dungeon::ControlLinks links;
    userdata::Rune rune;

    void Show(userdata::Rune shown, ViewRuneInfoType viewRuneInfoType);
    void Hide();
    // Replaces the close action.
    void ListenerOnClose(std::function<void()> action) { onClose = std::move(action); }

    void Close();
    void Sell();
    // Opens the combine popup when the hero holds the next rarity's
    // requirement, else tells how many it takes.
    void Combine();
    void Disassemble();
    // Puts the rune into the piece the rune manager edits, when there is one.
    void Equip();
    void Craft();

    RuneSimpleInfoView* Cell() const;

protected:
    void OnViewAwake() override;

private:
    const platform::inject::InjectionBinder* Binder() const;
    const config::RuneItemConfig* NextRarity() const;
    void ShowStats(const config::RuneConfig& table);

    std::function<void()> onClose = [] {};
    platform::engine::ObjectHandle cell;
};

// A rune just made or seen outside the inventory, with close and OK.
class ViewRuneInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/ViewRuneInfoPopup";

    platform::engine::ObjectHandle wgInfoContainer;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "ViewRuneInfoPopup"; }
    bool EnableBack() const override { return false; }

    void Show(userdata::Rune rune);
    RuneInfoView* Info() const;

private:
    void OnPopupAwake() override;

    platform::engine::ObjectHandle runeInfoView;
};

class ShowViewRuneInfoPopupCmd : public ui::ShellShowPopupCmd<userdata::Rune> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ViewRuneInfoPopup::kTemplatePath; }
    void Execute(userdata::Rune rune) override { GetInstance<ViewRuneInfoPopup>().Show(std::move(rune)); }
};

// The shop's own instance, over the shop, so that a rune shown elsewhere
// keeps its detail.
class ShowViewRuneInfoPopupInShopCmd final : public ShowViewRuneInfoPopupCmd {
public:
    using ShowViewRuneInfoPopupCmd::ShowViewRuneInfoPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string GetInjectName() const override { return "RuneInShop"; }
};

void RegisterRuneInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
