/*
 * Shows one piggy bank, soul or crystal, with its saved amount, break price, level stars and
 * effects, and asks for its purchase. Awake links the widgets and prepares hidden effects for both
 * kinds; Show then stores the type, which the title, the effects and the buy button read
 * afterwards. The purchase itself runs elsewhere through BuyPiggyBankSignal, and the mediator
 * tells the popup when it has succeeded.
 */
#include "features/shop/packages/PiggyBankPopup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/PiggyBankConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/packages/PackagePurchases.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;

namespace {

constexpr int kPiggyFxDepthOffset = 3;

const char* TapToBreakKey(userdata::PiggyBankType type) {
    return type == userdata::PiggyBankType::SOUL ? "PIGGY_TAP_TO_BREAK" : "CRYSTAL_TAP_TO_BREAK";
}

// Index into both bgFx and topFx. It has to match the order in which OnPopupAwake fills them: 0
// for soul, 1 for crystal, and any other type falls to 0.
std::size_t BankSlot(userdata::PiggyBankType type) {
    return type == userdata::PiggyBankType::CRYSTAL ? 1 : 0;
}

// Shows the effect and plays every particle system in it.
void PlayPiggyEffect(const platform::engine::ObjectHandle& effect) {
    SceneObject* object = effect.Get();
    if (object == nullptr) return;
    // The effects are created inactive, so the object is switched on before its particle systems
    // are played.
    object->SetActive(true);
    // The lambda receives itself as an argument in order to walk the whole tree. The written
    // return type is required, since a recursive call cannot use a return type that is still being
    // deduced.
    const auto play = [](auto& self, SceneObject& node) -> void {
        if (auto* particles = node.GetComponent<platform::render::ParticleSystem>()) particles->Play();
        for (int i = 0; i < node.ChildCount(); ++i) self(self, *node.GetChild(i));
    };
    play(play, *object);
}

}  // namespace

void PiggyBankPopup::Link(PiggyBankPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_quantity", &popup.lb_quantity},
                      {"lb_sellPrice", &popup.lb_sellPrice},
                      {"btn_buy", &popup.btn_buy},
                      {"btn_close", &popup.btn_close},
                      {"lb_title", &popup.lb_title},
                      {"lb_itemType", &popup.lb_itemType},
                      {"sp_soul", &popup.sp_soul},
                      {"sp_crystal", &popup.sp_crystal},
                      {"sp_piggyBankType", &popup.sp_piggyBankType},
                      {"tableStar", &popup.tableStar},
                      {"bgFxContainer", &popup.bgFxContainer},
                      {"topFxContainer", &popup.topFxContainer}});
}

void PiggyBankPopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_buy, [this] { Buy(); });
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // The close and buy buttons are already wired at this point, so without a binder the popup
    // still works, only without effects.
    if (binder == nullptr) return;
    const auto make = [binder](skills::EffectPathIndex index, const platform::engine::ObjectHandle& parent) {
        SceneObject* holder = parent.Get();
        SceneObject* effect =
            holder ? ui::InstantiateUIFx(*binder, static_cast<int>(index), *holder, kPiggyFxDepthOffset, true) : nullptr;
        // An empty handle stands for an effect that could not be made; PlayPiggyEffect returns
        // early on it.
        if (effect == nullptr) return platform::engine::ObjectHandle{};
        ui::KeepWithHolder(*effect);
        // Kept hidden until PlayEffects picks the pair for the bank being shown.
        effect->SetActive(false);
        return effect->Handle();
    };
    bgFx[0] = make(skills::EffectPathIndex::SoulPiggyBgFx, bgFxContainer);
    topFx[0] = make(skills::EffectPathIndex::SoulPiggyTopFx, topFxContainer);
    bgFx[1] = make(skills::EffectPathIndex::CrystalPiggyBgFx, bgFxContainer);
    topFx[1] = make(skills::EffectPathIndex::CrystalPiggyTopFx, topFxContainer);
}

