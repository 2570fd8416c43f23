/*
 * Lays out and fills one stat row of the item panel. Init places the parts once the anchor is
 * known; Show then sets every text, the arrow and the value's offset again, so a row can be reused
 * for another stat.
 */
#include "features/equipment/EquipmentSubstatView.h"

#include <fmt/format.h>

#include "platform/engine/Rect.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/items/EquipmentUtils.h"

namespace features {

namespace {

void SetLocalX(const platform::engine::ObjectHandle& part, float x) {
    platform::engine::SceneObject* object = part.Get();
    if (object == nullptr) return;
    // Reads the whole position first so that only x changes.
    auto position = object->GetTransform().LocalPosition();
    position.x = x;
    object->GetTransform().SetLocalPosition(position);
}

}  // namespace

EquipmentSubstatView::ComparerResult EquipmentSubstatView::ComparerResult::Of(float difference) {
    if (difference > 0) return {"arrow_green", "63893BFF"};
    if (difference < 0) return {"arrow_red", "A7000CFF"};
    return {"", "FFFFFFFF"};
}

void EquipmentSubstatView::Init(const platform::engine::ObjectHandle& anchor) {
    // The part handles must be resolved before they are moved below.
    links.Resolve(Owner());
    platform::engine::SceneObject* object = anchor.Get();
    const auto* widget = object ? object->GetComponent<platform::ui::Widget>() : nullptr;
    if (widget != nullptr) {
        // The anchor's edges, in the row's frame (the row sits on the anchor).
        const platform::engine::Rect edges = widget->LocalRect();
        // An anchor with x -200 and width 400 puts the left side at -200 + 70 = -130 and the right
        // side at 200 - 80 = 120. Without a widget both sides stay where they are.
        const float left = edges.x;
        const float right = edges.x + edges.width;
        SetLocalX(leftContainer, left + leftContainerOffset);
        SetLocalX(rightContainer, right + rightContainerOffset);
    }
    SetLocalX(lb_title, titleOffsetWithDot);
}

void EquipmentSubstatView::Show(const ShowSubStatParameter& parameter) {
    using platform::ui::parts::SetSprite;
    using platform::ui::parts::SetText;
    Owner().SetActive(true);
    const Utils::StatVisual visual = Utils::GetStatOnVisual(parameter.type);
    const std::string difference = Utils::SubstatValueFormat(parameter.type, parameter.comparerDiff * visual.multiplier);
    // A difference that is not zero but is formatted as "0" counts as none, so the row never shows
    // an arrow beside a zero.
    const bool withArrow = parameter.comparerDiff != 0 && difference != "0";
    const ComparerResult result = ComparerResult::Of(parameter.comparerDiff);
    SetSprite(sp_arrow, withArrow ? result.arrowName : std::string());
    platform::ui::parts::SetShown(sp_arrow, withArrow);
    SetText(lb_title, Utils::GetStatTypeLocalize(parameter.type));
    // The suffix is written once, after the last number. If the formatter gives 12 and 3 and the
    // suffix is %, a gain reads 12 (+3)% and an equal stat reads 12%. A plus is added for gains
    // only.
    std::string value = fmt::format("[{0}]{1}{2}[-]", kValueColor,
                                    Utils::SubstatValueFormat(parameter.type, parameter.value * visual.multiplier),
                                    withArrow ? "" : visual.suffix);
    if (withArrow)
        value += fmt::format(" [{0}]({1}{2}){3}[-]", result.colorBBcode, parameter.comparerDiff > 0 ? "+" : "",
                             difference, visual.suffix);
    SetText(lb_value, value);
    // The zero undoes the shift left by an earlier Show with an arrow.
    SetLocalX(lb_value, withArrow ? valueOffsetWithArrow : 0.0f);
}

}  // namespace features
