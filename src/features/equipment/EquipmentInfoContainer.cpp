/*
 * Fills the info panel of one equipment piece: main stat, bonus stats, skills, rune slots, reforge
 * count and crafter. OnInit must come first, as it builds the stat rows, skill rows and the slot
 * view from templates; OnShow then reuses them for each piece, filling what it needs and hiding
 * the rest, and adds rune rows on demand. OnShow hands the same record to one step after another,
 * and a step whose config table is missing falls back to a default or leaves its part out. The
 * registration at the end lets templates create the panel and its rows.
 */
#include "features/equipment/EquipmentInfoContainer.h"

#include <fmt/format.h>

#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/MissingKeyError.h"
#include "core/DLog.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/ancients/AncientSkillView.h"
#include "features/crafting/ui/EquipmentRuneSlotView.h"
#include "features/equipment/EquipmentDeveloperComponents.h"
#include "features/equipment/EquipmentInfoButtons.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace {

using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;

std::string Localized(std::string_view key) { return av::LocalizationText::GetString(key, true); }

void SetCloseTouchable(const platform::engine::ObjectHandle& control, bool touchable) {
    // Switches only the touch area, so the control stays visible but takes no taps. A control
    // without a touch area is left as it is.
    if (auto* area = platform::ui::parts::ComponentOf<platform::ui::TouchArea>(control)) area->SetEnabled(touchable);
}

// Takes the handle by value because the coroutine runs on after its caller has returned, when a
// reference could dangle. The touch area is looked up again after the wait and not held across it.
core::Routine UnlockCloseAfter(platform::engine::ObjectHandle control, double seconds) {
    co_await core::WaitSeconds{seconds};
    SetCloseTouchable(control, true);
}

}  // namespace

// Null without a registered context or without a config manager in it, so callers test the result
// before asking for a table.
std::shared_ptr<config::ConfigManager> EquipmentInfoContainer::Configs() const {
    platform::inject::Context* context = RegisteredContext();
    return context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
}

// Returns null when the parent, the resources or the template fails; callers then do without that
// row and the rest of the panel still works.
platform::engine::SceneObject* EquipmentInfoContainer::MakeRow(std::string_view path,
                                                               const platform::engine::ObjectHandle& parent) {
    platform::engine::SceneObject* holder = parent.Get();
    platform::inject::Context* context = RegisteredContext();
    const auto resources = context ? context->Injection().TryGet<core::ResourcesLoader>() : nullptr;
    if (holder == nullptr || !resources) return nullptr;
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), holder->OwnerScene(), std::string(path), holder);
    if (!made.Ok()) {
        // A template that cannot be made is logged and costs one row, not the panel.
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    // Gives the new row the layer of its holder in place of the one the template brought along.
    made.Value()->SetLayer(holder->Layer(), true);
    return made.Value();
}

