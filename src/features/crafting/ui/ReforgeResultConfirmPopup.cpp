/*
 * Shows an owned piece beside its reforged candidate and acts on the player's choice: keeping
 * reports a metric and hides, taking hides and dispatches a signal. The popup stores the shown
 * parameter and hands its pieces to the container, which compares them through the equipment logic
 * and gives each side its own lines. A side builds its item panel once in Init and refills it on
 * Show. The skill differences then rewrite level labels in that panel, so the panel has to be
 * filled first. Button callbacks read the stored parameter at click time, which lets one
 * initialised container serve later results.
 */
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSkillView.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/HexColor.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/analytics/Metric.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

constexpr const char* kReforgeGain = "63893BFF";
constexpr const char* kReforgeLoss = "A7000CFF";
constexpr platform::engine::Color kReforgeWhite{1.0f, 1.0f, 1.0f, 1.0f};

// White is the fallback for a label without a widget, so callers can format a colour without a
// null check.
platform::engine::Color LabelColourOf(const platform::engine::ObjectHandle& label) {
    const platform::ui::Widget* widget = parts::WidgetOf(label);
    return widget ? widget->color : kReforgeWhite;
}

}  // namespace

void ReforgeSkillDiffView::Init(const platform::engine::ObjectHandle& label) {
    // Has to run while the label still has its own colour: Show paints it white, and a later
    // capture would lose the colour that ResetTargetLabel restores.
    lb_target = label;
    colorLb = LabelColourOf(label);
    hexColor = platform::render::HexColorText(colorLb);
}

ReforgeSkillDiffView::ComparerResult ReforgeSkillDiffView::GetComparerResult(float difference) {
    // Zero would land in the loss branch, so Show filters it out before calling.
    if (difference > 0) return {"arrow_green", kReforgeGain};
    return {"arrow_red", kReforgeLoss};
}

void ReforgeSkillDiffView::Show(const ShowDiffSkillParameter& line) {
    if (line.comparerDiff == 0) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    const ComparerResult result = GetComparerResult(line.comparerDiff);
    // The level is read back from the label, so the panel must have written plain text since the
    // last Show; otherwise the markup would be wrapped a second time. With hexColor "FFFFFF",
    // level "3" and a difference of 2, the result is "[FFFFFF]3[-] [63893BFF](+2)[-]". A negative
    // number brings its own minus sign, hence the empty prefix.
    const std::string level = parts::TextOf(lb_target);
    // The label's own colour moves into the first markup tag, and the widget colour becomes white
    // until ResetTargetLabel puts it back.
    parts::SetTextColor(lb_target, kReforgeWhite);
    parts::SetText(lb_target, fmt::format("[{0}]{1}[-] [{2}]({3}{4})[-]", hexColor, level, result.color,
                                          line.comparerDiff > 0 ? "+" : "", line.comparerDiff));
    parts::SetSprite(sp_arrow, result.arrowName);
}

void ReforgeSkillDiffView::Hide() {
    Owner().SetActive(false);
    // Only the colour is restored here; the text stays as it is until the panel writes the label
    // again.
    ResetTargetLabel();
}

void ReforgeSkillDiffView::ResetTargetLabel() { parts::SetTextColor(lb_target, colorLb); }

void ReforgeComparerView::Init(std::function<void()> action) {
    callback = std::move(action);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // If the holder or the template is missing, equipmentInfoContainer stays null, and Show,
    // InitSkillDiff and HighlightAreas each return early on that.
    if (platform::engine::SceneObject* holder = container.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, EquipmentInfoContainer::kTemplatePath, *holder))
            equipmentInfoContainer = made->GetComponent<EquipmentInfoContainer>();
    if (equipmentInfoContainer != nullptr) {
        equipmentInfoContainer->Init();
        parts::SetShown(equipmentInfoContainer->LockButton, false);
        parts::SetShown(equipmentInfoContainer->btn_close, false);
        if (platform::engine::SceneObject* button = btnClick.Get())
            if (platform::engine::SceneObject* bottom = equipmentInfoContainer->widgetBottom.Get()) {
                // The button moves out of its place in the template into the panel's bottom
                // widget, and the zeroed position puts it at that widget's origin.
                button->SetParent(bottom, false);
                button->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            }
    }
    parts::OnClick(btnClick, [this] {
        // The local copy keeps the function alive for the whole call, even if the action replaces
        // `callback` or destroys this view.
        const std::function<void()> action = callback;
        if (action) action();
    });
    InitSkillDiff();
}

