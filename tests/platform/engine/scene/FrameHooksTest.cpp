/*
 * Drives a scene through whole ticks and compares, hook by hook, the trace of which components
 * were visited and in what order. Small component classes note the hooks they run in one shared
 * trace; Tick clears it, runs the update phase, the late phase and the freeing of destroyed
 * objects, and returns what was noted. Tests change objects either between ticks or from inside a
 * hook, through a Ticker's onUpdate, since the scene treats the two differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;
using Trace = std::vector<std::string>;

// Notes "<object>.<label>.<hook>" in a shared trace. Each class overrides
// a different set of per-frame hooks, in the ways a component may: public,
// protected, private, or only through a base.
class Noting : public Component {
public:
    Noting(Trace& trace, std::string label) : trace_(trace), label_(std::move(label)) {}

protected:
    void Note(const char* hook) { trace_.push_back(Owner().Name() + "." + label_ + "." + hook); }

private:
    // A reference to the fixture's trace, which must therefore outlive the component.
    Trace& trace_;
    std::string label_;
};

class Ticker : public Noting {
public:
    using Noting::Noting;
    // Lets a test change the scene in the middle of the update phase. It runs after the note, so
    // the Ticker's own entry is there whatever the call does.
    std::function<void()> onUpdate;
    void Update(float) override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
};
class StartsOnly : public Noting {
public:
    using Noting::Noting;

protected:
    void Start() override { Note("Start"); }
};
class LateOnly : public Noting {
public:
    using Noting::Noting;

private:
    void LateUpdate(float) override { Note("LateUpdate"); }
};
class BothPhases : public Noting {
public:
    using Noting::Noting;
    void Update(float) override { Note("Update"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
};
// Overrides no hook itself; the scene must see the Update it has from its base.
class InheritsTicker : public Ticker {
public:
    using Ticker::Ticker;
};
// Hooks only the object's lifetime: no per-frame hook.
class Quiet : public Noting {
public:
    using Noting::Noting;

protected:
    void OnEnable() override { Note("OnEnable"); }
};

class FrameHooksTest : public ::testing::Test {
protected:
    FrameHooksTest() {
        // Lets a template make a Ticker by name, with its label read from the template's fields
        // and empty when it has none.
        registry.Register("Ticker", [this](SceneObject& object, const ComponentFields& fields) {
            object.AddComponent<Ticker>(trace, fields.String("label", ""));
        });
    }

    // Clearing first drops anything noted while setting up. Destroyed objects are freed last, so
    // they are still there during the late phase and must be skipped in it.
    Trace Tick() {
        trace.clear();
        scene.Update(0.02f);
        scene.LateUpdate(0.02f);
        scene.FlushDestroyed();
        return trace;
    }

    // Declared before the scene, whose components hold references to the trace, and so destroyed
    // after it; the registry likewise comes before the scene built on it.
    Trace trace;
    ComponentRegistry registry;
    Scene scene{registry};
};

TEST_F(FrameHooksTest, EveryWayOfOverridingAHookGetsIt) {
    SceneObject& object = scene.CreateObject("o");
    object.AddComponent<Quiet>(trace, "quiet");
    object.AddComponent<Ticker>(trace, "public");
    object.AddComponent<StartsOnly>(trace, "protected");
    object.AddComponent<LateOnly>(trace, "private");
    object.AddComponent<InheritsTicker>(trace, "inherited");
    // Start runs in the update phase, at the component's own turn: after the public Ticker, before
    // the inherited one. LateUpdate waits for the late phase. On the second tick Start is gone, as
    // it runs once.
    EXPECT_EQ(Tick(), (Trace{"o.public.Update", "o.protected.Start", "o.inherited.Update", "o.private.LateUpdate"}));
    EXPECT_EQ(Tick(), (Trace{"o.public.Update", "o.inherited.Update", "o.private.LateUpdate"}));
}

TEST_F(FrameHooksTest, UpdatesFollowTheOrderObjectsWereMadeWhateverOrderTheyGainHooks) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    // A child of a, yet made after b: it must run after b, where a walk down the tree would give
    // a, c, b.
    SceneObject& c = scene.CreateObject("c", &a);
    c.AddComponent<Ticker>(trace, "1");
    b.AddComponent<Quiet>(trace, "quiet");
    b.AddComponent<Ticker>(trace, "1");
    a.AddComponent<Ticker>(trace, "1");
    b.AddComponent<Ticker>(trace, "2");
    auto made = scene.Instantiate(*SceneTemplate::Parse("pair", R"({
      "components": [{"type": "Ticker", "label": "1"}],
      "children": [{"name": "Child", "components": [{"type": "Ticker", "label": "1"}]}]
    })").Value());
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    EXPECT_EQ(Tick(), (Trace{"a.1.Update", "b.1.Update", "b.2.Update", "c.1.Update", "pair.1.Update", "Child.1.Update"}));

    b.SetActive(false);
    EXPECT_EQ(Tick(), (Trace{"a.1.Update", "c.1.Update", "pair.1.Update", "Child.1.Update"})) << "inactive: skipped";
}

TEST_F(FrameHooksTest, ObjectsDestroyedDuringAPhaseAreSkippedAndLeaveTheList) {
    SceneObject& first = scene.CreateObject("first");
    SceneObject& second = scene.CreateObject("second");
    SceneObject& third = scene.CreateObject("third");
    second.AddComponent<Ticker>(trace, "t");
    third.AddComponent<LateOnly>(trace, "t");
    bool destroyed = false;
    first.AddComponent<Ticker>(trace, "t").onUpdate = [&] {
        if (destroyed) return;  // the objects are freed after this tick
        destroyed = true;
        SceneObject::Destroy(second);
        SceneObject::Destroy(third);
    };
    EXPECT_EQ(Tick(), (Trace{"first.t.Update"})) << "the destroyed objects' hooks do not run, in either phase";
    // Freed by the FlushDestroyed at the end of Tick: of three objects only first is left.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(Tick(), (Trace{"first.t.Update"})) << "the freed objects are gone from the phase lists";
}

TEST_F(FrameHooksTest, HooksAddedDuringAPhaseStartOnTheNextTick) {
    SceneObject& old = scene.CreateObject("old");
    SceneObject& quiet = scene.CreateObject("quiet");
    quiet.AddComponent<Quiet>(trace, "q");
    bool added = false;
    old.AddComponent<Ticker>(trace, "t").onUpdate = [&] {
        if (added) return;
        added = true;
        // Three ways to gain a hook in the middle of the phase: on the running object, on one that
        // had no per-frame hook, and on a new object. All come after the running hook in order, so
        // they could be reached in this phase, but must wait.
        old.AddComponent<Ticker>(trace, "late");
        quiet.AddComponent<Ticker>(trace, "first");
        scene.CreateObject("newborn").AddComponent<Ticker>(trace, "t");
    };
    EXPECT_EQ(Tick(), (Trace{"old.t.Update"}));
    EXPECT_EQ(Tick(), (Trace{"old.t.Update", "old.late.Update", "quiet.first.Update", "newborn.t.Update"}));
}

// The late phase keeps a list of its own: only the LateUpdate hooks, in the
// order of the update phase, kept as objects come, go and change.
TEST_F(FrameHooksTest, TheLatePhaseVisitsItsHooksInTheUpdateOrder) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    SceneObject& c = scene.CreateObject("c");
    c.AddComponent<LateOnly>(trace, "late");
    b.AddComponent<Ticker>(trace, "t");
    a.AddComponent<BothPhases>(trace, "both");
    b.AddComponent<LateOnly>(trace, "late");
    // The hooks were added to c, b, a and b in turn; both phases still go by the order the objects
    // were made.
    const Trace all{"a.both.Update", "b.t.Update", "a.both.LateUpdate", "b.late.LateUpdate", "c.late.LateUpdate"};
    EXPECT_EQ(Tick(), all);

    a.SetActive(false);
    EXPECT_EQ(Tick(), (Trace{"b.t.Update", "b.late.LateUpdate", "c.late.LateUpdate"})) << "inactive: left both lists";
    a.SetActive(true);
    EXPECT_EQ(Tick(), all) << "active again: back in its place in both";
    b.GetComponent<LateOnly>()->SetEnabled(false);
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "b.t.Update", "a.both.LateUpdate", "c.late.LateUpdate"}));
    b.GetComponent<LateOnly>()->SetEnabled(true);

    bool added = false;
    b.GetComponent<Ticker>()->onUpdate = [&] {
        if (added) return;
        added = true;
        // By now a's turn in the update phase is over, so the new component cannot start in this
        // tick and must not get a LateUpdate before its start. On the next tick it runs right
        // after a's earlier component.
        a.AddComponent<LateOnly>(trace, "new");
    };
    EXPECT_EQ(Tick(), all) << "added during the update phase: no LateUpdate before its first update tick";
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "b.t.Update", "a.both.LateUpdate", "a.new.LateUpdate",
                             "b.late.LateUpdate", "c.late.LateUpdate"}));

    // Destroyed between ticks, it is skipped at once though it is freed only at the end of the
    // next Tick.
    SceneObject::Destroy(a);
    EXPECT_EQ(Tick(), (Trace{"b.t.Update", "b.late.LateUpdate", "c.late.LateUpdate"})) << "destroyed: gone from both";
}

// Idle until told it has work, as a component whose hooks would do nothing
// says; it notes every visit, so the trace shows which the scene made.
class Idler : public Noting {
public:
    // Says it is idle while being constructed, before it has had any turn; the first update must
    // come all the same.
    Idler(Trace& trace, std::string label) : Noting(trace, std::move(label)) { SetFrameHooksIdle(true); }
    void SetIdle(bool idle) { SetFrameHooksIdle(idle); }
    void Update(float) override { Note("Update"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
};

TEST_F(FrameHooksTest, AnIdleComponentIsPassedByAfterItsStartAndComesBackInItsPlace) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    SceneObject& c = scene.CreateObject("c");
    a.AddComponent<Ticker>(trace, "t");
    Idler& idler = b.AddComponent<Idler>(trace, "i");
    c.AddComponent<Ticker>(trace, "t");
    const Trace without{"a.t.Update", "c.t.Update"};
    const Trace with{"a.t.Update", "b.i.Update", "c.t.Update", "b.i.LateUpdate"};
    EXPECT_EQ(Tick(), (Trace{"a.t.Update", "b.i.Update", "c.t.Update"}))
        << "its first update, with its start, whatever it says; idle, it leaves as the phase ends";
    EXPECT_EQ(Tick(), without);

    idler.SetIdle(false);
    EXPECT_EQ(Tick(), with) << "busy: in its place in both phases";
    // Idle and busy again with no tick between must leave the component with exactly one turn in
    // each phase.
    idler.SetIdle(true);
    idler.SetIdle(false);
    EXPECT_EQ(Tick(), with);

    // Idleness belongs to the component and activity to its object; each is remembered while the
    // other changes, and a turn needs both busy and active.
    idler.SetIdle(true);
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_EQ(Tick(), without) << "active again, still idle";
    b.SetActive(false);
    idler.SetIdle(false);
    EXPECT_EQ(Tick(), without) << "busy on an inactive object";
    b.SetActive(true);
    EXPECT_EQ(Tick(), with);
}

// Starts, then has only a late hook; may say it is idle.
class StartsThenLate : public Noting {
public:
    using Noting::Noting;
    void SetIdle(bool idle) { SetFrameHooksIdle(idle); }

protected:
    void Start() override { Note("Start"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
};

// The update phase lets a class with a late hook alone go once it has
// started: it keeps its start, and its late turn in its place, whatever
// happens to it afterwards.
TEST_F(FrameHooksTest, AClassWithALateHookAloneStartsOnceAndKeepsItsLateTurn) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    a.AddComponent<BothPhases>(trace, "both");
    StartsThenLate& late = b.AddComponent<StartsThenLate>(trace, "s");
    b.AddComponent<Ticker>(trace, "t");
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "b.s.Start", "b.t.Update", "a.both.LateUpdate", "b.s.LateUpdate"}));
    const Trace steady{"a.both.Update", "b.t.Update", "a.both.LateUpdate", "b.s.LateUpdate"};
    EXPECT_EQ(Tick(), steady);

    b.SetActive(false);
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "a.both.LateUpdate"}));
    b.SetActive(true);
    EXPECT_EQ(Tick(), steady) << "active again: no second start";
    late.SetIdle(true);
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "b.t.Update", "a.both.LateUpdate"}));
    late.SetIdle(false);
    EXPECT_EQ(Tick(), steady) << "busy again: back in the late phase only";
    // Added last to b, the new component starts after b.t and takes the last late turn; the
    // earlier StartsThenLate does not start again.
    b.AddComponent<StartsThenLate>(trace, "new");
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "b.t.Update", "b.new.Start", "a.both.LateUpdate", "b.s.LateUpdate",
                             "b.new.LateUpdate"}));
    EXPECT_EQ(Tick(), (Trace{"a.both.Update", "b.t.Update", "a.both.LateUpdate", "b.s.LateUpdate", "b.new.LateUpdate"}));
}

// A hook that gives an idle component work: the component gets its turn in
// this phase when its turn is still to come, as if it had never left.
TEST_F(FrameHooksTest, AComponentBusyAgainDuringAPhaseGetsItsTurnIfItIsStillToCome) {
    SceneObject& early = scene.CreateObject("early");
    SceneObject& waker = scene.CreateObject("waker");
    SceneObject& late = scene.CreateObject("late");
    Idler& before = early.AddComponent<Idler>(trace, "i");
    Idler& after = late.AddComponent<Idler>(trace, "i");
    int tick = 0;
    waker.AddComponent<Ticker>(trace, "t").onUpdate = [&] {
        // Tick 1 gives both Idlers their first update and tick 2 passes them by; tick 3 wakes them
        // from between their two places.
        if (++tick != 3) return;
        before.SetIdle(false);
        after.SetIdle(false);
    };
    Tick();
    EXPECT_EQ(Tick(), (Trace{"waker.t.Update"}));
    // early's turn in the update phase has passed, so it gets only its LateUpdate; late's is still
    // to come. Bringing early back ahead of the waker must not make the walk visit the waker
    // twice.
    EXPECT_EQ(Tick(), (Trace{"waker.t.Update", "late.i.Update", "early.i.LateUpdate", "late.i.LateUpdate"}))
        << "the waker's turn comes once, then the one after it, and both late hooks";
    EXPECT_EQ(Tick(), (Trace{"early.i.Update", "waker.t.Update", "late.i.Update", "early.i.LateUpdate",
                             "late.i.LateUpdate"}));
}

// Throws from its hooks: a standard exception from Update, anything else
// from LateUpdate.
class Throws : public Noting {
public:
    using Noting::Noting;
    void Update(float) override {
        Note("Update");
        throw std::runtime_error("out of arrows");
    }
    void LateUpdate(float) override {
        Note("LateUpdate");
        // Not a std::exception, so there is no message to log and the scene reports an unknown
        // error.
        throw 7;
    }
};

TEST_F(FrameHooksTest, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    test_support::LogCapture capture;
    // Made first, so that each of its throws comes before a hook of the other object that must
    // still run.
    scene.CreateObject("archer").AddComponent<Throws>(trace, "t");
    scene.CreateObject("after").AddComponent<BothPhases>(trace, "b");
    EXPECT_EQ(Tick(), (Trace{"archer.t.Update", "after.b.Update", "archer.t.LateUpdate", "after.b.LateUpdate"}));
    // Read before the second tick, in which the hooks throw again.
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                    "Update of a component of 'archer' failed: out of arrows",
                                    "LateUpdate of a component of 'archer' failed with an unknown error",
                                }));
    EXPECT_EQ(Tick(), (Trace{"archer.t.Update", "after.b.Update", "archer.t.LateUpdate", "after.b.LateUpdate"}))
        << "and again on the next tick";
}

// A phase visits what was active and enabled as it began: what a hook turns
// on waits for the next tick, what it turns off and on again keeps its turn.
TEST_F(FrameHooksTest, WhatAHookTurnsOnWaitsForTheNextTickAndKeepsItsPlace) {
    SceneObject& boss = scene.CreateObject("boss");
    SceneObject& shown = scene.CreateObject("shown");
    SceneObject& enabled = scene.CreateObject("enabled");
    SceneObject& flicker = scene.CreateObject("flicker");
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    shown.AddComponent<Ticker>(trace, "t");
    shown.SetActive(false);
    enabled.AddComponent<Ticker>(trace, "t").SetEnabled(false);
    flicker.AddComponent<Ticker>(trace, "t");
    child.AddComponent<Ticker>(trace, "t");
    int tick = 0;
    boss.AddComponent<Ticker>(trace, "t").onUpdate = [&] {
        // The count goes up on every update, the changes are made on the first alone. boss was
        // made first, so the turns of the others are all still to come when it makes them.
        if (++tick != 1) return;
        shown.SetActive(true);
        enabled.GetComponent<Ticker>()->SetEnabled(true);
        flicker.SetActive(false);
        flicker.SetActive(true);
        parent.SetActive(false);
    };
    // shown and enabled were off as the phase began and wait; flicker was on then and is on again
    // by its turn, so it runs. child is out because its parent is.
    EXPECT_EQ(Tick(), (Trace{"boss.t.Update", "flicker.t.Update"}));
    EXPECT_EQ(Tick(), (Trace{"boss.t.Update", "shown.t.Update", "enabled.t.Update", "flicker.t.Update"}));

    // child comes back with its parent, and shown, switched off and on, returns to its place ahead
    // of the others rather than to the end.
    parent.SetActive(true);
    shown.SetActive(false);
    shown.SetActive(true);
    EXPECT_EQ(Tick(), (Trace{"boss.t.Update", "shown.t.Update", "enabled.t.Update", "flicker.t.Update", "child.t.Update"}))
        << "shown again between ticks: in the order the objects were made";
}

// What a hook switches off is passed by from then on, in both phases, even
// on later ticks; what it switches off and on again keeps its turn; switched
// on again between ticks, each is back in its place.
TEST_F(FrameHooksTest, WhatAHookSwitchesOffIsPassedByUntilSwitchedOnAgain) {
    SceneObject& done = scene.CreateObject("done");
    SceneObject& boss = scene.CreateObject("boss");
    SceneObject& off = scene.CreateObject("off");
    SceneObject& flicker = scene.CreateObject("flicker");
    Ticker& passed = done.AddComponent<Ticker>(trace, "t");
    BothPhases& both = off.AddComponent<BothPhases>(trace, "b");
    Ticker& flickering = flicker.AddComponent<Ticker>(trace, "t");
    int tick = 0;
    boss.AddComponent<Ticker>(trace, "t").onUpdate = [&] {
        if (++tick != 1) return;
        // done was made before boss and has had its Update, so it drops out on the next tick. off
        // comes later and misses both hooks in this one.
        passed.SetEnabled(false);
        both.SetEnabled(false);
        flickering.SetEnabled(false);
        flickering.SetEnabled(true);
    };
    EXPECT_EQ(Tick(), (Trace{"done.t.Update", "boss.t.Update", "flicker.t.Update"}));
    EXPECT_EQ(Tick(), (Trace{"boss.t.Update", "flicker.t.Update"}));

    // Switched on in the reverse of the order their objects were made; the trace still has done
    // first.
    both.SetEnabled(true);
    passed.SetEnabled(true);
    EXPECT_EQ(Tick(), (Trace{"done.t.Update", "boss.t.Update", "off.b.Update", "flicker.t.Update", "off.b.LateUpdate"}));
}

}  // namespace GAME_FILE_LOCAL