void EquipmentInfoContainer::OnInit() {
    // The number of stat rows is fixed here. ShowSubStat adds none later, so a line beyond the
    // last row is not displayed.
    for (std::size_t i = 0; i < kSubstatRows; ++i) {
        platform::engine::SceneObject* row = MakeRow(EquipmentSubstatView::kTemplatePath, table_substat);
        auto* view = row ? row->GetComponent<EquipmentSubstatView>() : nullptr;
        // A failed row is left out, so the list holds no null and can be shorter than
        // kSubstatRows; later loops go by the list's size for that reason.
        if (view == nullptr) continue;
        view->Init(subStatWidget);
        // Both lists grow together, so the same index means the same row in each.
        substatRows.push_back(view);
        substatViews.push_back(row->Handle());
    }
    // The end marker stays after the rows.
    if (platform::engine::SceneObject* end = anchorEndSubStats.Get()) end->SetSiblingIndex(end->Parent()->ChildCount() - 1);
    // Comes after the marker has moved, so the layout works with the final order of the children.
    platform::ui::parts::Relayout(table_substat);
    for (std::size_t i = 0; i < kSkillRows; ++i) {
        platform::engine::SceneObject* row = MakeRow(EquipmentSkillView::kTemplatePath, tableSkill);
        auto* view = row ? row->GetComponent<EquipmentSkillView>() : nullptr;
        if (view == nullptr) continue;
        // A name of its own for each row after the first, so a path reaches it.
        if (i > 0) row->SetName(row->Name() + std::to_string(i));
        equipmentSkillView.push_back(view);
        // A tap opens the skill's tooltip beside the row.
        platform::ui::parts::OnClick(view->btn_click, [this, view] {
            // The signal and the skill are read at the tap, so this one handler serves whatever
            // skill the row shows later, and a row without a skill opens nothing. The container
            // and the view are captured as plain pointers and must outlive the button's handler.
            platform::inject::Context* context = RegisteredContext();
            const auto tooltip = context ? context->Injection().TryGet<ShowEquipmentSkillInfoPopupSignal>() : nullptr;
            if (tooltip && view->SkillInfo())
                tooltip->Dispatch(*view->SkillInfo(), view->btn_click, platform::engine::Vector2{40.0f, 40.0f},
                                  view->GroupId());
        });
    }
    // The slot view stays null when its row cannot be made, so each use of it is guarded.
    if (platform::engine::SceneObject* slot = MakeRow(EquipmentSlotView::kTemplatePath, baseInfoContainer))
        equipmentSlotView = slot->GetComponent<EquipmentSlotView>();
    // The panel writes the rarity into a label of its own in UpdateMainInfo, so the slot need not
    // repeat it.
    if (equipmentSlotView != nullptr) equipmentSlotView->DisableRarityTitle();
    EnableClose();
}

// Despite its name this can first shut the close button: while the upgrade tutorial is not
// complete, the button is blocked for kTutorialCloseLockSeconds and then opened by a routine.
void EquipmentInfoContainer::EnableClose() {
    platform::inject::Context* context = RegisteredContext();
    if (context == nullptr) return;
    const auto tutorials = context->Injection().TryGet<dungeon::TutorialManager>();
    const auto routines = context->Injection().TryGet<core::RoutineRunner>();
    // Tested before anything is locked, because without the routine runner nothing would ever
    // unlock the button again.
    if (!tutorials || !routines || tutorials->IsCompleteUpgradeEquipment()) return;
    SetCloseTouchable(btn_close, false);
    routines->StartRoutine(UnlockCloseAfter(btn_close, kTutorialCloseLockSeconds), true);
}

// The unnamed last argument is not read. The hero may be null, in which case the steps that need a
// hero group use group 1.
void EquipmentInfoContainer::OnShow(const IItem& item, const std::vector<ShowSubStatParameter>& main,
                                    const std::vector<ShowSubStatParameter>& showSubStatParameters,
                                    const userdata::MainCharacterData* mainCharacterData, bool) {
    const userdata::EquipmentCollectData* piece = EquipmentOf(item);
    // An item without an equipment record leaves the panel showing what it had.
    if (piece == nullptr) return;
    UpdateMainInfo(*piece, main, mainCharacterData);
    ShowSubStat(*piece, showSubStatParameters);
    ShowSkill(*piece, mainCharacterData);
    ShowRuneSlots(*piece);
    ShowReforge(*piece);
    ShowOwnerName(*piece);
}

