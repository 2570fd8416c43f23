#pragma once

#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace test_support {

// The findings of one asset check over the content.
std::vector<config::ContentFinding> RunAssetCheck(const config::AssetCheck& check, const config::ContentSource& content);

// Whether a finding of `source` holds `text`.
bool HasFinding(const std::vector<config::ContentFinding>& findings, const std::string& source, const std::string& text);

// The findings one a line, as "source: message", for failure messages.
std::string DescribeFindings(const std::vector<config::ContentFinding>& findings);
// The findings each as "source: message", in their order, to compare whole.
std::vector<std::string> FindingLines(const std::vector<config::ContentFinding>& findings);

}  // namespace test_support
