/*
 * Drives one fighter's HUD from battle calls. Initialization spawns whatever parts are missing and
 * leaves them hidden; ChangeHp and NotifyEffect show them and feed the bar and the emitters, and
 * Update counts the shown time down and hides them again. The strip over the head runs beside
 * this: AddObjectOnHead builds it on first use under the head object, fills it and starts a fade
 * whose end empties it. Both paths share one frame hook, so a change to the visibility flags or to
 * the pending fit must be followed by RefreshIdle. RemoveAll takes the view apart, its own object
 * last.
 */
#include "dungeon/ui/hud/HUDView.h"

#include <fmt/format.h>

#include <cmath>

#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDTextFormat.h"
#include "dungeon/ui/hud/HUDUtils.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;

// Where the strip's parts sit: the root over the head, the row in it, the
// background behind the row; the background reaches this far past the row.
constexpr platform::engine::Vector3 kBubblePosition{0.0f, 20.0f, 0.0f};
constexpr platform::engine::Vector3 kBubbleTablePosition{34.6f, 5.0f, 0.0f};
constexpr platform::engine::Vector3 kBubbleBackgroundPosition{8.0f, 0.0f, 0.0f};
// Added to the truncated row width: a row 120.7 wide gets a background of 120 + 20 = 140.
constexpr float kBubbleMargin = 20.0f;
constexpr float kBubbleTableSize = 2.0f;
constexpr platform::engine::Vector2 kBubblePadding{1.0f, 0.0f};
constexpr int kBubbleCaptionSize = 18;
// Above the background's depth of 0, so the caption is drawn over it.
constexpr int kBubbleCaptionDepth = 30;

SceneObject& CreateChild(const char* name, SceneObject& parent, platform::engine::Vector3 position) {
    SceneObject& child = parent.OwnerScene().CreateObject(name, &parent);
    child.SetLayer(parent.Layer());
    child.GetTransform().SetLocalPosition(position);
    return child;
}

// A damage or effect template without a HUDText throws here, at spawn time, naming the object,
// instead of leaving a null emitter behind.
HUDText& EmitterOf(platform::engine::SceneObject& object) {
    auto* emitter = object.GetComponent<HUDText>();
    if (emitter == nullptr) throw platform::Error(fmt::format("'{0}' has no HUDText", object.Name()));
    return *emitter;
}

}  // namespace

// Made on first demand and remembered by handle, so SpawnParts and BuildBubble can both call it
// and share one object.
platform::engine::SceneObject& HUDView::Head() {
    if (SceneObject* existing = head.Get()) return *existing;
    SceneObject& made = CreateChild(kHeadName, Owner(), {});
    head = made.Handle();
    return made;
}

// Type NONE hides a bar that was assigned from outside too, so the visibility, colour and value
// calls all skip it.
platform::engine::SceneObject* HUDView::Bar() const {
    return hpBarType == battle::HpBarType::NONE ? nullptr : healthBar.Get();
}

void HUDView::SpawnParts() {
    if (utils == nullptr || templates == nullptr) return;
    platform::engine::SceneObject& self = Owner();
    // Parts already assigned are kept, which makes a second call harmless and lets a caller supply
    // its own emitters or bar.
    if (damageText == nullptr) damageText = &EmitterOf(utils->Spawn(*templates->damageText, self));
    if (effectText == nullptr) effectText = &EmitterOf(utils->Spawn(*templates->effectText, self));
    Head();
    if (hpBarType == battle::HpBarType::NONE || healthBar.Get() != nullptr) return;
    // Every type other than NONE and MEDIUM gets the small bar.
    const auto& barTemplate = hpBarType == battle::HpBarType::MEDIUM ? templates->midHpBar : templates->smallHpBar;
    healthBar = utils->Spawn(*barTemplate, self).Handle();
}

void HUDView::Initialization(float maxHealth, float curHealth, battle::HpBarType barType, bool ally,
                             bool updateVisible) {
    // The type comes first because SpawnParts picks the template by it and Bar() answers by it.
    // The final SetVisible(false) needs the parts to exist, since it is what switches the newly
    // spawned ones off.
    hpBarType = barType;
    isUpdateVisible = updateVisible;
    RefreshIdle();
    SpawnParts();
    UpdateHpBar(curHealth, maxHealth);
    SetIsAlly(ally);
    SetVisible(false);
}

