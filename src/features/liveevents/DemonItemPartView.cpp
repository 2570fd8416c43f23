/*
 * Fills and drives one part that shows an item to claim, either a day of the calendar or a step of
 * the reward track. ShowReward and ShowGift record which claim the part stands for, then share
 * ShowItem for the icon and cover and PartName for the text. A tap later reads that recorded state
 * in OnClick and dispatches the matching claim signal, so one of the two must run before a tap
 * means anything. The part grants nothing and does not cover itself after a tap; its look changes
 * when it is shown again.
 */
#include "features/liveevents/DemonItemPartView.h"

#include <fmt/format.h>

#include <string>

#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/equipment/BinderSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/liveevents/EventSignals.h"
#include "services/state/PlayState.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "ui/rewards/RandomCardNames.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;
using userdata::ItemType;

// The icon's height: the big pictures of items and cards, the small ones of
// points, the rest between.
float IconHeightOf(ItemType type) {
    // A type not listed here falls to the default height of 75, so a new type with a large picture
    // needs its own case.
    switch (type) {
        case ItemType::Equipment:
        case ItemType::ExpTicket:
        case ItemType::SoulTicket:
        case ItemType::RandomEquipment:
        case ItemType::RandomRune:
        case ItemType::AutoTicket:
        case ItemType::RandomPet:
            return 100.0f;
        case ItemType::SkillPoint:
        case ItemType::Exp:
        case ItemType::VideoTicket:
            return 70.0f;
        default:
            return 75.0f;
    }
}

// Builds the label in one of three ways. Random items take their card name and crafting materials
// their item name, both with a count from two upwards. Every other type shows its bare value, so a
// value of 500 reads "500" whatever its quantity.
std::string PartName(const userdata::ItemInfo& item) {
    std::string name;
    if (item.type == ItemType::RandomEquipment || item.type == ItemType::RandomRune || item.type == ItemType::RandomPet) {
        const auto configs = app::PlayState() ? app::PlayState()->GetConfigManager() : nullptr;
        // Without the play state or its tables the name stays empty, but a count can still follow
        // it.
        name = configs ? ui::random_card::CardNameOf(*configs, item) : std::string();
    } else if (item.type == ItemType::CraftingMaterial) {
        name = dungeon::reward_cell::ItemName(item);
    } else {
        return std::to_string(item.value);
    }
    // A quantity of 3 appends " (X3)"; a quantity of 1 or less adds nothing.
    if (item.quantity >= 2) name += fmt::format(" (X{0})", item.quantity);
    return name;
}

// The calendar's backgrounds: the event's colour for special days.
constexpr platform::engine::Color kSpecialBackground{0.43f, 0.16f, 0.55f, 1.0f};
constexpr platform::engine::Color kPlainBackground{0.2f, 0.25f, 0.33f, 1.0f};

}  // namespace

void DemonItemPartView::OnViewAwake() {
    // The links come first because the tap handler is attached to box, which is one of them.
    links.Resolve(Owner());
    platform::ui::parts::OnClick(box, [this] { OnClick(); });
}

// Shared by both kinds of part. It leaves the name, lock and background to the callers.
void DemonItemPartView::ShowItem(const userdata::ItemInfo& item, bool available, bool claimed) {
    platform::ui::parts::SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(item));
    if (platform::engine::SceneObject* icon = sp_icon.Get())
        if (auto* widget = icon->GetComponent<platform::ui::Widget>()) {
            // Sizing follows the sprite change, so it works on the new picture, and the fixed
            // height comes last so that it has the final word.
            widget->MakePixelPerfect();
            widget->ResizeToHeight(IconHeightOf(item.type));
        }
    // The cover is off in one case only: available and not yet claimed. An unavailable part is
    // covered without the tick, a claimed one with it.
    SetShown(sp_cover, !(available && !claimed));
    if (platform::engine::SceneObject* cover = sp_cover.Get())
        if (platform::engine::SceneObject* tick = cover->FindChild("Sprite")) tick->SetActive(claimed);
}

