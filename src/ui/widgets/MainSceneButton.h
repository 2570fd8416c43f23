#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {
struct ShowTooltipPopupSignal;
}

namespace ui {

class FeatureUnlocksPort;

// A feature's button that stays locked until the feature is unlocked: its
// look goes grey under a lock that says what is required, and a click then
// explains instead of opening. Its look changes only on Check.
class MainSceneButton : public platform::inject::View {
public:
    enum class LockType { Level = 0, Map = 1 };

    platform::engine::Color colorUnlock{1.0f, 1.0f, 1.0f, 1.0f};
    platform::engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};
    platform::engine::ObjectHandle btnClick;
    platform::engine::ObjectHandle wg_active;
    platform::engine::ObjectHandle wg_lock;
    dungeon::ControlLinks links;

    virtual void Check();
    virtual void ShowPopup() = 0;
    virtual bool IsUnlock() = 0;
    virtual LockType GetLockType() = 0;
    virtual int LevelRequireUnlock() = 0;
    virtual std::string MapRequireUnlock() = 0;

    // What the lock says (short) or the tooltip on a click (long).
    std::string RequirementText(bool shortForm);
    void OnClick();

protected:
    void OnViewAwake() override;
    // After the links and the context's signals are read.
    virtual void OnButtonAwake() {}

    std::shared_ptr<dungeon::ShowTooltipPopupSignal> showTooltip;
};

// The shop's button: opens the shop on its tab once the store is unlocked;
// the lock names the world-map node to clear.
class MainSceneButtonStore final : public MainSceneButton {
public:
    dungeon::ShopTabType tabType = dungeon::ShopTabType::LimitedTime;

    void ShowPopup() override;
    bool IsUnlock() override;
    LockType GetLockType() override { return LockType::Map; }
    int LevelRequireUnlock() override;
    std::string MapRequireUnlock() override;

private:
    void OnButtonAwake() override;

    std::shared_ptr<dungeon::ShowShopPopupSignal> showShop;
    std::shared_ptr<FeatureUnlocksPort> unlocks;
};

}  // namespace ui
