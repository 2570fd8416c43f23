#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/engine/resources/Asset.h"

namespace platform::engine {

// The answer of a load: the asset, or why it failed.
using AssetResult = Result<std::shared_ptr<const Asset>>;
using AssetCallback = std::function<void(AssetResult)>;

// The game's content by resource path. Paths are relative, use '/', and are
// matched without regard to case; a path that is absolute, has a ".." or "."
// part, a backslash, a drive or a NUL is refused with "Rejected asset path
// '{0}'".
class AssetStore {
public:
    virtual ~AssetStore() = default;

    // Loads at once. An asset that is not there gives success with null; a
    // refused path or a malformed asset gives a failure naming the path.
    virtual AssetResult LoadAsset(std::string_view path, AssetKind kind) = 0;
    // Loads later: the answer arrives on the game thread, never inside this
    // call nor after the store has gone, and answers arrive in the order of
    // the requests. An asset that is not there is a failure. The store keeps
    // its own copy of the path.
    virtual void LoadAssetAsync(std::string_view path, AssetKind kind, AssetCallback onDone) = 0;
    // Forgets the loaded assets that nobody else holds.
    virtual void ReleaseUnused() = 0;
    // The path of every template the store holds, as its file is spelt, in
    // path order.
    virtual std::vector<std::string> TemplatePaths() const = 0;

    // The asset of kind T, or null when it is not there; a failure is logged
    // and gives null too.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadOrLog(path, T::kKind));
    }

private:
    std::shared_ptr<const Asset> LoadOrLog(std::string_view path, AssetKind kind);
};

// Checks a resource path; the failure is "Rejected asset path '{0}'".
Result<std::string> NormalisedAssetPath(std::string_view path);
// The same check, writing the normalised path into `normalised` (whose
// storage a caller that looks paths up often reuses); false, and
// `normalised` unspecified, for a rejected path.
bool NormaliseAssetPath(std::string_view path, std::string& normalised);

}  // namespace platform::engine