void HUDView::SetVisible(bool value) {
    isVisible = value;
    RefreshIdle();
    if (damageText != nullptr) damageText->Owner().SetActive(value);
    if (effectText != nullptr) effectText->Owner().SetActive(value);
    // The bar needs both flags: turning displayHpBar off keeps it hidden while the emitters show,
    // and the setting survives later hides and shows.
    if (platform::engine::SceneObject* bar = Bar()) bar->SetActive(value && displayHpBar);
}

void HUDView::SetIsAlly(bool value) {
    isAlly = value;
    SetHpColor();
}

void HUDView::SetHpColor() {
    platform::engine::SceneObject* bar = Bar();
    auto* slider = bar ? bar->GetComponent<platform::ui::ProgressBar>() : nullptr;
    platform::engine::SceneObject* foreground = slider ? slider->foreground.Get() : nullptr;
    auto* sprite = foreground ? foreground->GetComponent<platform::ui::Sprite>() : nullptr;
    if (sprite != nullptr && sprite->spriteName != kHpBarForeground) sprite->spriteName = kHpBarForeground;
}

void HUDView::ShowForAWhile() {
    // The timer is loaded only on the change from hidden to shown. With a first hit at 0 s and
    // another at 3 s, the parts still hide at about 5 s.
    if (isVisible) return;
    SetVisible(true);
    visibleTime = VISIBLE_TIME;
}

void HUDView::ChangeHp(const battle::ChangeHpParameter& param) {
    // Showing comes first, so the emitter's object has been switched on by the time the number is
    // added. The bar is updated even when the change asks for no text.
    ShowForAWhile();
    if (param.displayText) NotifyDamage(param);
    UpdateHpBar(param.curHP, param.maxHP);
}

void HUDView::NotifyDamage(const battle::ChangeHpParameter& param) {
    if (damageText == nullptr || styles == nullptr) return;
    DamageNumber number = ComposeDamageNumber(param, isAlly, blockWord);
    damageText->Add(std::move(number.text), styles->GetHUDTextInfo(number.style));
}

void HUDView::NotifyEffect(const std::string& text, const battle::HUDTextInfo& style) {
    ShowForAWhile();
    if (effectText != nullptr) effectText->Add(text, style);
}

// A maximum of zero or below gives an empty bar instead of a division by zero; 150 of 600 gives
// 0.25.
void HUDView::UpdateHpBar(float cur, float max) { ForceUpdateHpBar(max > 0.0f ? cur / max : 0.0f); }

void HUDView::ForceUpdateHpBar(float fraction) {
    platform::engine::SceneObject* bar = Bar();
    if (bar == nullptr) return;
    if (auto* slider = bar->GetComponent<platform::ui::ProgressBar>()) slider->SetValue(fraction);
}

void HUDView::SetDisplayHpBar(bool value) {
    displayHpBar = value;
    if (platform::engine::SceneObject* bar = Bar()) bar->SetActive(value && isVisible);
}

void HUDView::HideTextEffect() {
    // Lasts until the next SetVisible(true), which switches the emitter's object on again.
    if (effectText != nullptr) effectText->Owner().SetActive(false);
}

void HUDView::RemoveHealthBar() {
    // Reads the handle itself, not Bar(), so a bar is given back even when the type is NONE.
    platform::engine::SceneObject* bar = healthBar.Get();
    healthBar = {};
    if (bar == nullptr) return;
    if (utils != nullptr) {
        utils->Recycle(bar);
    } else {
        bar->SetActive(false);
    }
}

void HUDView::RemoveAll() {
    isVisible = false;
    RefreshIdle();
    RemoveHealthBar();
    // Each pointer is cleared before its object is recycled, so the view no longer refers to an
    // object the pool may hand to another fighter.
    for (HUDText** emitter : {&effectText, &damageText}) {
        if (*emitter == nullptr) continue;
        platform::engine::SceneObject& object = (*emitter)->Owner();
        *emitter = nullptr;
        if (utils != nullptr) utils->Recycle(&object);
    }
    // These two were created by the view and did not come from the pool, so they are destroyed.
    // The strip hangs under the head and goes with it, which is why its handles are simply dropped
    // below.
    for (platform::engine::ObjectHandle* part : {&head, &nameLabel}) {
        if (platform::engine::SceneObject* object = part->Get()) platform::engine::SceneObject::Destroy(*object);
        *part = {};
    }
    bubblePopup = {};
    // Last, after the parts have left: recycling the owner earlier would return it with this
    // fighter's parts still attached.
    if (utils != nullptr) utils->Recycle(&Owner());
}