// Sets id and leaves day alone, since OnClick reads only id for a Reward part.
void DemonItemPartView::ShowReward(DemonItemType type, const userdata::ItemInfo& item, int32_t rewardId, bool available,
                                   bool claimed) {
    giftType = DemonGiftType::Reward;
    itemType = type;
    id = rewardId;
    ShowItem(item, available, claimed);
    platform::ui::parts::SetText(lb_name, PartName(item));
    SetShown(lb_name, true);
    SetShown(sp_lock, false);
}

// The counterpart of ShowReward for the calendar: it sets day, which OnClick sends for a
// DailyLogin part, and leaves id alone.
void DemonItemPartView::ShowGift(DemonItemType type, const userdata::ItemInfo& item, int32_t giftDay, int32_t value,
                                 bool available, bool claimed, bool special, bool passLocked) {
    giftType = DemonGiftType::DailyLogin;
    itemType = type;
    day = giftDay;
    if (platform::ui::Widget* background = platform::ui::parts::WidgetOf(sp_background))
        background->color = special ? kSpecialBackground : kPlainBackground;
    ShowItem(item, available, claimed);
    platform::ui::parts::SetText(lb_name, PartName(item));
    // The test uses the value argument, not item.value. The text is set either way, so a value of
    // 0 only hides it.
    SetShown(lb_name, value > 0);
    // Set on every call, so a part reused for a Normal item loses a lock shown earlier.
    SetShown(sp_lock, type == DemonItemType::DemonPass && passLocked);
}

// Reads back the cover state that ShowItem set; a part without a cover counts as uncovered.
bool DemonItemPartView::IsCovered() const {
    const platform::engine::SceneObject* cover = sp_cover.Get();
    return cover != nullptr && cover->ActiveSelf();
}

// The effects are created on the first call with true and then reused, so a part that never glows
// never pays for them. Turning off a part that was never on does nothing, as both pointers are
// still null.
void DemonItemPartView::PlayEffect(bool on) {
    if (on && firstTime) {
        // Cleared before the binder is looked up, so creation is tried once and later calls only
        // switch what exists.
        firstTime = false;
        if (const platform::inject::InjectionBinder* binder = ViewBinder(*this)) {
            runAround = SpawnParticleRunAroundFx(binder, Owner());
            if (runAround) runAround->Setup(Owner().Handle(), 1.0f, 2, true);
            flash = ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::DailyLoginFlash), Owner(), 7, true);
        }
    }
    if (runAround) {
        if (on)
            runAround->Play();
        else
            runAround->Stop();
    }
    if (flash) flash->SetActive(on);
}

// Sends the day or the reward id, plus whether the pass side was tapped. Without a binder or a
// bound signal the tap has no effect.
void DemonItemPartView::OnClick() {
    if (!enableBox) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder == nullptr) return;
    const bool demon = itemType == DemonItemType::DemonPass;
    if (giftType == DemonGiftType::DailyLogin) {
        if (const auto signal = binder->TryGet<OnClaimDailySignal>()) signal->Dispatch(day, demon);
    } else if (const auto signal = binder->TryGet<OnClaimRewardSignal>()) {
        signal->Dispatch(id, demon);
    }
}

// Registers the factory that adds the view and ties each named field to its handle. OnViewAwake
// resolves these links.
void RegisterDemonItemPartView(platform::engine::ComponentRegistry& registry) {
    registry.Register("DemonItemPartView", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& part = object.AddComponent<DemonItemPartView>();
        dungeon::LinkAll(part.links, fields,
                         {{"sp_icon", &part.sp_icon}, {"sp_cover", &part.sp_cover}, {"box", &part.box},
                          {"sp_lock", &part.sp_lock}, {"lb_name", &part.lb_name}, {"sp_background", &part.sp_background}});
    });
}

}  // namespace features
