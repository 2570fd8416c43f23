// A downloaded asset bundle, as the bundle store opens it: its index, then
// every entry read (checked against its hash, inflated to its stated size)
// and loaded as a text and as a template. An archive whose index opens holds
// only plain names; its entries that read pack into a new archive that opens
// to the same names and bytes. A refusal is a failure with its reason, never
// a crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/engine/resources/BundleArchive.h"

namespace {

using platform::engine::AssetKind;
using platform::engine::BundleArchive;
using platform::engine::BundleEntrySource;

constexpr const char* kBundle = "bundle";
constexpr const char* kRepacked = "repacked";

// Held to the end of the run, so its folder goes at exit.
std::unique_ptr<fuzz::ScratchFolder> folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    folder = std::make_unique<fuzz::ScratchFolder>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    folder->Write(kBundle, fuzz::AsText(data, size));
    auto opened = BundleArchive::TryOpen(folder->Path() / kBundle);
    if (!opened.Ok()) return 0;
    BundleArchive& archive = *opened.Value();

    std::vector<BundleEntrySource> readable;
    for (const std::string& name : archive.AssetNames()) {
        fuzz::Expect(platform::engine::IsPlainEntryName(name), "an archive that opens names its entries plainly");
        auto entry = archive.ReadEntry(name);
        (void)archive.Load(name, AssetKind::Text);
        (void)archive.Load(name, AssetKind::Template);
        if (!entry.Ok()) continue;
        fuzz::Expect(entry.Value() != nullptr, "an entry of the index is found by its name");
        fuzz::Expect(entry.Value()->size() <= BundleArchive::kMaxEntryBytes, "an entry inflates to no more than the largest size");
        readable.emplace_back(name, *entry.Value());
    }

    auto packed = BundleArchive::Pack(readable);
    fuzz::Expect(packed.Ok(), "the entries of an archive that read pack again");
    folder->Write(kRepacked, packed.Value());
    auto reopened = BundleArchive::TryOpen(folder->Path() / kRepacked);
    fuzz::Expect(reopened.Ok(), "a packed archive opens");
    std::vector<std::string> names;
    for (const auto& entry : readable) names.push_back(entry.name);
    fuzz::Expect(reopened.Value()->AssetNames() == names, "a packed archive holds the names packed, in their order");
    for (const auto& entry : readable) {
        auto again = reopened.Value()->ReadEntry(entry.name);
        fuzz::Expect(again.Ok() && again.Value() && *again.Value() == entry.bytes, "a packed archive reads back the bytes packed");
    }
    return 0;
}
