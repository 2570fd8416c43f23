#pragma once

#include <cstdint>
#include <memory>

#include "app/hub/MainSceneServices.h"
#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// The small list over the hub behind its quest and event buttons: daily
// login, daily quests and achievements in quest mode, the running events in
// event mode. One instance serves both modes.
class MainSceneSubPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/MainSceneSubPopup";
    static constexpr const char* kQuestTitle = "MISSION";
    static constexpr const char* kEventTitle = "EVENT";

    enum class Mode : int32_t { Quest = 0, Event = 1 };

    platform::engine::ObjectHandle table;
    platform::engine::ObjectHandle mask;
    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle btn_dailyLogin;
    platform::engine::ObjectHandle btn_dailyQuest;
    platform::engine::ObjectHandle btn_achievement;
    platform::engine::ObjectHandle btn_firstAnniversaryQuest;
    platform::engine::ObjectHandle btn_firstanniversaryLogin;
    platform::engine::ObjectHandle btn_xmasLogin;
    platform::engine::ObjectHandle btn_xmasWar;
    platform::engine::ObjectHandle btn_x2PackageValue;
    platform::engine::ObjectHandle btn_flashSale;
    platform::engine::ObjectHandle btn_7dayCampaign;
    platform::engine::ObjectHandle btn_eventWar;
    platform::engine::ObjectHandle btn_eventLogin;
    Mode mode = Mode::Quest;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "MainSceneSubPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }

    void Show(Mode shownMode);

private:
    void OnPopupAwake() override;
    void SetVisible(const platform::engine::ObjectHandle& button, bool visible);

    MainSceneServices services;
    const platform::inject::InjectionBinder* signals = nullptr;
};

// Opens the sub-popup in a mode.
struct ShowMainSceneSubPopupSigal : core::Signal<MainSceneSubPopup::Mode> {};

}  // namespace ui
