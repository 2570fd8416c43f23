#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Command.h"

namespace av {
class SoundManager;
}
namespace battle {
class EaseMove;
}
namespace config {
struct MemoryShardInfo;
}
namespace core {
class BlackBoard;
class Entity;
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::engine {
class SceneTemplate;
}
namespace skills {
class HackToolsForEffector;
}

namespace dungeon {

class BattleField;
class DungeonDataManager;
class MemoryShardBattleScreens;
class TimeScaleRequests;

// The scene of a dropped memory shard, before the win popup: the HUD goes,
// the new shard popup is made hidden, the win waits and the drop's music
// plays while five assets load; then the shard appears where the last enemy
// died and flies (the hero group's flight component) into the hero; 0.7 s
// after the flight the battle camera goes off and the popup shows; its close
// turns the camera on, lets the win go on and gives the music back. A load
// that fails, loads that take longer than the time-out, a hero group without
// a flight or no popup to show end the scene the same way at once, logged:
// the win is never held for ever. Nothing here draws from the battle's
// generators.
class ShowDropMemoryShardEffectCmd : public platform::inject::Command<std::shared_ptr<const config::MemoryShardInfo>> {
public:
    static constexpr const char* kFlightTemplatePath = "Effect/Effect Other/MemoryShard/MemoryShardScriptConfig";
    static constexpr const char* kLoadTimeoutSetting = "memoryShard.loadTimeoutSeconds";
    static constexpr float kDefaultLoadTimeoutSeconds = 10.0f;
    static constexpr int32_t kTicksPerSecond = 50;
    // Between the flight's end and the battle camera going off.
    static constexpr float DELAY_DISABLE_CAMERA = 0.7f;
    // Where a test run starts the shard, from the hero.
    static constexpr platform::engine::Vector3 kTestModeStartOffset{0.0f, -1.5f, 0.0f};

    enum class Slot { Appear, Piece, Hit, Anchor, Flight };
    static constexpr std::size_t kSlotCount = 5;

    struct Services {
        core::BlackBoard* board = nullptr;
        core::ResourcesLoader* resources = nullptr;
        skills::HackToolsForEffector* effectPaths = nullptr;
        core::RoutineRunner* routines = nullptr;
        TimeScaleRequests* timeScale = nullptr;
        // Where the HUD's camera is.
        PopupServices popups;
        // May be null: no sound.
        av::SoundManager* sounds = nullptr;
        // May be null: the scene ends without the popup.
        MemoryShardBattleScreens* screens = nullptr;
        int32_t loadTimeoutTicks = static_cast<int32_t>(kDefaultLoadTimeoutSeconds) * kTicksPerSecond;
        // The battle the scene plays in: once it has gone, its routines stop.
        std::weak_ptr<const BattleField> battleField{};
    };

    // A missing required service throws "{0} is null".
    explicit ShowDropMemoryShardEffectCmd(Services services);
    // The services bound in the battle scene; the time-out from the settings.
    explicit ShowDropMemoryShardEffectCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::MemoryShardInfo> shardInfo) override;

    // The point above the view's centre the shard first heads for: offset to
    // the side away from the hero when the hero stands right of 0.55 of the
    // view.
    static platform::engine::Vector3 Destination(platform::engine::Vector3 heroViewport,
                                                 platform::engine::Vector3 viewCentre, platform::engine::Vector3 offset);
    // The flight component of a hero group added to the shard; null for a
    // group without one.
    static battle::EaseMove* AddFlightOfGroup(platform::engine::SceneObject& shard, int32_t groupId);
    // The message for a group without a flight.
    static std::string NoFlightMessage(int32_t groupId);

    // The steps the loads and the popup call; public for the scene's tests.
    void OnLoaded(Slot slot, std::shared_ptr<const platform::engine::SceneTemplate> asset);
    void OnLoadFailed(Slot slot, const std::string& error);
    void OnLoadTimeOut();
    void OnFlightEnd();
    void OnPopupClosed();

    bool IsWaitingForAssets() const { return state == State::Loading; }
    bool IsFlying() const { return state == State::Flying; }
    bool IsFinished() const { return state == State::Finished; }
    const Services& GetServices() const { return services; }

private:
    enum class State { Idle, Loading, Flying, PopupShown, Finished };

    DungeonDataManager& Run() const;
    core::Entity* Hero() const;
    void LoadAssets();
    void SetUpFlight();
    void FillFlight(battle::EaseMove& flight, const battle::EaseMove& tuned, platform::engine::SceneObject& shard,
                    platform::engine::Vector3 start);
    void SetBattleCameraOn(bool on);
    // Ends the scene without the rest of it: the win goes on.
    void Release(const std::string& why);
    void Finish();
    bool BattleGone() const { return battleBound && services.battleField.expired(); }

    Services services;
    bool battleBound = false;
    State state = State::Idle;
    std::shared_ptr<const config::MemoryShardInfo> shardInfo;
    std::array<std::shared_ptr<const platform::engine::SceneTemplate>, kSlotCount> assets{};
};

}  // namespace dungeon
