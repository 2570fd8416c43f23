/*
 * Lets a player pair one equipment piece with one rune, see what reforging would change, and send
 * the request. Show starts a piece with no rune, Refresh takes a new state of the piece and keeps
 * the rune if it can, and SetRune takes the player's pick. All three end in ShowRune, which passes
 * the choice to the shared RuneDataManager and redraws the rune cell, the forecast and the price.
 * The rules come from the config tables and are looked up on each use. The tab changes no
 * inventory itself: it only dispatches a signal holding the piece and the rune.
 */
#include "features/crafting/ui/RuneManagerPopupEquipmentForge.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/ReforgeUtils.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Both cells, the piece's and the rune's, are built from this one template.
constexpr const char* kForgeCardTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// Null without a binder, so callers must be ready to work without tables.
std::shared_ptr<config::ConfigManager> ForgeTablesOf(const platform::inject::InjectionBinder* binder) {
    return binder ? binder->TryGet<config::ConfigManager>() : nullptr;
}

}  // namespace

// FormatReforgeRow decides whether a line is worth showing. A refused line hides its own view and
// later lines do not move up, because the caller pairs lines and views by index.
void ReforgeStatRowView::Show(const ReforgePreviewRow& row) {
    const ReforgeRowTexts texts = FormatReforgeRow(row);
    if (!texts.shown) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    parts::SetTextColor(lb_type, {1.0f, 1.0f, 1.0f, 1.0f});
    parts::SetTextColor(lb_value, {1.0f, 1.0f, 1.0f, 1.0f});
    parts::SetText(lb_type, texts.type);
    parts::SetText(lb_value, texts.value);
}

void ReforgeChangePreview::OnViewAwake() {
    // The containers are read through handles just below, so the links have to be resolved first.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto fill = [binder](const platform::engine::ObjectHandle& table, std::vector<ReforgeStatRowView*>& rows) {
        platform::engine::SceneObject* holder = table.Get();
        if (holder == nullptr) return;
        // The views are made once and reused by every Show. A template that fails to load adds
        // nothing, so a column may hold fewer than maxRow views.
        for (int i = 0; i < maxRow; ++i)
            if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, ReforgeStatRowView::kTemplatePath, *holder))
                if (auto* row = made->GetComponent<ReforgeStatRowView>()) rows.push_back(row);
    };
    fill(leftContainer, leftStatRowViews);
    fill(rightContainer, rightStatRowViews);
}

// Undefined stands for no rune chosen and hides the whole preview. Without config tables the
// preview stays up, but both columns are empty.
void ReforgeChangePreview::Show(const userdata::EquipmentCollectData& piece, config::ReforgeType reforgeType) {
    if (reforgeType == config::ReforgeType::Undefined) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    const auto tables = ForgeTablesOf(ViewBinder(*this));
    const std::optional<ReforgeUtils> utils = tables ? ReforgeUtils::Of(*tables) : std::nullopt;
    ReforgePreviewRows rows;
    if (utils) {
        // This shared pointer keeps the hero table alive while the preview works with the raw
        // pointer.
        const auto heroes = tables->GetConfig<config::HeroConfig>();
        rows = ReforgePreview(*utils, heroes.get()).Rows(piece, reforgeType);
    }
    const auto show = [](const std::vector<ReforgePreviewRow>& lines, const std::vector<ReforgeStatRowView*>& views) {
        // The loop runs over the views, not the lines, so leftovers of an earlier preview are
        // hidden and surplus lines are dropped. With 3 lines and 5 views, views 0 to 2 are filled
        // and 3 and 4 are hidden.
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (i < lines.size())
                views[i]->Show(lines[i]);
            else
                views[i]->Hide();
        }
    };
    show(rows.left, leftStatRowViews);
    show(rows.right, rightStatRowViews);
    // Both columns are laid out before the arrow is placed, since its height is taken from the
    // bounds of the right one.
    parts::Relayout(leftContainer);
    parts::Relayout(rightContainer);
    platform::engine::SceneObject* moved = arrow.Get();
    const platform::engine::SceneObject* table = rightContainer.Get();
    if (moved != nullptr && table != nullptr && moved->Parent() != nullptr) {
        // The bounds are measured in the space of the arrow's parent, which is the space a local
        // position uses. A column reaching from y -120 to 40 has its centre at -40, so the arrow
        // goes to (0, -40, 0).
        const platform::engine::Rect bounds = platform::ui::RelativeBounds(*moved->Parent(), *table);
        moved->GetTransform().SetLocalPosition({0.0f, bounds.Center().y, 0.0f});
    }
}

