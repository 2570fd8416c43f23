#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dungeon/ports/LossPenalties.h"
#include "platform/json/OrderedMap.h"

namespace config {
class ConfigManager;
}
namespace platform::cloud {
class Database;
}
namespace skills {
class BattleRandom;
}

namespace dungeon {

namespace corpse {
class CorpseModel;
class CorpsePool;
class DeviceId;
}  // namespace corpse

// The game's store of player corpses, one for the whole run of the game: it
// uploads the hero lost in an adventure (the lose logic's corpse port) and
// keeps the corpses fetched for a node, one per map and difficulty.
//
// An upload goes out only when the corpse settings' send rate is above 0,
// the cloud database is there and the connection probe answers; the cloud
// itself refuses it while its "corpses.upload" setting is off.
class CorpseDataManager final : public CorpseRecognition {
public:
    // Probes the connection and answers once, true when it is up.
    using ConnectionCheck = std::function<void(std::function<void(bool)>)>;

    struct Services {
        // None: the cloud is not available and nothing is uploaded.
        std::shared_ptr<platform::cloud::Database> database;
        std::shared_ptr<const corpse::DeviceId> deviceId;
        std::function<std::shared_ptr<config::ConfigManager>()> configManager;
        // The game's probe (helpers::Utils::CheckInternetConnection) unless set.
        ConnectionCheck checkConnection;
        // Seconds since 1970 for the corpse ids; the game's clock unless set.
        std::function<int64_t()> clock;
    };

    explicit CorpseDataManager(Services services);
    ~CorpseDataManager() override;

    // The cache key of nodes whose map and difficulty are not in the dungeon
    // table.
    static constexpr const char* kUnknownNodeKey = "empty";

    // Uploads the hero fallen at that node and x (see the class comment).
    void Recognize(const userdata::MainCharacterData& mainCharacterData, int32_t nodeId, int32_t posX) override;

    // Asks for a corpse of the node unless one is kept for its key.
    void RequestCorpse(config::ConfigManager& configManager, int32_t nodeId, skills::BattleRandom& battleRandom);
    // Asks the pool when the cloud is available, nothing is kept for the
    // node's key and the dungeon table knows the node.
    void RequestCorpseExactly(config::ConfigManager& configManager, int32_t nodeId, skills::BattleRandom& battleRandom);
    // The corpse kept for the node's key, or null.
    std::shared_ptr<const corpse::CorpseModel> GetCorpseModel(int32_t nodeId, config::ConfigManager& configManager) const;
    // Forgets the node's corpse and asks again.
    void RefreshCorpseOfNode(config::ConfigManager& configManager, int32_t nodeId, skills::BattleRandom& battleRandom);
    // Keeps the corpse under the key of its death's node, replacing one kept.
    void AddCorpseModel(std::shared_ptr<const corpse::CorpseModel> model, config::ConfigManager& configManager);
    // "{map id}_{difficulty}" of the node, or kUnknownNodeKey.
    static std::string NodeIdToKey(int32_t nodeId, config::ConfigManager& configManager);
    corpse::CorpsePool& GetCorpsePool(config::ConfigManager& configManager);
    bool Available() const { return services.database != nullptr; }
    platform::cloud::Database* GetFirebaseDatabase() const { return services.database.get(); }

private:
    Services services;
    platform::json::OrderedMap<std::shared_ptr<const corpse::CorpseModel>> corpse;
    std::unique_ptr<corpse::CorpsePool> corpsePool;
};

}  // namespace dungeon
