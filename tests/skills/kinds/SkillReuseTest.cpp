/*
 * Checks that a skill object released and restarted for a second cast behaves exactly like a newly
 * built one. For every case two battles are played alike, each with two casts; only the second
 * cast's object differs, being either the kept one or a new one. Each cast is written down as
 * text, its state after every update and what the log heard, and the traces of the two battles are
 * compared. The caster, skill data and often the extras change between the casts, so state left
 * over from the first cast shows up as a difference.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/monsters/Monster2002/Monster2002IceShardSkill.h"
#include "skills/monsters/Monster3005/Monster3005ChaseSkill.h"
#include "skills/monsters/Monster4001/Monster4001Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill1.h"
#include "skills/monsters/Monster4005/Monster4005Skill2.h"
#include "skills/monsters/Monster75001/Monster75001Skill1.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::CallLog;
using testing::MarkingAdjustment;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "Sfx/Swing";
const std::string kLandSound = "Sfx/Land";
const std::string kThrowSound = "Sfx/Throw";
const std::string kShardsSound = "Sfx/Shards";
const std::string kRootsSound = "Sfx/Roots";
const std::string kFuseSound = "Sfx/Fuse";

// What one cast did, step by step: the skill's timeline and state after each
// update, then everything the world heard during the cast.
struct CastTrace {
    // One line after the cast starts, one for each update that ran, and one after the finish
    // calls.
    std::vector<std::string> steps;
    // Log entries in order, so the same calls in a different order also count as a difference.
    std::vector<std::string> heard;
    bool operator==(const CastTrace&) const = default;
};

// Renders the state as text so that traces from different battles can be compared and a failure
// reads plainly. Numbers keep three decimals, so smaller differences do not show. Event frames
// appear only as counts, while projectiles appear by position in the order the skill holds them.
std::string StateOf(const Skill& skill, const Character& caster) {
    std::string projectiles;
    for (const auto& projectile : skill.Projectiles()) {
        projectiles += fmt::format(" ({:.3f},{:.3f})", projectile->Position().x, projectile->Position().y);
    }
    // The caster is compared with the expected one and printed as true or false. Its address would
    // differ between two battles and make equal casts look different.
    return fmt::format(
        "t{:.3f} d{:.3f} c{:.3f} pending{} fired{} finish{} channel{} interrupted{} caster{} at ({:.3f},{:.3f}){}",
        skill.Elapsed(), skill.Duration(), skill.ChannelingDuration(), skill.PendingEventFrames().size(),
        skill.ProcessedEventFrames().size(), skill.IsFinish(), skill.IsChannelingFinish(), skill.IsInterrupted(),
        skill.Caster() == &caster, caster.Position().x, caster.Position().y, projectiles);
}

// Casts the skill with the frames and updates it to its end (interrupted
// after `interruptAfter` updates when set), then finishes it as a fighter
// does; step is given the number of the update.
CastTrace WholeCast(Skill& skill, Character& caster, std::vector<std::unique_ptr<EventFrame>> frames, CallLog& log,
                    const std::function<void(int)>& step, std::optional<int> interruptAfter) {
    CastTrace trace;
    // The log is shared by both casts of a battle, so this cast's part starts at the number of
    // entries already there.
    const std::size_t heardBefore = log.Entries().size();
    // Adding a frame moves it into the skill and leaves the vector with null pointers, so each
    // cast needs newly made frames.
    for (auto& frame : frames) skill.AddEventFrame(std::move(frame));
    skill.OnCast(caster);
    trace.steps.push_back(StateOf(skill, caster));
    // The limit keeps a skill that never finishes from hanging the test. With the 0.02 second
    // updates used here, 200 of them cover 4 seconds, while the longest duration configured below
    // is 0.8.
    for (int update = 0; update < 200 && !skill.IsFinish(); ++update) {
        // Tested before the update runs, so a value of 7 lets updates 0 to 6 happen and then
        // interrupts. That trace has nine steps: the start, seven updates and the finish.
        if (interruptAfter && update == *interruptAfter) {
            skill.Interrupt();
            break;
        }
        step(update);
        trace.steps.push_back(StateOf(skill, caster));
    }
    // The finish calls also run after an interruption, so both kinds of first cast end the same
    // way before the object is released or destroyed.
    skill.OnPreFinish(caster);
    skill.OnFinish(caster);
    trace.steps.push_back(StateOf(skill, caster));
    // Copied only after the finish calls, so whatever they log belongs to this cast too.
    trace.heard.assign(log.Entries().begin() + static_cast<std::ptrdiff_t>(heardBefore), log.Entries().end());
    return trace;
}

// One reusable class the content uses, over its own test battle: the second
// of two casts, once by the object the first cast used, released and
// restarted, and once by a new object, in two battles that went alike.
struct ReuseCase {
    // The short class name; it is expanded to the full name for the registry lookup and also
    // labels failures.
    const char* className;
    // The first cast is interrupted after this many updates.
    std::optional<int> interruptFirstAfter;
    // Plays both casts in a battle of its own and returns their traces, first cast first. With
    // true the second cast restarts the first object, with false it builds a new one.
    std::function<std::pair<CastTrace, CastTrace>(bool reuse)> twoCasts;
};

// The second cast's dependencies are made where the first's were, as the
// factory does, so the kept skill finds its new skill data in place.
// afterUpdate, when set, acts on the battle after each update of both casts.
template <class Battle, class Kind>
std::pair<CastTrace, CastTrace> TwoCasts(const char* className, bool reuse, std::optional<int> interruptFirstAfter,
                                         const std::function<void(Battle&)>& place,
                                         const std::function<void(Battle&)>& betweenCasts,
                                         const std::function<void(Battle&, std::optional<Dependencies>&, float)>& depend,
                                         const std::function<std::vector<std::unique_ptr<EventFrame>>()>& frames,
                                         const std::function<void(Battle&, Skill&, int)>& afterUpdate = {}) {
    // Declared before the dependencies and the skill, so it is destroyed after them; the
    // dependencies hold pointers into it.
    Battle battle;
    place(battle);
    const SkillClassRegistry::Reuse* reused =
        SkillClassRegistry::Shipped().FindReuse(DefaultSkillFactory::ConstructSkillClassFullName(className));
    // A table row for a class without reuse is a mistake in the test itself, and stopping here
    // names the class instead of dereferencing null below.
    if (reused == nullptr) throw std::logic_error(std::string(className) + " is not reusable");
    std::optional<Dependencies> dependencies;
    // The first cast runs with scale power 2 and the second with 3, so a kept skill that went on
    // using its old data would leave a different trace where the power matters.
    depend(battle, dependencies, 2.0f);
    std::unique_ptr<Skill> skill = std::make_unique<Kind>(*dependencies);
    // The battle only borrows the skill: the empty deleter leaves ownership with the local
    // unique_ptr, which must outlive this pointer's use.
    battle.skill = std::shared_ptr<Kind>(static_cast<Kind*>(skill.get()), [](Kind*) {});
    // Reads the battle's skill at each call instead of capturing an object, so the same function
    // serves the second cast once the battle points at that cast's skill.
    const auto step = [&](int update) {
        battle.skill->Update(0.02f);
        if (afterUpdate) afterUpdate(battle, *battle.skill, update);
    };
    const CastTrace first = WholeCast(*skill, battle.Caster(), frames(), *battle.world.log, step, interruptFirstAfter);

    // The caster moves and turns, and the next cast is stronger.
    battle.Caster().Place({battle.Caster().Position().x - 1.0f, 0.0f, 0.0f});
    // The move and turn are the same in both battles. A position or facing remembered from the
    // first cast would send the restarted skill elsewhere than the new one.
    battle.Caster().Face(Direction::Right);
    betweenCasts(battle);
    if (reuse) {
        // The order matters: the skill is released while its old dependencies still exist, then
        // emplace destroys those and builds new ones in the same storage, and only then is the
        // skill restarted with them.
        reused->release(*skill);
        depend(battle, dependencies, 3.0f);
        reused->restart(*skill, *dependencies);
    } else {
        // The borrowed pointer goes first and the skill second, both before the dependencies are
        // replaced, so nothing is left pointing at a destroyed skill or at replaced dependencies.
        battle.skill.reset();
        skill.reset();
        depend(battle, dependencies, 3.0f);
        skill = std::make_unique<Kind>(*dependencies);
    }
    // Set again on both paths; the path with a new object has cleared it and holds a different
    // skill by now.
    battle.skill = std::shared_ptr<Kind>(static_cast<Kind*>(skill.get()), [](Kind*) {});
    // The second cast is not interrupted in any case, so the comparison covers the whole run up to
    // the skill's end or the update limit.
    const CastTrace second = WholeCast(*skill, battle.Caster(), frames(), *battle.world.log, step, std::nullopt);
    // Cleared before the local skill is destroyed at the end of this function, since the battle
    // outlives it.
    battle.skill.reset();
    return {first, second};
}

// Builds the table from small factories: one makes the frames, one the dependencies, and one joins
// them with a battle setup. The functions in the table run after this one has returned, so the
// lambdas stored there capture by value; references to these locals would dangle.
std::vector<ReuseCase> ReuseCases() {
    using testing::KindTestBattle;
    using testing::RangedSkillBattle;
    // A function instead of a ready list, because a cast takes its frames over and both casts of
    // both battles need their own.
    const auto meleeFrames = [] {
        return testing::FramesOf(EventFrame::OfSfx(0.04f, kSwingSound, 1.0f), KindTestBattle::HitboxFrame(0.1f, 2, 0.2f),
                                 EventFrame::OfSfx(0.2f, kLandSound, 1.0f));
    };
    // Emplacing into the caller's optional, not returning a new object, is what keeps the skill
    // data at the same address for the second cast. A new adjustment is made each time, so the
    // casts do not share one.
    const auto meleeDepend = [](KindTestBattle& battle, std::optional<Dependencies>& d, float scalePower) {
        d.emplace(SkillData(scalePower, 10.0f, config::DamageType::Physical, true, battle.config, battle.extraStats),
                  &battle.projectiles, nullptr, &battle.entities, &battle.world.monsterSpawner,
                  &battle.world.environment, &battle.world.buffFactory, &battle.routines,
                  std::make_shared<MarkingAdjustment>(), &battle.events, nullptr, nullptr, &battle.hero, nullptr);
    };
    const auto melee = [meleeDepend, meleeFrames](std::optional<int> interrupt) {
        return [meleeDepend, meleeFrames, interrupt](bool reuse) {
            return TwoCasts<KindTestBattle, DefaultMeleeSkill>(
                "DefaultMeleeSkill", reuse, interrupt,
                [](KindTestBattle& battle) {
                    battle.config->duration = 0.5f;
                    battle.config->channelingDuration = 0.3f;
                    // One enemy on either side, so there is a target whichever way the caster
                    // faces; it is turned to the right before the second cast.
                    battle.Monster({-1.0f, 0.0f, 0.0f});
                    battle.Monster({1.0f, 0.0f, 0.0f});
                },
                [](KindTestBattle&) {},
                meleeDepend,
                meleeFrames);
        };
    };
    const auto rangedDepend = [](RangedSkillBattle& battle, std::optional<Dependencies>& d, float scalePower) {
        d.emplace(SkillData(scalePower, 10.0f, config::DamageType::Physical, true, battle.config, battle.extraStats),
                  &battle.projectiles, &battle.entityFactory, &battle.fighters.entities, &battle.world.monsterSpawner,
                  &battle.environment, &battle.world.buffFactory, &battle.routines,
                  std::make_shared<MarkingAdjustment>(), nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    const auto rangedFrames = [] {
        auto shot = EventFrame::OfDamageWithRangerProjectile(0.0f, RangedSkillBattle::Fields(ProjectileType::Ranger, 2),
                                                             RangedSkillBattle::Shot());
        // Raised to two projectiles so that the trace lists more than one position, and a
        // projectile kept over from the first cast would appear as an extra one.
        shot->Damage()->SetProjectileCount(2);
        return testing::FramesOf(std::move(shot), EventFrame::OfSfx(0.1f, kThrowSound, 1.0f));
    };
    const auto ranged = [rangedDepend, rangedFrames](std::optional<int> interrupt) {
        return [rangedDepend, rangedFrames, interrupt](bool reuse) {
            return TwoCasts<RangedSkillBattle, DefaultRangerSkill>(
                "DefaultRangerSkill", reuse, interrupt,
                [](RangedSkillBattle& battle) {
                    battle.config->duration = 0.6f;
                    battle.config->channelingDuration = 0.2f;
                    battle.Monster({-3.0f, 0.0f, 0.0f});
                    battle.Monster({6.0f, 0.0f, 0.0f});
                },
                [](RangedSkillBattle&) {},
                rangedDepend, rangedFrames);
        };
    };
    const auto shardFrames = [] {
        std::vector<std::unique_ptr<EventFrame>> frames;
        // The shards come at 0.00, 0.02 and 0.04, one update apart, so an early interruption can
        // fall while others are still in the air.
        for (int shard = 0; shard < 3; ++shard) {
            frames.push_back(EventFrame::OfDamageWithRangerProjectile(
                0.02f * static_cast<float>(shard), RangedSkillBattle::Fields(ProjectileType::RangerTowardTarget),
                RangedSkillBattle::Shot()));
        }
        frames.push_back(EventFrame::OfSfx(0.1f, kShardsSound, 1.0f));
        return frames;
    };
    // The shards hover by the record's extras, which the second cast's
    // record changes.
    const auto shards = [rangedDepend, shardFrames]<class Kind>(const char* className, std::optional<int> interrupt) {
        // The class is a template argument of the outer lambda, so one battle setup serves two
        // shard classes. It cannot be deduced from the arguments, which is why the table calls
        // operator() with the class spelled out.
        return [rangedDepend, shardFrames, className, interrupt](bool reuse) {
            return TwoCasts<RangedSkillBattle, Kind>(
                className, reuse, interrupt,
                [](RangedSkillBattle& battle) {
                    battle.config->extras =
                        R"({"floatingDuration1": 0.3, "floatingDuration2": 0.2, "floatingDuration3": 0.1})";
                    battle.config->duration = 0.8f;
                    battle.Monster({-4.0f, 0.0f, 0.0f});
                },
                [](RangedSkillBattle& battle) {
                    // The three times are not just scaled: the longest was the first and is now
                    // the last. Times kept from the first record would therefore change the flight
                    // of the shards visibly.
                    battle.config->extras =
                        R"({"floatingDuration1": 0.05, "floatingDuration2": 0.25, "floatingDuration3": 0.4})";
                },
                rangedDepend, shardFrames);
        };
    };
    // A melee monster class over the melee battle, its record's extras
    // changed for the second cast.
    const auto monsterMelee = [meleeDepend]<class Kind>(const char* className, std::optional<int> interrupt,
                                            std::string firstExtras, std::string secondExtras,
                                            std::function<std::vector<std::unique_ptr<EventFrame>>()> frames) {
        // Copies everything, including the extras texts and the frame factory, because the
        // parameters are gone by the time the table's function runs. The class name is a plain
        // pointer, so it has to be a string literal or live as long as the table.
        return [=](bool reuse) {
            return TwoCasts<KindTestBattle, Kind>(
                className, reuse, interrupt,
                [firstExtras](KindTestBattle& battle) {
                    battle.config->extras = firstExtras;
                    battle.config->duration = 0.6f;
                    battle.config->channelingDuration = 0.3f;
                    battle.Monster({-1.0f, 0.0f, 0.0f});
                    battle.Monster({2.0f, 0.0f, 0.0f});
                },
                [secondExtras](KindTestBattle& battle) { battle.config->extras = secondExtras; },
                meleeDepend,
                frames);
        };
    };
    // The chase flies at a drawn enemy with a drawn wobble.
    const auto chase = [monsterMelee, meleeFrames](std::optional<int> interrupt) {
        // The adjacent raw strings join into one JSON text. Every value differs between the two
        // casts, and since the chase draws at random, the two battles agree only if their draws
        // repeat.
        return monsterMelee.operator()<Monster3005::Monster3005ChaseSkill>(
            "Monster3005ChaseSkill", interrupt,
            R"({"speed": 4, "minAmplitude": 0.2, "maxAmplitude": 0.6, "minPeriod": 0.2, "maxPeriod": 0.5,)"
            R"( "randomDensity": 3})",
            R"({"speed": 2, "minAmplitude": 0.1, "maxAmplitude": 0.3, "minPeriod": 0.1, "maxPeriod": 0.3,)"
            R"( "randomDensity": 2})",
            meleeFrames);
    };
    // The charge stops at its hitbox's first contact; its clip speed window.
    const auto charge = [monsterMelee, meleeFrames](std::optional<int> interrupt) {
        // The speed window moves from 0.1-0.3 to 0.05-0.15 and the clip goes from slowed to sped
        // up, so a window kept from the first cast would act at the wrong time.
        return monsterMelee.operator()<Monster4005::Monster4005Skill1>(
            "Monster4005Skill1", interrupt, R"({"adjustAnimSpdFrom": 0.1, "adjustAnimSpdTo": 0.3, "animSpeed": 0.5})",
            R"({"adjustAnimSpdFrom": 0.05, "adjustAnimSpdTo": 0.15, "animSpeed": 2})", meleeFrames);
    };
    // The roots come in waves by their gaps, the first damage frame their
    // template.
    const auto roots = [monsterMelee](std::optional<int> interrupt) {
        // Three roots need two gaps and two roots need one. The second record is shorter, so a
        // root or gap left over from the first cast would show as an extra wave.
        return monsterMelee.operator()<Monster4005::Monster4005Skill2>(
            "Monster4005Skill2", interrupt,
            R"({"rootCount": 3, "activateTime": 0.04, "spawnIntervals": [0.06, 0.1], "minRange": 1, "maxRange": 3,)"
            R"( "slowFrom": 0.1, "slowTo": 0.2, "slowSpeed": 0.5})",
            R"({"rootCount": 2, "activateTime": 0.02, "spawnIntervals": [0.08], "minRange": 0.5, "maxRange": 2,)"
            R"( "spawnDelay": 0.04})",
            [] {
                return testing::FramesOf(KindTestBattle::HitboxFrame(0.0f, 1, 0.1f),
                                         EventFrame::OfSfx(0.05f, kRootsSound, 1.0f));
            });
    };
    // The bomb: the explosion, the poison hitbox, then the bomb, which a
    // wall stops at the third update; it explodes after its fuse and leaves
    // its poison through the companion skill.
    const auto bomb = [rangedDepend](std::optional<int> interrupt) {
        return [rangedDepend, interrupt](bool reuse) {
            return TwoCasts<RangedSkillBattle, Monster4001::Monster4001Skill1>(
                "Monster4001Skill1", reuse, interrupt,
                [](RangedSkillBattle& battle) {
                    battle.config->extras = R"({"phase2": {"maxBounce": 2}, "explodingDelay": 0.1})";
                    battle.config->duration = 0.8f;
                    battle.config->channelingDuration = 0.3f;
                    battle.Caster().Update(0.0f);
                    battle.Monster({-0.5f, 0.0f, 0.0f});
                },
                [](RangedSkillBattle& battle) {
                    // The second record allows one bounce instead of two and a shorter delay, so a
                    // bounce count or fuse carried over would change when the bomb goes off.
                    battle.config->extras = R"({"phase2": {"maxBounce": 1}, "explodingDelay": 0.06})";
                },
                rangedDepend,
                [] {
                    return testing::FramesOf(
                        EventFrame::OfDamageWithRangerProjectile(0.0f, RangedSkillBattle::Fields(),
                                                                 RangedSkillBattle::Shot()),
                        testing::MeleeHitboxFrame(0.1f, 1, 0.3f),
                        EventFrame::OfDamageWithRangerProjectile(0.0f, RangedSkillBattle::Fields(),
                                                                 RangedSkillBattle::Shot()),
                        EventFrame::OfSfx(0.1f, kFuseSound, 1.0f));
                },
                [](RangedSkillBattle&, Skill& skill, int update) {
                    // Updates count from 0, so 2 is the third one, after 0.06 seconds. It acts in
                    // both casts, and in the interrupted case too, since that cast runs nine
                    // updates. With no projectile in flight there is nothing to stop.
                    if (update != 2 || skill.Projectiles().empty()) return;
                    // The wall and the list live only for this call, made directly on the skill in
                    // place of a collision found by the battle.
                    testing::TestObstacle wall("wall", {0.0f, -0.5f}, {20.0f, 1.0f});
                    const std::vector<Obstacle*> obstacles{&wall};
                    skill.OnProjectileHitObstacles(*skill.Projectiles().front(), obstacles);
                });
        };
    };
    // Every class appears twice, with a whole and an interrupted first cast. The interruption is
    // placed to leave work undone: seven updates make 0.14 seconds, before the melee landing sound
    // at 0.2, and three make 0.06, before the throw sound at 0.1. The number is given twice in a
    // row, for the label and for the cast, and the two must agree.
    return {
        {"DefaultMeleeSkill", std::nullopt, melee(std::nullopt)},
        {"DefaultMeleeSkill", 7, melee(7)},
        {"DefaultRangerSkill", std::nullopt, ranged(std::nullopt)},
        {"DefaultRangerSkill", 3, ranged(3)},
        {"Monster75001Skill1", std::nullopt, shards.operator()<Monster75001::Monster75001Skill1>("Monster75001Skill1", std::nullopt)},
        {"Monster75001Skill1", 5, shards.operator()<Monster75001::Monster75001Skill1>("Monster75001Skill1", 5)},
        {"Monster2002IceShardSkill", std::nullopt,
         shards.operator()<Monster2002::Monster2002IceShardSkill>("Monster2002IceShardSkill", std::nullopt)},
        {"Monster2002IceShardSkill", 4,
         shards.operator()<Monster2002::Monster2002IceShardSkill>("Monster2002IceShardSkill", 4)},
        {"Monster3005ChaseSkill", std::nullopt, chase(std::nullopt)},
        {"Monster3005ChaseSkill", 6, chase(6)},
        {"Monster4005Skill1", std::nullopt, charge(std::nullopt)},
        {"Monster4005Skill1", 4, charge(4)},
        {"Monster4005Skill2", std::nullopt, roots(std::nullopt)},
        {"Monster4005Skill2", 8, roots(8)},
        {"Monster4001Skill1", std::nullopt, bomb(std::nullopt)},
        {"Monster4001Skill1", 9, bomb(9)},
    };
}

// Pins which classes may be reused. A class that joins the first list should also get a row in the
// case table, since only the table compares its casts.
TEST(SkillReuseTest, TheShippedReusableClassesAreTheOnesWithTheirOwnRelease) {
    const SkillClassRegistry& shipped = SkillClassRegistry::Shipped();
    for (const char* name : {"DefaultMeleeSkill", "DefaultRangerSkill", "Monster75001Skill1", "Monster2002IceShardSkill",
                             "Monster3005ChaseSkill", "Monster4001Skill1", "Monster4005Skill1", "Monster4005Skill2"}) {
        EXPECT_NE(shipped.FindReuse(DefaultSkillFactory::ConstructSkillClassFullName(name)), nullptr) << name;
    }
    // Classes built on the default kinds with members of their own and no
    // release of them.
    for (const char* name : {"Monster3005SuicideSkill", "SuicideMeleeSkill", "StoneFormSkill"}) {
        // Null here means that no release and restart pair is offered for the class, so each of
        // its casts needs a new object.
        EXPECT_EQ(shipped.FindReuse(DefaultSkillFactory::ConstructSkillClassFullName(name)), nullptr) << name;
    }
}

TEST(SkillReuseTest, ARestartedSkillCastsAsANewOneDoes) {
    for (const ReuseCase& c : ReuseCases()) {
        const std::string label =
            fmt::format("{} (first cast {})", c.className,
                        c.interruptFirstAfter ? fmt::format("interrupted after {}", *c.interruptFirstAfter) : "whole");
        // Four traces from two separate battles. Up to the end of the first cast both do the same,
        // so any difference there comes from the battles and not from reuse.
        const auto [firstNew, secondNew] = c.twoCasts(false);
        const auto [firstKept, secondKept] = c.twoCasts(true);
        // Ends the test at once, because second casts can only be compared when the first ones
        // went alike; otherwise a random draw or shared state would look like a reuse fault.
        ASSERT_EQ(firstKept, firstNew) << label << ": the first casts differ already";
        // The start and the finish alone give two steps, so more than three means at least two
        // updates ran. Without this, two casts that ended at once would match and prove nothing.
        EXPECT_GT(secondNew.steps.size(), 3u) << label;
        EXPECT_FALSE(secondNew.heard.empty()) << label << ": the cast is heard";
        // Steps and sounds are compared apart, so a failure tells whether the skill's own state or
        // its effect on the world went astray.
        EXPECT_EQ(secondKept.steps, secondNew.steps) << label;
        EXPECT_EQ(secondKept.heard, secondNew.heard) << label;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
