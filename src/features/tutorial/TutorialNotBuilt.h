#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct TutorialCameraBlurSignal : core::Signal<> {};

struct CompleteTutorialSignal : core::Signal<> {};

struct AddCompleteTutorialRewardSignal : core::Signal<> {};

struct SendTutorialPrepareDataSignal : core::Signal<> {};

class TutorialCameraBlurCmd final : public ui::NotBuiltCommand<TutorialCameraBlurCmd, features::TutorialCameraBlurSignal> {
public:
    static constexpr std::string_view kClassName = "TutorialCameraBlurCmd";
};

class CompleteTutorialCmd final : public ui::NotBuiltCommand<CompleteTutorialCmd, features::CompleteTutorialSignal> {
public:
    static constexpr std::string_view kClassName = "CompleteTutorialCmd";
};

class AddTutorialRewardCmd final : public ui::NotBuiltCommand<AddTutorialRewardCmd, features::AddCompleteTutorialRewardSignal> {
public:
    static constexpr std::string_view kClassName = "AddTutorialRewardCmd";
};

class SendTutorialPrepareDataCmd final : public ui::NotBuiltCommand<SendTutorialPrepareDataCmd, features::SendTutorialPrepareDataSignal> {
public:
    static constexpr std::string_view kClassName = "SendTutorialPrepareDataCmd";
};

}  // namespace features
