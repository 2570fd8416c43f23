#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ui/inventory/IOverlay.h"
#include "platform/inject/View.h"
#include "userdata/records/ICollectData.h"

namespace dungeon {

// One cell of an inventory grid. Each screen's cell class draws its item in
// OnShow and may decorate it with overlays, of which at most one shows.
class BaseInventoryItemView : public platform::inject::View {
public:
    // Hides the cell without an item; otherwise keeps it, shows the cell,
    // draws it (OnShow) and picks its overlay.
    void Show(const std::optional<userdata::ICollectData>& item);
    void Hide();
    // Hides the overlays of the last pick, takes the cell's new list and
    // shows, of the ones that apply, one of the highest priority (ties go
    // to the one listed last among equals, as the list is sorted stably).
    void CheckOverLay();

    // -1 when the cell holds none.
    int32_t GetCollectID() const { return collectData ? collectData->collectID() : -1; }
    userdata::CollectType GetCollectType() const { return collectType; }
    const std::optional<userdata::ICollectData>& GetCollectData() const { return collectData; }

    virtual bool IsCanClick() const { return true; }
    virtual int32_t GetSlot() const { return -1; }

protected:
    virtual void OnShow(const userdata::ICollectData& item) {}
    // The overlays that apply to the cell now; none here.
    virtual std::vector<std::shared_ptr<IOverlay>> Overlay() { return {}; }

    std::optional<userdata::ICollectData> collectData;
    userdata::CollectType collectType = userdata::CollectType::EQUIPMENT;
    std::vector<std::shared_ptr<IOverlay>> overLayConfig;
};

}  // namespace dungeon
