/*
 * Builds a content check that compares the daily challenge's templates, texts, skill icons and
 * configuration table with what the screens' code expects of them. The returned check does its
 * loading when it is run, not when it is made. Problems go through one Add function into the
 * findings list and the check carries on, so a single run can report many of them; an unreadable
 * table ends just the buff part.
 */
#include "features/dailychallenge/screens/ChallengeScreenContentCheck.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/check/ScreenTemplateCheck.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "dungeon/mode/interface/DailyChallengeBattleInterfaceLogic.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/ChallengeWinPopup.h"
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "helpers/EnumNames.h"
#include "platform/WholeFile.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"

namespace features {

namespace {

// Serves both as the name of the check and as the source written into its findings.
constexpr const char* kSource = "daily-challenge screens";
constexpr const char* kIconAtlas = "AtlasSkillIcon";

// Each path is paired with the component expected on the template's root. The names are the ones
// RegisterDailyChallengeComponents registers, so renaming a component there means changing it here
// too.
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

// How many of a buff row's powers its type applies; a name the game does not
// know applies none.
size_t PowersUsed(const std::string& type) {
    const std::optional<config::BuffType> known = helpers::EnumValueOf<config::BuffType>(type);
    return known ? config::BuffPowersUsed(*known) : 0;
}

// A buff's card tells the player its powers: the row has a power for each
// parameter of its type, and the description shows each of them, in every
// language, and no other.
void CheckBuffPowers(const std::string& key, const platform::json::Json& row, const av::TermTable& texts,
                     const Add& add) {
    const std::string type = row.value("type", "");
    const size_t used = PowersUsed(type);
    // A missing power field, or one that is not an array, counts as no powers and is reported
    // below if the type needs some.
    const size_t powers = row.contains("power") && row["power"].is_array() ? row["power"].size() : 0;
    // Surplus powers pass: a type that applies 1 accepts a row with 2, while a type that applies 2
    // reports a row with 1.
    if (powers < used) add(fmt::format("buff {0} of type {1} needs {2} powers and has {3}", key, type, used, powers));
    const std::string term = row.value("descLocalize", "");
    for (size_t language = 0; language < texts.Languages().size(); ++language) {
        const std::string* text = texts.Text(language, term);
        // A language without the text is passed over here; CheckBuffs looks separately at whether
        // the term exists.
        if (text == nullptr) continue;
        for (size_t power = 0; power < 2; ++power) {
            // The doubled brace is a literal one, so power 0 searches for "{0". The closing brace
            // is left out on purpose of the match, which lets a placeholder with a format, such as
            // "{0:.1f}", count as shown.
            const bool shown = text->find(fmt::format("{{{0}", power)) != std::string::npos;
            // Reports both directions. With one power applied, the text has to show power 0 and
            // must not show power 1, so "{0} and {1}" gives one finding, for power 1.
            if (shown != (power < used))
                add(fmt::format("buff {0}'s text '{1}' in {2} {3} power {4}, which its type {5} {6}", key, term,
                                texts.Languages()[language].name, shown ? "shows" : "does not show", power, type,
                                power < used ? "applies" : "does not apply"));
        }
    }
}

void CheckBuffs(const std::filesystem::path& table, const platform::ui::Atlas* icons, const av::TermTable& texts,
                const Add& add) {
    // A missing table reads as empty, which the parser refuses with its reason.
    const std::string text = platform::ReadWholeFile(table).value_or(std::string());
    platform::json::Json challenge;
    try {
        challenge = platform::json::Parse(text);
    } catch (const std::exception& failure) {
        // Without a parsed table there is nothing further to compare, so the failure becomes a
        // single finding instead of leaving the check as an exception.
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
        // The atlas itself may be missing, which arrives as null; every buff is then reported for
        // its icon.
        if (icons == nullptr || icons->Find(icon) == nullptr)
            add(fmt::format("atlas '{0}' lacks buff {1}'s icon '{2}'", kIconAtlas, key, icon));
        CheckBuffPowers(key, row, texts, add);
    }
    const auto rounds = challenge.find("rounds");
    if (rounds == challenge.end()) return;
    for (const auto& [key, round] : rounds->items())
        for (const auto& id : round.value("buffIds", platform::json::Json::array())) {
            // The table's buff rows are keyed by text while the rounds list numbers, so the id 7
            // is looked up as "7".
            const auto buff = buffs->find(id.is_number_integer() ? std::to_string(id.get<int64_t>()) : std::string());
            // The end test has to come first, as there is no row to read for an id the table
            // lacks. Such an id adds no finding here; a known buff whose type applies no power
            // does.
            if (buff != buffs->end() && PowersUsed(buff->value("type", "")) == 0)
                add(fmt::format("round {0} offers buff {1}, which has no effect", key, id.dump()));
        }
}

}  // namespace

// The folder is moved into the returned function, which therefore owns its path and can run after
// the caller's copy is gone.
config::AssetCheck ChallengeScreenContentCheck(std::filesystem::path dataFolder) {
    return {kSource, [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                                      std::vector<config::ContentFinding>& findings) {
                // Holds the caller's list by reference, so it is good for this run alone and must
                // not be stored.
                const Add add = [&findings](std::string message) { findings.push_back({kSource, std::move(message)}); };
                config::CheckScreenTemplates(assets, kTemplates, add);
                const av::TermTable texts = av::TermTable::Load(folder / std::string(av::LocalizationScope::kTextFolder));
                for (const char* key : kTexts)
                    if (!texts.HoldsTerm(key)) add(fmt::format("no text for '{0}'", key));
                platform::ui::AtlasLibrary atlases;
                atlases.LoadFolder(folder / "ui" / "atlases");
                // The atlas goes on as a plain pointer. What Find returned lives until the end of
                // this statement, and CheckBuffs does not keep the pointer.
                CheckBuffs(folder / "config" / "DailyChallengeConfig.json", atlases.Find(kIconAtlas).get(), texts, add);
            }};
}

}  // namespace features
