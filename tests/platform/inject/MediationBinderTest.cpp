/*
 * Checks how views in a scene get their mediators. When a view awakes, it registers with the
 * nearest context found up its parents, else with the root context; that context makes the
 * mediator bound to the view's class, injects it and calls OnRegister. OnRemove follows when the
 * view or the context ends, whichever is first. The mediators write each step into a shared log,
 * so the tests can compare the order of events, and a feed of texts shows which context serves
 * which view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/Context.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/View.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;
using platform::inject::Context;
using platform::inject::ContextView;
using platform::inject::InjectionBinder;
using platform::inject::Mediator;
using platform::inject::View;

void IgnoreFailure(const std::exception&) {}

// Where the banner's text comes from: listeners by handle.
class BannerFeed {
public:
    // Handles count up from 1 and are not used again, so an old handle can never remove someone
    // else's listener.
    int AddListener(std::function<void(const std::string&)> listener) {
        listeners_.emplace(++lastHandle_, std::move(listener));
        return lastHandle_;
    }
    void RemoveListener(int handle) { listeners_.erase(handle); }
    void Dispatch(const std::string& text) {
        // Walks the map itself, in the order of the handles, so a listener must not remove its own
        // entry while it is being called.
        for (auto& [handle, listener] : listeners_) listener(text);
    }
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    std::map<int, std::function<void(const std::string&)>> listeners_;
    int lastHandle_ = 0;
};

// A banner the mediator fills from BannerFeed.
class BannerView : public View {
public:
    std::string text;
    bool awoken = false;

protected:
    void OnViewAwake() override { awoken = true; }
};

// Has no mediator bound to it in these tests.
class OtherView : public View {};

struct MediatorLog {
    std::vector<std::string> events;
};

class BannerMediator : public Mediator<BannerView> {
public:
    // Both look-ups come before the first event. If a service is missing, Get throws and the log
    // stays empty, which the test with the bare context relies on.
    void Inject(const InjectionBinder& binder) override {
        log = binder.Get<MediatorLog>();
        feed = binder.Get<BannerFeed>();
        log->events.push_back("inject " + GetView().Owner().Name());
    }
    void OnRegister() override {
        log->events.push_back("register " + GetView().Owner().Name());
        // The listener holds this, so it has to be taken off in OnRemove before the mediator is
        // gone.
        handle = feed->AddListener([this](const std::string& text) { GetView().text = text; });
    }
    void OnRemove() override {
        // Reads the name through the view, so the view and its object must still exist when
        // OnRemove is called.
        log->events.push_back("remove " + GetView().Owner().Name());
        feed->RemoveListener(handle);
    }

private:
    std::shared_ptr<MediatorLog> log;
    std::shared_ptr<BannerFeed> feed;
    int handle = 0;
};

// A scene with one context attached to the object "Battle". Objects below it reach that context,
// while objects without a parent do not.
class MediationBinderTest : public ::testing::Test {
protected:
    MediationBinderTest() {
        // Lets a template name the component by text; AddBanner adds it directly and does not need
        // this.
        registry.Register("BannerView", [](SceneObject& object, const ComponentFields&) {
            object.AddComponent<BannerView>();
        });
        ConfigureContext(context);
        contextHome.AddComponent<ContextView>(context);
    }

    // Contexts set up here share one log but have a feed each, so a text shown through one context
    // reaches only its own views.
    void ConfigureContext(Context& target) {
        target.Injection().Bind<MediatorLog>().ToValue(log);
        target.Injection().Bind<BannerFeed>().ToSingleton();
        target.Mediation().Bind<BannerView, BannerMediator>();
    }

    BannerView& AddBanner(const std::string& name, SceneObject* parent, bool active = true) {
        SceneObject& object = scene.CreateObject(name, parent);
        // Set before the component is added, because a view added to an active object awakes at
        // once.
        object.SetActive(active);
        return object.AddComponent<BannerView>();
    }

    void Show(Context& target, const std::string& text) { target.Injection().Get<BannerFeed>()->Dispatch(text); }

    std::shared_ptr<MediatorLog> log = std::make_shared<MediatorLog>();
    // The order of the members matters: scene is declared after context and registry, so it is
    // destroyed first and its views can still reach their context.
    Context context{&IgnoreFailure};
    ComponentRegistry registry;
    Scene scene{registry};
    SceneObject& contextHome = scene.CreateObject("Battle");
};

// The template goes from JSON through the registry to an active object under "Battle". All of the
// mediation happens inside Instantiate, so the caller can use the view right away.
TEST_F(MediationBinderTest, AnInstantiatedViewIsMediatedBeforeInstantiateReturns) {
    auto banner = SceneTemplate::Parse("GUI/Banner", R"({"name": "Banner", "components": [{"type": "BannerView"}]})");
    ASSERT_TRUE(banner.Ok()) << banner.ErrorMessage();
    auto made = scene.Instantiate(*banner.Value(), &contextHome);
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();

    // The mediator got its view and services before it registered.
    EXPECT_EQ(log->events, (std::vector<std::string>{"inject Banner", "register Banner"}));
    auto* view = made.Value()->GetComponent<BannerView>();
    EXPECT_TRUE(view->awoken);
    EXPECT_EQ(view->RegisteredContext(), &context);
    EXPECT_NE(context.Mediation().MediatorOf(*view), nullptr);
    Show(context, "Stage 1");
    EXPECT_EQ(view->text, "Stage 1");
}

TEST_F(MediationBinderTest, AnInactiveViewIsMediatedAtItsFirstActivationOnly) {
    BannerView& view = AddBanner("Popup", &contextHome, false);
    EXPECT_TRUE(log->events.empty());
    EXPECT_EQ(view.RegisteredContext(), nullptr);

    // Switched on, off and on again: the second activation must not register the view or make a
    // mediator a second time.
    view.Owner().SetActive(true);
    view.Owner().SetActive(false);
    view.Owner().SetActive(true);
    EXPECT_EQ(log->events, (std::vector<std::string>{"inject Popup", "register Popup"}));
    EXPECT_EQ(context.Mediation().RegisteredViewCount(), 1u);
}

TEST_F(MediationBinderTest, DestroyingTheViewRemovesItsMediatorAndItsListeners) {
    BannerView& view = AddBanner("Banner", &contextHome);
    SceneObject::Destroy(view.Owner());
    scene.FlushDestroyed();

    EXPECT_EQ(log->events, (std::vector<std::string>{"inject Banner", "register Banner", "remove Banner"}));
    // A listener left behind would hold a mediator that no longer exists and be called at the next
    // Dispatch.
    EXPECT_EQ(context.Injection().Get<BannerFeed>()->ListenerCount(), 0u);
    EXPECT_EQ(context.Mediation().RegisteredViewCount(), 0u);
}

TEST_F(MediationBinderTest, AViewDestroyedBeforeItRegisteredNeverHasAMediator) {
    BannerView& view = AddBanner("Popup", &contextHome, false);
    SceneObject::Destroy(view.Owner());
    scene.FlushDestroyed();
    EXPECT_TRUE(log->events.empty());
    EXPECT_EQ(context.Mediation().RegisteredViewCount(), 0u);
}

TEST_F(MediationBinderTest, AViewRegistersWithTheNearestContextUpItsParentsElseTheRoot) {
    // This inner context and the root below end before the fixture's scene, so they go while their
    // views still exist.
    Context inner{&IgnoreFailure, &context};
    inner.Injection().Bind<BannerFeed>().ToSingleton();
    inner.Mediation().Bind<BannerView, BannerMediator>();
    SceneObject& popupLayer = scene.CreateObject("Popups", &contextHome);
    popupLayer.AddComponent<ContextView>(inner);
    SceneObject& frame = scene.CreateObject("Frame", &popupLayer);

    Context root{&IgnoreFailure};
    ConfigureContext(root);
    root.MakeRoot();

    // "Deep" sits below "Frame" and "Popups", where inner is met before "Battle". "Loose" has no
    // parent and falls back to the root.
    BannerView& deep = AddBanner("Deep", &frame);
    BannerView& near = AddBanner("Near", &contextHome);
    BannerView& loose = AddBanner("Loose", nullptr);

    EXPECT_EQ(deep.RegisteredContext(), &inner);
    EXPECT_EQ(near.RegisteredContext(), &context);
    EXPECT_EQ(loose.RegisteredContext(), &root);
    // The inner context's mediator takes the log from its parent and the
    // feed of its own.
    Show(inner, "inner");
    Show(context, "outer");
    Show(root, "root");
    EXPECT_EQ(deep.text, "inner");
    EXPECT_EQ(near.text, "outer");
    EXPECT_EQ(loose.text, "root");
}

TEST_F(MediationBinderTest, WithoutAnyContextAViewStaysUnmediated) {
    // The premise: a root context still alive would take the loose view in.
    ASSERT_EQ(Context::Root(), nullptr);
    BannerView& loose = AddBanner("Loose", nullptr);
    EXPECT_TRUE(loose.awoken);
    EXPECT_EQ(loose.RegisteredContext(), nullptr);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(MediationBinderTest, OnlyTheViewsOwnClassChoosesItsMediator) {
    OtherView& other = scene.CreateObject("Other", &contextHome).AddComponent<OtherView>();
    EXPECT_EQ(other.RegisteredContext(), &context) << "an unbound view is still registered";
    EXPECT_EQ(context.Mediation().MediatorOf(other), nullptr);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(MediationBinderTest, AMediatorThatCannotGetItsServicesIsDroppedAndTheFailureLogged) {
    // Has neither a parent nor services bound, so the mediator's first Get throws.
    Context bare{&IgnoreFailure};
    bare.Mediation().Bind<BannerView, BannerMediator>();
    SceneObject& home = scene.CreateObject("Bare");
    home.AddComponent<ContextView>(bare);
    SceneObject& object = scene.CreateObject("Banner", &home);

    // Started before the view is added, since the failure is logged inside AddComponent, which
    // returns the view all the same.
    test_support::LogCapture capture;
    auto& view = object.AddComponent<BannerView>();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Awake of a component of 'Banner' failed: No binding for type"),
              std::string::npos)
        << capture.Errors()[0];
    EXPECT_EQ(bare.Mediation().MediatorOf(view), nullptr);
    SceneObject::Destroy(object);
    scene.FlushDestroyed();
    EXPECT_TRUE(log->events.empty()) << "no OnRemove for a mediator that never registered";
}

TEST_F(MediationBinderTest, AContextThatGoesFirstRemovesTheMediatorsItHolds) {
    // Held by pointer so that the test can end it while the scene and its views live on.
    auto shortLived = std::make_unique<Context>(&IgnoreFailure);
    ConfigureContext(*shortLived);
    SceneObject& home = scene.CreateObject("Home");
    home.AddComponent<ContextView>(*shortLived);
    BannerView& first = AddBanner("First", &home);
    AddBanner("Second", &home);

    shortLived.reset();
    // The mediators go in reverse order of their registration, the second before the first.
    EXPECT_EQ(log->events, (std::vector<std::string>{"inject First", "register First", "inject Second",
                                                     "register Second", "remove Second", "remove First"}));
    EXPECT_EQ(first.RegisteredContext(), nullptr);
    // The view's own end later finds no context to tell.
    SceneObject::Destroy(first.Owner());
    scene.FlushDestroyed();
    // Still the same six events: destroying the view later does not call OnRemove again.
    EXPECT_EQ(log->events.size(), 6u);
}

}  // namespace GAME_FILE_LOCAL
