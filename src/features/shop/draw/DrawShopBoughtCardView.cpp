/*
 * Drives a card from its clip player and a countdown. Prepare builds the item display and the
 * touch area, Show resets the card to closed, and Open starts the reveal clip and the countdown
 * that Update runs down to SetToDone. Pose works out the visible side and the width afresh from
 * isOpened and the playing clip, so no turn state is stored. Awake and Prepare have to come before
 * Show, which otherwise skips the clips and the item display.
 */
#include "features/shop/draw/DrawShopBoughtCardView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ui/ItemInfo3DCoreView.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// The narrowest a turning card gets, so it never vanishes.
constexpr float kNarrowest = 0.02f;

}  // namespace

// A field the template leaves out keeps the member's present value. The clip names have to be in
// place before Awake, which registers clips under them.
void DrawShopBoughtCardView::Link(DrawShopBoughtCardView& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields, {{"mesh", &view.mesh}, {"joint", &view.joint}});
    view.clipIdle = fields.String("clipIdle", view.clipIdle);
    view.clipDone = fields.String("clipDone", view.clipDone);
    view.clipAction = fields.String("clipAction", view.clipAction);
    view.clipAction2 = fields.String("clipAction2", view.clipAction2);
    view.delaySetToDone = fields.Float("delaySetToDone", view.delaySetToDone);
}

// A player already on the object is used as it is, so its clips must carry the names in clipIdle,
// clipAction and clipAction2.
void DrawShopBoughtCardView::Awake() {
    links.Resolve(Owner());
    anim = Owner().GetComponent<platform::anim::ClipAnimation>();
    if (anim == nullptr) {
        anim = &Owner().AddComponent<platform::anim::ClipAnimation>();
        anim->AddClip(clipIdle, 1.0f, true);
        anim->AddClip(clipAction, kActionSeconds, false);
        anim->AddClip(clipAction2, kAction2Seconds, false);
        anim->AddClip(clipDone, 1.0f, true);
    }
}

// A repeated call replaces the sounds and the face pictures, but the item display and the touch
// area are built once, so the click listener is not added twice.
void DrawShopBoughtCardView::Prepare(const platform::inject::InjectionBinder& context,
                                     std::function<void(av::UISfx)> sounds,
                                     const CardFaceRenderer::Pictures& pictures) {
    binder = &context;
    playSfx = std::move(sounds);
    for (const auto& face : platform::engine::ComponentsInChildren<CardFaceRenderer>(Owner())) face->SetPictures(pictures);
    if (core == nullptr)
        if (platform::engine::SceneObject* holder = joint.Get())
            core = &InstantiateViewUnder<ItemInfo3DCoreView>(context, ItemInfo3DCoreView::kTemplatePath, *holder);
    if (col == nullptr) {
        col = &Owner().AddComponent<platform::ui::TouchArea>();
        if (const platform::ui::Widget* face = parts::WidgetOf(mesh)) col->size = {face->width, face->height};
        col->SetEnabled(false);
        platform::ui::EventListener::Get(Owner()).onClick.Add([this] { OnClick(); });
    }
}

void DrawShopBoughtCardView::Show(const userdata::ItemInfo& itemData, bool highGrade, bool anim2) {
    isHighGrade = highGrade;
    useAnim2 = anim2;
    isOpened = false;
    if (core != nullptr) {
        core->EnableViewInfo(false);
        const WorldMapScreenServices services =
            binder != nullptr ? WorldMapScreenServices::Of(*binder) : WorldMapScreenServices{};
        core->Show(itemData, services.Hero(), services.Configs().get());
    }
    // Zero cancels a details countdown left over from an earlier opening.
    duration = 0.0f;
    if (anim != nullptr) anim->Play(clipIdle);
    idleAgainNextFrame = true;
    Pose();
}

void DrawShopBoughtCardView::EnableClick(bool value) {
    if (col != nullptr) col->SetEnabled(value);
}

bool DrawShopBoughtCardView::IsClickable() const { return col != nullptr && col->Enabled(); }

void DrawShopBoughtCardView::OnClick() {
    if (!isOpened) Open();
}

// Does not test isOpened itself: its callers do, since a second call would restart the clip, the
// sound and the countdown.
void DrawShopBoughtCardView::Open() {
    isOpened = true;
    EnableClick(false);
    if (anim != nullptr) {
        anim->Stop();
        anim->Play(useAnim2 ? clipAction2 : clipAction);
    }
    // With the clips made in Awake, the details follow 0.2 s after the end of clipAction and 0.1 s
    // after that of clipAction2.
    duration = kSecondsUntilDetails;
    if (playSfx) playSfx(isHighGrade ? av::UISfx::SHOP_CHEST_REVEAL_HIGH_GRADE_ITEM : av::UISfx::SHOP_CHEST_REVEAL_ITEM);
    Pose();
}

void DrawShopBoughtCardView::SetToDone() {
    if (core != nullptr) core->EnableViewInfo(true);
}

void DrawShopBoughtCardView::Update(float deltaTime) {
    // Restarts the idle clip once, on the first update after Show. A card opened in between is
    // left alone, or its reveal clip would be cut off.
    if (idleAgainNextFrame) {
        idleAgainNextFrame = false;
        if (!isOpened && anim != nullptr) {
            anim->Stop();
            anim->Play(clipIdle);
        }
    }
    // Once the countdown reaches zero this test fails, so SetToDone runs once per opening.
    if (isOpened && duration > 0.0f) {
        duration -= deltaTime;
        if (duration <= 0.0f) SetToDone();
    }
    Pose();
}

bool DrawShopBoughtCardView::ShowsFront() const {
    const platform::engine::SceneObject* front = joint.Get();
    return front != nullptr && front->ActiveSelf();
}

void DrawShopBoughtCardView::Pose() {
    bool front = isOpened;
    float width = 1.0f;
    const platform::anim::ClipState* playing = anim != nullptr ? anim->Current() : nullptr;
    // At progress 0.25 the back shows at width 0.5, at 0.5 the front takes over at kNarrowest, and
    // at 0.75 the front is back to 0.5. An opened card with no reveal clip playing shows its front
    // at full width.
    if (isOpened && playing != nullptr && (playing->Name() == clipAction || playing->Name() == clipAction2) &&
        playing->Length() > 0.0f) {
        const float progress = std::clamp(playing->time / playing->Length(), 0.0f, 1.0f);
        front = progress >= 0.5f;
        width = std::max(kNarrowest, std::abs(1.0f - 2.0f * progress));
    }
    parts::SetShown(mesh, !front);
    parts::SetShown(joint, front);
    auto& transform = Owner().GetTransform();
    auto scale = transform.LocalScale();
    scale.x = width;
    transform.SetLocalScale(scale);
}

}  // namespace features
