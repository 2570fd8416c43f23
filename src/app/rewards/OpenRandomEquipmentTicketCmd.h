#pragma once

#include <functional>
#include <memory>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {
class DailyQuestLogic;
struct ShowBlackMaskPopupSignal;
}  // namespace dungeon
namespace ui {
struct HideBlackMaskPopupSignal;
struct ShowBlockInputPopupSignal;
struct HideBlockInputPopupSignal;
}  // namespace ui
namespace platform::inject {
class InjectionBinder;
}

namespace features {
class EquipmentInventoryPort;
}
namespace ui {
class ShopPort;
}

namespace app {

class GameStaticData;

// One random-equipment ticket to open.
struct OpenRandomEquipmentTicketParameter {
    OpenRandomEquipmentTicketParameter(std::shared_ptr<const userdata::ItemInfo> ItemInfo,
                                       std::function<void(const userdata::EquipmentCollectData&)> result,
                                       std::function<void()> finishFx, bool showPopup, bool disableWhenFinish)
        : ItemInfo(std::move(ItemInfo)),
          result(std::move(result)),
          finishFx(std::move(finishFx)),
          showPopup(showPopup),
          disableWhenFinish(disableWhenFinish) {}

    // A RandomEquipment descriptor; its value is the random-equipment id.
    std::shared_ptr<const userdata::ItemInfo> ItemInfo;
    std::function<void(const userdata::EquipmentCollectData&)> result;
    std::function<void()> finishFx;
    bool showPopup;
    bool disableWhenFinish;
};

struct OpenRandomEquipmentTicketSignal : core::Signal<std::shared_ptr<OpenRandomEquipmentTicketParameter>> {};

// Opens a ticket outside the reward queue: rolls a piece from the menu
// generator as it stands (no seed store), adds it to the current hero,
// counts it for the daily quests and the flash sale, hands it to `result`,
// then reveals it with the chest effect behind the black mask and blocked
// input when asked, calling `finishFx` at the end. It does not save.
class OpenRandomEquipmentTicketCmd final
    : public platform::inject::Command<std::shared_ptr<OpenRandomEquipmentTicketParameter>> {
public:
    explicit OpenRandomEquipmentTicketCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<OpenRandomEquipmentTicketParameter> parameter) override;

private:
    std::shared_ptr<features::EquipmentInventoryPort> equipment;
    std::shared_ptr<ui::ShopPort> shop;
    std::shared_ptr<GameStaticData> playState;
    std::shared_ptr<dungeon::DailyQuestLogic> dql;
    std::shared_ptr<dungeon::ShowBlackMaskPopupSignal> showBlackMask;
    std::shared_ptr<ui::HideBlackMaskPopupSignal> hideBlackMask;
    std::shared_ptr<ui::ShowBlockInputPopupSignal> showBlockInput;
    std::shared_ptr<ui::HideBlockInputPopupSignal> hideBlockInput;
};

}  // namespace app
