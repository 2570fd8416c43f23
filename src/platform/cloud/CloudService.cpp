#include "platform/cloud/CloudService.h"

#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"

namespace platform::cloud {

CloudService::CloudService(const Options& options)
    : faults_(std::make_shared<CloudFaults>()),
      auth_(LocalAuth::Options{options.queue, faults_, options.role,
                               options.folder.empty() ? std::filesystem::path() : options.folder / LocalAuth::kAccountsFileName,
                               &tokens_}) {}

engine::Result<std::unique_ptr<CloudService>> CloudService::Open(Options options) {
    if (options.queue == nullptr) return engine::Failure{"The cloud needs the main-thread queue"};
    auto service = std::unique_ptr<CloudService>(new CloudService(options));
    const auto open = [&](const char* instance) {
        return LocalDatabase::Open({options.folder / LocalDatabase::kFileName, instance, options.rules, options.queue,
                                    &service->auth_, service->faults_, options.clock});
    };
    auto opened = open("default");
    if (!opened.Ok()) return engine::Failure{opened.ErrorMessage()};
    service->default_ = std::move(opened).Value();
    auto raid = open("raid");
    if (!raid.Ok()) return engine::Failure{raid.ErrorMessage()};
    service->raid_ = std::move(raid).Value();
    return service;
}

cloud::Database& CloudService::Database(std::string_view url) {
    if (url == kDefaultDatabaseUrl) return *default_;
    if (url == kRaidDatabaseUrl) return *raid_;
    throw Error(fmt::format("No cloud database at '{0}'", url));
}

}  // namespace platform::cloud
