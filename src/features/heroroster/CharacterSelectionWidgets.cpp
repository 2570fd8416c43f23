/*
 * Drives the two panels of the hero selection: one for a hero the account lacks, one for an owned
 * hero. On awake each panel resolves its links and wires its buttons; Show then stores the current
 * hero and refreshes the texts, and the button handlers read that stored hero when tapped. No
 * handler changes the account here: each hands its request on through the registered binder, after
 * a name or confirm popup where one is needed. Show has to run before the taps, since the row it
 * stores also decides what Buy and CreateByLevel do.
 */
#include "features/heroroster/CharacterSelectionWidgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/equipment/BinderSignals.h"
#include "features/heroroster/CharacterTrial.h"
#include "features/heroroster/RosterSignals.h"
#include "features/shop/ShopUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/heroroster/BuyCharacterParameter.h"
#include "ui/prompts/PromptSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::CharacterSelectionUtils;

void CreateCharacterWidget::OnViewAwake() {
    // Comes first because the click wiring below works on the handles these links fill.
    links.Resolve(Owner());
    parts::OnClick(btn_create, [this] { Create(CharacterCreationSource::Free); });
    parts::OnClick(btn_buy, [this] { Buy(); });
    parts::OnClick(btn_createByLevel, [this] { CreateByLevel(); });
    parts::OnClick(btn_try, [this] { Try(); });
}

void CreateCharacterWidget::Show(config::CharacterCode code) {
    Owner().SetActive(true);
    character = code;
    // The binder, the tables and the row are each optional: if one is missing, the null passes
    // down the chain and the panel shows a default row.
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto selection = configs ? configs->GetConfig<config::CharacterSelectionConfig>() : nullptr;
    const int32_t groupId = CharacterSelectionUtils::GetCharacterId(code);
    try {
        elementInfo = selection ? selection->GetCharacterSelectionElementInfo(groupId)
                                : config::CharacterSelectionElementInfo{};
    } catch (const std::exception& failure) {
        // A failed lookup leaves elementInfo unassigned, so it is reset here; otherwise the panel
        // would offer this hero with the price and level of the one shown before.
        core::DLog::LogError(failure.what());
        elementInfo = {};
    }
    const auto account = core::Service::Get<userdata::UserData>();
    const bool createFree = account && std::find(account->characterCanCreateFree.begin(),
                                                 account->characterCanCreateFree.end(),
                                                 groupId) != account->characterCanCreateFree.end();
    // A free grant outranks the row: a hero with enableSell set whose group id is in
    // characterCanCreateFree gets neither block, and btn_create appears instead. Without an
    // account createFree is false and the row alone decides.
    const bool sell = !createFree && elementInfo.enableSell;
    const bool byLevel = !createFree && elementInfo.enableCreateCharacterByLevel;
    parts::SetShown(sellBlock, sell);
    parts::SetShown(levelBlock, byLevel);
    if (sell)
        parts::SetText(lb_price, ShopUtils::GetPriceLocalize(elementInfo.SkuFinal(), elementInfo.sellPrice, 0).priceSaleOff);
    if (byLevel) {
        // Reaching the level takes the purchase away. With levelRequire 30 and heroes at levels 12
        // and 34, met is true, so btn_buy is hidden and the requirement is drawn in validColor;
        // with only the level 12 hero, btn_buy stays and the text uses invalidColor.
        const bool met = IsLevelRequirementMet();
        parts::SetShown(btn_buy, !met);
        parts::SetText(lb_levelRequire,
                       "(" + dungeon::FormatLocalized("REQUIRED_LEVEL_FORMAT", elementInfo.levelRequire) + ")");
        parts::SetTextColor(lb_levelRequire, met ? validColor : invalidColor);
    } else {
        // The widget is reused from hero to hero, so a btn_buy hidden by an earlier hero whose
        // level was met has to be brought back.
        parts::SetShown(btn_buy, true);
    }
    parts::SetShown(btn_create, !sell && !byLevel);
    // Runs after the visibility changes above, so that the table is laid out for the buttons now
    // shown.
    parts::Relayout(buttonTable);
}

void CreateCharacterWidget::Hide() { Owner().SetActive(false); }

// Compares the best level, not the sum. Null heroes are skipped, and with no heroes, no account or
// no HeroProgress bound the highest stays 0, so a requirement of 1 or more is not met.
bool CreateCharacterWidget::IsLevelRequirementMet() const {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto progress = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
    const auto account = core::Service::Get<userdata::UserData>();
    int32_t highest = 0;
    if (progress && account)
        for (const auto& hero : account->MainCharacterCollectDatas)
            if (hero) highest = std::max(highest, progress->Level(*hero));
    return highest >= elementInfo.levelRequire;
}

