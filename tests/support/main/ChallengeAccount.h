#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Fills `folder` (new or empty) with a data folder whose account has the
// tower and the daily challenge unlocked, made as scripts/challenge-account.sh
// makes it: the built game played node by node. The account is made once per
// test process and copied for each caller. Answers why it could not be made;
// empty when `folder` holds it.
std::string CopyChallengeAccount(const std::filesystem::path& folder);

}  // namespace test_support