void RuneManagerPopupEquipmentForge::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // If the holder or the template is missing, the card pointer stays unset, which is why later
    // uses test it.
    if (platform::engine::SceneObject* holder = widgetItem.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, kForgeCardTemplate, *holder)) {
            equipmentCard = &EquipmentCardInfo::Make(binder, *made);
            // The piece's cell is a picture: it takes no tap.
            if (auto* touch = made->GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
        }
    if (platform::engine::SceneObject* holder = widgetRune.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, kForgeCardTemplate, *holder))
            runeCard = &dungeon::InventoryTools::MapClassValue<RuneSimpleInfoView>(*made);
    // The tab hides before the listener runs. The action is called through a copy, so a listener
    // that replaces onClose does not destroy the function being executed.
    parts::OnClick(btnClose, [this] {
        Hide();
        const std::function<void()> action = onClose;
        if (action) action();
    });
    // ShowPrice shows just one of these two buttons at a time, and both lead to the same handler.
    parts::OnClick(btnReforgeFree, [this] { OnClickReforgeBtn(); });
    parts::OnClick(btnReforgePrice, [this] { OnClickReforgeBtn(); });
}

ReforgeChangePreview* RuneManagerPopupEquipmentForge::Preview() const {
    return parts::ComponentOf<ReforgeChangePreview>(changePreview);
}

// Empty without config tables. Callers then fall back to a limit of 0, no refusal and a price of
// 0.
std::optional<ReforgeUtils> RuneManagerPopupEquipmentForge::Rules() const {
    const auto tables = ForgeTablesOf(ViewBinder(*this));
    return tables ? ReforgeUtils::Of(*tables) : std::nullopt;
}

