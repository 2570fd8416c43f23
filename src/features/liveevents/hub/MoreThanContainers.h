/*
 * Splits a spend-more panel into three layers: the container owns the view of the record, its rows
 * show one threshold each, and cells show single rewards. The base container holds the whole flow
 * and asks its two subclasses for the tables, the record and the metrics. Rows hold plain pointers
 * back to the container and the record, so both must outlive their use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/liveops/EventConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/liveevents/hub/EventContainer.h"
#include "features/liveevents/hub/EventPopupType.h"
#include "features/liveevents/hub/IEventData.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

class MoreThanContainer;

// What a spend-more panel counts.
enum class ResourceType : int32_t { Crystal = 0, Soul = 1 };

// One reward of a threshold row.
class EventItemView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_value, sp_icon, wg_claimed;
    dungeon::ControlLinks links;

    void Show(const config::MoreThanCrystalReward& reward);
    void SetClaim(bool claimed);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// A threshold of a spend-more event: its text, the running total against
// it, its rewards and its claim button.
class EventPopupMoreThanRowView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/EventPopupMoreThanRowView";

    platform::engine::ObjectHandle lb_desc, lb_progress, btn_claim, lb_claim, wg_tick;
    // Reward cells; their number limits how many rewards are drawn, not how many are granted.
    std::vector<platform::engine::ObjectHandle> items;
    dungeon::ControlLinks links;

    void Show(MoreThanContainer& container, const config::MoreThanCrystalInfo& threshold,
              const std::vector<config::MoreThanCrystalReward>& rewards, IEventData& record, ResourceType resource);
    // The row's rewards, by `orderBy` (equal keys in table order).
    const std::vector<config::MoreThanCrystalReward>& Rewards() const { return rowRewards; }
    // As of the last Show, so a change in the total is not seen until the next Refresh.
    bool Claimable() const { return claimable; }

protected:
    void Awake() override;

private:
    void Claim();

    // Set by Show and not owned; null until then, which makes Claim do nothing.
    MoreThanContainer* container = nullptr;
    // Borrowed from the container's `shown`, which each Refresh replaces.
    IEventData* record = nullptr;
    int32_t thresholdId = 0;
    // The threshold's price: what the total must reach, and what is stored as the claimed value.
    int32_t amount = 0;
    bool claimable = false;
    // The row's own sorted copy; the container's Claim gets a reference to it.
    std::vector<config::MoreThanCrystalReward> rowRewards;
};

// A spend-more panel: a row a threshold of its table.
class MoreThanContainer : public EventContainer {
public:
    // Parent under which Build creates the rows.
    platform::engine::ObjectHandle rowTable;

    void Refresh() override;
    // Records the claim, grants the row's rewards (no popup) and redraws.
    void Claim(int32_t thresholdId, int32_t amount, const std::vector<config::MoreThanCrystalReward>& rewards);

    const std::vector<EventPopupMoreThanRowView*>& Rows() const { return rows; }

protected:
    void Build() override;
    void OnShown() override;

    virtual ResourceType Resource() const = 0;
    // Rows match these by index, and a list that grows after Build gets no further rows.
    virtual const std::vector<config::MoreThanCrystalInfo>& Thresholds(const config::EventConfig& table) const = 0;
    virtual const std::vector<config::MoreThanCrystalReward>& Rewards(const config::EventConfig& table) const = 0;
    // The hero's record of the event, of the window now open; null without
    // a hero.
    virtual std::unique_ptr<IEventData> Record() const = 0;
    // Sent after a visit has been counted; SendExchange follows a claim and carries the
    // threshold's price.
    virtual void SendAwareness() const = 0;
    virtual void SendExchange(int32_t amount) const = 0;

private:
    // Pointers to components that live under rowTable; the vector does not own them.
    std::vector<EventPopupMoreThanRowView*> rows;
    // Null until Refresh finds a hero; OnShown and Claim do nothing then.
    std::unique_ptr<IEventData> shown;
};

class MoreThanCrystalContainer final : public MoreThanContainer {
protected:
    const char* WindowKey() const override { return kMoreThanCrystalWindowKey; }
    ResourceType Resource() const override { return ResourceType::Crystal; }
    const std::vector<config::MoreThanCrystalInfo>& Thresholds(const config::EventConfig& table) const override {
        return table.GetMoreThanCrystalInfo();
    }
    const std::vector<config::MoreThanCrystalReward>& Rewards(const config::EventConfig& table) const override {
        return table.GetMoreThanCrystalReward();
    }
    std::unique_ptr<IEventData> Record() const override;
    void SendAwareness() const override;
    void SendExchange(int32_t amount) const override;
};

class MoreThanSoulContainer final : public MoreThanContainer {
protected:
    const char* WindowKey() const override { return kMoreThanSoulWindowKey; }
    ResourceType Resource() const override { return ResourceType::Soul; }
    // Soul tables use the crystal row types, so both events share the rows and the claim.
    const std::vector<config::MoreThanCrystalInfo>& Thresholds(const config::EventConfig& table) const override {
        return table.GetMoreThanSoulInfo();
    }
    const std::vector<config::MoreThanCrystalReward>& Rewards(const config::EventConfig& table) const override {
        return table.GetMoreThanSoulReward();
    }
    std::unique_ptr<IEventData> Record() const override;
    void SendAwareness() const override;
    void SendExchange(int32_t amount) const override;
};

}  // namespace features
