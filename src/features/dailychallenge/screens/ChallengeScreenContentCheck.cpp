#include "features/dailychallenge/screens/ChallengeScreenContentCheck.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/check/ScreenTemplateCheck.h"
#include "dungeon/mode/interface/DailyChallengeBattleInterfaceLogic.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/ChallengeWinPopup.h"
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"

namespace features {

namespace {

constexpr const char* kSource = "daily-challenge screens";
constexpr const char* kIconAtlas = "AtlasSkillIcon";

constexpr config::ScreenTemplate kTemplates[] = {
    {DailyChallengePopup::kTemplatePath, "DailyChallengePopup"},
    {DailyChallengeRewardView::kTemplatePath, "DailyChallengeRewardView"},
    {ChallengeSelectBuffPopup::kTemplatePath, "ChallengeSelectBuffPopup"},
    {ChallengeBuffView::kTemplatePath, "ChallengeBuffView"},
    {ChallengeWinPopup::kTemplatePath, "ChallengeWinPopup"},
    {ChallengeWinWithDemonInvasionPopup::kTemplatePath, "ChallengeWinWithDemonInvasionPopup"},
    {dungeon::DailyChallengeBattleInterfaceLogic::kWinButtonsPath, "ChallengeWinButtonContainer"},
};

// The keys the screens' code composes (the templates' own keys are checked
// with every template).
constexpr const char* kTexts[] = {
    DailyChallengePopup::kTitleKey, "DAILY_CHALLENGE_EVENT_ENTRY", "DAILY_CHALLENGE_EVENT_ENTRY_RESET_TIME",
    "XMAS_LOGIN_TIME_REMAIN_END", "XMAS_LOGIN_TIME_REMAIN_SHORT", "XMAS_LOGIN_TIME_REMAIN_LONG",
    DailyChallengePersonalInfoView::kUnrankKey, "DUNGEON_WIN_VICTORY", "DAILY_CHALLENGE_LOSE_TITLE", "ROUND",
    "DIFFICULTY_NORMAL", "DIFFICULTY_HARD", "DIFFICULTY_HELL", "DIFFICULTY_INSANE", "LV"};

using Add = std::function<void(std::string)>;

void CheckBuffs(const std::filesystem::path& table, const platform::ui::Atlas* icons, const av::TermTable& texts,
                const Add& add) {
    std::ifstream in(table);
    std::ostringstream text;
    text << in.rdbuf();
    platform::json::Json challenge;
    try {
        challenge = platform::json::Parse(text.str());
    } catch (const std::exception& failure) {
        add(fmt::format("'{0}' cannot be read: {1}", table.filename().string(), failure.what()));
        return;
    }
    const auto buffs = challenge.find("buffs");
    if (buffs == challenge.end()) return;
    for (const auto& [key, row] : buffs->items()) {
        for (const char* field : {"nameLocalize", "descLocalize"}) {
            const std::string term = row.value(field, "");
            if (!texts.HoldsTerm(term)) add(fmt::format("buff {0} has no text for '{1}'", key, term));
        }
        const std::string icon = row.value("icon", "");
        if (icons == nullptr || icons->Find(icon) == nullptr)
            add(fmt::format("atlas '{0}' lacks buff {1}'s icon '{2}'", kIconAtlas, key, icon));
    }
}

}  // namespace

config::AssetCheck ChallengeScreenContentCheck(std::filesystem::path dataFolder) {
    return {kSource, [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                                      std::vector<config::ContentFinding>& findings) {
                const Add add = [&findings](std::string message) { findings.push_back({kSource, std::move(message)}); };
                config::CheckScreenTemplates(assets, kTemplates, add);
                const av::TermTable texts = av::TermTable::Load(folder / std::string(av::LocalizationScope::kTextFolder));
                for (const char* key : kTexts)
                    if (!texts.HoldsTerm(key)) add(fmt::format("no text for '{0}'", key));
                platform::ui::AtlasLibrary atlases;
                atlases.LoadFolder(folder / "ui" / "atlases");
                CheckBuffs(folder / "config" / "DailyChallengeConfig.json", atlases.Find(kIconAtlas).get(), texts, add);
            }};
}

}  // namespace features
