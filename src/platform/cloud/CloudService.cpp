/*
 * Starts the local cloud on one folder: a database file with a fault is moved aside, the sign-in
 * is built, and two database instances are opened on the same file. Expected failures come back as
 * a Result, and a service that is only partly opened is destroyed on the way out. Lookups by
 * address then choose between the two instances.
 */
#include "platform/cloud/CloudService.h"

#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/engine/PersistentFolder.h"

namespace platform::cloud {

// The sign-in receives the address of tokens_ and a share of faults_, so both must stay declared
// before auth_: members are built in declaration order. An empty folder gives an empty accounts
// path, which keeps the users in memory.
CloudService::CloudService(const Options& options)
    : faults_(std::make_shared<CloudFaults>()),
      auth_(LocalAuth::Options{options.queue, faults_, options.role,
                               options.folder.empty() ? std::filesystem::path() : options.folder / LocalAuth::kAccountsFileName,
                               &tokens_}) {}

namespace {

// Keeps an untrusted file aside, with the journal SQLite may have left
// beside it (else the new file would take that journal as its own), so the
// cloud starts with a file of its own.
engine::Result<void> KeepAside(const std::filesystem::path& folder, const std::string& fault) {
    auto opened = engine::PersistentFolder::Open(folder);
    if (!opened.Ok()) return engine::Failure{fmt::format("{0}; it could not be kept aside: {1}", fault, opened.ErrorMessage())};
    engine::PersistentFolder& data = *opened.Value();
    const std::string journal = std::string(LocalDatabase::kFileName) + "-journal";
    // The journal goes first: if moving it fails, the database file is still in place and no new
    // file has been created that could take the journal as its own.
    for (const std::string& name : {journal, std::string(LocalDatabase::kFileName)}) {
        if (!data.Exists(name)) continue;
        auto kept = data.MoveAside(name, CloudService::kUntrustedMark);
        if (!kept.Ok()) return engine::Failure{fmt::format("{0}; it could not be kept aside: {1}", fault, kept.ErrorMessage())};
        if (name == LocalDatabase::kFileName)
            Log().Write(LogSink::Level::Warning,
                        fmt::format("{0}; it was kept aside as {1} and the cloud starts empty", fault, kept.Value()));
    }
    return {};
}

}  // namespace

engine::Result<std::unique_ptr<CloudService>> CloudService::Open(Options options) {
    if (options.queue == nullptr) return engine::Failure{"The cloud needs the main-thread queue"};
    if (const auto fault = LocalDatabase::FileFault(options.folder / LocalDatabase::kFileName)) {
        auto kept = KeepAside(options.folder, *fault);
        if (!kept.Ok()) return engine::Failure{kept.ErrorMessage()};
    }
    // The constructor is private, so make_unique cannot reach it. On the heap, auth_ and tokens_
    // keep the addresses handed out here when the pointer is returned.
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
    // Both instances exist by now, since Open returns a service only after both have opened. The
    // address must match exactly.
    if (url == kDefaultDatabaseUrl) return *default_;
    if (url == kRaidDatabaseUrl) return *raid_;
    throw Error(fmt::format("No cloud database at '{0}'", url));
}

}  // namespace platform::cloud
