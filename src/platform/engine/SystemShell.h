#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

// What the desktop around the game does for it: the clipboard and handing an
// address to the system's browser. Only Application decides whether an
// address may be opened.
class SystemShell {
public:
    virtual ~SystemShell() = default;

    virtual void SetClipboardText(std::string_view text) = 0;
    virtual std::string ClipboardText() const = 0;
    // Whether the system took the address.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// The shell of a headless run: a clipboard of its own and a record of the
// addresses it was handed, which it opens nowhere.
class HeadlessSystemShell final : public SystemShell {
public:
    void SetClipboardText(std::string_view text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }
    bool OpenUrl(std::string_view url) override {
        opened_.emplace_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::string clipboard_;
    std::vector<std::string> opened_;
};

// The desktop's own clipboard and browser, through SDL (its video part must
// be up: a window is open).
std::unique_ptr<SystemShell> MakeSdlSystemShell();

}  // namespace platform::engine