// Takes a localization key, not finished text. ValidateRune passes the result of RefusalOf
// straight in, so that has to be a key as well.
void RuneManagerPopupEquipmentForge::Tell(const char* key) const {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(ViewBinder(*this),
                                                  dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

// Shared by Show and Refresh, and leaves the rune alone. The piece is stored first because the
// attempts text, the rune check and the price all read the stored one.
void RuneManagerPopupEquipmentForge::ShowPiece(const userdata::EquipmentCollectData& piece) {
    Owner().SetActive(true);
    equipmentCollectData = piece;
    // The temporary shared pointer lives until this statement ends, which covers the raw table
    // pointer for the length of the call.
    if (equipmentCard != nullptr)
        equipmentCard->Show(piece, CurrentHero(RegisteredContext()), ForgeTablesOf(ViewBinder(*this)).get());
    ShowReforgeTimes();
}

void RuneManagerPopupEquipmentForge::Show(const userdata::EquipmentCollectData& piece) {
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    ShowPiece(piece);
    // An empty rune always passes ValidateRune, so this clears any choice left from the previous
    // piece and redraws the rest.
    SetRune(std::nullopt);
}

// Keeps the chosen rune only while the hero still owns one of that type and rarity and the piece
// still accepts it. After the last one is spent the count is 0 and the choice is cleared; with 2
// left it stays. The check is silent, as the player has picked nothing here.
void RuneManagerPopupEquipmentForge::Refresh(const userdata::EquipmentCollectData& piece) {
    ShowPiece(piece);
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    if (runeData && inventory != nullptr && inventory->GetRuneCount(runeData->type, runeData->rarity) >= 1 &&
        ValidateRune(runeData, false)) {
        // SetRune would not do here: given the rune already chosen, it would clear the choice.
        ShowRune();
        return;
    }
    runeData.reset();
    SetRune(std::nullopt);
}

void RuneManagerPopupEquipmentForge::ShowReforgeTimes() {
    if (!equipmentCollectData) return;
    const std::optional<ReforgeUtils> utils = Rules();
    const int32_t limit = utils ? utils->GetEquipmentMaxReforgeCount(equipmentCollectData->configId.Rarity) : 0;
    // The localized text is itself the format string, hence fmt::runtime. The limit is argument 0
    // and the count of reforges done is argument 1, so translations depend on this order.
    parts::SetText(lbReforeTime, fmt::format(fmt::runtime(av::LocalizationText::GetString("REFORGE_TIMES", true)), limit,
                                             equipmentCollectData->reforgeCount));
}

// True means nothing speaks against the rune, which includes having no rune, no piece or no rules
// to check with. The tooltip is optional so that Refresh can ask quietly.
bool RuneManagerPopupEquipmentForge::ValidateRune(const std::optional<userdata::Rune>& rune, bool showTooltip) {
    if (!rune || !equipmentCollectData) return true;
    const std::optional<ReforgeUtils> utils = Rules();
    const char* refusal = utils ? utils->RefusalOf(*equipmentCollectData, rune->type) : nullptr;
    if (refusal == nullptr) return true;
    if (showTooltip) Tell(refusal);
    return false;
}

void RuneManagerPopupEquipmentForge::SetRune(const std::optional<userdata::Rune>& rune) {
    // A refused rune leaves the previous choice and everything drawn for it untouched.
    if (!ValidateRune(rune, true)) return;
    // Works as a toggle: picking the chosen kind again takes it out. Only the type is compared, so
    // a rune of the same type but another rarity also clears the choice.
    if (!rune || (runeData && runeData->type == rune->type))
        runeData.reset();
    else
        runeData = rune;
    ShowRune();
}

void RuneManagerPopupEquipmentForge::ShowRune() {
    // The shared record is updated before the redraw, and is emptied too when no rune is chosen.
    if (const auto chosen = core::Service::Get<RuneDataManager>()) {
        if (runeData)
            chosen->SelectRune(*runeData);
        else
            chosen->Rune.reset();
    }
    if (runeCard != nullptr) {
        if (runeData)
            runeCard->Show(userdata::ICollectData(*runeData));
        else
            runeCard->Show(std::nullopt);
    }
    ShowForgePrediction();
    ShowPrice();
}

void RuneManagerPopupEquipmentForge::ShowForgePrediction() {
    ReforgeChangePreview* preview = Preview();
    if (preview == nullptr || !equipmentCollectData) return;
    // Without a rune the type is Undefined, which makes the preview hide itself.
    preview->Show(*equipmentCollectData,
                  runeData ? config::RuneUtils::ToReforgeType(runeData->type) : config::ReforgeType::Undefined);
}

// The price depends on both the piece and the rune's type. With no rune the price text keeps its
// old value, which is not seen because the free button is shown instead.
void RuneManagerPopupEquipmentForge::ShowPrice() {
    int32_t price = 0;
    if (runeData && equipmentCollectData) {
        if (const std::optional<ReforgeUtils> utils = Rules()) price = utils->GetReforgePrice(*equipmentCollectData, runeData->type);
        parts::SetText(lbReforePrice, helpers::Utils::NumberQuantityFormat(price));
        parts::Relayout(tablePrice);
    }
    // A price of 0 gives the free button and 500 the priced one. With no rune the free button
    // shows as well, and tapping it tells the player that a rune is needed.
    const bool free = !runeData || price < 1;
    parts::SetShown(btnReforgeFree, free);
    parts::SetShown(btnReforgePrice, !free);
}

void RuneManagerPopupEquipmentForge::OnClickReforgeBtn() {
    if (!equipmentCollectData || !runeData) {
        Tell("NO_RUNE_TO_REFORGE");
        return;
    }
    // Only a socket reforge on a piece with at least one filled slot asks for confirmation; any
    // other case is sent at once.
    if (runeData->type == userdata::RuneType::REFORGE_SOCKET && equipmentCollectData->HasRuneSlot() &&
        equipmentCollectData->HasNotEmptyRuneSlot()) {
        dungeon::ShowConfirmPopupParameter confirm;
        confirm.content = av::LocalizationText::GetString("CONFIRM_REFORGE_SOCKET", true);
        confirm.btnLefttext = av::LocalizationText::GetString("BTN_NO", true);
        confirm.btnRightText = av::LocalizationText::GetString("BTN_YES", true);
        // The action reads the piece and the rune when Yes is tapped, not when the question opens,
        // so SendReforgeSignal tests both again.
        confirm.btnRightAction = [this] { SendReforgeSignal(); };
        confirm.enableClose = false;
        confirm.enableBack = true;
        DispatchFrom<dungeon::ShowConfirmPopupSignal>(ViewBinder(*this), std::move(confirm));
        return;
    }
    SendReforgeSignal();
}

void RuneManagerPopupEquipmentForge::SendReforgeSignal() {
    if (!equipmentCollectData || !runeData) return;
    // The tab's own piece and rune stay as they are after this. A changed piece comes in through
    // ShowPiece, by way of Show or Refresh.
    DispatchFrom<ReforgeEquipmentWithRuneSignal>(ViewBinder(*this), *equipmentCollectData, *runeData);
}

// The quoted names tie the fields of a template to the handles, so they must match the template's
// spelling exactly, unusual ones included. Renaming a C++ member is harmless as long as its quoted
// name stays.
void RegisterReforgeTabComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RuneManagerPopupEquipmentForge", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<RuneManagerPopupEquipmentForge>();
        dungeon::LinkAll(tab.links, f,
                         {{"btnClose", &tab.btnClose}, {"btnReforgeFree", &tab.btnReforgeFree},
                          {"btnReforgePrice", &tab.btnReforgePrice}, {"widgetItem", &tab.widgetItem},
                          {"widgetRune", &tab.widgetRune}, {"lbReforeTime", &tab.lbReforeTime},
                          {"lbReforePrice", &tab.lbReforePrice}, {"tablePrice", &tab.tablePrice},
                          {"changePreview", &tab.changePreview}});
    });
    registry.Register("ReforgeChangePreview", [](SceneObject& o, const ComponentFields& f) {
        auto& preview = o.AddComponent<ReforgeChangePreview>();
        dungeon::LinkAll(preview.links, f,
                         {{"arrow", &preview.arrow}, {"lelfLabel", &preview.lelfLabel},
                          {"rightLabel", &preview.rightLabel}, {"leftContainer", &preview.leftContainer},
                          {"rightContainer", &preview.rightContainer}});
    });
    registry.Register("ReforgeStatRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<ReforgeStatRowView>();
        dungeon::LinkAll(row.links, f, {{"lb_type", &row.lb_type}, {"lb_value", &row.lb_value}, {"sp_dot", &row.sp_dot}});
    });
}

}  // namespace features
