#include "support/dungeon/BattleSceneDoubles.h"

#include <fmt/format.h>

namespace dungeon_test {

void SynchronousResources::Load(core::LoadAssetRequest request) {
    auto loaded = assets.LoadAsset(request.resourcePath, request.kind);
    if (loaded.Ok() && loaded.Value()) {
        request.onSuccess(loaded.Value());
        return;
    }
    const std::string error = loaded.Ok() ? fmt::format("Failed to load asset '{0}'", request.resourcePath)
                                          : loaded.ErrorMessage();
    if (request.onFailure) request.onFailure(error);
}

}  // namespace dungeon_test
