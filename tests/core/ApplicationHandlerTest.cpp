/*
 * Raises quit, pause, resume and back events on a core::ApplicationHandler and compares what the
 * listeners push into a string trace with the expected order. Each test builds its handler on the
 * stack: a second one alive at the same time throws, and the instance pointer is null again once
 * the handler is destroyed. Listeners come as lambdas, as receiver and method pairs, or as empty
 * callables that must be ignored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ApplicationHandler.h"
#include "core/Errors.h"

namespace GAME_FILE_LOCAL {

using core::ApplicationHandler;
using Trace = std::vector<std::string>;

struct Screen {
    std::string name;
    Trace* trace;
    void OnBack() { trace->push_back(name + " back"); }
};

TEST(ApplicationHandler, OneHandlerAtATimeIsTheInstance) {
    EXPECT_EQ(ApplicationHandler::instance(), nullptr);
    {
        ApplicationHandler handler;
        EXPECT_EQ(ApplicationHandler::instance(), &handler);
        // No destructor runs for an object whose constructor threw, so the failed construction
        // itself must leave the first handler registered.
        EXPECT_THROW(ApplicationHandler second, core::InvalidOperationError);
        EXPECT_EQ(ApplicationHandler::instance(), &handler);
    }
    EXPECT_EQ(ApplicationHandler::instance(), nullptr);
}

TEST(ApplicationHandler, EachEventRunsOnlyItsOwnListeners) {
    struct Case {
        const char* event;
        std::function<void(ApplicationHandler&)> raise;
    };
    const Case cases[] = {
        {"quit", [](ApplicationHandler& h) { h.OnQuit(); }},
        {"pause", [](ApplicationHandler& h) { h.OnPause(); }},
        {"resume", [](ApplicationHandler& h) { h.OnResume(); }},
        {"back", [](ApplicationHandler& h) { h.OnBackKey(); }},
    };
    for (const auto& c : cases) {
        // Made anew for each case and destroyed at the end of the pass, or the next construction
        // would throw.
        ApplicationHandler handler;
        Trace heard;
        handler.ListenOnQuit([&] { heard.push_back("quit"); });
        handler.ListenOnPause([&] { heard.push_back("pause"); });
        handler.ListenToResume([&] { heard.push_back("resume"); });
        handler.ListenOnBack([&] { heard.push_back("back"); });
        c.raise(handler);
        // The expected trace has exactly one element, so a listener of another event or a second
        // call of the right one fails the case.
        EXPECT_EQ(heard, Trace{c.event}) << c.event;
    }
}

TEST(ApplicationHandler, BackListenersAreOneMulticastInTheOrderAdded) {
    ApplicationHandler handler;
    Trace trace;
    Screen popup{"popup", &trace}, map{"map", &trace};
    // The map is added first although the popup is declared first; the trace must follow the order
    // of adding.
    handler.ListenOnBack({&map, &Screen::OnBack});
    handler.ListenOnBack({&popup, &Screen::OnBack});
    handler.OnBackKey();
    // The popup closes: a listener made anew removes it.
    handler.UnListenOnBack(ApplicationHandler::Action(&popup, &Screen::OnBack));
    handler.UnListenOnBack(ApplicationHandler::Action(&popup, &Screen::OnBack));  // not there any more
    handler.OnBackKey();
    // The first back key gives "map back" and "popup back"; after the removal the second gives
    // only "map back".
    EXPECT_EQ(trace, (Trace{"map back", "popup back", "map back"}));
}

TEST(ApplicationHandler, PauseListenersCanBeRemovedAndMissingCallbacksAreIgnored) {
    ApplicationHandler handler;
    Trace trace;
    // A lambda cannot be compared with another, so the returned handle is kept to remove it.
    const auto save = handler.ListenOnPause([&] { trace.push_back("save"); });
    handler.ListenOnPause(ApplicationHandler::Action());
    // Calling an empty std::function throws, so the later OnResume also shows that this one is not
    // called.
    handler.ListenToResume(std::function<void()>());
    handler.ListenOnQuit(ApplicationHandler::Action());
    handler.OnPause();
    handler.UnListenOnPause(save);
    handler.OnPause();
    handler.OnResume();
    handler.OnQuit();
    EXPECT_EQ(trace, Trace{"save"});
}

}  // namespace