void ReforgeComparerView::InitSkillDiff() {
    if (equipmentInfoContainer == nullptr) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    for (EquipmentSkillView* row : equipmentInfoContainer->GetEquipmentSkillViews()) {
        platform::engine::SceneObject* label = row->lb_lv.Get();
        if (label == nullptr) continue;
        // The marker is made as a child of the level label, so hiding the marker leaves the level
        // itself visible.
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, ReforgeSkillDiffView::kTemplatePath, *label);
        auto* diff = made ? made->GetComponent<ReforgeSkillDiffView>() : nullptr;
        if (diff == nullptr) continue;
        diff->Init(row->lb_lv);
        diff->Hide();
        // Views are stored in the order of the panel's rows, because ShowSkillDiff pairs them with
        // its lines by position.
        skillDiffViews.push_back(diff);
    }
}

std::array<platform::engine::ObjectHandle, 4> ReforgeComparerView::HighlightAreas() const {
    // The order of the returned areas is the numbering HighlightIndex uses. The main stat area is
    // the parent of its title label; if the title or parent is missing, that entry stays an empty
    // handle, which Highlight treats as no area.
    if (equipmentInfoContainer == nullptr) return {};
    platform::engine::ObjectHandle main;
    if (platform::engine::SceneObject* title = equipmentInfoContainer->lb_mainStatTitle.Get())
        if (platform::engine::SceneObject* parent = title->Parent()) main = parent->Handle();
    return {main, equipmentInfoContainer->table_substat, equipmentInfoContainer->wgSkill,
            equipmentInfoContainer->table_runeSlot};
}

void ReforgeComparerView::Show(const userdata::EquipmentCollectData& piece,
                               const std::vector<config::ShowSubStatParameter>& mainLines,
                               const std::vector<config::ShowSubStatParameter>& subLines,
                               const std::vector<ShowDiffSkillParameter>& skills, bool isLeft, int boundIndex) {
    if (equipmentInfoContainer == nullptr) return;
    equipmentInfoContainer->Show(std::make_shared<const EquipmentItem>(piece), mainLines, subLines, false, nullptr,
                                 false);
    ShowSkillDiff(skills);
    // The owned side keeps its plain name and gets no highlight, whatever boundIndex is passed.
    if (isLeft) {
        Highlight(-1);
        return;
    }
    const platform::engine::ObjectHandle& name = equipmentInfoContainer->lb_name;
    // Colour and text are read after the panel has filled the name and before the label turns
    // white. With colour FF0000 and the name Sword, the localized pattern receives
    // "[FF0000]Sword[-]", so the name keeps its colour inside the surrounding text.
    const std::string colour = platform::render::HexColorText(LabelColourOf(name));
    const std::string former = parts::TextOf(name);
    parts::SetTextColor(name, kReforgeWhite);
    // The pattern comes from the localization table and is known only at run time, hence
    // fmt::runtime; a pattern that fmt cannot parse throws.
    parts::SetText(name, fmt::format(fmt::runtime(av::LocalizationText::GetString("REFORGE_NEW_EQUIPMENT_NAME", true)),
                                     fmt::format("[{0}]{1}[-]", colour, former)));
    Highlight(boundIndex);
}

void ReforgeComparerView::ShowSkillDiff(const std::vector<ShowDiffSkillParameter>& lines) {
    // The panel's rows list a passive skill only when the piece has one:
    // the placeholder line of a missing one has no row.
    std::vector<ShowDiffSkillParameter> rows;
    for (const ShowDiffSkillParameter& line : lines)
        if (!(line.skillType == config::EquipmentSkillType::PassiveSkill && line.skillId == "null")) rows.push_back(line);
    // With three views and two rows, the third view is hidden, which also clears a difference left
    // from an earlier result. Rows beyond the last view are dropped.
    for (std::size_t i = 0; i < skillDiffViews.size(); ++i) {
        if (i < rows.size())
            skillDiffViews[i]->Show(rows[i]);
        else
            skillDiffViews[i]->Hide();
    }
}

