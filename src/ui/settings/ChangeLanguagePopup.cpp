/*
 * Lets the player pick a language, stores the pick and either applies it or offers a return to the
 * title. The rows are made once when the popup awakes, and each Show refreshes their labels and
 * the mark. Two strings drive the flow: the language at show is the baseline, and the chosen one
 * is compared with it when the popup closes. In the title scene Choose goes straight on to
 * ApplyInTitle, which closes the popup without that comparison.
 */
#include "ui/settings/ChangeLanguagePopup.h"

#include <utility>

#include "av/localization/LanguageSignals.h"
#include "av/localization/Localization.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/prompts/BinderSignals.h"
#include "ui/settings/InitSettingCmd.h"
#include "ui/settings/SettingPopup.h"
#include "ui/settings/SettingSignals.h"

namespace ui {
namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using helpers::PlayerPrefsX;

platform::engine::ObjectHandle RowPart(const platform::engine::SceneObject& object, std::string_view name) {
    platform::engine::SceneObject* child = object.FindChild(name);
    return child != nullptr ? child->Handle() : platform::engine::ObjectHandle{};
}

std::shared_ptr<av::Localization> LanguageTexts() { return core::Service::Get<av::Localization>(); }

// Gives an empty string when no localization service is registered.
std::string CurrentLanguage() {
    const auto texts = LanguageTexts();
    return texts ? texts->CurrentLanguage() : std::string();
}

// The language screen's show command, run by the shower.
class ShowChangeLanguagePopup final : public ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ChangeLanguagePopup::kTemplatePath; }
    void Execute() override { GetInstance<ChangeLanguagePopup>().Show(); }
};

}  // namespace

platform::inject::InjectionBinder* ChangeLanguagePopup::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

void ChangeLanguagePopup::OnPopupAwake() {
    links.Resolve(Owner());
    OnClick(btn_close, [this] { Hide(nullptr); });
    MakeRows();
}

// Makes no rows when the list, the resource loader or the texts are missing. If one row fails to
// instantiate, the error is logged and the loop ends; rows made before it stay, but the list is
// not laid out again.
void ChangeLanguagePopup::MakeRows() {
    platform::engine::SceneObject* list = grid_language.Get();
    platform::inject::InjectionBinder* binder = Binder();
    const auto resources = binder != nullptr ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    const auto texts = LanguageTexts();
    if (list == nullptr || !resources || !texts) return;
    for (const av::Language& language : texts->Terms().Languages()) {
        auto made = platform::engine::InstantiateTemplate(resources->Assets(), list->OwnerScene(), kRowTemplatePath, list);
        if (!made.Ok()) {
            core::DLog::LogError(made.ErrorMessage());
            return;
        }
        platform::engine::SceneObject& row = *made.Value();
        row.SetName(language.name);
        row.SetLayer(list->Layer(), true);
        // Rows are added in the order of the language table, because MarkChosen compares a row's
        // position with the index that FindLanguage returns. Sorting or skipping rows would mark
        // the wrong one.
        rows.push_back({language.name, row.Handle(), RowPart(row, "Selected")});
        // The name is copied into the handler, which runs long after the loop's reference has
        // gone.
        OnClick(row.Handle(), [this, name = language.name] { Choose(name); });
    }
    platform::ui::parts::Relayout(grid_language);
}

void ChangeLanguagePopup::Show() {
    Owner().SetActive(true);
    languageAtShow = CurrentLanguage();
    // A choice kept for the next title shows as chosen.
    const std::string stored = PlayerPrefsX::GetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE, "");
    const auto texts = LanguageTexts();
    // A stored name counts only while the game still has that language. If the game runs in
    // English and French is stored from before, French is marked, and closing without a tap asks
    // about the title again because the two strings differ.
    chosen = !stored.empty() && texts && texts->HasLanguage(stored) ? stored : languageAtShow;
    // Labels are written at each Show and not when the rows are made, since the language may have
    // changed in between.
    for (const Row& row : rows)
        if (platform::engine::SceneObject* object = row.object.Get())
            SetText(RowPart(*object, "Label"), Localized("LANGUAGE_" + row.language));
    MarkChosen();
}

