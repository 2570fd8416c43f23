/*
 * Fills the detail panel of one rune stack, turns its buttons into signals, and wraps the same
 * panel in a popup for a new rune. Show keeps a copy of the stack in rune, and the button handlers
 * act on that copy, so Show has to run before a click means anything. Selling, combining and
 * equipping are not done here: the handlers dispatch signals through the view's binder. The piece
 * to equip into comes from the shared RuneDataManager, and rarities and stats from the rune table.
 */
#include "features/crafting/ui/RuneInfoView.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/RuneStatDesc.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "ui/notices/NotBuilt.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ICollectData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Gives null when the binder, the config manager or the table is absent, so callers test it. The
// pointer owns nothing and the smart pointers that led to it end with this call; use it at once
// and do not store it.
const config::RuneConfig* RuneTable(const platform::inject::InjectionBinder* binder) {
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto table = configs ? configs->GetConfig<config::RuneConfig>() : nullptr;
    return table.get();
}

bool PieceChosen() {
    const auto runes = core::Service::Get<RuneDataManager>();
    return runes && runes->EquipmentCollectData.has_value();
}

void ShowRuneTooltip(const platform::inject::InjectionBinder* binder, std::string text) {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(binder, dungeon::ShowTooltipParameter{std::move(text)});
}

}  // namespace

const platform::inject::InjectionBinder* RuneInfoView::Binder() const { return ViewBinder(*this); }

void RuneInfoView::OnViewAwake() {
    links.Resolve(Owner());
    // If the holder or the template is missing, cell stays empty, Cell gives null and Show leaves
    // the cell out while the rest of the panel is still filled.
    if (platform::engine::SceneObject* holder = wg_item.Get())
        if (platform::engine::SceneObject* made =
                MakeTemplateUnder(Binder(), "GUIPrefabs/Equipment/BaseInventoryItem", *holder)) {
            dungeon::InventoryTools::MapClassValue<RuneSimpleInfoView>(*made);
            cell = made->Handle();
        }
    parts::OnClick(btn_close, [this] { Close(); });
    parts::OnClick(btn_oke, [this] { Close(); });
    parts::OnClick(btn_sell, [this] { Sell(); });
    parts::OnClick(btn_synthesize, [this] { Combine(); });
    parts::OnClick(btn_disassemble, [this] { Disassemble(); });
    parts::OnClick(btn_equip, [this] { Equip(); });
    parts::OnClick(btn_craft, [this] { Craft(); });
}

RuneSimpleInfoView* RuneInfoView::Cell() const { return parts::ComponentOf<RuneSimpleInfoView>(cell); }

// Null both without a table and when no higher rarity is found, so a null here does not by itself
// mean the top rarity.
const config::RuneItemConfig* RuneInfoView::NextRarity() const {
    const config::RuneConfig* table = RuneTable(Binder());
    return table ? config::RuneUtils::FindHigherRuneRarityItemConfig(rune.type, rune.rarity, *table) : nullptr;
}

// The copy in rune is set before anything else reads it: the cell, NextRarity and ShowStats all
// work from the member, not from the argument, which has been moved from.
void RuneInfoView::Show(userdata::Rune shown, ViewRuneInfoType viewRuneInfoType) {
    Owner().SetActive(true);
    rune = std::move(shown);
    if (RuneSimpleInfoView* view = Cell()) view->Show(userdata::ICollectData(rune));
    const bool reforge = userdata::RuneTypeExtends::IsReforgeRune(rune.type);
    // A reforge rune's text key is built from its enum name, so changing that name also changes
    // the key that is looked up; other runes share one general tip.
    parts::SetText(lb_info, av::LocalizationText::GetString(
                                reforge ? "RUNE_INFO_" + helpers::EnumToString(rune.type) : "RUNE_INFO_TIP_1", true));
    parts::SetShown(statsContainer, !reforge);

    // True for both IN_INVENTORY and INVENTORY_SELECT_TO_EQUIP, so combine and craft can appear in
    // either, while sell and equip each belong to one of them.
    const bool inInventory = viewRuneInfoType != ViewRuneInfoType::NEW_RUNE;
    parts::SetShown(btn_close, true);
    parts::SetShown(btn_oke, viewRuneInfoType == ViewRuneInfoType::NEW_RUNE);
    parts::SetShown(btn_sell, viewRuneInfoType == ViewRuneInfoType::IN_INVENTORY);
    // Equip returns without a signal when no piece is recorded, so the button is offered under the
    // same condition.
    parts::SetShown(btn_equip, viewRuneInfoType == ViewRuneInfoType::INVENTORY_SELECT_TO_EQUIP && PieceChosen());
    parts::SetShown(btn_disassemble, false);
    // Reforge runes are not combined: their combine cost has no rule.
    parts::SetShown(btn_synthesize, inInventory && config::RuneUtils::IsEquippableRune(rune.type) && NextRarity());
    parts::SetShown(btn_craft, inInventory && reforge);

    if (const config::RuneConfig* table = RuneTable(Binder())) {
        ShowStats(*table);
    } else {
        // The stat labels and the next-rarity block keep their previous contents in this case, and
        // the combine button is already hidden because NextRarity uses the same lookup.
        core::DLog::LogError("RuneInfoView: no rune table");
    }
}

