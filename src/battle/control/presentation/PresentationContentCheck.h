#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace battle {

// The content check of the fighters' timings and sounds, on every model
// VisitFighterModels builds:
// - a slow motion of its EffectFollowAnimationConfig has a timeScale above
//   0 (0 stops game time; below 0 is no speed);
// - a SoundEffectFollowCharacterState lists at least three "Run" entries
//   (the footstep cycle), and its first footstep by order waits at least
//   one frame between steps;
// - every sound path of either component names a sound file of `sounds`
//   (the lower-cased paths "Sound/<folder>/<name>" there are).
// Each finding names the template, the component, the entry and the value.
void CheckPresentation(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                       const std::set<std::string, std::less<>>& sounds, std::vector<config::ContentFinding>& findings);

// The lower-cased sound paths of the wave files under the audio folder.
std::set<std::string, std::less<>> ShippedSoundPaths(const std::filesystem::path& audioFolder);

// CheckPresentation as a check of the content checker, over the sounds of
// the data folder's audio folder.
config::AssetCheck PresentationAssetCheck(const std::filesystem::path& dataFolder);

}  // namespace battle