void EquipmentInfoContainer::UpdateMainInfo(const userdata::EquipmentCollectData& piece,
                                            const std::vector<ShowSubStatParameter>& main,
                                            const userdata::MainCharacterData* hero) {
    const auto configs = Configs();
    // Only the first main line is used; with an empty list the main stat labels and the arrow keep
    // their content.
    if (!main.empty()) {
        const ShowSubStatParameter& line = main.front();
        const EquipmentSubstatView::ComparerResult result = EquipmentSubstatView::ComparerResult::Of(line.comparerDiff);
        SetText(lb_mainStatTitle, Utils::GetStatTypeLocalize(line.type));
        std::string value = Utils::SubstatValueFormat(line.type, line.value);
        // The difference is added in its colour only when there is one. A negative number brings
        // its own minus sign, so only the plus is written here: 120 with a difference of 15 ends
        // in "(+15)", with -15 in "(-15)", if the stat is formatted as a plain number.
        if (line.comparerDiff != 0)
            value += fmt::format(" [{0}]({1}{2})[-]", result.colorBBcode, line.comparerDiff > 0 ? "+" : "",
                                 Utils::SubstatValueFormat(line.type, line.comparerDiff));
        SetText(lb_mainStatValue, value);
        SetSprite(mainArrow, result.arrowName);
        // An empty arrow name means there is nothing to point out, so the arrow is hidden and not
        // left with its former sprite.
        platform::ui::parts::SetShown(mainArrow, !result.arrowName.empty());
    }
    const auto looks = configs ? configs->GetConfig<config::EquipmentVisualConfig>() : nullptr;
    // Names depend on the hero group, with group 1 used when there is no hero. Without the visual
    // table the name label is not touched.
    if (looks) Utils::GetEquipmentName(*looks, piece.configId, hero ? hero->groupId : 1, lb_name);
    Utils::GetEquipmentRarityTitle(piece.configId.Rarity, lb_rarityTitle);
    // The slot only reads the hero (its locks and looks).
    if (equipmentSlotView != nullptr)
        equipmentSlotView->Equip(piece, const_cast<userdata::MainCharacterData*>(hero), configs.get(), false);
}

void EquipmentInfoContainer::ShowSubStat(const userdata::EquipmentCollectData& piece,
                                         const std::vector<ShowSubStatParameter>& lines) {
    // A copy, because the fallback below appends to it while the caller's list must stay
    // unchanged.
    std::vector<ShowSubStatParameter> shown = lines;
    if (shown.empty()) {
        // The piece's own awakened bonus stats, without differences.
        const auto configs = Configs();
        const auto awaken = configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr;
        // Without the awaken table the rolled stats are shown as they are, so the rows are not
        // left empty.
        const std::vector<userdata::EquipmentStat> stats =
            awaken ? config::EquipmentTools::GetEquipmentSubStatsAwaken(piece.configId, piece.awakenExpObscured, *awaken)
                   : piece.configId.Stats;
        for (const userdata::EquipmentStat& stat : stats) shown.push_back({stat.type, stat.value, 0});
    }
    // Runs over the rows and not the lines, so each row is either filled or hidden and nothing
    // remains from the piece before. With 5 rows and 2 lines, rows 0 and 1 are shown and 2 to 4
    // hidden.
    for (std::size_t i = 0; i < substatRows.size(); ++i) {
        if (i < shown.size())
            substatRows[i]->Show(shown[i]);
        else
            substatRows[i]->Hide();
    }
    // Comes after the loop, since showing and hiding rows changes what has to be laid out.
    platform::ui::parts::Relayout(table_substat);
}

void EquipmentInfoContainer::ShowSkill(const userdata::EquipmentCollectData& piece,
                                       const userdata::MainCharacterData* hero) {
    const auto configs = Configs();
    const int32_t groupId = hero ? hero->groupId : 1;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    // The passive skill's texts are in the hero group's generation table.
    std::shared_ptr<const config::JsonEquipmentDropConfig> drops;
    std::vector<config::EquipmentSkillInfo> skills;
    // The passive skill is added before the active ones, so it takes the first row when the piece
    // has one. The generation table is fetched only in that case.
    if (const auto passive = config::EquipmentSkills::GetPassiveSkillInfo(piece.configId)) {
        skills.push_back(*passive);
        // A fault in the table is logged and leaves drops null; the skills are still listed, with
        // the row given no table.
        try {
            if (configs) drops = config::EquipmentGenerationConfig::GetEquipmentGenerationConfig(*configs, groupId, 1);
        } catch (const config::ConfigDataError& error) {
            core::DLog::LogError(error.what());
        }
    }
    for (const config::EquipmentSkillInfo& active : config::EquipmentSkills::GetAllActiveSkillsInfo(piece.configId))
        skills.push_back(active);
    // The views get raw pointers to the tables, which the shared pointers above keep alive during
    // these calls. Skills beyond the last row are dropped.
    for (std::size_t i = 0; i < equipmentSkillView.size(); ++i) {
        if (i < skills.size())
            equipmentSkillView[i]->Show(heroes.get(), drops.get(), skills[i], groupId);
        else
            equipmentSkillView[i]->Hide();
    }
    // Goes by the passive and active skills gathered above; the relic skill has a widget of its
    // own.
    platform::ui::parts::SetShown(wgSkill, !skills.empty());
    platform::ui::parts::Relayout(tableSkill);
    // Called for each piece, relic or not, because it also hides the relic widget.
    ShowAncientSkill(piece);
}

