/*
 * Plugs the login event into the shared calendar popup. The overrides build an EventLoginUltis
 * from the binder at the time of the call and ask it for the rows, the day count and the end of
 * the period, so this class keeps no copy of the event's state. Day cards get a logic object that
 * reads the hero's record and sends claims through two callbacks, and the badge asks the same
 * rules as the cards.
 */
#include "features/liveevents/login/EventLoginPopup.h"

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/liveevents/login/EventLoginDayLogic.h"
#include "features/liveevents/login/EventLoginUltis.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/badges/BadgeComponents.h"
#include "userdata/MainCharacterData.h"

namespace features {

std::optional<int> EventLoginPopup::OpeningEffect() const {
    return static_cast<int>(skills::EffectPathIndex::XmasLoginFx);
}

int32_t EventLoginPopup::DayCount(const platform::inject::InjectionBinder& binder) const {
    return EventLoginUltis::Of(binder).GetRewardCount();
}

// The record callback looks the hero up again at each call instead of holding a record pointer, so
// a card follows the inventory's current hero. It gives null while there is no inventory or no
// hero.
std::unique_ptr<ILoginDayLogic> EventLoginPopup::MakeDayLogic(const platform::inject::InjectionBinder& binder) const {
    auto record = [heroes = binder.TryGet<dungeon::HeroInventory>()]() -> userdata::EventLoginData* {
        userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
        return hero ? &hero->GetEventLoginData() : nullptr;
    };
    // Without a bound claim signal a claim does nothing.
    auto claim = [signal = binder.TryGet<ClaimEventLoginRewardSignal>()](int32_t day) {
        if (signal) signal->Dispatch(day);
    };
    return std::make_unique<EventLoginDayLogic>(EventLoginUltis::Of(binder), std::move(record), std::move(claim));
}

std::string EventLoginPopup::Title(const platform::inject::InjectionBinder&) const {
    return av::LocalizationText::GetString("EVENT_LOGIN_TITLE", true);
}

std::vector<config::LoginRewardInfo> EventLoginPopup::Rows(const platform::inject::InjectionBinder& binder) const {
    return EventLoginUltis::Of(binder).GetRewards();
}

// No event window means no end date, not an end in the past.
std::optional<helpers::DateTime> EventLoginPopup::PeriodEnd(const platform::inject::InjectionBinder& binder) const {
    const auto window = EventLoginUltis::Of(binder).GetWindow();
    return window ? std::optional(window->end) : std::nullopt;
}

// Hands over the stored record as it is: the time check adopts the edition on a copy, so asking
// for the badge does not change the save.
bool MainSceneEventLoginNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    if (binder == nullptr) return false;
    const auto heroes = binder->TryGet<dungeon::HeroInventory>();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    return hero != nullptr && EventLoginUltis::Of(*binder).IsValidTimeToClaim(hero->GetEventLoginData());
}

void RegisterEventLoginComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EventLoginPopup", [](SceneObject& object, const ComponentFields& fields) {
        LoginCalendarPopup::Link(object.AddComponent<EventLoginPopup>(), fields);
    });
    registry.Register("EventLoginDayView", [](SceneObject& object, const ComponentFields& fields) {
        FirstAnniversaryLoginDayView::Link(object.AddComponent<EventLoginDayView>(), fields);
    });
    ui::RegisterBadge<MainSceneEventLoginNotify>(registry, "MainSceneEventLoginNotify");
}

}  // namespace features
