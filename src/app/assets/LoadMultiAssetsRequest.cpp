/*
 * Gives a multi-load callbacks that do nothing until real ones are set, because AssetsLoader calls
 * them without checking.
 */
#include "app/assets/LoadMultiAssetsRequest.h"

namespace app {

LoadMultiAssetsRequest::LoadMultiAssetsRequest(std::vector<core::LoadAssetRequest> requests)
    : request(std::move(requests)), onComplete([] {}), onFailure([](const std::string&) {}) {}

LoadMultiAssetsRequest& LoadMultiAssetsRequest::AddAssetCompleteDelegate(Complete callback) {
    // Calling an empty std::function throws, so an empty callback is replaced by one that does
    // nothing.
    onComplete = callback ? std::move(callback) : Complete([] {});
    return *this;
}

LoadMultiAssetsRequest& LoadMultiAssetsRequest::AddAssetFailureDelegate(Failure callback) {
    onFailure = callback ? std::move(callback) : Failure([](const std::string&) {});
    return *this;
}

}  // namespace app
