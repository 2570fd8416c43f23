/*
 * Waits on a hero's entity for the end of a fall, then plays the landing animations once and stops
 * listening. Arming it subscribes to both the landing and the death of the hero; either can end
 * the wait, as can the watch's destruction.
 */
#include "skills/heroes/Character2/Character2Skill6LandingWatch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"

namespace skills::Character2 {

// The listener lives on the heap because its address is registered with the events, and that
// address has to hold while the watch itself is moved into the entity.
Character2Skill6LandingWatch::Character2Skill6LandingWatch(skills::Environment& environment,
                                                           battle::CharacterEvent& events, int32_t fighterId)
    : listener(std::make_unique<Listener>(environment, events, fighterId)) {}

Character2Skill6LandingWatch::~Character2Skill6LandingWatch() {
    // A watch that has been moved from no longer holds a listener.
    if (listener) listener->Stop();
}

void Character2Skill6LandingWatch::WatchForLanding(core::EntityWorld& world, skills::Environment& environment,
                                                   battle::CharacterEvent& events, int32_t fighterId) {
    core::Entity* fighter = world.GetEntity(fighterId);
    if (fighter == nullptr) return;
    // An existing watch is reused and armed again, so repeated interrupts do not pile up
    // components on the hero.
    auto* watch = fighter->GetComponent<Character2Skill6LandingWatch>();
    if (watch == nullptr) {
        watch = &fighter->AddComponent(Character2Skill6LandingWatch(environment, events, fighterId));
    }
    watch->Arm();
}

void Character2Skill6LandingWatch::Arm() { listener->Arm(); }

bool Character2Skill6LandingWatch::IsListening() const { return listener && listener->IsListening(); }

void Character2Skill6LandingWatch::Listener::Arm() {
    // Arming twice before a landing still leaves one subscription of each kind, which one Stop
    // removes.
    if (listening) return;
    listening = true;
    events.ListenToFallEnd(battle::FallEndListener(this, &Listener::OnFallEnd2));
    events.ListenToDie(battle::DieListener(this, &Listener::OnDie));
}

void Character2Skill6LandingWatch::Listener::Stop() {
    if (!listening) return;
    listening = false;
    events.UnlistenToFallEnd(battle::FallEndListener(this, &Listener::OnFallEnd2));
    events.UnlistenToDie(battle::DieListener(this, &Listener::OnDie));
}

void Character2Skill6LandingWatch::Listener::OnFallEnd2(const void*, const battle::EventArgs&) {
    // The hero is looked up by id at each landing, as it may be gone by then.
    Character* hero = environment.FindCharacter(fighterId);
    if (hero == nullptr) {
        Stop();
        return;
    }
    const std::vector<std::string> playing = hero->CurrentAnimationNames();
    // A landing during another animation is passed over and the watch stays armed.
    if (std::find(playing.begin(), playing.end(), "Fall_Loop") == playing.end()) return;
    hero->PlayAnimation("Fall_Idle");
    hero->QueueAnimation("Idle");
    Stop();
}

void Character2Skill6LandingWatch::Listener::OnDie(const void*, const battle::EventArgs&) { Stop(); }

}  // namespace skills::Character2
