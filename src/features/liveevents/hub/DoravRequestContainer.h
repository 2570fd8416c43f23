#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/liveops/EventConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/liveevents/hub/EventContainer.h"
#include "features/liveevents/hub/EventPopupType.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
struct DoravRequestEventData;
}

namespace features {

class DoravRequestContainer;

// A request quest's row: its text, its coins and its tick once done.
class EventPopupQuestView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventPopupQuestView";

    platform::engine::ObjectHandle lb_desc, lb_coin, wg_tick;
    dungeon::ControlLinks links;

    void Show(const std::string& desc, int32_t coin, bool isClaimed);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// A pack bought with the event's coins, at most `buyCount` times.
class EventPopupPackView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventPopupPackView";

    platform::engine::ObjectHandle lb_title, lb_available, lb_price, sp_icon, btn_buy;
    dungeon::ControlLinks links;

    void Show(DoravRequestContainer& container, const config::DoravRequestPackInfo& pack,
              const userdata::DoravRequestEventData& record);

protected:
    void Awake() override;

private:
    void Tap();

    DoravRequestContainer* container = nullptr;
    config::DoravRequestPackInfo pack;
    bool full = false;
};

// The request event's panel: the coin balance, the day's request quests
// and the exchange packs.
class DoravRequestContainer final : public EventContainer {
public:
    platform::engine::ObjectHandle lb_coin, questTable, packTable;

    void Refresh() override;
    // Pays the pack in its currency and grants it once paid.
    void Purchase(const config::DoravRequestPackInfo& pack);
    void Tooltip(const std::string& message) const;
    void Confirm(const std::string& title, const config::DoravRequestPackInfo& pack, platform::engine::ObjectHandle picture);

    const std::vector<EventPopupPackView*>& Packs() const { return packViews; }

protected:
    const char* WindowKey() const override { return kDoravRequestWindowKey; }
    void Build() override;
    void OnShown() override;

private:
    userdata::DoravRequestEventData* Record() const;

    std::vector<EventPopupQuestView*> questViews;
    std::vector<EventPopupPackView*> packViews;
};

}  // namespace features
