/*
 * Requests battle assets ahead of use, spreading the requests over time with routines rather than
 * issuing them all at once. The hero command loads character templates and, as each arrives, the
 * skill templates found inside it; the effect command walks a de-duplicated list of paths.
 * Successful loads need no further handling for skills and effects, while failures are logged and
 * counted on the command. Routines and callbacks hold shared pointers to their command, so it must
 * itself be owned by a shared_ptr before it is executed.
 */
#include "dungeon/commands/PreloadCmds.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <vector>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/setup/PreloadSkillPrefab.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

// The shared pointer is taken by value so that the coroutine keeps the command alive across its
// waits. Groups 1, 2, 3 and 4 are requested at about 0, 0.1, 0.2 and 0.3 seconds, without waiting
// for the previous hero to finish loading.
core::Routine PreloadHeroes(std::shared_ptr<PreloadCharacterCmd> command) {
    for (int32_t group = PreloadCharacterCmd::FIRST_GROUP; group <= PreloadCharacterCmd::LAST_GROUP; ++group) {
        command->PreloadCharacter(group, PreloadCharacterCmd::SUB_ID);
        co_await core::WaitSeconds{PreloadCharacterCmd::DELAY_BETWEEN_HEROES};
    }
}

// The effect paths of the table, each once, empty ones left out.
std::vector<std::string> DistinctEffectPaths(const skills::HackToolsForEffector& table) {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    // The insert succeeds only for a path's first appearance, so a table of "a", "", "b", "a"
    // gives "a", "b".
    for (const auto& entry : table.EffectEditorInfos())
        if (!entry.path.empty() && seen.insert(entry.path).second) paths.push_back(entry.path);
    return paths;
}

// The paths are taken by value because the caller's list is a temporary that is gone while the
// routine still waits. The loader is only referenced and must outlive the routine.
core::Routine PreloadEffects(core::ResourcesLoader& resources, std::vector<std::string> paths,
                             std::function<void(const std::string&, const std::string&)> failed) {
    for (const std::string& path : paths) {
        // The failure callback copies the path, as it may run after the loop has moved on or
        // ended.
        resources.Load(core::LoadAssetRequest(
            path, [](std::shared_ptr<const platform::engine::Asset>) {},
            [failed, path](const std::string& error) { failed(path, error); }));
        co_await core::WaitSeconds{PreloadFxCommand::DELAY_BETWEEN_EFFECTS};
    }
}

}  // namespace

PreloadCharacterCmd::PreloadCharacterCmd(core::ResourcesLoader* resources, core::RoutineRunner* routines)
    : resources(resources), routines(routines) {
    core::NotNullReference::Check(resources, "ResourcesLoader");
    core::NotNullReference::Check(routines, "routineRunner");
}

PreloadCharacterCmd::PreloadCharacterCmd(const platform::inject::InjectionBinder& binder)
    : PreloadCharacterCmd(binder.Get<core::ResourcesLoader>().get(), binder.Get<core::RoutineRunner>().get()) {}

// shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the command.
void PreloadCharacterCmd::Execute() {
    routines->StartCoroutine(
        PreloadHeroes(std::static_pointer_cast<PreloadCharacterCmd>(shared_from_this())), true);
}

void PreloadCharacterCmd::PreloadCharacter(int32_t groupId, int32_t subId) {
    auto self = std::static_pointer_cast<PreloadCharacterCmd>(shared_from_this());
    const std::string path = helpers::Utils::GetCharacterTemplatePath(groupId, subId);
    resources->Load(core::LoadAssetRequest(
        path,
        [self, path](std::shared_ptr<const platform::engine::Asset> asset) {
            // The cast yields null both for a missing asset and for one of another type; either
            // counts as one failure, and no skills are requested for that hero.
            const auto prefab = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
            if (!prefab) return self->Failed(path, "not a template");
            for (const std::string& skillPath : PreloadSkillPrefab::SkillPathInPrefab(*prefab)) {
                self->resources->Load(core::LoadAssetRequest(
                    skillPath, [](std::shared_ptr<const platform::engine::Asset>) {},
                    [self, skillPath](const std::string& error) { self->Failed(skillPath, error); }));
            }
        },
        [self, path](const std::string& error) { self->Failed(path, error); }));
}

// Hero and skill failures share one counter, and nothing is de-duplicated: a path reported twice
// counts twice.
void PreloadCharacterCmd::Failed(const std::string& path, const std::string& error) {
    ++failures;
    core::DLog::LogError(fmt::format(PreloadFxCommand::kLoadFailedMessage, path, error));
}

PreloadFxCommand::PreloadFxCommand(core::ResourcesLoader* resources, core::RoutineRunner* routines,
                                   const skills::HackToolsForEffector* effectTable)
    : resources(resources), routines(routines), effectTable(effectTable) {
    core::NotNullReference::Check(resources, "ResourcesLoader");
    core::NotNullReference::Check(routines, "routineRunner");
    core::NotNullReference::Check(effectTable, "HackToolsForEffector");
}

PreloadFxCommand::PreloadFxCommand(const platform::inject::InjectionBinder& binder)
    : PreloadFxCommand(binder.Get<core::ResourcesLoader>().get(), binder.Get<core::RoutineRunner>().get(),
                       binder.Get<skills::HackToolsForEffector>().get()) {}

void PreloadFxCommand::Execute() {
    auto self = std::static_pointer_cast<PreloadFxCommand>(shared_from_this());
    routines->StartCoroutine(PreloadEffects(*resources, DistinctEffectPaths(*effectTable),
                                            [self](const std::string& path, const std::string& error) {
                                                ++self->failures;
                                                core::DLog::LogError(fmt::format(kLoadFailedMessage, path, error));
                                            }),
                             true);
}

}  // namespace dungeon
