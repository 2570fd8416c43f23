#pragma once

#include <functional>
#include <vector>

#include "dungeon/ports/ArenaBattleScreensPort.h"

namespace features {

// Binds the duel's interface and its parts, the opponent's card, the
// versus popup, the rune pair's command and the duel's result commands in
// each battle scene.
class ArenaBattleScreenBindings final : public dungeon::ArenaBattleScreens {
public:
    void MapBindings(platform::inject::InjectionBinder& battle, platform::inject::CommandBinder& commands,
                     platform::inject::MediationBinder& views) override;
    platform::engine::SceneObject* Interface(const platform::inject::InjectionBinder& battle) override;
    void InitReplayUI(const platform::inject::InjectionBinder& battle) override;
    int32_t TotalPower(const platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) override;
    void DestroyVersusPopup(platform::inject::InjectionBinder& battle) override;
    bool ShowRuneChoice(platform::inject::InjectionBinder& battle, platform::engine::SceneObject& parent,
                        std::vector<config::ArenaRuneInfo> runes, double seconds,
                        std::function<void(const config::ArenaRuneInfo&)> onFinish) override;
};

// The arena's battle screens (ArenaBattleScreens) for every battle scene in
// the binder; once.
void BindArenaBattleScreens(platform::inject::InjectionBinder& application);

}  // namespace features
