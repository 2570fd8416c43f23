/*
 * Sells one bundle in a popup: the shared parameter fills the price widgets, its rewards go to a
 * preview container and a resources container, and two boxes advertise random jewellery. Waking
 * resolves the linked handles, fetches the services and attaches the buttons. Show then stores the
 * parameter, which the redraw, title, purchase and close paths read later, each of them coping
 * with none being set. The box layout depends on what the resources container found, so it is done
 * last. Closing resets the try-out flags, hides the popup and resumes the queue.
 */
#include "features/shop/previews/BundlePackageOneProductPlusPopup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/previews/BundlePackageOneProductEquipmentContainer.h"
#include "features/shop/previews/BundlePackageOneProductResourcesContainer.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "features/shop/ui/TestPackageEquipment.h"
#include "helpers/DateTime.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using Popup = BundlePackageOneProductPlusPopup;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold. The text is passed by value, so the caller's string stays as it was.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The box's background at that height and its icon at its native size,
// then at that width with its aspect kept.
void SizeBox(const Popup::PlusInfo& box, float height, float iconWidth) {
    if (auto* background = parts::WidgetOf(box.sp_bg)) {
        background->width = 400.0f;
        background->height = height;
    }
    // MakePixelPerfect comes first so that the ratio is taken from the sprite's own size and not
    // from an earlier resize. The height must be worked out before the width is overwritten: a 100
    // by 150 icon at width 80 becomes 150 * 80 / 100 = 120 high. A zero width skips the division.
    if (auto* icon = parts::WidgetOf(box.sp_icon)) {
        icon->MakePixelPerfect();
        if (icon->width > 0.0f) icon->height = icon->height * iconWidth / icon->width;
        icon->width = iconWidth;
    }
}

void PlaceBox(const Popup::PlusInfo& box, float y) {
    if (platform::engine::SceneObject* background = box.sp_bg.Get())
        background->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
}

// The short date of the device's culture; the game's texts use day, month
// and year.
std::string ShortDate(const helpers::DateTime& date) {
    // Day and month are padded to two digits and the year is printed as it is, whatever the
    // locale.
    return fmt::format("{0:02}/{1:02}/{2}", date.Day(), date.Month(), date.Year());
}

}  // namespace

void Popup::PlusInfo::SetLargeSize() const { SizeBox(*this, 140.0f, 80.0f); }

void Popup::PlusInfo::SetSmallSize() const { SizeBox(*this, 90.0f, 60.0f); }

std::string Popup::PlusInfo::GetBgSpriteName(config::Rarity rarity) {
    return fmt::format("{0}_{1}", LowerCase(helpers::EnumToString(rarity)), "card_bg");
}

std::string Popup::PlusInfo::GetIconSpriteName(config::EquipmentType type, config::Rarity rarity) {
    return fmt::format("{0}_{1}_{2}", "icon_card", LowerCase(helpers::EnumToString(type)),
                       LowerCase(helpers::EnumToString(rarity)));
}

// Builds a localization key, not the text itself; Show looks it up, so a change to the enum names
// changes which entry is found.
std::string Popup::PlusInfo::GetTextDes(config::EquipmentType type, config::Rarity rarity, bool isRandom) {
    return fmt::format("{0}_{1}_{2}", isRandom ? "RANDOM" : "", UpperCase(helpers::EnumToString(rarity)),
                       UpperCase(helpers::EnumToString(type)));
}

// The sprites and text are set before anything is made visible. A number below 1 hides only the
// label, while background and icon still show; with 1 the label is the localized text followed by
// " X1".
void Popup::PlusInfo::Show(config::EquipmentType type, config::Rarity rarity, int32_t number, bool isRandom) const {
    if (platform::engine::SceneObject* icon = sp_icon.Get()) icon->GetTransform().SetLocalPosition({-150.0f, 0.0f, 0.0f});
    parts::SetSprite(sp_bg, GetBgSpriteName(rarity));
    parts::SetSprite(sp_icon, GetIconSpriteName(type, rarity));
    parts::SetText(lb_text, av::LocalizationText::GetString(GetTextDes(type, rarity, isRandom), true) + " X" +
                                std::to_string(number));
    parts::SetShown(sp_bg, true);
    parts::SetShown(sp_icon, true);
    parts::SetShown(lb_text, number >= 1);
}

