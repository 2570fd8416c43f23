/*
 * Checks the presentation data of fighter models and turns each broken rule into a finding instead
 * of stopping at the first. PresentationAssetCheck wraps the work as a check to be run later; when
 * run, it gathers the sound paths on disk and has CheckPresentation visit the models. Each model
 * gets its own PresentationChecker, and all of them append to the caller's one list of findings.
 */
#include "battle/control/presentation/PresentationContentCheck.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "av/sound/SoundClips.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/records/SkillRecordCheck.h"

namespace battle {

namespace {

constexpr std::size_t kFootstepCycle = 3;

// Works on its own copy of the text. The character is taken as unsigned char because tolower is
// undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Holds references to the sound set and the findings, so it must not outlive the call that made
// it; the source name is its own copy.
class PresentationChecker {
public:
    PresentationChecker(std::string source, const std::set<std::string, std::less<>>& sounds,
                        std::vector<config::ContentFinding>& findings)
        : source_(std::move(source)), sounds_(sounds), findings_(findings) {}

    // Either component may be absent, and its rules are then skipped without a finding.
    void Check(const platform::engine::SceneObject& model) {
        if (const auto* effects = model.GetComponent<EffectFollowAnimationConfig>()) CheckEffects(*effects);
        if (const auto* states = model.GetComponent<SoundEffectFollowCharacterState>()) CheckStateSounds(*states);
    }

private:
    void CheckEffects(const EffectFollowAnimationConfig& effects) {
        for (std::size_t i = 0; i < effects.animationConfigs.size(); ++i) {
            const auto& sounds = effects.animationConfigs[i].soundConfigs;
            for (std::size_t j = 0; j < sounds.size(); ++j) {
                RequireSound(fmt::format("EffectFollowAnimationConfig.animationConfigs[{0}].soundConfigs[{1}]", i, j),
                             sounds[j].sfxPath);
            }
        }
        for (std::size_t i = 0; i < effects.cameraAnimationConfigs.size(); ++i) {
            const auto& slowMotions = effects.cameraAnimationConfigs[i].slowMotionConfigs;
            for (std::size_t j = 0; j < slowMotions.size(); ++j) {
                // Written as a test for the good case so that NaN is reported too: 0.5 passes,
                // while 0, -1 and NaN each give a finding.
                if (slowMotions[j].timeScale > 0.0f) continue;
                Add(fmt::format("EffectFollowAnimationConfig.cameraAnimationConfigs[{0}].slowMotionConfigs[{1}]: "
                                "timeScale {2} is not above 0",
                                i, j, slowMotions[j].timeScale));
            }
        }
    }

    void CheckStateSounds(const SoundEffectFollowCharacterState& states) {
        // The state name is matched exactly, case included.
        const auto steps = states.FindSoundEffectConfigs("Run");
        if (steps.size() < kFootstepCycle) {
            Add(fmt::format("SoundEffectFollowCharacterState lists {0} \"Run\" entries; the footstep cycle needs {1}",
                            steps.size(), kFootstepCycle));
        }
        // With no "Run" entry there is no minimum to dereference; the count above has already been
        // reported.
        if (!steps.empty()) {
            // Orders 2, 0, 1 with intervals 0, 10, 0 pass, because only the entry with order 0 is
            // tested. On equal orders the earlier entry wins.
            const auto* first = *std::min_element(steps.begin(), steps.end(),
                                                  [](const auto* a, const auto* b) { return a->order < b->order; });
            if (first->intervalInFrames <= 0) {
                Add(fmt::format("SoundEffectFollowCharacterState: the first \"Run\" entry's intervalInFrames {0} is "
                                "not above 0",
                                first->intervalInFrames));
            }
        }
        // Covers the entries of every state, not just "Run".
        for (std::size_t i = 0; i < states.soundEffectConfigs.size(); ++i) {
            RequireSound(fmt::format("SoundEffectFollowCharacterState.soundEffectConfigs[{0}]", i),
                         states.soundEffectConfigs[i].soundClipPath);
        }
    }

    void RequireSound(const std::string& where, const std::string& path) {
        // An empty path is allowed. Others are lower-cased to match the set, so "Sound/Hero/Step"
        // is looked up as "sound/hero/step".
        if (path.empty() || sounds_.contains(Lower(path))) return;
        Add(fmt::format("{0}: no sound file for '{1}'", where, path));
    }

    void Add(std::string message) { findings_.push_back({source_, std::move(message)}); }

    std::string source_;
    const std::set<std::string, std::less<>>& sounds_;
    std::vector<config::ContentFinding>& findings_;
};

}  // namespace

void CheckPresentation(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                       const std::set<std::string, std::less<>>& sounds,
                       std::vector<config::ContentFinding>& findings) {
    const auto check = [&](const std::string& source, const std::string&, const platform::engine::SceneObject& model) {
        PresentationChecker(source, sounds, findings).Check(model);
    };
    skills::VisitFighterModels(assets, registry, findings, check);
}

std::set<std::string, std::less<>> ShippedSoundPaths(const std::filesystem::path& audioFolder) {
    std::set<std::string, std::less<>> paths;
    std::error_code error;
    // The error_code overload returns false for a missing folder instead of throwing. The set is
    // then empty, and every non-empty sound path becomes a finding.
    if (!std::filesystem::is_directory(audioFolder, error)) return paths;
    // The index gives paths relative to the audio folder, while the data's paths start with the
    // sound folder, hence the prefix.
    for (const auto& [path, file] : av::SoundClips::IndexFolder(audioFolder)) paths.insert("sound/" + path);
    return paths;
}

config::AssetCheck PresentationAssetCheck(const std::filesystem::path& dataFolder) {
    // The audio path is captured by value because the check runs after this function has returned.
    return {"fighter presentation",
            [audio = dataFolder / "audio"](platform::engine::AssetStore& assets,
                                           std::vector<config::ContentFinding>& findings) {
                // The registry and the sound set are temporaries that live until CheckPresentation
                // returns.
                CheckPresentation(assets, *skills::SkillRecordComponentRegistry(assets), ShippedSoundPaths(audio),
                                  findings);
            }};
}

}  // namespace battle
