/*
 * Draws the item being awakened, the strip of picked materials and the numbers that follow from
 * them. The awaken selection owns the picks; the views here only mirror it, and UpdateData
 * recomputes level, bars, count and price from it each time. A tap on a material sends a remove
 * signal, and the strip changes when the mediator hears the answering signal and calls
 * RemoveMaterial; additions arrive through AddMaterial in the same way. The material views are
 * made once on awake and then shown and hidden, never created per pick.
 */
#include "features/equipment/ui/AwakenMaterialContainer.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/items/CurrentHero.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

constexpr const char* kItemTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// The parts the picture let go of are on their way out: they are skipped.
void CollectWidgets(platform::engine::SceneObject& object, std::vector<std::pair<platform::ui::Widget*, int>>& into) {
    if (object.IsDestroyed()) return;
    for (auto* widget : object.GetComponents<platform::ui::Widget>()) into.emplace_back(widget, widget->depth);
    for (int i = 0; i < object.ChildCount(); ++i) CollectWidgets(*object.GetChild(i), into);
}

// Does nothing when the part is unlinked or carries no progress bar.
void SetBar(const platform::engine::ObjectHandle& part, float value) {
    if (auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(part)) bar->SetValue(value);
}

}  // namespace

void AwakenMaterialView::Init(EquipmentView& shown) {
    picture = &shown;
    cache.clear();
    // The depths must be recorded before the first Show, which overwrites them on the widgets
    // themselves. Widgets added to the picture after this point are not in the cache and keep
    // their own depth.
    CollectWidgets(Owner(), cache);
    if (!Owner().HasComponent<platform::ui::TouchArea>()) Owner().AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    parts::OnClick(Owner().Handle(), [this] { Remove(); });
}

void AwakenMaterialView::Show(std::shared_ptr<const IItem> item, int index, userdata::MainCharacterData* hero,
                              config::ConfigManager* configs) {
    Owner().SetActive(true);
    // Copied here because the item is moved into the picture below.
    equipmentCollectData = item;
    // Works from the recorded depth, not the current one, so showing a view again does not push it
    // ever higher. A widget of depth 5 gets 0 * 31 + 5 + 31 = 36 in the first pick and 2 * 31 + 5
    // + 31 = 98 in the third. Picks stay apart as long as the depths within one picture span less
    // than kDepthStep.
    for (const auto& [widget, depth] : cache) widget->depth = index * kDepthStep + depth + kDepthStep;
    if (picture) picture->Show(std::move(item), hero, configs);
}

void AwakenMaterialView::Hide() {
    equipmentCollectData.reset();
    Owner().SetActive(false);
}

// Leaves the view as it is: the callback asks for the removal, and the strip is redrawn once the
// selection has changed. A tap on a view without an item does nothing.
void AwakenMaterialView::Remove() {
    if (equipmentCollectData && onRemove) onRemove(equipmentCollectData);
}

// The kind is compared as well as the id, so an equal id on an item of another kind does not
// match.
bool AwakenMaterialView::IsThisMaterial(const IItem& item) const {
    return IsShown() && equipmentCollectData && equipmentCollectData->collectID() == item.collectID() &&
           equipmentCollectData->EnhanceItemType() == item.EnhanceItemType();
}

void AwakenMaterialContainer::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (platform::engine::SceneObject* holder = mainItemContainer.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, kItemTemplate, *holder))
            equipmentView = &EquipmentView::Make(binder, *made);
    if (platform::engine::SceneObject* strip = grid.Get()) {
        for (std::size_t i = 0; i < kMaterialViews; ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, kItemTemplate, *strip);
            // The strip may end up with fewer than kMaterialViews views, so loops over it go by
            // materialViews.size() and not by the constant.
            if (made == nullptr) break;
            EquipmentView& shown = EquipmentView::Make(binder, *made);
            auto& material = made->AddComponent<AwakenMaterialView>();
            // Init needs the finished picture, since it walks the picture's widgets, and has to
            // run before the view is first shown.
            material.Init(shown);
            material.onRemove = [binder, this](const std::shared_ptr<const IItem>& item) {
                DispatchFrom<RemoveAwakenEquipmentMaterialSignal>(binder, item);
                Relayout();
            };
            material.Hide();
            materialViews.push_back(&material);
        }
    }
    parts::OnClick(btn_awaken, [this] { Awaken(); });
}

