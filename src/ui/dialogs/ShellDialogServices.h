#pragma once

namespace platform::inject {
class Context;
}

namespace ui {

// Binds in the application context, cross-context, the services of the
// dialogs and notices that live for the whole run: the server-wait tracker
// (its time-out read from the setting "ui.waitResponseTimeout" when the
// game's settings are bound, else 30 s), the queue of single rewards, the
// queue of quest notices, which also takes the adventure win's piggy-bank
// savings, and the command that shows a quest notice. The
// signals they use must be bound already.
void BindShellDialogServices(platform::inject::Context& context);

}  // namespace ui
