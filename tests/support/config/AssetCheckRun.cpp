/*
 * Runs one asset check on freshly opened content and turns its findings into something a test can
 * compare or print. Findings keep the order in which the check added them.
 */
#include "support/config/AssetCheckRun.h"

#include <memory>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/AssetStore.h"

namespace test_support {

std::vector<config::ContentFinding> RunAssetCheck(const config::AssetCheck& check, const config::ContentSource& content) {
    // Declared before the store that is built on it, so it is destroyed after the store.
    platform::engine::MainThreadQueue queue;
    const std::unique_ptr<platform::engine::AssetStore> assets = content(queue);
    std::vector<config::ContentFinding> findings;
    check.run(*assets, findings);
    return findings;
}

bool HasFinding(const std::vector<config::ContentFinding>& findings, const std::string& source, const std::string& text) {
    for (const auto& finding : findings) {
        // The source must match exactly and the message need only contain the text, both in the
        // same finding.
        if (finding.source == source && finding.message.find(text) != std::string::npos) return true;
    }
    return false;
}

// Ends every line with a line break; no findings give an empty text.
std::string DescribeFindings(const std::vector<config::ContentFinding>& findings) {
    std::string text;
    for (const std::string& line : FindingLines(findings)) text += line + "\n";
    return text;
}

std::vector<std::string> FindingLines(const std::vector<config::ContentFinding>& findings) {
    std::vector<std::string> lines;
    for (const auto& finding : findings) lines.push_back(finding.source + ": " + finding.message);
    return lines;
}

}  // namespace test_support
