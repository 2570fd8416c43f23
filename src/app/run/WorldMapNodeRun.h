#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/run/RunEntry.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class Context;
}
namespace platform::ui {
class UiEventSystem;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// How a run of the world map plays.
struct NodeRunSettings {
    // The node entered first.
    int32_t node = 1;
    // The first battle's seed; the battles entered later from a node's popup
    // draw theirs from a generator it seeds. A daily challenge draws its
    // rounds from a generator of this seed too.
    int32_t seed = 0;
    // The hero fights by itself from the start of each battle.
    bool autoPlay = true;
    // Nobody else plays (headless without a stop): a player who declines
    // answers the popups (DecliningPlayer), and a battle, not only its set-up,
    // has a frame limit, and so has its result once no script plays.
    bool declines = false;
    // A tower floor entered instead of the node, through the tower's check
    // and entry commands.
    std::optional<int32_t> floor = std::nullopt;
    // An arena duel entered instead of the node, against the opponent of
    // the duel's file.
    std::optional<RunEntry::Duel> duel = std::nullopt;
    // A script still playing is the player: the declining player waits
    // until it has ended. None: no script.
    std::function<bool()> scriptPlays = nullptr;
};

// The game's run of the world map from a node: the account's current hero
// enters the node's battle through the world map's adventure mode and
// LoadDungeonSignal, paying the node's stamina; a node's info popup (the win
// popup's retry and next, a lost node's exit) enters further battles the
// same way, each with the run's next seed. Each
// battle is watched frame by frame for its start (where auto-play is
// switched on), its result and the moment it is left.
class WorldMapNodeRun {
public:
    // The account's current hero, asked each time it is needed: loading a
    // cloud copy replaces the account, and its hero, while the run watches.
    // Null while the account has none.
    using CurrentHero = std::function<userdata::MainCharacterData*()>;

    // A minute of frames for a battle to be set up and start.
    static constexpr int kSetUpFrameLimit = 3000;
    // Fifteen minutes of frames for a battle nobody watches to end, and for
    // its result to be left once no script plays.
    static constexpr int kBattleFrameLimit = 45000;
    // Ten seconds of frames for a battle to go once the player left it.
    static constexpr int kLeaveFrameLimit = 500;

    // Everything given outlives the run; the application context holds the
    // game's battle bindings. Without the interface's touch handling a
    // declining player cannot answer the popups.
    WorldMapNodeRun(platform::inject::Context& application, platform::engine::Scene& scene,
                    std::shared_ptr<config::ConfigManager> configs, CurrentHero currentHero,
                    platform::ui::UiEventSystem* interfaceEvents, NodeRunSettings settings);
    ~WorldMapNodeRun();
    WorldMapNodeRun(const WorldMapNodeRun&) = delete;
    WorldMapNodeRun& operator=(const WorldMapNodeRun&) = delete;

    // Enters the settings' node (or floor): a node or floor the hero has not
    // unlocked, or too little stamina for it (or, for a floor, a full
    // inventory), is refused and nothing is paid. Answers the refusal; empty
    // when the battle is loading.
    std::string Start();
    // Enters nothing: watches the battles the player enters from the
    // screens (the world map's node popups, the tower), each with the run's
    // next seed.
    void WatchEntries();
    // Looks at the battle once a frame has run.
    void AfterFrame();

    // No battle is on: none was entered yet, the start was refused, the
    // battle was left after its result and the main scene's hub (from a
    // tower floor, the hub or the tower) reached (or not reached within
    // kLeaveFrameLimit frames, which the summary notes),
    // or the run stopped on an error or a frame limit.
    bool Settled() const;
    // What the run stopped on (a refused start, a battle that could not be
    // loaded or set up, a frame limit); empty while all is well.
    const std::string& Error() const;
    // The battle entered first (by the run's start or from the screens);
    // none before one is loaded.
    std::optional<RunEntry> FirstEntry() const;
    // Seconds played in the battle now watched; none before one runs.
    std::optional<float> BattleSeconds() const;
    // The battle now watched shows its win or lose popup.
    bool ResultShown() const;
    // Monsters that joined the battle now watched.
    int32_t MonstersSpawned() const;
    // One block per battle entered: node, tower floor or daily challenge,
    // seed, hero, the result (won with its stars, lost with the reason, a
    // challenge's round, left before its end, or not over), battle time,
    // kills, damage taken, and the experience, souls and items the account
    // gained; then the error the run stopped on, if any.
    std::string Summary() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app