void CreateCharacterWidget::Create(CharacterCreationSource source) {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // The callback runs when the popup hands back a name, so it carries its own copies of the code
    // and source and does not touch the widget: showing another hero meanwhile cannot change which
    // one is requested.
    const config::CharacterCode code = character;
    DispatchFrom<ui::ShowChangeDisplayNamePopupSignal>(
        binder, ui::ShowChangeDisplayNameParameter(nullptr, [binder, code, source](std::string name) {
            DispatchFrom<CreateCharacterSignal>(binder, code, std::move(name), source);
        }));
}

void CreateCharacterWidget::Buy() {
    // Tests the stored row rather than the button's visibility, so a call for a hero that is not
    // sold sends nothing.
    if (!elementInfo.enableSell) return;
    DispatchFrom<BuyCharacterSignal>(RegisteredBinder(), std::make_shared<app::BuyCharacterParameter>(character));
}

void CreateCharacterWidget::CreateByLevel() {
    // The level is worked out again at the tap instead of being remembered from Show, and a miss
    // answers with a tooltip naming the required level.
    if (IsLevelRequirementMet()) {
        Create(CharacterCreationSource::LevelRequired);
        return;
    }
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(
        RegisteredBinder(), dungeon::ShowTooltipParameter{
                                dungeon::FormatLocalized("CREATE_CHARACTER_BY_LEVEL_ERROR", elementInfo.levelRequire)});
}

void CreateCharacterWidget::Try() {
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder()) StartCharacterTrial(*binder, character);
}

void SelectCharacterWidget::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_start, [this] { Play(); });
    parts::OnClick(btn_delete, [this] { Delete(); });
    parts::SetShown(btn_delete, false);
}

void SelectCharacterWidget::Show(userdata::MainCharacterData& shown) {
    Owner().SetActive(true);
    // Only the address is kept, so the hero must outlive its use by Play and Delete. Both do
    // nothing until a first Show has set it.
    hero = &shown;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto progress = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
    // Without HeroProgress the label falls back to level 1.
    const int32_t level = progress ? progress->Level(shown) : 1;
    parts::SetText(lb_name, av::LocalizationText::GetString("LV", true) + "." + std::to_string(level) + " " +
                                shown.GetDisplayName());
}

void SelectCharacterWidget::Hide() { Owner().SetActive(false); }

void SelectCharacterWidget::Play() {
    if (hero != nullptr) DispatchFrom<SelectCharacterSignal>(RegisteredBinder(), hero);
}

void SelectCharacterWidget::Delete() {
    if (hero == nullptr) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // The question stays open after this call returns, so the hero asked about is copied: a yes
    // deletes that one even if Show has since moved the panel to another.
    userdata::MainCharacterData* asked = hero;
    dungeon::ShowConfirmPopupParameter question;
    question.content = av::LocalizationText::GetString("DELETE_CHAR_ASK", true);
    question.btnLefttext = av::LocalizationText::BTN_NO();
    question.btnRightText = av::LocalizationText::BTN_YES();
    // Answering no needs no work, so the left action is deliberately empty.
    question.btnLeftAction = [] {};
    question.btnRightAction = [binder, asked] { DispatchFrom<DeleteCharacterSignal>(binder, asked); };
    question.enableClose = false;
    question.enableBack = true;
    DispatchFrom<dungeon::ShowConfirmPopupSignal>(binder, std::move(question));
}

void RegisterCharacterSelectionWidgetComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CreateCharacterWidget", [](SceneObject& o, const ComponentFields& f) {
        auto& widget = o.AddComponent<CreateCharacterWidget>();
        // Pairs each field name with its handle in widget.links, the same links OnViewAwake
        // resolves. A new handle needs an entry here as well as its member in the header.
        dungeon::LinkAll(widget.links, f,
                         {{"btn_create", &widget.btn_create},
                          {"btn_buy", &widget.btn_buy},
                          {"btn_createByLevel", &widget.btn_createByLevel},
                          {"btn_try", &widget.btn_try},
                          {"sellBlock", &widget.sellBlock},
                          {"lb_price", &widget.lb_price},
                          {"levelBlock", &widget.levelBlock},
                          {"lb_levelRequire", &widget.lb_levelRequire},
                          {"buttonTable", &widget.buttonTable}});
        widget.validColor = dungeon::ColorField(f, "validColor", widget.validColor);
        widget.invalidColor = dungeon::ColorField(f, "invalidColor", widget.invalidColor);
    });
    registry.Register("SelectCharacterWidget", [](SceneObject& o, const ComponentFields& f) {
        auto& widget = o.AddComponent<SelectCharacterWidget>();
        dungeon::LinkAll(widget.links, f,
                         {{"lb_name", &widget.lb_name}, {"btn_start", &widget.btn_start}, {"btn_delete", &widget.btn_delete}});
    });
}

}  // namespace features