void RuneInfoView::ShowStats(const config::RuneConfig& table) {
    // Label i shows the stat for kStatEquipmentTypes[i], so the two arrays must keep the same
    // length and order: label 0 is the weapon, 1 the chest armour, 2 the amulet.
    for (std::size_t i = 0; i < lb_stat.size(); ++i)
        parts::SetText(lb_stat[i], GetRuneStatDesc(rune.type, rune.rarity, kStatEquipmentTypes[i], true, true, table));
    const config::RuneItemConfig* own = table.FindRuneItemConfig(rune.type, rune.rarity);
    parts::SetText(lb_maxStack, av::LocalizedFormat("MAX_STACK_AMOUNT", own ? own->stackCount : 0));
    const config::RuneItemConfig* next = config::RuneUtils::FindHigherRuneRarityItemConfig(rune.type, rune.rarity, table);
    parts::SetShown(wgLevelUpStat, next != nullptr);
    if (next == nullptr) return;
    const userdata::RuneRarity nextRarity = next->RuneRarityValue();
    Utils::GetRuneIcon(rune.type, nextRarity, sp_runeNextLevel);
    Utils::GetRuneBgRarity(nextRarity, sp_qualityNextLevel);
    parts::SetText(lb_nextRuneName, Utils::GetRuneName(rune.type, nextRarity));
    for (std::size_t i = 0; i < lb_nextRarityStat.size(); ++i)
        parts::SetText(lb_nextRarityStat[i],
                       GetRuneStatDesc(rune.type, nextRarity, kStatEquipmentTypes[i], true, false, table));
}

void RuneInfoView::Hide() { Owner().SetActive(false); }

// Calls a copy because the action may itself replace onClose through ListenerOnClose, which would
// destroy the function while it runs. The panel does not hide itself: what closing means is up to
// whoever set the action.
void RuneInfoView::Close() {
    const std::function<void()> action = onClose;
    if (action) action();
}

void RuneInfoView::Sell() { DispatchFrom<ShowSellRunePopupSignal>(Binder(), rune); }

void RuneInfoView::Combine() {
    const config::RuneItemConfig* next = config::RuneUtils::IsEquippableRune(rune.type) ? NextRarity() : nullptr;
    if (next == nullptr) return;
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // Counts the hero's stack now, because rune is a copy from the last Show and its count may be
    // out of date. No hero or inventory counts as 0.
    const int32_t held = inventory ? inventory->GetRuneCount(rune.type, rune.rarity) : 0;
    // The requirement sits on the next rarity's entry but counts runes of the present one. If it
    // were 3, holding 3 opens the popup and holding 2 shows a tooltip that names 3.
    if (held >= next->lowerRuneCombinationRequirement) {
        DispatchFrom<ShowCombineRunePopupSignal>(Binder(), rune);
    } else {
        ShowRuneTooltip(Binder(), av::LocalizedFormat("COMBINE_REQUIRE_RUNE_AMOUNT", next->lowerRuneCombinationRequirement));
    }
}

void RuneInfoView::Disassemble() { DispatchFrom<ShowDisassembleRunePopupSignal>(Binder(), rune); }

// Reads the piece at the time of the click, so the rune goes to whatever piece RuneDataManager
// holds then; without one nothing is sent.
void RuneInfoView::Equip() {
    const auto runes = core::Service::Get<RuneDataManager>();
    if (!runes || !runes->EquipmentCollectData) return;
    DispatchFrom<EquipRuneToSlotSignal>(Binder(), *runes->EquipmentCollectData, rune);
}

void RuneInfoView::Craft() { ShowRuneTooltip(Binder(), av::LocalizationText::GetString("COMING_SOON", true)); }

void ViewRuneInfoPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::engine::SceneObject* holder = wgInfoContainer.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(ViewBinder(*this), RuneInfoView::kTemplatePath, *holder))
            runeInfoView = made->Handle();
    // The close and OK buttons both run the panel's close action, so this one line makes either of
    // them hide the popup.
    if (RuneInfoView* info = Info()) info->ListenerOnClose([this] { Hide(); });
}

RuneInfoView* ViewRuneInfoPopup::Info() const { return parts::ComponentOf<RuneInfoView>(runeInfoView); }

void ViewRuneInfoPopup::Show(userdata::Rune rune) {
    Owner().SetActive(true);
    if (RuneInfoView* info = Info()) info->Show(std::move(rune), ViewRuneInfoType::NEW_RUNE);
}

void RegisterRuneInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The strings match the member names, except that the label arrays are spread over numbered
    // names such as lb_stat0. The links keep addresses of the view's members and are a member
    // themselves, so they live together.
    registry.Register("RuneInfoView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<RuneInfoView>();
        dungeon::LinkAll(view.links, f,
                         {{"wg_item", &view.wg_item}, {"wgLevelUpStat", &view.wgLevelUpStat},
                          {"btn_close", &view.btn_close}, {"btn_sell", &view.btn_sell},
                          {"btn_disassemble", &view.btn_disassemble}, {"btn_synthesize", &view.btn_synthesize},
                          {"btn_oke", &view.btn_oke}, {"btn_equip", &view.btn_equip}, {"btn_craft", &view.btn_craft},
                          {"lb_nextRuneName", &view.lb_nextRuneName}, {"sp_runeNextLevel", &view.sp_runeNextLevel},
                          {"sp_qualityNextLevel", &view.sp_qualityNextLevel}, {"lb_maxStack", &view.lb_maxStack},
                          {"lb_info", &view.lb_info}, {"statsContainer", &view.statsContainer},
                          {"lb_stat0", &view.lb_stat[0]}, {"lb_stat1", &view.lb_stat[1]},
                          {"lb_stat2", &view.lb_stat[2]}, {"lb_nextRarityStat0", &view.lb_nextRarityStat[0]},
                          {"lb_nextRarityStat1", &view.lb_nextRarityStat[1]},
                          {"lb_nextRarityStat2", &view.lb_nextRarityStat[2]}});
    });
    registry.Register("ViewRuneInfoPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<ViewRuneInfoPopup>();
        dungeon::LinkAll(popup.links, f, {{"wgInfoContainer", &popup.wgInfoContainer}});
    });
}

}  // namespace features
