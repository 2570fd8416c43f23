/*
 * Holds the two longer bodies of the battle doubles: answering an asset request on the spot and
 * wording a round event.
 */
#include "support/dungeon/BattleSceneDoubles.h"

#include <fmt/format.h>

#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"

namespace dungeon_test {

void SynchronousResources::Load(core::LoadAssetRequest request) {
    auto loaded = assets.LoadAsset(request.resourcePath, request.kind);
    // A lookup can succeed and still hold no asset. That case gets a message naming the path,
    // while an error passes on the store's own message.
    if (loaded.Ok() && loaded.Value()) {
        request.onSuccess(loaded.Value());
        return;
    }
    const std::string error = loaded.Ok() ? fmt::format("Failed to load asset '{0}'", request.resourcePath)
                                          : loaded.ErrorMessage();
    // The failure callback is optional; the success callback is called unchecked, so a request
    // must carry one.
    if (request.onFailure) request.onFailure(error);
}

std::string RecordingMetric::RoundEvent(const char* what, const userdata::MainCharacterData& hero,
                                        config::ScenarioDifficulty difficulty, int32_t stageOrder) {
    return fmt::format("{0} round {1} at {2} by hero {3}_{4}", what, stageOrder, helpers::EnumToString(difficulty),
                       hero.groupId, hero.subId);
}

}  // namespace dungeon_test