void EquipmentInfoContainer::ShowAncientSkill(const userdata::EquipmentCollectData& piece) {
    const auto& skills = piece.configId.ancientSkills;
    // Set before the early return, so the widget of a relic shown earlier disappears when the next
    // piece has no relic skill.
    platform::ui::parts::SetShown(widgetAncient, !skills.empty());
    if (skills.empty()) return;
    const auto configs = Configs();
    const auto relics = configs ? configs->GetConfig<config::AncientEquipmentConfig>() : nullptr;
    // Worked out from the id and level of the first relic skill alone; 0 when the relic table is
    // missing.
    const int32_t charges =
        relics ? config::AncientUtils::GetMaxCharge(*relics, config::AncientUtils::AncientSkillConfigId(skills.front().id),
                                                    skills.front().level)
               : 0;
    SetText(lb_chargeCount, fmt::format(fmt::runtime(Localized("ANCIENT_MAX_CHARGE")), charges));
    // Taking the front needs at least one skill info for a piece with relic skills; pieces without
    // any have already returned above.
    if (auto* skill = platform::ui::parts::ComponentOf<AncientSkillView>(ancientSkillView))
        skill->Show(config::EquipmentSkills::GetAllAncientSkillInfos(piece.configId).front(), piece.ancientExp(),
                    piece.Rarity());
}

void EquipmentInfoContainer::ShowRuneSlots(const userdata::EquipmentCollectData& piece) {
    // Rune rows are made on demand and kept for later pieces. After a piece with 3 slots, a piece
    // with 1 slot reuses the first row and the loop below hides the other two.
    while (runeSlotViews.size() < piece.runeSlots.size()) {
        platform::engine::SceneObject* row = MakeRow(EquipmentRuneSlotView::kTemplatePath, table_runeSlot);
        auto* view = row ? row->GetComponent<EquipmentRuneSlotView>() : nullptr;
        // Has to leave the loop: a failed row does not lengthen the list, so trying on would never
        // end.
        if (view == nullptr) break;
        runeSlotViews.push_back(view);
    }
    const auto configs = Configs();
    const auto runes = configs ? configs->GetConfig<config::RuneConfig>() : nullptr;
    for (std::size_t i = 0; i < runeSlotViews.size(); ++i) {
        // Each row also receives the piece's type and the rune table, which is null when the table
        // is missing.
        if (i < piece.runeSlots.size())
            runeSlotViews[i]->Show(piece.configId.EquipmentType, piece.runeSlots[i], runes.get());
        else
            runeSlotViews[i]->Hide();
    }
    // A piece without rune slots hides the whole table, not just its rows.
    platform::ui::parts::SetShown(table_runeSlot, !piece.runeSlots.empty());
    platform::ui::parts::Relayout(table_runeSlot);
}

void EquipmentInfoContainer::ShowReforge(const userdata::EquipmentCollectData& piece) {
    const config::EquipmentType type = piece.configId.EquipmentType;
    // The same rule as IsBasicEquipment for the rune button: relics and cosmetics have no reforge
    // count, and their label is hidden.
    const bool basic = !config::EquipmentTypeMethods::IsAncient(type) && !config::EquipmentTypeMethods::IsCosmetic(type);
    platform::ui::parts::SetShown(lb_reforgeCount, basic);
    if (!basic) return;
    const auto configs = Configs();
    const auto table = configs ? configs->GetConfig<config::EquipmentConfig>() : nullptr;
    // Stays 0 when the table or the rarity's entry is missing, and the label then shows that 0 as
    // the maximum.
    int32_t maxReforge = 0;
    if (table) {
        // Catches a rarity without an entry here, so that the owner name, which OnShow handles
        // after this step, is still updated.
        try {
            maxReforge = table->GetEquipmentReforgeConstant(piece.configId.Rarity).maxReforge;
        } catch (const config::MissingKeyError& error) {
            core::DLog::LogError(error.what());
        }
    }
    // The translated pattern gets the reforges done as argument 0 and the maximum as argument 1.
    SetText(lb_reforgeCount,
            fmt::format(fmt::runtime(Localized("EQUIPMENT_REFORGE_COUNT")), piece.reforgeCount, maxReforge));
}