void AwakenMaterialContainer::Show(std::shared_ptr<const IItem> item) {
    equipmentCollectData = std::move(item);
    platform::inject::Context* context = RegisteredContext();
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    if (equipmentView) equipmentView->Show(equipmentCollectData, CurrentHero(context), configs.get());
    // Clear only hides the pictures. The selection is left alone, and UpdateData takes its count
    // and progress from there.
    Clear();
    UpdateData();
    const auto soulLink = context ? context->Injection().TryGet<SoulLinkAwakenBonus>() : nullptr;
    const std::optional<double> bonus = soulLink ? soulLink->AwakenBonusInPercentage() : std::nullopt;
    // The number is formatted first and then placed into the localized pattern; {:g} drops
    // trailing zeros, so 12.50 reads "12.5" and 10.0 reads "10". Without a bonus the line is
    // blanked, which also clears the text of an earlier item.
    parts::SetText(lbDesc, bonus ? fmt::format(fmt::runtime(av::LocalizationText::GetString(
                                                   "AWAKEN_SOUL_LINK_BONUS_DESC", true)),
                                               fmt::format("{:g}", *bonus))
                                 : std::string());
}

void AwakenMaterialContainer::Clear() {
    for (AwakenMaterialView* view : materialViews) view->Hide();
}

void AwakenMaterialContainer::Relayout() { parts::Relayout(grid); }

void AwakenMaterialContainer::Awaken() {
    const auto selection = AwakenSelection();
    if (!selection || !equipmentCollectData) return;
    // Sends the target and the picks as they stand in the selection, not as the strip shows them.
    DispatchFrom<AwakenEquipmentSignal>(ViewBinder(*this), equipmentCollectData, selection->GetMaterials());
}

void AwakenMaterialContainer::AddMaterial(const std::shared_ptr<const IItem>& item) {
    const auto selection = AwakenSelection();
    if (!selection || !item) return;
    // Counts on the selection having taken the item already: as the third pick it finds a count of
    // 3 and gets index 2, the same index RemoveMaterial would give it.
    const auto index = static_cast<int>(selection->MaterialCount()) - 1;
    for (AwakenMaterialView* view : materialViews) {
        // The first hidden view takes the pick. If every view is in use no picture is added, but
        // the layout and the numbers below are still refreshed.
        if (view->IsShown()) continue;
        platform::engine::SceneObject& object = view->Owner();
        const platform::engine::Vector3 at = object.GetTransform().LocalPosition();
        // Set before the Relayout below, which then starts from this position; y and z are kept.
        object.GetTransform().SetLocalPosition({kArrivalX, at.y, at.z});
        platform::inject::Context* context = RegisteredContext();
        const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
        view->Show(item, index, CurrentHero(context), configs.get());
        break;
    }
    Relayout();
    UpdateData();
}

// The removed item itself is not needed. Every pick behind it moves up one place and needs a new
// index and depth, so the whole strip is hidden and filled again from the selection. Without a
// selection it stays empty.
void AwakenMaterialContainer::RemoveMaterial(const std::shared_ptr<const IItem>&) {
    const auto selection = AwakenSelection();
    Clear();
    platform::inject::Context* context = RegisteredContext();
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    if (selection) {
        const auto& picked = selection->GetMaterials();
        for (std::size_t i = 0; i < picked.size() && i < materialViews.size(); ++i)
            materialViews[i]->Show(picked[i], static_cast<int>(i), CurrentHero(context), configs.get());
    }
    Relayout();
    UpdateData();
}

