/*
 * Runs one cast from its timeline to its end. OnCast stores the caster; each Update then advances
 * the elapsed time, fires due frames through Dispatch, and moves runners, projectiles and triggers
 * in a fixed order. Handlers, triggers and projectiles may call back into the skill while its
 * lists are being walked, so those walks go by index, and fired frames and finished projectiles
 * are held meanwhile. OnPreFinish undoes what the cast left on others, and ReleaseCast followed by
 * RestartCast readies the object for another cast.
 */
#include "skills/engine/Skill.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/EventTrigger.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/projectiles/ProjectilePart.h"
#include "skills/engine/status/Modifier.h"

namespace skills {

namespace {

// The unqualified class name of the object's dynamic type.
std::string ClassNameOf(const Skill& skill) {
    const char* mangled = typeid(skill).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence the free deleter. If it fails, the mangled
    // name is used instead; a demangled skills::Dash would come out as Dash.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace

Skill::Skill(BuffFactory& buffFactory, SkillBuffPower buffPower, Environment& environment,
             MonsterSpawner& monsterSpawner, std::shared_ptr<const Config> config,
             const EventFrameHandlers& frameHandlers)
    : buffFactory(buffFactory),
      buffPower(std::move(buffPower)),
      environment(environment),
      monsterSpawner(monsterSpawner),
      config(std::move(config)),
      frameHandlers(frameHandlers) {
    // The parameter was moved from in the initializer list and is empty by now, so the check and
    // the reads below go through the member.
    core::NotNullReference::Check(this->config, "config");
    duration = this->config->Duration();
    channelingDuration = this->config->ChannelingDuration();
}

Skill::~Skill() = default;

// Only drops things: stored listener removers are not run here, and buffs are not taken off their
// fighters. OnPreFinish does both, so it has to come first.
void Skill::ReleaseCast() {
    // Last member first, as the destructor goes; each list from its front.
    onRemoveProjectile.Clear();
    onCreateProjectile.Clear();
    listenersToRemove.clear();
    characterAndBuff.clear();
    pathsOfPlayedSfxs.clear();
    eventTriggers.clear();
    // The kinds go from last to first because an array destroys its elements in reverse order.
    for (auto kind = runners.rbegin(); kind != runners.rend(); ++kind) kind->clear();
    projectilesByPart.clear();
    finishedProjectiles.clear();
    processedEventFrames.clear();
    pendingEventFrames.clear();
    projectiles.clear();
}

// Resets only the plain state and relies on ReleaseCast having emptied the lists: with hasRunners
// false, Update would skip runners still listed.
void Skill::RestartCast(SkillBuffPower nextBuffPower) {
    buffPower = std::move(nextBuffPower);
    elapsed = 0.0f;
    // Taken from the config again, since ReduceDurationBy and IncreaseDurationBy may have changed
    // the value during the last cast.
    duration = config->Duration();
    channelingDuration = config->ChannelingDuration();
    caster = nullptr;
    isInterrupted = false;
    runnersEnded = false;
    hasRunners = false;
}

void Skill::AddEventTrigger(std::unique_ptr<EventTrigger> et) {
    core::NotNullReference::Check(et, "et");
    eventTriggers.push_back(std::move(et));
}

void Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    core::NotNullReference::Check(eventFrame, "Event frame");
    // Taken before the move empties the pointer. The reference survives a growing list, because
    // only the pointers are relocated, not the frames.
    EventFrame& added = *eventFrame;
    // Room for a whole timeline at the first frame: a cast adds its frames
    // one by one, and most have fewer than this.
    constexpr std::size_t kTimelineRoom = 8;
    if (pendingEventFrames.capacity() == 0) pendingEventFrames.reserve(kTimelineRoom);
    pendingEventFrames.push_back(std::move(eventFrame));
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnEventFrameAdd(added);
}

// Must run before the first Update: LaunchDamage uses the caster without a null check.
void Skill::OnCast(Character& character) {
    caster = &character;
    // Each pending frame moves to this list when it fires, so reserving now spares it from growing
    // in the middle of the cast.
    processedEventFrames.reserve(pendingEventFrames.size());
    EventFrameHandler* teleports = frameHandlers.Find(EventType::Teleport);
    for (std::size_t i = 0; i < pendingEventFrames.size(); ++i) {
        EventFrame& frame = *pendingEventFrames[i];
        if (frame.Type() != EventType::Teleport) continue;
        // The skill adjusts the frame first, so the handler prepares with the final parameters.
        // This happens even when no teleport handler is registered.
        AdjustTeleportParams(character, frame);
        if (teleports) teleports->PrepareAtCast(*this, frame);
    }
    // Comes last, so whoever reacts to the cast finds the caster set and the teleports prepared.
    character.OnSkillCasted(*this);
}

// Teleport runners advance before frames fire, so one started by a frame first advances in the
// next update. The other kinds come after the firing and can start and advance within the same
// update.
void Skill::Update(float dt) {
    if (isInterrupted) return;
    elapsed += dt;
    // Most casts never start a runner; theirs are all empty lists, which
    // hasRunners (set by AddRunner, read afresh at each pass) lets them skip.
    if (hasRunners) UpdateRunners(RunnerKind::Teleport, dt);
    // Most updates of a cast have no frame left to fire or no projectile.
    if (!pendingEventFrames.empty()) TriggerEventFrame(dt);
    // The finished queue is checked as well: a projectile can be waiting there although both other
    // lists are empty, and only this call cleans it up.
    if (!projectiles.empty() || !projectilesByPart.empty() || !finishedProjectiles.empty()) UpdateProjectiles(dt);
    if (hasRunners) {
        for (RunnerKind kind : {RunnerKind::Jump, RunnerKind::MoveTowardDirection, RunnerKind::DisableCollider,
                                RunnerKind::CornerJump, RunnerKind::MoveUsingSpeed, RunnerKind::FlyUpward,
                                RunnerKind::Drag, RunnerKind::Dash, RunnerKind::VfxFollowBone}) {
            UpdateRunners(kind, dt);
        }
    }
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnUpdate(dt);
    if (hasRunners) {
        // By index with the live size: forced stops added during the pass run
        // in the same pass.
        auto& forcedStops = runners[static_cast<std::size_t>(RunnerKind::ForceStopMove)];
        for (std::size_t i = 0; i < forcedStops.size(); ++i) forcedStops[i]->Update(dt);
        UpdateRunners(RunnerKind::Spawner, dt);
        UpdateRunners(RunnerKind::Material, dt);
    }
    OnUpdate(dt);
}

void Skill::UpdateRunners(RunnerKind kind, float dt) {
    auto& list = runners[static_cast<std::size_t>(kind)];
    // Runners added during the pass wait for the next update.
    const std::size_t count = list.size();
    // Indexing afresh each time stays valid when an added runner makes the list reallocate.
    // Runners must not leave the list during the pass, since count is not read again.
    for (std::size_t i = 0; i < count; ++i) list[i]->Update(dt);
}

void Skill::InterruptRunners(RunnerKind kind) {
    auto& list = runners[static_cast<std::size_t>(kind)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Interrupt();
}

// Both Interrupt and OnPreFinish come here, and an interrupted skill may go through both. The flag
// lets a runner hear of the end once per cast; it is set before the loop, so a nested call returns
// at once.
void Skill::EndRunners() {
    if (runnersEnded) return;
    runnersEnded = true;
    for (auto& list : runners) {
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnSkillEnd();
    }
}

// Example: frames A, B and C were added in that order for times 0.5, 0.2 and 0.5. An update
// reaching 0.5 fires C, then B, then A; the earlier time of B gives it no precedence.
void Skill::TriggerEventFrame(float dt) {
    // From the last pending frame down to the first: frames due in the same
    // update fire in reverse order of adding, and a frame added by a handler
    // lands behind the walk and fires in a later update at the earliest.
    for (auto i = static_cast<std::ptrdiff_t>(pendingEventFrames.size()) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        // The bounds check covers a handler that shortened the list during the walk. A frame whose
        // time equals elapsed is due.
        if (index >= pendingEventFrames.size() || pendingEventFrames[index]->Frame() > elapsed) continue;
        std::unique_ptr<EventFrame> due = std::move(pendingEventFrames[index]);
        pendingEventFrames.erase(pendingEventFrames.begin() + i);
        EventFrame& fired = *due;
        // Stored before the dispatch, so the skill owns the frame while its handler runs and
        // afterwards, and the handler already finds it among the processed frames.
        processedEventFrames.push_back(std::move(due));
        Dispatch(fired, dt);
    }
}

// Types with a method of their own go through it, so a subclass can override the behaviour; the
// others go straight to the handler table.
void Skill::Dispatch(EventFrame& ef, float dt) {
    switch (ef.Type()) {
        case EventType::Damage:
            LaunchDamage(ef);
            return;
        case EventType::Vfx:
            PlayVfx(ef);
            return;
        case EventType::Sfx:
            PlaySfx(ef);
            return;
        case EventType::SpawnMonster:
            SpawnMonster(ef);
            return;
        case EventType::Move:
            Move(dt, elapsed, ef);
            return;
        case EventType::Jump:
            Jump(ef);
            return;
        case EventType::SfxRandomly:
            PlaySfxRandomly(ef);
            return;
        case EventType::Suicide:
            Suicide(ef);
            return;
        case EventType::Material:
            PlayMaterial(ef);
            return;
        case EventType::MoveTowardTarget:
        case EventType::Teleport:
        case EventType::DisableCollider:
        case EventType::CameraFx:
        case EventType::Buff:
        case EventType::CornerJump:
        case EventType::MoveUsingSpeed:
        case EventType::FlyUpward:
        case EventType::Drag:
        case EventType::VfxFollowBone:
        case EventType::ForceStopMove:
        case EventType::PlayAnimation:
            HandleByRegisteredHandler(ef);
            return;
    }
    // The switch has no default, so a value without a case ends here, and a compiler that checks
    // enum switches can point out a newly added type.
    core::DLog::Log(fmt::format("Skill '{0}' cannot process event of type '{1}'", ClassNameOf(*this),
                                static_cast<int32_t>(ef.Type())));
}

void Skill::HandleByRegisteredHandler(EventFrame& ef) {
    EventFrameHandler* handler = frameHandlers.Find(ef.Type());
    if (!handler) {
        core::DLog::LogError(fmt::format("Skill '{0}' has no handler for event of type '{1}'", ClassNameOf(*this),
                                         helpers::EnumToString(ef.Type())));
        return;
    }
    handler->Handle(*this, ef);
}

// All projectiles of the frame enter the skill's lists before the first creation listener runs, so
// a listener sees the complete volley. The caster hears of the launch last.
void Skill::LaunchDamage(EventFrame& ef) {
    std::vector<std::shared_ptr<Projectile>> launched = LaunchProjectiles(ef);
    AddProjectiles(launched);
    for (const auto& projectile : launched) CreateProjecttile(*projectile);
    // Launchers may build the list in the room of a given-back one.
    platform::memory::GiveBackList(launched);
    caster->OnProjectileLaunched(*this);
}

// This method and the four after it are overridable defaults: unless a subclass takes the frame
// over, it goes to the handler registered for its type.
void Skill::PlaySfxRandomly(EventFrame& ef) { HandleByRegisteredHandler(ef); }

void Skill::PlayMaterial(EventFrame& ef) { HandleByRegisteredHandler(ef); }

void Skill::SpawnMonster(EventFrame& ef) { HandleByRegisteredHandler(ef); }

void Skill::Move(float, float, EventFrame& ef) { HandleByRegisteredHandler(ef); }

void Skill::Jump(EventFrame& ef) { HandleByRegisteredHandler(ef); }

void Skill::PlaySfx(EventFrame& ef) {
    // Stores a pointer, not a copy, so the path must stay in place until the list is cleared.
    // Dispatched frames stay in processedEventFrames, and ReleaseCast clears this list before
    // them.
    pathsOfPlayedSfxs.push_back(&ef.Sfx()->Path());
    environment.PlaySfx(ef);
}

void Skill::Interrupt() {
    // Set first, so that code reached by the calls below already sees the skill as interrupted.
    isInterrupted = true;
    InterruptRunners(RunnerKind::ForceStopMove);
    InterruptRunners(RunnerKind::Dash);
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnInterrupt();
    InterruptRunners(RunnerKind::Jump);
    for (const std::string* path : pathsOfPlayedSfxs) environment.FadeoutSfx(*path);
    InterruptRunners(RunnerKind::VfxFollowBone);
    InterruptRunners(RunnerKind::Spawner);
    // Emptied before EndRunners, so spawner runners hear Interrupt but not OnSkillEnd. The same
    // goes for the material runners below.
    runners[static_cast<std::size_t>(RunnerKind::Spawner)].clear();
    InterruptRunners(RunnerKind::Material);
    runners[static_cast<std::size_t>(RunnerKind::Material)].clear();
    EndRunners();
}

void Skill::InterruptDashes() { InterruptRunners(RunnerKind::Dash); }

void Skill::OnSkillCasted(Skill& skill) {
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnSkillCasted(skill);
}

// Example: a duration of 3 reduced by 5 becomes 0, and the base IsFinish is then true at once;
// reduced by -1 it stays 3.
void Skill::ReduceDurationBy(float value) { duration = std::max(0.0f, duration - std::max(0.0f, value)); }

void Skill::IncreaseDurationBy(float value) {
    const float d = std::max(0.0f, value);
    // The hook's answer replaces the duration. With duration 2 and value 1.5 it receives 1.5 and
    // 3.5; a negative value still calls it, with 0 and the unchanged duration.
    duration = OnDurationIncreasedBy(d, duration + d);
}

void Skill::OnPreFinish(Character&) {
    for (auto& [modifier, fighterId] : characterAndBuff) {
        if (Character* fighter = environment.FindCharacter(fighterId)) fighter->RemoveModifier(*modifier);
    }
    characterAndBuff.clear();
    // Moved out before running, so a remover that registers another one does not disturb the loop;
    // the newcomer is not run in this call.
    std::vector<std::function<void()>> removals = std::move(listenersToRemove);
    listenersToRemove.clear();
    for (auto& remove : removals) remove();
    // Does nothing when an interruption has already told the runners.
    EndRunners();
    for (auto& part : projectilesByPart) part->Destroy();
    projectilesByPart.clear();
}

void Skill::AddProjectile(std::shared_ptr<Projectile> projectile) {
    core::NotNullReference::Check(projectile, "projectile");
    Projectile& added = *projectile;
    projectiles.push_back(std::move(projectile));
    AddProjectileToPart(added);
}

void Skill::AddProjectiles(std::span<const std::shared_ptr<Projectile>> newProjectiles) {
    // Everything is checked before anything is inserted, so a null entry leaves the skill's lists
    // unchanged.
    for (const auto& projectile : newProjectiles) {
        core::NotNullReference::Check(projectile, "projectile");
    }
    projectiles.insert(projectiles.end(), newProjectiles.begin(), newProjectiles.end());
    for (const auto& projectile : newProjectiles) AddProjectileToPart(*projectile);
}

// A linear search by id. The returned pointer stays valid while other parts are added, as each
// part is a separate heap object.
ProjectilePart* Skill::FindPart(int32_t partId) const {
    for (const auto& part : projectilesByPart) {
        if (part->Id() == partId) return part.get();
    }
    return nullptr;
}

void Skill::AddProjectileToPart(Projectile& projectile) {
    const int32_t partId = projectile.GetPartId();
    // A negative id means the projectile belongs to no part. Two projectiles with id 0 share one
    // part, while one with id -1 creates none.
    if (partId < 0) return;
    ProjectilePart* part = FindPart(partId);
    if (!part) {
        projectilesByPart.push_back(std::make_unique<ProjectilePart>(partId));
        part = projectilesByPart.back().get();
    }
    part->Add(projectile);
}

// A part that loses its last projectile stays in the list until the pre-finish or the release.
void Skill::RemoveProjectileFromPart(const Projectile& projectile) {
    if (projectile.GetPartId() < 0) return;
    if (ProjectilePart* part = FindPart(projectile.GetPartId())) part->Remove(projectile);
}

void Skill::OnProjectileFinish(Projectile& projectile) {
    // Only queued, because the projectile may end while UpdateProjectiles walks the list.
    // shared_from_this requires that a shared_ptr already owns it.
    finishedProjectiles.push_back(projectile.shared_from_this());
    OnProjectileFinishEvent(projectile);
}

// Works in separate passes: collided targets are updated for every projectile before any part is
// updated, and hits follow once both are done.
void Skill::UpdateProjectiles(float dt) {
    for (std::size_t i = 0; i < projectiles.size(); ++i) {
        Projectile& projectile = *projectiles[i];
        projectile.UpdateCollidedTargets(dt);
        // Projectiles in a part are left out here and handled through the part's own update below.
        if (projectile.GetPartId() < 0) projectile.FilterEnemies();
    }
    for (std::size_t i = 0; i < projectilesByPart.size(); ++i) projectilesByPart[i]->Update(dt);
    for (std::size_t i = 0; i < projectiles.size(); ++i) {
        // Held: a hit report may end the skill's hold on the projectile.
        std::shared_ptr<Projectile> projectile = projectiles[i];
        projectile->UpdateHit();
    }
    if (!finishedProjectiles.empty()) CleanUpFinishedProjectiles();
}

void Skill::CleanUpFinishedProjectiles() {
    // The size is read at each step, so a projectile that ends because of a listener called here
    // is cleaned up in the same pass.
    for (std::size_t i = 0; i < finishedProjectiles.size(); ++i) {
        std::shared_ptr<Projectile> finished = finishedProjectiles[i];
        const auto found = std::find(projectiles.begin(), projectiles.end(), finished);
        // The projectile may have left the list before, which is no error; the remaining steps
        // still apply.
        if (found != projectiles.end()) projectiles.erase(found);
        RemoveProjectile(*finished);
        RemoveProjectileFromPart(*finished);
        // Destroyed last, after the removal listeners and the part have dealt with it, and skipped
        // if something has already destroyed it.
        if (!finished->IsDestroyed()) finished->Destroy();
    }
    finishedProjectiles.clear();
}

void Skill::OnBeHit(Character* byCaster, bool byWindbox) {
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnBeHit(byCaster);
    OnBeHitEvent(byCaster, byWindbox);
}

void Skill::OnHitTarget(Character& target, DamageSource damageSource) {
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnHitTarget(target, damageSource);
    OnHitTargetEvent(target, damageSource);
}

void Skill::OnProjectileLaunched(Skill& bySkill) {
    for (std::size_t i = 0; i < eventTriggers.size(); ++i) eventTriggers[i]->OnProjectileLaunch(bySkill);
}

void Skill::AddRunner(RunnerKind kind, std::unique_ptr<SkillRunner> runner) {
    core::NotNullReference::Check(runner, "runner");
    runners[static_cast<std::size_t>(kind)].push_back(std::move(runner));
    // Stays true for the rest of the cast, even when an interruption empties some lists.
    hasRunners = true;
}

void Skill::AddCharacterAndBuff(std::shared_ptr<Modifier> modifier, Character& target) {
    core::NotNullReference::Check(modifier, "modifier");
    characterAndBuff.emplace_back(std::move(modifier), target.Id());
}

void Skill::UnlistenAtPreFinish(std::function<void()> removeListener) {
    // An empty function is ignored, since calling it at the pre-finish would throw
    // std::bad_function_call.
    if (removeListener) listenersToRemove.push_back(std::move(removeListener));
}

}  // namespace skills
