#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/routines/Routines.h"

namespace config {
class ConfigManager;
}
namespace core {
class RoutineRunner;
}
namespace dungeon {
class TutorialManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace ui {

class AbsPopupNotify;
class PopupNotifyManager;

// What the game's notices read and open their popups through.
struct NoticeSources {
    // The popups' show signals.
    const platform::inject::InjectionBinder* signals = nullptr;
    // The hero selected now; null while there is none.
    std::function<userdata::MainCharacterData*()> currentHero;
    // Writes the account at once.
    std::function<void()> saveNow;
    // Whether the shop's double-package-value event runs now; unset: it
    // does not.
    std::function<bool()> doublePackageValueEventOn;
    // When the hero's next flash sale appears, in seconds; unset: never.
    std::function<int64_t()> flashSaleNextTimeAppear;
    // The winter event's login window, start and end in seconds; unset: none.
    std::function<std::pair<int64_t, int64_t>()> winterLoginWindow;
};

// One place of the notices' registry, in the registry's order: the notice's
// name, and what registers it (none: its notice comes with a later part of
// the game).
struct NoticeSlot {
    const char* notice;
    void (*add)(PopupNotifyManager&, config::ConfigManager&, const NoticeSources&);
};

// Runs the notices of a scene key one after another when a screen opens:
// 0.05 s after Check it asks every notice registered under the key whether
// it applies (behind the tutorial gate of "Main", "worldMap" and
// "inventory"), then processes the ones that do, each 0.1 s after the one
// before continued, and runs the screen's completion once when the last one
// continued or any one broke the sequence.
//
// Each Check runs its own sequence with its own state: a second Check while
// one runs leaves the first one's notices and completion alone, and the
// manager is in a sequence while any runs.
class PopupNotifyManager {
public:
    static constexpr double kStartDelaySeconds = 0.05;
    static constexpr double kBetweenNoticesSeconds = 0.1;

    // The routines run on the runner (stopped by a scene clear); without a
    // tutorial manager no gate closes. Both must outlive the manager; where
    // the runner's owner is torn down in no set order with it (the
    // application's bindings), `runnerOwner` keeps it. The registry starts
    // empty.
    PopupNotifyManager(core::RoutineRunner& routines, dungeon::TutorialManager* tutorial,
                       std::shared_ptr<const void> runnerOwner = {});
    ~PopupNotifyManager();
    PopupNotifyManager(const PopupNotifyManager&) = delete;
    PopupNotifyManager& operator=(const PopupNotifyManager&) = delete;

    // Replaces the registry with the slots' notices, in the slots' order
    // (the game's are app/hub/GameNotices.h's); run at every tap to play.
    void Setup(std::span<const NoticeSlot> slots, config::ConfigManager& configManager, const NoticeSources& sources);
    // Registers the notice under each of its scene keys (none: not at all).
    void AddAbsNotify(std::shared_ptr<AbsPopupNotify> notify);

    // Runs the key's sequence; onComplete (required) runs once at its end.
    void Check(std::string sceneName, std::function<void()> onComplete);
    // The key of the sequence started last.
    const std::string& GetCurrentSceneName() const { return sceneName; }
    bool IsInSequence() const { return running_ > 0; }

    // The notices registered under the key, in order.
    std::vector<std::shared_ptr<AbsPopupNotify>> Registered(const std::string& sceneName) const;

private:
    struct Sequence;

    core::Routine Run(std::shared_ptr<Sequence> sequence);
    std::vector<std::shared_ptr<AbsPopupNotify>> GetListNotify(const std::string& sceneName) const;
    bool TutorialGateClosed(const std::string& sceneName) const;
    void Complete(Sequence& sequence);
    void Continue(Sequence& sequence, std::size_t caller);

    core::RoutineRunner& routines_;
    std::shared_ptr<const void> runnerOwner_;
    dungeon::TutorialManager* tutorial_;
    // Scene keys in the order they were first registered.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<AbsPopupNotify>>>> dic;
    std::string sceneName;
    int running_ = 0;
    uint64_t lastSequenceId_ = 0;
    std::vector<core::RoutineHandle> started_;
};

}  // namespace ui
