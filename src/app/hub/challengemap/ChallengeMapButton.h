#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/FeatureName.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {
class LiveEventAvailability;
}

namespace ui {

class FeatureUnlocksPort;

class ChallengeMapLockTypes;

// A challenge mode's button on the challenge map: unlocked, its art is
// drawn normally in the unlock colour with its effect; locked, its sprites
// turn grey, its labels take the lock colour, the lock block shows the
// short requirement and a tap tells the long one. Every check reads the
// state again.
class ChallengeMapButton : public platform::inject::View {
public:
    enum class LockType : int32_t { Level = 0, Map = 1 };
    enum class Mode : int32_t { Tower = 0, Arena = 1, Raid = 2, DailyChallenge = 3 };

    // The effect every challenge-map button carries.
    static constexpr int kEffectIndex = 61;
    static constexpr int kFxDepthOffset = 3;
    static constexpr float kFxZ = 10.0f;

    platform::engine::Color colorUnlock{1.0f, 1.0f, 1.0f, 1.0f};
    platform::engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};
    platform::engine::ObjectHandle btnClick;
    platform::engine::ObjectHandle wg_active;
    platform::engine::ObjectHandle wg_lock;
    bool disableFx = false;
    platform::engine::ObjectHandle fx;
    dungeon::ControlLinks links;

    // Refreshes the lock state.
    virtual void Check() { CheckUnLock(); }
    // Opens the mode's screen.
    virtual void ShowPopup() = 0;
    virtual int EffectIndex() = 0;
    virtual bool IsUnlock() = 0;
    // Which requirement the lock text names.
    virtual LockType GetLockType() = 0;
    virtual int32_t LevelRequireUnlock() = 0;
    virtual std::string MapRequireUnlock() = 0;

    void CheckUnLock();
    // Unlocked: the mode's screen; locked: the long requirement as a tooltip.
    void ClickObject();
    // A map lock names the node (short or long form); a level lock the
    // level, in both forms.
    std::string GetUnlockRequirementDesc(bool shorted);

protected:
    void OnViewAwake() override;
    // Makes the effect under the clickable area unless disableFx.
    void Fx();

    bool IsFeatureUnlocked(helpers::FeatureName feature) const;
    int32_t FeatureLevel(helpers::FeatureName feature) const;
    std::string FeatureMapName(helpers::FeatureName feature) const;
    // The remote lock type of the mode; Map without the lock types.
    LockType RemoteLockType(Mode mode) const;
    // What the live events say of themselves; null while they are not in the game.
    dungeon::LiveEventAvailability* LiveEvents() const { return liveEvents.get(); }
    const features::WorldMapScreenServices& Screens() const { return screens; }

private:
    features::WorldMapScreenServices screens;
    std::shared_ptr<FeatureUnlocksPort> unlocks;
    std::shared_ptr<dungeon::LiveEventAvailability> liveEvents;
    std::shared_ptr<ChallengeMapLockTypes> lockTypes;
};

}  // namespace ui
