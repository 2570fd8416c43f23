/*
 * Builds a named check that loads the character presets and asks for each of the four groups,
 * turning what goes wrong into findings. A missing or unreadable file ends the check with one
 * finding, while a bad hero costs only its own finding.
 */
#include "features/dailychallenge/DailyChallengeContentCheck.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "config/registry/BuiltInTexts.h"
#include "features/dailychallenge/CharacterPresets.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompressedSections.h"

namespace features {

config::AssetCheck DailyChallengeContentCheck() {
    return {"daily challenge", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                const std::string source = CharacterPresets::kResourcePath;
                const auto text = config::LoadBuiltInText(assets, source);
                if (!text) {
                    findings.push_back({source, "Missing the character presets"});
                    return;
                }
                // Runs before any preset is read, so that the registered types are known when the
                // heroes are decoded.
                userdata::RegisterCompressedSectionTypes();
                try {
                    const CharacterPresets presets = CharacterPresets::Read(*text);
                    for (int32_t group = 1; group <= 4; ++group) {
                        // The inner try belongs to one group: if group 2 throws, its finding is
                        // kept and groups 3 and 4 are still read.
                        try {
                            const auto hero = presets.GetCharacterData(group);
                            // A hero can read well and still sit in the wrong place: asking for
                            // group 3 and getting a hero with groupId 2 is a finding too.
                            if (hero->groupId != group)
                                findings.push_back(
                                    {source, fmt::format("The preset of group {0} is a hero of group {1}", group,
                                                         hero->groupId)});
                        } catch (const std::exception& error) {
                            findings.push_back(
                                {source, fmt::format("The preset of group {0} does not read: {1}", group, error.what())});
                        }
                    }
                } catch (const std::exception& error) {
                    // Reached when the presets as a whole do not read, before any group is tried.
                    findings.push_back({source, error.what()});
                }
            }};
}

}  // namespace features