// Both calls register into the same links object, which OnPopupAwake resolves in one go. The
// dotted names keep the parts of the two boxes apart.
void Popup::Link(Popup& popup, const platform::engine::ComponentFields& fields) {
    popup.info.Link(popup.links, fields);
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_time", &popup.lb_time},
                      {"buttonTest", &popup.buttonTest},
                      {"EquipmentContainer", &popup.EquipmentContainer},
                      {"ResourcesContainer", &popup.ResourcesContainer},
                      {"info1.sp_bg", &popup.info1.sp_bg},
                      {"info1.sp_icon", &popup.info1.sp_icon},
                      {"info1.lb_text", &popup.info1.lb_text},
                      {"info2.sp_bg", &popup.info2.sp_bg},
                      {"info2.sp_icon", &popup.info2.sp_icon},
                      {"info2.lb_text", &popup.info2.lb_text}});
}

void Popup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // The last callback reads the parameter when it is called, not now, so the buttons follow
    // whatever bundle the latest Show stored and get null before the first one.
    info.OnButtons([this] { HideAll(); }, [this] { Buy(); }, [this] { return parameter.get(); });
    parts::OnClick(buttonTest, [this] { Test(); });
}

// Also run on destroy, so it must cope with being called twice and with the play state already
// gone. Clearing keeps the looks of this bundle from staying in the play state after the popup
// closes.
void Popup::OnPopupDisable() {
    if (const auto playState = app::PlayState())
        if (const auto& looks = playState->CurrentBundlePackageRewardVisualInfo) looks->Clear();
}

void Popup::Show(std::shared_ptr<AbsShowPackageInfoParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    if (!parameter) return;
    info.ShowBuyable(*parameter);
    const std::vector<userdata::ItemInfo> rewards = parameter->ItemInfos();
    if (auto* preview = parts::ComponentOf<BundlePackageOneProductEquipmentContainer>(EquipmentContainer))
        preview->Show(rewards);
    // Must run before ShowExtend, which reads the gem and soul flags this call sets.
    if (auto* resources = parts::ComponentOf<BundlePackageOneProductResourcesContainer>(ResourcesContainer))
        resources->Show(rewards);
    parts::SetShown(info.wg_x2, IsDoublePackageValueOn(services));
    ShowInfo();
    ShowExtend();
}

// Redraws only what a purchase can change. It never touches the preview, so calling it again does
// not reroll the pieces.
void Popup::ShowInfo() {
    if (!parameter) return;
    info.ShowInfo(*parameter);
    const bool timed = parameter->IsLimitedByTime();
    parts::SetShown(lb_time, timed);
    if (timed) parts::SetText(lb_time, av::LocalizedFormat("BUNDLE_END_TIME_DESC", ShortDate(parameter->GetEndTime())));
}

void Popup::ShowExtend() {
    const auto* resources = parts::ComponentOf<BundlePackageOneProductResourcesContainer>(ResourcesContainer);
    // The boxes grow only when both the gem and the soul row are hidden. With either row visible,
    // or without a resources container, they stay small.
    const bool large = resources != nullptr && resources->HideGem() && resources->HideSoul();
    for (const PlusInfo* box : {&info1, &info2}) {
        if (large)
            box->SetLargeSize();
        else
            box->SetSmallSize();
    }
    // The spacing matches the heights set above: 200 and 50 lie 150 apart for boxes 140 high, and
    // 238 and 140 lie 98 apart for boxes 90 high. Change heights and positions together or the
    // boxes may overlap.
    PlaceBox(info1, large ? 200.0f : 238.0f);
    PlaceBox(info2, large ? 50.0f : 140.0f);
    info1.Show(config::EquipmentType::RING, config::Rarity::ULTIMATE, 1, true);
    info2.Show(config::EquipmentType::AMULET, config::Rarity::ULTIMATE, 1, true);
    parts::SetShown(info.icon_name_text, false);
    parts::SetShown(info.wg_x2, false);
}

// A purchase can be reported while the popup is inactive; nothing is redrawn then.
void Popup::BoughtProduct() {
    if (Owner().ActiveSelf()) ShowInfo();
}

std::string Popup::GetTitle() const { return parameter ? parameter->Title() : std::string(); }

void Popup::HideAll() {
    // With both flags down the next preview rolls afresh instead of taking back the tried picks.
    // The service may be absent, and the popup still closes.
    if (const auto tried = core::Service::Get<PackagePlayTestData>()) {
        tried->IsFirstTimeBtnClicked = false;
        tried->IsTestBtnClicked = false;
    }
    Hide();
    // The queue continues only after Hide, so whatever it opens next does not find this popup
    // still showing.
    if (parameter) parameter->onContinueQueue();
}

void Popup::Buy() {
    if (parameter) BuyPackageOrTell(*parameter, services);
}

void Popup::Test() { TryOutBeside(EquipmentContainer, "plus package popup"); }

}  // namespace features
