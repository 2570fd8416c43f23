/*
 * Sends a fallen hero to the cloud and holds the corpses kept for nodes. An upload passes the
 * database, send-rate and connection checks in that order, and then a short-lived
 * corpse::CorpseRecognition does the writing. A request passes the cache and the dungeon table
 * before it reaches the pool, whose answer comes back through AddCorpseModel. Both the cache and
 * the lookups go through NodeIdToKey, so they agree on which nodes share a corpse.
 */
#include "dungeon/corpse/CorpseDataManager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/corpse/CorpseModel.h"
#include "dungeon/corpse/CorpsePool.h"
#include "dungeon/corpse/CorpseRecognition.h"
#include "dungeon/corpse/CorpseUtils.h"
#include "dungeon/corpse/DeviceId.h"
#include "helpers/utils/NetworkUtils.h"
#include "platform/cloud/Database.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

CorpseDataManager::CorpseDataManager(Services services) : services(std::move(services)) {
    // The parameter has been moved from and hides the member of the same name, hence this-> here.
    if (!this->services.checkConnection)
        this->services.checkConnection = [](std::function<void(bool)> answer) {
            helpers::Utils::CheckInternetConnection(std::move(answer), "");
        };
}

CorpseDataManager::~CorpseDataManager() = default;

void CorpseDataManager::Recognize(const userdata::MainCharacterData& mainCharacterData, int32_t nodeId, int32_t posX) {
    if (!Available()) return;
    try {
        const auto configs = services.configManager ? services.configManager() : nullptr;
        // A missing config manager counts as switched off. A missing corpse table throws in
        // GetCorpseInfo and is logged by the catch below.
        if (!configs || corpse::CorpseUtils::GetCorpseInfo(*configs).coprseSendRate <= 0) {
            core::DLog::Log("Corpse upload is off");
            return;
        }
        // The hero may change or go before the probe answers: the corpse is
        // the hero as it fell.
        std::shared_ptr<const userdata::MainCharacterData> fallen = corpse::CorpseCopyOf(mainCharacterData);
        // The closure holds the copy, the database and the device id by shared_ptr and does not
        // capture this, so a late answer needs neither the hero nor this manager. The copy is
        // shared rather than unique because std::function needs a copyable closure.
        services.checkConnection([fallen, database = services.database, deviceId = services.deviceId,
                                  clock = services.clock, nodeId, posX](bool connected) {
            if (!connected) return;
            corpse::CorpseRecognition(*database, deviceId, clock).Recognize(fallen.get(), nodeId, posX);
        });
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void CorpseDataManager::RequestCorpse(config::ConfigManager& configManager, int32_t nodeId,
                                      skills::BattleRandom& battleRandom) {
    if (corpse.Contains(NodeIdToKey(nodeId, configManager))) return;
    RequestCorpseExactly(configManager, nodeId, battleRandom);
}

void CorpseDataManager::RequestCorpseExactly(config::ConfigManager& configManager, int32_t nodeId,
                                             skills::BattleRandom& battleRandom) {
    // The key is tested here as well, since this method can be called without going through
    // RequestCorpse.
    if (!Available() || corpse.Contains(NodeIdToKey(nodeId, configManager))) return;
    const auto dungeons = configManager.GetConfig<config::DungeonConfig>();
    if (!dungeons || dungeons->GetDungeonInfo(nodeId) == nullptr) return;
    // The pool calls back before Obtain returns, so the captured this and configManager are used
    // only during this call. The pool answers with failure and no corpse, which leaves the cache
    // as it was.
    GetCorpsePool(configManager)
        .Obtain(nodeId, battleRandom,
                [this, &configManager](bool success, int32_t node, std::shared_ptr<corpse::CorpseModel> model) {
                    core::DLog::Log(fmt::format("request corpse: {0}  Success: {1}", node, success ? "True" : "False"),
                                    "yellow");
                    if (success && model) AddCorpseModel(std::move(model), configManager);
                });
}

std::shared_ptr<const corpse::CorpseModel> CorpseDataManager::GetCorpseModel(int32_t nodeId,
                                                                             config::ConfigManager& configManager) const {
    const auto* kept = corpse.Find(NodeIdToKey(nodeId, configManager));
    return kept ? *kept : nullptr;
}

void CorpseDataManager::RefreshCorpseOfNode(config::ConfigManager& configManager, int32_t nodeId,
                                            skills::BattleRandom& battleRandom) {
    // The old entry must go first, or RequestCorpse would find it and return without asking. When
    // the request brings nothing, the key stays without a corpse.
    corpse.Remove(NodeIdToKey(nodeId, configManager));
    RequestCorpse(configManager, nodeId, battleRandom);
}

void CorpseDataManager::AddCorpseModel(std::shared_ptr<const corpse::CorpseModel> model,
                                       config::ConfigManager& configManager) {
    if (!model) return;
    // The key is built before the move below, which leaves model null.
    const std::string key = NodeIdToKey(model->GetDeathPosition().NodeId(), configManager);
    corpse.Set(key, std::move(model));
}

std::string CorpseDataManager::NodeIdToKey(int32_t nodeId, config::ConfigManager& configManager) {
    const auto dungeons = configManager.GetConfig<config::DungeonConfig>();
    const config::Dungeon* node = dungeons ? dungeons->GetDungeonInfo(nodeId) : nullptr;
    // Nodes missing from the table, or all nodes when there is no table, share this one key.
    if (node == nullptr) return kUnknownNodeKey;
    // Two nodes with the same map and difficulty get the same key, so a corpse kept for one also
    // answers for the other.
    return fmt::format("{0}_{1}", node->mapId, node->difficulty);
}

corpse::CorpsePool& CorpseDataManager::GetCorpsePool(config::ConfigManager& configManager) {
    // Built on first use, so the minimum is read once and later config changes do not reach the
    // pool. If the corpse table is missing this throws, the pool stays unset and the next call
    // tries again.
    if (!corpsePool)
        corpsePool = std::make_unique<corpse::CorpsePool>(1.0f, corpse::CorpseUtils::MinCorpsePerNode(configManager));
    return *corpsePool;
}

}  // namespace dungeon
