/*
 * Asks the player to confirm a purchase and runs the caller's action on a yes. The command hands
 * parameter and action to Show, which stores the action and fills the widgets; the purchase button
 * then leads to Confirm. The popup can be shown again with other contents, so Show sets or clears
 * the icon, spacer and picture each time. The handles have to be resolved on awake before Show
 * writes through them.
 */
#include "features/shop/ui/ShopPurchaseConfirmPopup.h"

#include <utility>

#include "dungeon/ui/TemplateFields.h"
#include "helpers/ResourceNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// A copy takes no widgets along: the picture's sprite is drawn again on it,
// above the holder.
void MirrorSprite(const platform::engine::SceneObject& source, platform::engine::SceneObject& copy,
                  const platform::ui::Widget* holder) {
    const auto* shown = source.GetComponent<platform::ui::Sprite>();
    // Nothing is added when the source has no sprite, or when the copy already has one, which
    // would make two.
    if (shown == nullptr || copy.GetComponent<platform::ui::Sprite>() != nullptr) return;
    auto& sprite = copy.AddComponent<platform::ui::Sprite>();
    sprite.atlas = shown->atlas;
    sprite.library = shown->library;
    sprite.spriteName = shown->spriteName;
    sprite.width = shown->width;
    sprite.height = shown->height;
    sprite.color = shown->color;
    // One above the holder's depth, so 5 gives 6; without a holder widget the source's depth is
    // kept.
    sprite.depth = holder != nullptr ? holder->depth + 1 : shown->depth;
}

}  // namespace

void ShopPurchaseConfirmPopup::Link(ShopPurchaseConfirmPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"lb_title", &popup.lb_title},
                      {"lb_price", &popup.lb_price},
                      {"lb_desc", &popup.lb_desc},
                      {"lb_btnConfirm", &popup.lb_btnConfirm},
                      {"sp_currency", &popup.sp_currency},
                      {"icon_offset", &popup.icon_offset},
                      {"picture", &popup.picture},
                      {"tablePrice", &popup.tablePrice},
                      {"tableDesc", &popup.tableDesc},
                      {"btn_cancel", &popup.btn_cancel},
                      {"btn_purchase", &popup.btn_purchase}});
}

void ShopPurchaseConfirmPopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_cancel, [this] { Hide(); });
    parts::OnClick(btn_purchase, [this] { Confirm(); });
}

// Gives sprite, icon height and spacer height in that order: the crystal icon is 40 high with a
// spacer of 30.
ConfirmCurrencyIcon ShopPurchaseConfirmPopup::IconOf(config::Currency currency) {
    switch (currency) {
        case config::Currency::Crystal: return {helpers::SpriteName::ICON_RESOURCES_CRYSTAL, 40.0f, 30.0f};
        case config::Currency::Soul: return {helpers::SpriteName::ICON_RESOURCES_SOUL, 40.0f, 37.0f};
        case config::Currency::VideoPoint: return {helpers::SpriteName::ICON_RESOURCES_VIDEO_POINT, 30.0f, 20.0f};
        case config::Currency::EventCoin: return {helpers::SpriteName::ICON_RESOURCES_EVENT_COIN, 30.0f, 20.0f};
        default: return {};
    }
}

void ShopPurchaseConfirmPopup::Show(const ShowShopPurchaseConfirmPopupParameter& parameter,
                                    std::function<void()> onConfirm) {
    Owner().SetActive(true);
    parts::SetText(lb_desc, parameter.desc);
    parts::SetText(lb_btnConfirm, parameter.buttonConfirmDesc);
    // Replaces the action of an earlier Show, so Confirm runs the latest one.
    confirm = std::move(onConfirm);

    const ConfirmCurrencyIcon icon = IconOf(parameter.currency);
    parts::SetShown(sp_currency, !icon.sprite.empty());
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(sp_currency); sprite && !icon.sprite.empty()) {
        sprite->ChangeSprite(std::string(icon.sprite));
        // Sized to the new sprite before the height is applied, so the former sprite's proportions
        // do not carry over.
        sprite->MakePixelPerfect();
        sprite->ResizeToHeight(icon.iconHeight);
    }
    // Set for cash too, where the height is 0, or the last currency's gap would stay.
    if (auto* spacer = parts::ComponentOf<platform::ui::Widget>(icon_offset)) spacer->height = icon.spacerHeight;

    ShowPicture(parameter.source);

    if (auto* title = parts::ComponentOf<platform::ui::Widget>(lb_title)) title->color = parameter.titleColor;
    parts::SetText(lb_price, "[b]" + helpers::Utils::NumberQuantityFormat(parameter.price) + "[/b]");
    // Laid out after the price, icon, spacer and picture are set, since the arrangement depends on
    // their sizes.
    parts::Relayout(tablePrice);
    parts::Relayout(tableDesc);
    parts::SetText(lb_title, parameter.title);
}

void ShopPurchaseConfirmPopup::ShowPicture(const platform::engine::ObjectHandle& source) {
    platform::engine::SceneObject* holder = picture.Get();
    if (holder == nullptr) return;
    // Counted down, so destroying a child cannot shift the index of one still to be visited.
    for (int i = holder->ChildCount() - 1; i >= 0; --i)
        if (platform::engine::SceneObject* child = holder->GetChild(i)) platform::engine::SceneObject::Destroy(*child);
    if (const platform::engine::SceneObject* shown = source.Get()) {
        platform::engine::SceneObject& copy = platform::engine::CopyObject(*shown, holder);
        copy.GetTransform().SetLocalPosition({1.0f, 1.0f, 1.0f});
        copy.GetTransform().SetLocalEulerAngles({1.0f, 1.0f, 1.0f});
        // The copy is to be seen whatever the source's own state is.
        copy.SetActive(true);
        MirrorSprite(*shown, copy, holder->GetComponent<platform::ui::Widget>());
    }
    parts::Relayout(picture);
}

// Hides first, so an action that shows this popup again is not undone by the hiding. The action is
// copied before it runs, since such a Show would replace confirm in the middle of the call. An
// empty action is skipped.
void ShopPurchaseConfirmPopup::Confirm() {
    Hide();
    if (const std::function<void()> action = confirm) action();
}

void ShowShopPurchaseConfirmPopupCmd::Execute(ShowShopPurchaseConfirmPopupParameter parameter,
                                              std::function<void()> onConfirm) {
    GetInstance<ShopPurchaseConfirmPopup>().Show(parameter, std::move(onConfirm));
}

}  // namespace features