void HUDView::DisplayName(const std::string& name) {
    platform::engine::SceneObject* object = nameLabel.Get();
    // Position and style are set once, when the label is made; later calls only replace the text.
    // Without a name template the call does nothing.
    if (object == nullptr) {
        if (templates == nullptr || templates->characterName == nullptr) return;
        auto made = Owner().OwnerScene().Instantiate(*templates->characterName, &Owner());
        if (!made.Ok()) throw platform::Error(made.ErrorMessage());
        object = made.Value();
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->GetTransform().SetLocalPosition({0.0f, kNameHeight, 0.0f});
        nameLabel = object->Handle();
        const auto labels = platform::engine::ComponentsInChildren<platform::ui::Label>(*object);
        if (!labels.empty() && styles != nullptr) {
            const battle::HUDTextInfo style = styles->GetHUDTextInfo(battle::HUDTextType::CORPSE_NAME);
            platform::ui::Label& label = *labels.front();
            label.color = style.color;
            label.outlineColor = style.outlineColor;
            label.gradientBottom = style.gradientBot;
            label.fontSize = style.size;
            label.outlineWidth = style.outlineSize;
        }
    }
    const auto labels = platform::engine::ComponentsInChildren<platform::ui::Label>(*object);
    if (!labels.empty()) labels.front()->text = name;
}

void HUDView::BuildBubble() {
    SceneObject& bubble = CreateChild("Bubble", Head(), kBubblePosition);
    SceneObject& table = CreateChild("Table", bubble, kBubbleTablePosition);
    auto& box = table.AddComponent<platform::ui::Widget>();
    box.width = kBubbleTableSize;
    box.height = kBubbleTableSize;
    auto& fade = table.AddComponent<platform::tween::TweenAlpha>();
    fade.from = 1.0f;
    fade.to = 0.0f;
    fade.curve = bubbleLook.curve;
    fade.duration = bubbleLook.duration;
    fade.ignoreTimeScale = false;
    // Kept off while the strip is being built; AddObjectOnHead starts it once a row is in place.
    fade.SetEnabled(false);
    // The callback holds this view by raw pointer, so the table must not outlive the view.
    fade.AddOnFinished([this] { EmptyBubble(); });
    auto& row = table.AddComponent<platform::ui::Table>();
    row.padding = kBubblePadding;
    row.sorting = platform::ui::Layout::Sorting::Alphabetic;
    // The row grows leftwards from its right end, as the background does.
    row.pivot = platform::ui::Pivot::Right;
    SceneObject& bg = CreateChild("Bg", bubble, kBubbleBackgroundPosition);
    auto& background = bg.AddComponent<platform::ui::Sprite>();
    background.atlas = bubbleLook.atlas;
    background.spriteName = kBubbleBackground;
    background.type = platform::ui::Sprite::Type::Sliced;
    background.depth = 0;
    background.pivot = platform::ui::Pivot::Right;
    background.MakePixelPerfect();
    bubblePopup = {bubble.Handle(), table.Handle(), bg.Handle()};
}

void HUDView::EmptyBubble() {
    if (SceneObject* table = BubbleTable()) {
        // Detaching lowers ChildCount, which is what ends the loop; taking the last child each
        // time avoids skipping any.
        while (table->ChildCount() > 0) {
            SceneObject& child = *table->GetChild(table->ChildCount() - 1);
            // Out of the row first: a destroyed object stays a child until the tick ends.
            child.SetParent(nullptr, false);
            SceneObject::Destroy(child);
        }
    }
    if (SceneObject* bubble = Bubble()) bubble->SetActive(false);
}