std::string PiggyBankPopup::TitleText(userdata::PiggyBankType bank, int32_t level) {
    std::string levelText = av::LocalizationText::LV();
    // Upper-cases the level prefix byte by byte. The parameter is unsigned char because
    // std::toupper is undefined for negative values, which a plain char can hold in non-ASCII
    // text.
    std::transform(levelText.begin(), levelText.end(), levelText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // No space separates prefix and number: a prefix of "Lv." with level 3 ends the title in
    // "LV.3".
    return fmt::format("{0} {1}{2}", av::LocalizationText::GetString(TapToBreakKey(bank), true), levelText, level);
}

void PiggyBankPopup::Show(userdata::PiggyBankType piggyBankType) {
    Owner().SetActive(true);
    // Must be set before ShowLevel and PlayEffects, which read the member and take no type of
    // their own. Buy later sends the same value.
    type = piggyBankType;
    const WorldMapScreenServices screen = WorldMapScreenServices::Of(*this);
    userdata::MainCharacterData* hero = screen.Hero();
    const auto configs = screen.Configs();
    const auto banks = configs ? configs->GetConfig<config::PiggyBankConfig>() : nullptr;
    const config::PiggyBankItem* product = nullptr;
    if (hero != nullptr) {
        userdata::PiggyBankData& bank = hero->GetPiggyBankData(type);
        // The saved amount needs only the hero, so it is shown even when no level is found for the
        // bank.
        parts::SetText(lb_quantity, helpers::Utils::NumberQuantityFormat(bank.GetSavedValue()));
        // The purchase count selects the level, by the same lookup BuyPiggyBankCmd makes when the
        // player taps buy.
        product = banks ? banks->GetPiggyBankItem(type, bank.GetPurchasedCount()) : nullptr;
    }
    if (product != nullptr)
        parts::SetText(lb_sellPrice,
                       av::LocalizedFormat("PIGGY_BREAK_NOW_FOR", ShopUtils::GetPriceLocalize(*product).priceSaleOff));
    ShowLevel(product);

    const bool crystal = type == userdata::PiggyBankType::CRYSTAL;
    parts::SetSprite(sp_piggyBankType, crystal ? kCrystalSprite : kSoulSprite);
    // Resized after the sprite is set, so that the widget takes the size of the new picture and
    // not of the one before it.
    if (auto* picture = parts::WidgetOf(sp_piggyBankType)) picture->MakePixelPerfect();
    parts::SetText(lb_itemType, av::LocalizationText::GetString(crystal ? "ITEM_TYPE_CRYSTAL" : "ITEM_TYPE_SOUL", true));
    parts::SetShown(sp_soul, type == userdata::PiggyBankType::SOUL);
    parts::SetShown(sp_crystal, crystal);
    // ShowLevel has switched stars on or off by now, so the table is laid out again for the ones
    // left visible.
    parts::Relayout(tableStar);
    PlayEffects();
}

// A bank past its last level has no product, so no level to show: no stars,
// and the title without a level.
void PiggyBankPopup::ShowLevel(const config::PiggyBankItem* product) {
    // The product is also null when the hero or the bank config is missing, so this line can
    // appear for a bank that still has levels.
    if (product == nullptr)
        core::DLog::LogError(fmt::format("The piggy bank {0} has no level for its purchase count",
                                         static_cast<int>(type)));
    const int32_t level = product != nullptr ? product->lv : 0;
    if (SceneObject* stars = tableStar.Get()) {
        int32_t index = 0;
        for (int i = 0; i < stars->ChildCount(); ++i) {
            SceneObject* star = stars->GetChild(i);
            // Children without a sprite are neither switched nor counted. At level 2, children of
            // sprite, plain, sprite, sprite become on, untouched, on, off, because index advances
            // only on sprites.
            if (star->GetComponent<platform::ui::Sprite>() == nullptr) continue;
            star->SetActive(index < level);
            ++index;
        }
    }
    if (product != nullptr)
        parts::SetText(lb_title, TitleText(type, level));
    else
        parts::SetText(lb_title, av::LocalizationText::GetString(TapToBreakKey(type), true));
}

void PiggyBankPopup::PlayEffects() {
    // Both kinds are hidden first, so showing a crystal bank after a soul bank does not leave the
    // soul effects running behind it.
    for (std::size_t i = 0; i < bgFx.size(); ++i) {
        parts::SetShown(bgFx[i], false);
        parts::SetShown(topFx[i], false);
    }
    PlayPiggyEffect(bgFx[BankSlot(type)]);
    PlayPiggyEffect(topFx[BankSlot(type)]);
}

// Only sends the request. The popup is not closed here; it hears of a successful purchase through
// its mediator.
void PiggyBankPopup::Buy() { WorldMapScreenServices::Of(*this).Dispatch<BuyPiggyBankSignal>(type); }

void PiggyBankPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // Has to run before OnRegister, which listens only if the signal was found.
    bought = binder.TryGet<ui::OnBuyPiggyBankSuccessSignal>();
}

void PiggyBankPopupMediator::OnRegister() {
    // The listener holds a plain pointer to the view, so it must not outlive it; OnRemove takes it
    // off again.
    PiggyBankPopup* view = &GetView();
    if (bought) boughtHeard = bought->AddListener([view] { view->OnBuySuccess(); });
}

void PiggyBankPopupMediator::OnRemove() {
    if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
    // Clearing the handle makes a second OnRemove do nothing and leaves the mediator ready to
    // register again.
    boughtHeard = {};
}

void ShowPiggyBankPopupCmd::Execute(userdata::PiggyBankType type) { GetInstance<PiggyBankPopup>().Show(type); }

}  // namespace features
