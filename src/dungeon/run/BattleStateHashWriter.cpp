#include "dungeon/run/BattleStateHashWriter.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoop.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

BattleField* BattleFieldOf(const platform::engine::Scene& scene) {
    DungeonContext* context = DungeonContextView::Of(scene);
    return context ? context->Injection().TryGet<BattleField>().get() : nullptr;
}

std::ofstream BattleStateHashWriter::OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error(fmt::format("the state hash file '{0}' (--state-hash) is a folder", file.string()));
    }
    std::ofstream stream(file, std::ios::out | std::ios::trunc);
    if (!stream) {
        throw std::runtime_error(fmt::format("the state hash file '{0}' (--state-hash) cannot be written: {1}",
                                             file.string(), std::strerror(errno)));
    }
    return stream;
}

BattleStateHashWriter::BattleStateHashWriter(std::ofstream file, std::filesystem::path path, core::GameLoop& loop,
                                             const platform::engine::Scene& scene)
    : path_(std::move(path)), file_(std::move(file)), loop_(loop), scene_(scene) {
    loop_.RegisterSimTimeObserver(*this);
}

BattleStateHashWriter::~BattleStateHashWriter() { loop_.UnregisterSimTimeObserver(*this); }

void BattleStateHashWriter::AfterFrame() {
    const BattleField* field = BattleFieldOf(scene_);
    if (field == battleSeen_) return;
    battleSeen_ = field;
    // Observers hear a step in the order they came: hearing it after the
    // battle's world has stepped takes coming after it.
    loop_.UnregisterSimTimeObserver(*this);
    loop_.RegisterSimTimeObserver(*this);
}

void BattleStateHashWriter::OnSimTime(uint32_t) {
    DungeonContext* context = DungeonContextView::Of(scene_);
    if (!context) {
        battleHashed_ = nullptr;
        return;
    }
    platform::inject::InjectionBinder& binder = context->Injection();
    const auto field = binder.TryGet<BattleField>();
    const auto board = binder.TryGet<DungeonService>();
    // A cleared battle field steps no more, and its dungeon's parts may
    // point at fighters that have gone.
    if (!field || !field->entityWorld || !board ||
        board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD) == nullptr) {
        return;
    }
    // Each battle counts its own steps, whatever the run did before it.
    if (field.get() != battleHashed_) {
        battleHashed_ = field.get();
        step_ = 0;
        steppingNoted_ = false;
    }
    ++step_;
    // A battle's opening holds it still for as long as the player takes;
    // the replay check compares battles from here on.
    if (!steppingNoted_ && field->frame.GetCurrentFrame() > 0) {
        steppingNoted_ = true;
        core::DLog::Log(fmt::format("State hash: the battle steps from line {0}", step_));
    }
    const auto installed = binder.TryGet<InstalledDungeon>();
    HashBattleState(*field, installed ? installed->dungeon.get() : nullptr,
                    installed ? installed->spawnedMonsterList.get() : nullptr, hash_);
    WriteStateHashLine(step_, hash_, line_);
    line_ += '\n';
    file_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    ++lines_;
    NoteFailure();
}

bool BattleStateHashWriter::Finish() {
    file_.flush();
    NoteFailure();
    return ok_;
}

void BattleStateHashWriter::NoteFailure() {
    if (!ok_ || file_) return;
    ok_ = false;
    core::DLog::LogError(fmt::format("The state hash could not be written to '{0}'", path_.string()));
}

}  // namespace dungeon
