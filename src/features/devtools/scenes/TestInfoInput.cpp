/*
 * Turns the number typed in one text field into settings of the shared `TestInfo::instance`.
 * `Start` wires the buttons, and a click then reads the field afresh, so the value taken is the
 * one shown at that moment. Setting buttons write to the test source alone; the two use buttons
 * flip its `inUse` flag and pass it to the notification scheduler.
 */
#include "features/devtools/scenes/TestInfoInput.h"

#include <charconv>

#include "features/notification/Notification.h"
#include "features/notification/TestInfo.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

std::optional<int64_t> TestInfoInput::ParseNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops at the first character that does not fit, so "12a" leaves `at` on the "a"
    // and gives none, while "-5" is read whole. A leading space or plus sign, or a value beyond 64
    // bits, also gives none.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<int64_t> TestInfoInput::Number() const {
    const auto* input = parts::ComponentOf<platform::ui::InputField>(field);
    return input ? ParseNumber(input->Value()) : std::nullopt;
}

template <class Change>
void TestInfoInput::OnNumber(const platform::engine::ObjectHandle& button, Change change) {
    parts::OnClick(button, [this, change] {
        const std::optional<int64_t> number = Number();
        if (number && TestInfo::instance) change(*TestInfo::instance, *number);
    });
}

void TestInfoInput::Step(int64_t by) {
    const std::optional<int64_t> number = Number();
    if (!number) return;
    // Steps have no lower bound: 10 becomes 5 with a step of -5, and 0 becomes -5.
    if (auto* input = parts::ComponentOf<platform::ui::InputField>(field)) input->SetValue(std::to_string(*number + by));
}

void TestInfoInput::Use(bool test) {
    if (!TestInfo::instance) return;
    // The flag is set even without a scheduler, so the choice is kept on the test source.
    TestInfo::instance->inUse = test;
    if (Notification::instance != nullptr) TestInfo::instance->ApplyTo(*Notification::instance);
}

void TestInfoInput::Start() {
    links.Resolve(Owner());
#ifdef GAME_DEVELOPER_TOOLS
    // An existing source is kept, so values set before the panel was reopened survive.
    if (!TestInfo::instance) TestInfo::instance = std::make_shared<TestInfo>();
#endif
    if (auto* input = parts::ComponentOf<platform::ui::InputField>(field)) input->SetValue("0");
    OnNumber(btn_stamina, [](TestInfo& info, int64_t seconds) { info.staminaInSeconds = seconds; });
    OnNumber(btn_nextDay, [](TestInfo& info, int64_t seconds) { info.nextDayInSeconds = seconds; });
    OnNumber(btn_unspentSp, [](TestInfo& info, int64_t points) { info.unspentSkillPoints = static_cast<int32_t>(points); });
    OnNumber(btn_vendor, [](TestInfo& info, int64_t seconds) { info.vendorInSeconds = seconds; });
    OnNumber(btn_vod, [](TestInfo& info, int64_t seconds) { info.vodInSeconds = seconds; });
    OnNumber(btn_currentTime, [](TestInfo& info, int64_t seconds) {
        info.fixedCurrentTime = true;
        info.currentTimeInSeconds = seconds;
    });
    OnNumber(btn_dayInMillis, [](TestInfo& info, int64_t millis) { info.dayInMillis = millis; });
    parts::OnClick(btn_releaseTime, [] {
        // Clears the flag alone; `currentTimeInSeconds` keeps its last value.
        if (TestInfo::instance) TestInfo::instance->fixedCurrentTime = false;
    });
    parts::OnClick(btn_useTestInfo, [this] { Use(true); });
    parts::OnClick(btn_useDefaultInfo, [this] { Use(false); });
    parts::OnClick(btn_increase, [this] { Step(5); });
    parts::OnClick(btn_decrease, [this] { Step(-5); });
}

}  // namespace features
