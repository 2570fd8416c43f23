#pragma once

namespace platform {
class Settings;
}
namespace platform::inject {
class Context;
}

namespace ui {

// The longest wait for a server the setting "ui.waitResponseTimeout" may ask
// for, in seconds: an hour.
inline constexpr float kLongestWaitResponseTimeout = 3600.0f;

// The seconds of the setting "ui.waitResponseTimeout", 30 when it is absent.
// Throws core::ArgumentError naming the setting and the form it needs when it
// is not a number of seconds above 0 and at most an hour ("nan", "inf" and
// negatives included): a wait that never ends would block the screens.
float WaitResponseTimeout(const platform::Settings& settings);

// Binds in the application context, cross-context, the services of the
// dialogs and notices that live for the whole run: the server-wait tracker
// (its time-out read by WaitResponseTimeout when the game's settings are
// bound, else 30 s), the queue of single rewards, the
// queue of quest notices, which also takes the adventure win's piggy-bank
// savings, and the command that shows a quest notice. The
// signals they use must be bound already.
void BindShellDialogServices(platform::inject::Context& context);

}  // namespace ui
