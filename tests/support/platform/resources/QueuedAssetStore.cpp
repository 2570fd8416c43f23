/*
 * Keeps assets in a map by path and kind and answers loads from it. LoadAsset answers on the spot
 * and notes the call; LoadAssetAsync only queues, and the callback runs when the test calls
 * Deliver, Fail or DeliverAll. Both ways look assets up through Find, and each answer takes its
 * request off the queue through Take.
 */
#include "support/platform/resources/QueuedAssetStore.h"

#include <fmt/format.h>

#include <stdexcept>

namespace test_support {

using ::platform::engine::AssetKind;
using ::platform::engine::AssetResult;

void QueuedAssetStore::Add(std::shared_ptr<const ::platform::engine::Asset> asset) {
    // The key is read out before the pointer is moved from. A second asset of the same path and
    // kind replaces the first.
    const auto key = std::make_pair(asset->Path(), asset->Kind());
    assets_[key] = std::move(asset);
}

AssetResult QueuedAssetStore::LoadAsset(std::string_view path, AssetKind kind) {
    // Noted before the lookup, so loads that find nothing are listed too.
    loadedAtOnce_.emplace_back(path, kind);
    return Find(path, kind);
}

AssetResult QueuedAssetStore::Find(std::string_view path, AssetKind kind) const {
    const auto found = assets_.find({std::string(path), kind});
    // A miss is a null asset pointer, not a Failure; LoadAsset returns it as it is, while Deliver
    // turns it into an error.
    return found == assets_.end() ? std::shared_ptr<const ::platform::engine::Asset>() : found->second;
}

void QueuedAssetStore::LoadAssetAsync(std::string_view path, AssetKind kind, ::platform::engine::AssetCallback onDone) {
    pending_.push_back(Request{std::string(path), kind, std::move(onDone)});
}

// Later requests move down by one: after taking 0 of three, the former 1 is the new 0.
QueuedAssetStore::Request QueuedAssetStore::Take(std::size_t index) {
    if (index >= pending_.size()) throw std::out_of_range("QueuedAssetStore: no such pending request");
    Request request = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    return request;
}

void QueuedAssetStore::Deliver(std::size_t index) {
    // The request leaves the queue before its callback runs, so the callback may ask for further
    // loads.
    Request request = Take(index);
    AssetResult result = Find(request.path, request.kind);
    if (!result.Value()) {
        result = ::platform::engine::Failure{fmt::format("No {0} at '{1}'", ::platform::engine::AssetKindName(request.kind), request.path)};
    }
    if (request.onDone) request.onDone(std::move(result));
}

void QueuedAssetStore::Fail(std::size_t index, const std::string& error) {
    Request request = Take(index);
    if (request.onDone) request.onDone(::platform::engine::Failure{error});
}

// The queue is looked at again after each answer, so requests made by the callbacks are answered
// too; callbacks that always ask for more would keep this from ending.
void QueuedAssetStore::DeliverAll() {
    while (!pending_.empty()) Deliver(0);
}

}  // namespace test_support
