#include <random>
#include <string_view>
#include <utility>

#include "platform/cloud/Auth.h"
#include "platform/cloud/CloudFaults.h"
#include "platform/engine/MainThreadQueue.h"

namespace platform::cloud {
namespace {

std::string NewUserId() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string id(28, ' ');
    for (char& c : id) c = kAlphabet[pick(device)];
    return id;
}

}  // namespace

LocalAuth::LocalAuth(engine::MainThreadQueue& queue, std::shared_ptr<const CloudFaults> faults, Role role)
    : queue_(queue), faults_(std::move(faults)), role_(role) {}

void LocalAuth::SignInAnonymously(Callback done) {
    TaskResult result;
    if (faults_ && faults_->unavailable)
        result = TaskResult::Faulted(std::string(CloudFaults::kUnavailable));
    else if (!user_)
        user_ = AuthUser{NewUserId(), kProviderId, "", ""};
    if (done) queue_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace platform::cloud
