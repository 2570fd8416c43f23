#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/check/ContentCheck.h"

namespace app {

// One registered kind of a family: its name as the registry gives it and
// the key shipped content writes for it (a short class name, or the number
// an enumeration stores).
struct CensusKind {
    std::string name;
    std::string key;
};

// A family of named classes the game registers, with the keys of it that
// shipped content names.
struct CensusFamily {
    std::string name;
    std::vector<CensusKind> kinds;
    std::set<std::string, std::less<>> named;
};

// A registered kind no shipped content names yet, and the later feature
// whose content brings it.
struct PendingKind {
    std::string_view family;
    std::string_view kind;
    std::string_view feature;
};

// The kinds waiting for a later feature's content. The list only shrinks:
// a kind comes off it in the change that authors content naming it.
std::span<const PendingKind> PendingKinds();

// A finding (source "census") for every kind no content names that is not
// pending, every pending kind content names now, and every pending entry
// that names no kind of its family.
std::vector<config::ContentFinding> TakeCensus(const std::vector<CensusFamily>& families,
                                               std::span<const PendingKind> pending);

// The families of the shipped game with what the content of `folder` names;
// the template components' registrations read the fighter models through
// `assets`.
std::vector<CensusFamily> ShippedCensusFamilies(const std::filesystem::path& folder,
                                                platform::engine::AssetStore& assets);

// The census of the content of `folder` against the shipped registries and
// PendingKinds, as a content check.
config::AssetCheck ContentCensusCheck(std::filesystem::path folder);

}  // namespace app