void ReforgeComparerView::Highlight(int boundIndex) {
    const auto areas = HighlightAreas();
    // The range checks come first, so a negative or too large index never reaches the array.
    // Failing any of the three tests stops an effect still running from an earlier result.
    const bool within = boundIndex >= 0 && boundIndex < static_cast<int>(areas.size()) && areas[boundIndex].Get();
    if (!within) {
        if (particleRunAroundFx != nullptr) particleRunAroundFx->Stop();
        return;
    }
    // The effect is made at the first highlight and kept; later calls only set it up again and
    // restart it. If it cannot be made, the comparison is shown without a highlight.
    if (particleRunAroundFx == nullptr)
        if (platform::engine::SceneObject* panel = equipmentInfoContainer ? &equipmentInfoContainer->Owner() : nullptr)
            particleRunAroundFx = SpawnParticleRunAroundFx(ViewBinder(*this), *panel);
    if (particleRunAroundFx == nullptr) return;
    // Two particles circle half a round apart, taking 1.5 seconds per round, until a later
    // Highlight call stops or redirects them.
    particleRunAroundFx->Setup(areas[boundIndex], 1.5f, 2, true);
    particleRunAroundFx->Play();
}

ReforgeComparerView* ReforgeComparerContainer::Original() const {
    return parts::ComponentOf<ReforgeComparerView>(originalEquipmentView);
}

ReforgeComparerView* ReforgeComparerContainer::Reforged() const {
    return parts::ComponentOf<ReforgeComparerView>(reforgedEquipmentView);
}

void ReforgeComparerContainer::Init(std::function<void()> cbKeep, std::function<void()> cbTake) {
    // The popup calls this on each Show, but only the first call builds the panels. Callbacks
    // passed later are dropped, so the first ones must stay valid for as long as the views can be
    // clicked.
    if (isInited) return;
    isInited = true;
    if (ReforgeComparerView* left = Original()) left->Init(std::move(cbKeep));
    if (ReforgeComparerView* right = Reforged()) right->Init(std::move(cbTake));
}

int ReforgeComparerContainer::HighlightIndex(config::ReforgeType reforgeType) {
    // The results are positions in the array from HighlightAreas, so both have to change together:
    // REFORGE_SOCKET gives 3, which is table_runeSlot there. The -1 makes Highlight stop.
    switch (reforgeType) {
        case config::ReforgeType::REFORGE_TIER: return 0;
        case config::ReforgeType::REFORGE_STAT_TYPE:
        case config::ReforgeType::REFORGE_STAT_VALUE: return 1;
        case config::ReforgeType::REFORGE_SKILL_TYPE:
        case config::ReforgeType::REFORGE_SKILL_LEVEL: return 2;
        case config::ReforgeType::REFORGE_SOCKET: return 3;
        case config::ReforgeType::Undefined: break;
    }
    return -1;
}

void ReforgeComparerContainer::FormatNewStatToDiff(config::ComparerItemResult& comparerItemResult) {
    // A line with value 12 and difference 0 gets difference 12, while one with difference 3 keeps
    // it. The owned side's lines are left alone.
    for (config::ShowSubStatParameter& line : comparerItemResult.rightSubLines)
        if (line.comparerDiff == 0) line.comparerDiff = line.value;
}

void ReforgeComparerContainer::ShowComparer(const userdata::EquipmentCollectData& originalEquipment,
                                            const userdata::EquipmentCollectData& reforgeEquipment,
                                            config::ReforgeType reforgeType, bool enableKeep) {
    Owner().SetActive(true);
    ReforgeComparerView* left = Original();
    ReforgeComparerView* right = Reforged();
    // Set on each call, since a reused popup may have had the other setting for its previous
    // result.
    if (left != nullptr) parts::SetShown(left->btnClick, enableKeep);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(app::EnhanceItemType::EQUIPMENT) : nullptr;
    if (logic == nullptr) {
        core::DLog::LogError("The reforge result has no equipment logic to compare with");
        return;
    }
    const EquipmentItem owned(originalEquipment);
    const EquipmentItem candidate(reforgeEquipment);
    // The owned piece goes in first, matching the use of the left lines for its side and the right
    // lines for the candidate's.
    config::ComparerItemResult lines = logic->CompareItem(&owned, &candidate);
    // Must happen before the right side is shown, as the panel is handed these lines.
    if (reforgeType == config::ReforgeType::REFORGE_STAT_TYPE) FormatNewStatToDiff(lines);
    const ReforgeSkillComparerResult skills = ReforgeUtils::CompareReforgedSkill(&originalEquipment, &reforgeEquipment);
    if (left != nullptr)
        left->Show(originalEquipment, lines.leftMainLines, lines.leftSubLines, skills.skillLeft, true, -1);
    if (right != nullptr)
        right->Show(reforgeEquipment, lines.rightMainLines, lines.rightSubLines, skills.skillRight, false,
                    HighlightIndex(reforgeType));
}

