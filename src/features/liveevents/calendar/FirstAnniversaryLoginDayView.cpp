/*
 * Shows one day of the login calendar as a card and passes a click on to the day's logic. Init
 * hands over the logic and Show then gives it the row, after which the claimable, claimed and
 * today marks are all read from it. The particle effect runs on a separate path: enabling the card
 * starts a delayed routine, which makes the effect the first time and then plays or stops it
 * according to the same claim state.
 */
#include "features/liveevents/calendar/FirstAnniversaryLoginDayView.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "av/localization/LocalizedFormat.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/dailylogin/DailyGiftView.h"
#include "features/equipment/BinderSignals.h"
#include "features/liveevents/calendar/ILoginDayLogic.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/KrelRandom.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/effects/UIFx.h"
#include "userdata/records/ItemInfo.h"

namespace features {

using platform::ui::parts::SetShown;

namespace {

// A whole number of hundredths from..to, from a fresh clock-seeded draw.
float RandomDelaySeconds(int from, int to) {
    helpers::KrelRandom random;
    // The upper bound is to + 1 because the floor drops the fraction: for 10 to 20, a draw of 20.7
    // becomes 20 and gives 0.2 seconds. Without it, the top value would hardly ever come up.
    return std::floor(random.RangeFloat(static_cast<float>(from), static_cast<float>(to + 1))) / 100.0f;
}

// Takes a handle by value instead of a pointer, because the card may be gone when the wait ends;
// the object is looked up again only then.
core::Routine UpdateParticlesAfter(platform::engine::ObjectHandle card, float seconds) {
    co_await core::WaitSeconds{seconds};
    if (platform::engine::SceneObject* object = card.Get())
        if (auto* view = object->GetComponent<FirstAnniversaryLoginDayView>()) view->UpdateParticles();
}

platform::render::ParticleSystem* ParticlesOf(const platform::engine::ObjectHandle& handle) {
    return platform::ui::parts::ComponentOf<platform::render::ParticleSystem>(handle);
}

}  // namespace

void FirstAnniversaryLoginDayView::OnViewAwake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(wg_canClaim, [this] { ClickClaim(); });
}

// Each enabling draws a new delay. firstTime is cleared in UpdateParticles, not here, so a card
// enabled again before its first routine has run still uses the first range.
void FirstAnniversaryLoginDayView::OnEnable() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto routines = binder ? binder->TryGet<core::RoutineRunner>() : nullptr;
    if (!routines) return;
    const float delay = firstTime ? RandomDelaySeconds(kFirstDelayFrom, kFirstDelayTo)
                                  : RandomDelaySeconds(kLaterDelayFrom, kLaterDelayTo);
    routines->StartRoutine(UpdateParticlesAfter(Owner().Handle(), delay), true);
}

// Makes the effect once, then matches it to the claim state on every call.
void FirstAnniversaryLoginDayView::UpdateParticles() {
    if (firstTime) {
        // Cleared before the attempt, so an effect that could not be made is not tried again, and
        // the null test below ends the call.
        firstTime = false;
        if (const platform::inject::InjectionBinder* binder = ViewBinder(*this))
            if (platform::engine::SceneObject* effect =
                    ui::InstantiateUIFx(*binder, static_cast<int>(skills::EffectPathIndex::AnniversaryLoginFx), Owner(),
                                        kParticlesDepthOffset, true)) {
                ui::KeepWithHolder(*effect);
                particleSystem = ui::FirstParticleSystem(*effect);
            }
    }
    platform::render::ParticleSystem* particles = ParticlesOf(particleSystem);
    if (particles == nullptr) return;
    if (CanClaim() && !HasClaimed())
        particles->Play(true);
    else
        particles->Stop(true);
}

// Takes ownership of the logic. It should come before Show, which passes the row on only if the
// logic is present.
void FirstAnniversaryLoginDayView::Init(std::unique_ptr<ILoginDayLogic> logic) { loginDayLogic = std::move(logic); }

void FirstAnniversaryLoginDayView::Show(const config::LoginRewardInfo& row) {
    dayReward = row;
    // The logic needs the row first, since the marks below are read from it.
    if (loginDayLogic) loginDayLogic->Init(row);
    Owner().SetActive(true);
    SetShown(wg_canClaim, CanClaim());
    SetShown(wg_claimed, HasClaimed());
    SetShown(wg_today, IsTodayReward());
    platform::ui::parts::SetSprite(sp_bg, row.highlight ? "bg-event" : "bg_7");
    platform::ui::parts::SetText(lb_day, "[b]" + av::LocalizedFormat("SUBSCRIPTION_DAILY", row.day) + "[/b]");
    // The exact type name: a row naming no item type is a content fault.
    const userdata::ItemType type = helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(row.rewardType);
    dailylogin::ShowGift(sp_icon, lb_name, config::ParseItemInfo2(type, row.configId, row.quantity), 75.0f, 5.0f);
    // Stops the effect at once when a redraw finds the day claimed. Starting it is left to the
    // delayed UpdateParticles.
    if (platform::render::ParticleSystem* particles = ParticlesOf(particleSystem); particles && HasClaimed())
        particles->Stop(true);
}

void FirstAnniversaryLoginDayView::Hide() { Owner().SetActive(false); }

void FirstAnniversaryLoginDayView::ClickClaim() {
    // CanClaim is false without logic, so the pointer is never null here.
    if (CanClaim()) loginDayLogic->Claim();
}

// These three answer false until Init has supplied the logic, which leaves the card without any of
// its marks.
bool FirstAnniversaryLoginDayView::IsTodayReward() const { return loginDayLogic && loginDayLogic->IsTodayReward(); }
bool FirstAnniversaryLoginDayView::CanClaim() const { return loginDayLogic && loginDayLogic->CanClaim(); }
bool FirstAnniversaryLoginDayView::HasClaimed() const { return loginDayLogic && loginDayLogic->HasClaimed(); }

// Only records which template field belongs to which handle; OnViewAwake resolves them against the
// card's object.
void FirstAnniversaryLoginDayView::Link(FirstAnniversaryLoginDayView& card, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(card.links, fields,
                     {{"sp_icon", &card.sp_icon}, {"sp_bg", &card.sp_bg}, {"lb_day", &card.lb_day}, {"lb_name", &card.lb_name},
                      {"wg_claimed", &card.wg_claimed}, {"wg_canClaim", &card.wg_canClaim}, {"wg_today", &card.wg_today}});
}

}  // namespace features
