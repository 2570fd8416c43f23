/*
 * Dispatches the language signals through the binders and checks the commands they start: one
 * picks a language from the device's locale, the other opens the language screen. The fixture
 * supplies a two-language service and an in-memory preference store through global registrations
 * and withdraws both afterwards. That a choice was made is remembered in the preferences under
 * kChoiceMadeKey, and failures are read from the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/core/LogCapture.h"
#include "av/localization/CheckAndInitLanguageCmd.h"
#include "av/localization/LanguageSignals.h"
#include "av/localization/Localization.h"
#include "av/localization/ShowChangeLanguagePopupCmd.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/inject/CommandBinder.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace av {
namespace GAME_FILE_LOCAL {

using helpers::PlayerPrefsX;

// English comes first and is therefore current at the start, so a switch to French can be told
// from no switch.
TermTable EnglishAndFrench() {
    TermTable table;
    table.AddLanguage({"English", "en"}, "BTN_YES = Yes\n", "English.txt");
    table.AddLanguage({"French", "fr"}, "BTN_YES = Oui\n", "French.txt");
    return table;
}

// The application's binders, with the localisation service and the
// preferences the commands use.
class LanguageCommands : public ::testing::Test {
protected:
    LanguageCommands() {
        PlayerPrefsX::SetStore(&preferences_);
        core::Service::Set(localization_);
    }
    // The body runs before the members are destroyed, so PlayerPrefsX is not left pointing at a
    // store that is gone.
    ~LanguageCommands() override {
        core::Service::Unset<Localization>();
        PlayerPrefsX::SetStore(nullptr);
    }

    // An empty choice leaves AutomaticLanguageChoice unbound, which is how the missing setting is
    // tested. The signal is bound to its command before it is fetched and dispatched, and the
    // command has finished by the time this returns.
    void CheckAndInit(const std::optional<AutomaticLanguageChoice>& choice) {
        if (choice) injection_.Bind<AutomaticLanguageChoice>().ToValue(std::make_shared<AutomaticLanguageChoice>(*choice));
        commands_.Bind<CheckAndInitLanguageSignal>().To<CheckAndInitLanguageCmd>();
        injection_.Get<CheckAndInitLanguageSignal>()->Dispatch();
    }

    test_support::LogCapture log_;
    test_support::MemoryPreferenceStore preferences_;
    std::shared_ptr<Localization> localization_ = std::make_shared<Localization>(EnglishAndFrench());
    platform::inject::InjectionBinder injection_;
    // Built from injection_ and so declared after it. LogException as the handler is what brings a
    // command's exception into the log that log_ captures.
    platform::inject::CommandBinder commands_{injection_, &core::DLog::LogException};
};

struct FirstStart {
    const char* name;
    bool enabled;
    bool alreadyChosen;
    const char* deviceLanguage;
    const char* language;     // current afterwards
    const char* kept;         // the chosen language kept afterwards
    bool chosenAfterwards;
};

// WithParamInterface adds only the parameter, because LanguageCommands already derives from Test;
// TestWithParam would bring in a second Test base.
class LanguageCommandsFirstStart : public LanguageCommands, public ::testing::WithParamInterface<FirstStart> {};

TEST_P(LanguageCommandsFirstStart, ChoosesTheDeviceLanguageOnce) {
    if (GetParam().alreadyChosen) PlayerPrefsX::SetBool(CheckAndInitLanguageCmd::kChoiceMadeKey, true);
    CheckAndInit(AutomaticLanguageChoice{GetParam().enabled, GetParam().deviceLanguage});
    EXPECT_EQ(localization_->CurrentLanguage(), GetParam().language);
    EXPECT_EQ(PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE), GetParam().kept);
    EXPECT_EQ(PlayerPrefsX::GetBool(CheckAndInitLanguageCmd::kChoiceMadeKey), GetParam().chosenAfterwards);
    EXPECT_TRUE(log_.Problems().empty());
}

// The locale fr_FR.UTF-8 selects French and keeps that name. With de_DE.UTF-8 no language matches,
// so English stays and no name is kept, yet the choice counts as made. Only the switched-off case
// leaves it unmarked, so a later start with the setting on can still choose.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageCommandsFirstStart,
    ::testing::Values(FirstStart{"DeviceLanguageKnown", true, false, "fr_FR.UTF-8", "French", "French", true},
                      FirstStart{"DeviceLanguageUnknownStaysAndIsNotAskedAgain", true, false, "de_DE.UTF-8", "English", "", true},
                      FirstStart{"NoDeviceLanguage", true, false, "", "English", "", true},
                      FirstStart{"AlreadyChosen", true, true, "fr_FR", "English", "", true},
                      FirstStart{"SwitchedOffByConfiguration", false, false, "fr_FR", "English", "", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(LanguageCommands, SecondDispatchDoesNotChooseAgain) {
    CheckAndInit(AutomaticLanguageChoice{true, "fr"});
    ASSERT_EQ(localization_->CurrentLanguage(), "French");
    // Back to English by hand, so that a second automatic choice would show up as French.
    localization_->SetCurrentLanguage("English");
    injection_.Get<CheckAndInitLanguageSignal>()->Dispatch();
    EXPECT_EQ(localization_->CurrentLanguage(), "English");
}

TEST_F(LanguageCommands, WithoutItsSettingTheChoiceFailsClearlyAndIsNotMarkedMade) {
    CheckAndInit(std::nullopt);
    EXPECT_TRUE(log_.HasError("AutomaticLanguageChoice"));
    // HasKey is stricter than GetBool here: even a stored false would fail.
    EXPECT_FALSE(PlayerPrefsX::HasKey(CheckAndInitLanguageCmd::kChoiceMadeKey));
}

TEST_F(LanguageCommands, WithoutLocalisationTheChoiceFailsClearlyAndIsNotMarkedMade) {
    // The fixture's destructor unsets the service again, so Unset has to accept that nothing is
    // registered.
    core::Service::Unset<Localization>();
    CheckAndInit(AutomaticLanguageChoice{true, "fr"});
    EXPECT_TRUE(log_.HasError("no localisation service is registered"));
    EXPECT_FALSE(PlayerPrefsX::HasKey(CheckAndInitLanguageCmd::kChoiceMadeKey));
}

class CountingOpener final : public ChangeLanguagePopupOpener {
public:
    void Open() override { ++opened; }
    int opened = 0;
};

TEST_F(LanguageCommands, ShowPopupOpensTheBoundLanguageScreen) {
    // The test keeps its own shared pointer to the opener so that it can read the count after the
    // command has used it.
    const auto opener = std::make_shared<CountingOpener>();
    injection_.Bind<ChangeLanguagePopupOpener>().ToValue(opener);
    commands_.Bind<ShowChangeLanguagePopupSignal>().To<ShowChangeLanguagePopupCmd>();
    injection_.Get<ShowChangeLanguagePopupSignal>()->Dispatch();
    EXPECT_EQ(opener->opened, 1);
}

TEST_F(LanguageCommands, ShowPopupWithoutAScreenSaysSo) {
    commands_.Bind<ShowChangeLanguagePopupSignal>().To<ShowChangeLanguagePopupCmd>();
    injection_.Get<ShowChangeLanguagePopupSignal>()->Dispatch();
    EXPECT_TRUE(log_.HasError("The language screen cannot be shown"));
}

}  // namespace
}  // namespace av
