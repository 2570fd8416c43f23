/*
 * Turns a feed file into gift codes in the local cloud as one blocking command. The feed is read
 * and parsed before the data folder is created or the cloud opened, so a bad feed leaves the disk
 * untouched. Cloud answers arrive through a queue this function owns and drains itself, first for
 * the sign-in and then for the import.
 */
#include "devtools/GiftCodeImportCommand.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "features/online/GiftCodeOperation.h"
#include "platform/WholeFile.h"
#include "platform/cloud/CloudService.h"
#include "platform/engine/MainThreadQueue.h"

namespace devtools {

int RunGiftCodeImport(const std::filesystem::path& feedFile, const std::filesystem::path& dataFolder, std::ostream& out,
                      std::ostream& errors) {
    const std::optional<std::string> text = platform::ReadWholeFile(feedFile);
    if (!text) {
        errors << "The gift-code feed " << feedFile.string() << " cannot be read\n";
        return 1;
    }
    features::GiftCodeFeed feed;
    try {
        feed = features::GiftCodeFeed::Parse(*text);
    } catch (const std::exception& error) {
        errors << feedFile.string() << ": " << error.what() << "\n";
        return 1;
    }
    std::filesystem::create_directories(dataFolder);
    platform::engine::MainThreadQueue queue;
    auto opened = platform::cloud::CloudService::Open(
        {dataFolder, &queue, platform::cloud::DatabaseRules{}, platform::cloud::LocalAuth::Role::Operator});
    if (!opened.Ok()) {
        errors << opened.ErrorMessage() << "\n";
        return 1;
    }
    const auto service = std::move(opened).Value();
    // Stays empty until the callback runs, so an unanswered sign-in and a failed one both end with
    // status 1.
    std::optional<platform::cloud::TaskResult> signedIn;
    service->GetAuth().SignInAnonymously([&signedIn](platform::cloud::TaskResult done) { signedIn = done; });
    queue.Drain();
    if (!signedIn || !signedIn->Completed()) {
        errors << "The operator could not sign in to the local cloud\n";
        return 1;
    }
    // The import callback writes to these by reference, so they have to outlive the last drain.
    std::size_t answered = 0;
    bool allImported = true;
    features::GiftCodeOperation::Create(service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl),
                                        [] { return int64_t{0}; })
        ->Import(&feed, [&](bool success, const std::string& code, const std::string& error) {
            ++answered;
            if (success) {
                out << code << ": imported\n";
                return;
            }
            allImported = false;
            errors << code << ": " << error << "\n";
        });
    // Ends when every code has answered or a drain finds nothing to run, so a missing answer
    // cannot hang the command. With 3 codes and 2 answers, 1 is reported unanswered and the status
    // is 1.
    while (answered < feed.giftCodes.size() && queue.Drain() > 0) {
    }
    if (answered < feed.giftCodes.size()) {
        errors << "The local cloud left " << feed.giftCodes.size() - answered << " gift codes unanswered\n";
        return 1;
    }
    return allImported ? 0 : 1;
}

}  // namespace devtools