// If the texts are missing or the chosen name is unknown, there is no index and every row is
// unmarked.
void ChangeLanguagePopup::MarkChosen() {
    const auto texts = LanguageTexts();
    const auto chosenIndex = texts ? texts->Terms().FindLanguage(chosen) : std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) platform::ui::parts::SetShown(rows[i].selected, chosenIndex && *chosenIndex == i);
}

void ChangeLanguagePopup::Choose(const std::string& language) {
    const auto texts = LanguageTexts();
    // An unknown name is turned away before anything is stored or marked.
    if (!texts || !texts->HasLanguage(language)) return;
    chosen = language;
    PlayerPrefsX::SetString(PlayerPrefsX::CACHE_CHANGE_LANGUAGE, language);
    MarkChosen();
    if (app::PlayState()->GetCurrentScene() == kTitleScene) ApplyInTitle();
}

// The language is switched before the change signal goes out, so listeners already read the new
// texts. The base Hide is called directly, because the overload taking a clicked object could ask
// for a return to the title.
void ChangeLanguagePopup::ApplyInTitle() {
    app::InitSettingCmd::ApplyChangeLanguage(chosen);
    languageAtShow = CurrentLanguage();
    platform::inject::InjectionBinder* binder = Binder();
    DispatchIfBound<av::OnChangeLanguageSignal>(binder);
    dungeon::BasePopup::Hide();
    // The settings behind are shown again, in the new language, with the
    // callback they were opened with.
    std::function<void()> onHide = [] {};
    // The callback is copied out before the settings are told to hide, so that hiding them cannot
    // lose it. Without a settings popup or a callback, the empty default is passed on.
    if (const auto settings = binder != nullptr ? binder->TryGet<dungeon::PopupBinding<SettingPopup>>("") : nullptr)
        if (SettingPopup* popup = settings->Get(); popup != nullptr && popup->onHide) onHide = popup->onHide;
    // The settings are opened again only if the hide signal could be dispatched.
    if (!DispatchIfBound<HideSettingPopupSIgnal>(binder)) return;
    DispatchIfBound<dungeon::ShowSettingPopupSignal>(binder, std::move(onHide));
}

void ChangeLanguagePopup::Hide(platform::engine::SceneObject*) {
    // A repeated close on a popup that is already hidden ends here, so the question is not asked
    // twice.
    if (!Owner().ActiveSelf()) return;
    dungeon::BasePopup::Hide();
    // Only the final choice counts: tapping French and then English again, in a game running in
    // English, closes without a question.
    if (chosen == languageAtShow) return;
    dungeon::ShowConfirmPopupParameter confirm;
    confirm.content = Localized(kApplyAfterResetKey);
    confirm.btnLefttext = Localized("BTN_NO");
    confirm.btnRightText = Localized("BTN_YES");
    platform::inject::InjectionBinder* binder = Binder();
    // The handler holds the binder and not the popup, which is already hidden when the player
    // answers. Answering no changes nothing here, and the choice stays stored because Choose saved
    // it at the tap.
    confirm.btnRightAction = [binder] { DispatchIfBound<app::LoadTitleSceneSignal>(binder); };
    DispatchIfBound<dungeon::ShowConfirmPopupSignal>(binder, std::move(confirm));
}

// The command is a temporary built for each request; the popup itself comes from its GetInstance.
void ChangeLanguagePopupShower::Open() { ShowChangeLanguagePopup(binder).Execute(); }

void BindChangeLanguagePopup(platform::inject::InjectionBinder& binder) {
    if (binder.HasBinding<av::ChangeLanguagePopupOpener>()) return;
    binder.Bind<av::ChangeLanguagePopupOpener>().ToValue(std::make_shared<ChangeLanguagePopupShower>(binder));
}

}  // namespace ui