void EquipmentInfoContainer::ShowOwnerName(const userdata::EquipmentCollectData& piece) {
    // An absent name and an empty one are treated alike, and testing for presence first keeps the
    // name from being read when there is none.
    const bool crafted = piece.ownerName.has_value() && !piece.ownerName->empty();
    platform::ui::parts::SetShown(lb_craftName, crafted);
    if (crafted) SetText(lb_craftName, fmt::format(fmt::runtime(Localized("CRAFT_OWNER_NAME")), *piece.ownerName));
}

// The stat and skill rows depend on this: OnInit looks for their views with GetComponent, and a
// row whose template component is not registered has no view and is skipped.
void RegisterEquipmentInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // Brings in the strip's buttons as well, so a caller needs only this one call for the whole
    // panel.
    RegisterEquipmentInfoButtons(registry);
#ifdef GAME_DEVELOPER_TOOLS
    // Compiled in only with GAME_DEVELOPER_TOOLS, so a template used in other builds cannot count
    // on these components.
    RegisterEquipmentDeveloperComponents(registry);
#endif
    registry.Register("EquipmentInfoContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<EquipmentInfoContainer>();
        // Pairs each field name of the template with the handle it fills. A new handle in the
        // container needs an entry here too, or it stays unlinked.
        dungeon::LinkAll(p.links, f,
                         {{"LockButton", &p.LockButton}, {"btn_close", &p.btn_close},
                          {"baseInfoContainer", &p.baseInfoContainer}, {"table_button", &p.table_button},
                          {"widgetBottom", &p.widgetBottom}, {"lb_name", &p.lb_name},
                          {"lb_rarityTitle", &p.lb_rarityTitle}, {"lb_mainStatTitle", &p.lb_mainStatTitle},
                          {"lb_mainStatValue", &p.lb_mainStatValue}, {"mainArrow", &p.mainArrow},
                          {"table_substat", &p.table_substat}, {"subStatWidget", &p.subStatWidget},
                          {"anchorEndSubStats", &p.anchorEndSubStats}, {"tableSkill", &p.tableSkill},
                          {"wgSkill", &p.wgSkill}, {"widgetAncient", &p.widgetAncient},
                          {"lb_chargeCount", &p.lb_chargeCount}, {"ancientSkillView", &p.ancientSkillView},
                          {"lb_reforgeCount", &p.lb_reforgeCount},
                          {"lb_craftName", &p.lb_craftName}, {"layoutBounds", &p.layoutBounds},
                          {"table_runeSlot", &p.table_runeSlot}});
    });
    // The preview popup is registered along with the panel and links just its container and its
    // click control.
    registry.Register("EquipmentPreviewPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<EquipmentPreviewPopup>();
        dungeon::LinkAll(popup.links, f, {{"container", &popup.container}, {"btnClick", &popup.btnClick}});
    });
    registry.Register("EquipmentSubstatView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<EquipmentSubstatView>();
        dungeon::LinkAll(row.links, f,
                         {{"lb_title", &row.lb_title}, {"lb_value", &row.lb_value}, {"sp_arrow", &row.sp_arrow},
                          {"leftContainer", &row.leftContainer}, {"rightContainer", &row.rightContainer}});
    });
    // btn_click must be linked for the tooltip to work, since OnInit attaches the tap handler to
    // it and also passes it to the tooltip signal.
    registry.Register("EquipmentSkillView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<EquipmentSkillView>();
        dungeon::LinkAll(row.links, f,
                         {{"sp_icon", &row.sp_icon}, {"lb_lv", &row.lb_lv}, {"lb_name", &row.lb_name},
                          {"btn_click", &row.btn_click}});
    });
}

}  // namespace features