void AwakenMaterialContainer::UpdateData() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
    const auto selection = AwakenSelection();
    // These defaults stand when the logics or the selection cannot be found, giving level 0, 0%
    // and a count of 0.
    float withSoulLink = 0.0f;
    float plain = 0.0f;
    int32_t count = 0;
    if (logics && selection) {
        withSoulLink = selection->GetAwakenProgressWithMaterialAndSoulLink(*logics, SoulLinkBonusOf(binder));
        plain = selection->GetAwakenProgressWithMaterial(*logics);
        count = static_cast<int32_t>(selection->MaterialCount());
    }
    // The whole part of the progress is the level and the rest is the way to the next one. With
    // 3.75 including the soul links and 3.25 without, the level is 3, the text 75%, and the bars
    // get 0.75 and 0.25. Both bars are measured from this one level.
    const auto level = static_cast<int32_t>(std::trunc(withSoulLink));
    parts::SetText(lb_lv, av::LocalizationText::GetString("LV", true) + "." + std::to_string(level));
    parts::SetText(lb_percent,
                   std::to_string(static_cast<int32_t>(std::trunc((withSoulLink - static_cast<float>(level)) * 100.0f))) +
                       "%");
    SetBar(ProgressBar, plain - static_cast<float>(level));
    SetBar(ExtraProgressBar, withSoulLink - static_cast<float>(level));
    parts::SetText(lb_materialCount, std::to_string(count) + "/" + std::to_string(kMaterialViews));
    IItemLogic* logic = logics && equipmentCollectData ? logics->GetIItemLogic(equipmentCollectData->EnhanceItemType())
                                                       : nullptr;
    // The price is per used slot and depends on the item being awakened, not on the materials: 4
    // picks at 50 each cost 200. It is 0 without an item or a logic for its kind.
    const int32_t price = logic ? count * logic->GetEquipmentAwakenSoulPricePerSlot(*equipmentCollectData) : 0;
    parts::SetText(lb_price, helpers::Utils::NumberQuantityFormat(price));
    parts::Relayout(table_price);
    // Has to follow the ordinary writes above, since it replaces the percentage and the plain bar
    // they have just set.
    if (logic != nullptr && level >= logic->GetAwakenMaxLevel()) {
        parts::SetText(lb_percent, av::LocalizationText::GetString("LEVEL_MAX", true));
        SetBar(ProgressBar, 1.0f);
    }
}

void AwakenMaterialContainerMediator::OnRegister() {
    if (binder == nullptr) return;
    AwakenMaterialContainer& view = GetView();
    // Each listener captures the view by reference, so its removal is kept for OnRemove to run
    // before the view can go away.
    removals.push_back(ListenTo<OnAddAwakenEquipmentMaterialSignal>(
        *binder, [&view](std::shared_ptr<const IItem> item) { view.AddMaterial(item); }));
    removals.push_back(ListenTo<OnRemoveAwakenEquipmentMaterialSignal>(
        *binder, [&view](std::shared_ptr<const IItem> item) { view.RemoveMaterial(item); }));
}

void AwakenMaterialContainerMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    // Emptying the list makes a second call harmless, which matters because the destructor calls
    // OnRemove again.
    removals.clear();
}

AwakenMaterialContainerMediator::~AwakenMaterialContainerMediator() { OnRemove(); }

void RegisterAwakenMaterialComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("AwakenMaterialContainer", [](platform::engine::SceneObject& o,
                                                    const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<AwakenMaterialContainer>();
        // Pairs the field names used by the template with the handles; the handles are resolved
        // later, in OnViewAwake.
        dungeon::LinkAll(view.links, f,
                         {{"mainItemContainer", &view.mainItemContainer}, {"lb_lv", &view.lb_lv},
                          {"lb_percent", &view.lb_percent}, {"lb_materialCount", &view.lb_materialCount},
                          {"lb_price", &view.lb_price}, {"lbDesc", &view.lbDesc}, {"table_price", &view.table_price},
                          {"ProgressBar", &view.ProgressBar}, {"ExtraProgressBar", &view.ExtraProgressBar},
                          {"btn_awaken", &view.btn_awaken}, {"grid", &view.grid}});
    });
}

}  // namespace features
