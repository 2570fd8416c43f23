#pragma once

#include <memory>

#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "ui/badges/AbsButtonNofity.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The mark on the hub's event button: something of the events behind it can
// be claimed. The anniversary calendar, the anniversary quests, the war
// event's rewards and the login event's day are asked in that order, the
// first yes ending the test; the seven-day campaign has its own button and
// its own answer, outside the mark.
class MainSceneBtnEventNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override;

    bool AnniversaryLogin() const;
    bool AnniversaryQuest() const;
    bool EventWar() const;
    bool EventLogin() const;
    bool Campaign() const;
    // The Christmas parts are retired.
    bool XmasLogin() const { return false; }
    bool XmasWar() const { return false; }

protected:
    void OnViewAwake() override;

private:
    std::unique_ptr<AnniversaryQuestNotiy> notify;
};

// The mark on the hub's mastery button: its flag is cleared each time the
// button shows and nothing sets it, so it stays off.
class MainSceneButtonMasteryNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override { return notify; }

protected:
    void onEnable() override { notify = false; }

private:
    bool notify = false;
};

void RegisterMainSceneEventBadges(platform::engine::ComponentRegistry& registry);

}  // namespace features