ReforgeComparerContainer* ReforgeResultConfirmPopup::Comparer() const {
    return parts::ComponentOf<ReforgeComparerContainer>(ComparerContainer);
}

void ReforgeResultConfirmPopup::Show(ShowReforgeResultConfirmParameter shown) {
    Owner().SetActive(true);
    // Stored before the comparison is drawn, because both click handlers work from it and do
    // nothing while it is empty.
    parameter = std::move(shown);
    ReforgeComparerContainer* comparer = Comparer();
    if (comparer == nullptr) return;
    comparer->Init([this] { OnClickKeepOrignal(); }, [this] { OnClickTakeNew(); });
    comparer->ShowComparer(parameter->originalEquipment, parameter->reforgedEquipment, parameter->reforgeType,
                           parameter->enableKeep);
}

void ReforgeResultConfirmPopup::OnClickKeepOrignal() {
    // The permission is checked here as well as through the button's visibility, so a call from
    // elsewhere cannot keep a piece when that is not allowed.
    if (!parameter || !parameter->enableKeep) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto metric = binder ? binder->TryGet<::services::Metric>() : nullptr;
    // Reporting is optional: without a metric service or a current hero the event is skipped, and
    // the popup still hides.
    if (const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext()); metric && hero) {
        const auto& id = parameter->originalEquipment.configId;
        metric->SendCoreLoopReforgeEnd(*hero, helpers::EnumToString(parameter->reforgeType),
                                       helpers::EnumToString(id.EquipmentType), helpers::EnumToString(id.Rarity),
                                       "Keep");
    }
    Hide();
}

void ReforgeResultConfirmPopup::OnClickTakeNew() {
    if (!parameter) return;
    const ReforgeConfirmTakeNewEquipmentParameter take{parameter->originalEquipment, parameter->reforgedEquipment,
                                                       parameter->reforgeType};
    // The popup hides before the signal goes out, so a handler that opens another dialog does not
    // find this one still up. The binder is looked up after hiding, so the view has to remain
    // usable past Hide.
    Hide();
    DispatchFrom<ReforgeConfirmTakeNewEquipmentSignal>(ViewBinder(*this), take);
}

void RegisterReforgeResultComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // Each factory adds its component and ties template field names to its handles; the links are
    // resolved later, when the component awakes. A renamed field in a template has to be renamed
    // here too.
    registry.Register("ReforgeResultConfirmPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<ReforgeResultConfirmPopup>();
        dungeon::LinkAll(popup.links, f, {{"ComparerContainer", &popup.ComparerContainer}});
    });
    registry.Register("ReforgeComparerContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& comparer = o.AddComponent<ReforgeComparerContainer>();
        dungeon::LinkAll(comparer.links, f,
                         {{"originalEquipmentView", &comparer.originalEquipmentView},
                          {"reforgedEquipmentView", &comparer.reforgedEquipmentView}});
    });
    registry.Register("ReforgeComparerView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<ReforgeComparerView>();
        dungeon::LinkAll(view.links, f, {{"container", &view.container}, {"btnClick", &view.btnClick}});
    });
    registry.Register("ReforgeSkillDiffView", [](SceneObject& o, const ComponentFields& f) {
        auto& diff = o.AddComponent<ReforgeSkillDiffView>();
        // lb_target is not linked from the template: Init supplies it, since the label belongs to
        // the item panel's row.
        dungeon::LinkAll(diff.links, f, {{"sp_arrow", &diff.sp_arrow}, {"container", &diff.container}});
    });
}

}  // namespace features