platform::engine::SceneObject& HUDView::MakePlusSign() {
    // The table must exist already. The sign is created directly inside it, so it has to be made
    // after the strip was emptied for the new row.
    SceneObject& plus = CreateChild(kBubblePlus, *BubbleTable(), {});
    auto& sign = plus.AddComponent<platform::ui::Sprite>();
    sign.atlas = bubbleLook.atlas;
    sign.spriteName = kBubblePlus;
    sign.MakePixelPerfect();
    const platform::engine::Vector2 native = sign.NativeSize();
    // Keeps the sprite's proportions at a fixed height: a native 20 by 40 becomes 15 by 30. A
    // native height of zero gives a 30 by 30 square.
    sign.width = native.y > 0.0f ? kBubblePlusHeight * native.x / native.y : kBubblePlusHeight;
    sign.height = kBubblePlusHeight;
    return plus;
}

void HUDView::AddObjectOnHead(platform::engine::SceneObject& object, const std::string& text) {
    AddObjectOnHead(std::vector<SceneObject*>{&object}, text);
}

void HUDView::AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects, const std::string& text) {
    if (Bubble() == nullptr) BuildBubble();
    // Clears the previous row before any sign is made. Objects still in the strip are destroyed
    // here, so a caller must not pass them in again.
    EmptyBubble();
    SceneObject& table = *BubbleTable();
    std::vector<SceneObject*> row;
    for (SceneObject* object : objects) {
        // Null entries are skipped and leave no stray sign: A, null, B becomes A, plus, B, named
        // with the prefixes 0_, 1_ and 2_.
        if (object == nullptr) continue;
        if (!row.empty()) row.push_back(&MakePlusSign());
        row.push_back(object);
    }
    Bubble()->SetActive(true);
    for (std::size_t i = 0; i < row.size(); ++i) {
        SceneObject& element = *row[i];
        // The index first, so the row's name order is the order given.
        element.SetName(std::to_string(i) + "_" + element.Name());
        if (element.Parent() != &table) element.SetParent(&table, false);
        element.SetLayer(table.Layer(), true);
        // Multiplies the object's own scale instead of replacing it, so differently scaled objects
        // keep their proportions. Signs are scaled too: one 30 high at scale 1 shows at 27.
        element.GetTransform().SetLocalScale(element.GetTransform().LocalScale() * kBubbleObjectScale);
    }
    // Its name starts with a letter, which sorts after the digits that prefix the other elements,
    // so the alphabetic row puts the caption at the end.
    SceneObject& captionObject = CreateChild(kBubbleCaptionName, table, {});
    auto& caption = captionObject.AddComponent<platform::ui::Label>();
    caption.fontSize = kBubbleCaptionSize;
    caption.outlineWidth = 1;
    caption.depth = kBubbleCaptionDepth;
    caption.overflow = platform::ui::Label::Overflow::ResizeFreely;
    caption.text = text;
    FitBubble();
    bubbleFitPending = true;
    RefreshIdle();
    if (auto* fade = table.GetComponent<platform::tween::TweenAlpha>()) {
        // Rewinding first gives a row shown during an earlier fade its full duration, starting
        // from opaque.
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void HUDView::FitBubble() {
    SceneObject* table = BubbleTable();
    auto* row = table != nullptr ? table->GetComponent<platform::ui::Table>() : nullptr;
    SceneObject* bg = BubbleBackground();
    auto* background = bg != nullptr ? bg->GetComponent<platform::ui::Sprite>() : nullptr;
    if (row == nullptr || background == nullptr) return;
    // Twice: the first pass gives the caption its size.
    row->Reposition();
    row->Reposition();
    background->width = std::trunc(row->ContentBounds().width) + kBubbleMargin;
}

// The frame hook is needed in two cases: a fit is pending, or the view is both timed and visible.
// A view shown with isUpdateVisible off therefore stays up until someone hides it.
void HUDView::RefreshIdle() { SetFrameHooksIdle(!bubbleFitPending && !(isUpdateVisible && isVisible)); }

void HUDView::Update(float deltaTime) {
    // The caption takes its printed size when it is first drawn: fit the row to it once more.
    if (bubbleFitPending) {
        // Cleared before RefreshIdle, which reads it; otherwise the hook would stay active after
        // the one extra fit.
        bubbleFitPending = false;
        FitBubble();
        RefreshIdle();
    }
    if (!isUpdateVisible || !isVisible) return;
    visibleTime -= deltaTime;
    // SetVisible also refreshes the idle state, so the countdown stops the hook by itself when it
    // ends.
    if (visibleTime <= 0.0f) SetVisible(false);
}

}  // namespace dungeon
