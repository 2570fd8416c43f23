/*
 * Loads the translation files from the source tree and checks that they fit the code that reads
 * them. Loading must leave no problem in the log, the languages need their settings labels, and
 * the listed getters must return the same non-empty text as a direct lookup of their key, language
 * by language. The getter tests register a Localization with core::Service themselves, while the
 * scope test leaves that to LocalizationScope and checks that it is undone. Languages are taken
 * from the loaded table, but getters come from the hand-kept list at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/core/LogCapture.h"
#include "av/localization/Localization.h"
#include "av/localization/LocalizationScope.h"
#include "av/localization/LocalizationText.h"
#include "core/Service.h"

// The texts the game ships with, in data/i18n/.
namespace av {
namespace GAME_FILE_LOCAL {

// GAME_SOURCE_DIR is not defined here and has to expand to a string literal, because the scope
// test joins it to "/data" by literal concatenation. The table is returned by value, so tests do
// not share one.
TermTable ShippedTerms() { return TermTable::Load(std::string(GAME_SOURCE_DIR) + "/data/i18n"); }

TEST(ShippedTexts, LoadWithoutAProblem) {
    // Created before the load, so that whatever is logged while the files are read is captured.
    test_support::LogCapture log;
    const auto table = ShippedTerms();
    // The streamed front() is evaluated only when the check fails, and in that case Problems has
    // at least one entry.
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
    // ASSERT ends the test when the table is too short, so index 0 exists on the next line.
    ASSERT_GE(table.Languages().size(), 2u);
    // A new Localization starts in the first language of its table, so the order in which Load
    // returns the languages decides which one is current before a choice is made.
    EXPECT_EQ(table.Languages()[0].name, "English");
}

TEST(ShippedTexts, EveryLanguageHasItsSettingsLabel) {
    Localization localization(ShippedTerms());
    for (const auto& language : localization.Terms().Languages()) {
        // The key is the prefix joined to the language's name as the table has it, for example
        // LANGUAGE_French. A language added to the data therefore needs such a term as well,
        // spelled and cased like its name. Only the presence of the term is checked, not its text.
        EXPECT_TRUE(localization.Terms().HoldsTerm("LANGUAGE_" + language.name)) << language.name;
    }
}

TEST(ShippedTexts, ServeTheGettersWhileTheirScopeLasts) {
    {
        // Takes the data folder and not data/i18n as ShippedTerms does, so the scope has to find
        // the texts below it. It also registers them, which is why the getter works on the next
        // line without a call to Service::Set.
        LocalizationScope texts(GAME_SOURCE_DIR "/data");
        EXPECT_EQ(LocalizationText::BTN_YES(), "Yes");
        // Texts() gives access to the Localization that the getters read, so the switch shows in
        // the next getter call.
        ASSERT_TRUE(texts.Texts().SetCurrentLanguage("French"));
        EXPECT_EQ(LocalizationText::BTN_YES(), "Oui");
    }
    // The inner block has ended and destroyed the scope, which must withdraw its service with it.
    // Without a service the getter answers with its key, so "BTN_YES" in place of "Oui" shows that
    // the texts are gone.
    EXPECT_FALSE(core::Service::IsSet<Localization>());
    EXPECT_EQ(LocalizationText::BTN_YES(), "BTN_YES");
}

// Pairs a getter with the key it is expected to read. The name is held separately because it
// labels the test case and can differ from the key, as with RANK, which reads ARENA_RANK.
struct Named {
    const char* name;
    std::string (*getter)();
    const char* key;
};

// GoogleTest builds a new fixture for each parameter, so the shipped texts are loaded again for
// each getter and the language that one case leaves selected cannot affect the next.
class ShippedNamedGetter : public ::testing::TestWithParam<Named> {
protected:
    void SetUp() override { core::Service::Set(localization_); }
    // TearDown also runs after an ASSERT has ended the test body early, so the registration is
    // undone in that case too.
    void TearDown() override { core::Service::Unset<Localization>(); }

    // The test switches the language on this same object, so the getter and the direct lookup see
    // the same current language.
    std::shared_ptr<Localization> localization_ = std::make_shared<Localization>(ShippedTerms());
};

// Each getter reads its own key (or the other key it is documented to read),
// and that key has a text in every shipped language.
TEST_P(ShippedNamedGetter, ReadsItsKeyWhichHasATextInEveryLanguage) {
    // A language added to the data is checked against all listed getters without a change here.
    // The loop keeps a reference into the table while SetCurrentLanguage runs, and language.name
    // is used after that call, so switching must not rebuild or reorder the list.
    for (const auto& language : localization_->Terms().Languages()) {
        // If the switch failed, the lines below would test the previous language's texts under the
        // wrong name, so the test stops here.
        ASSERT_TRUE(localization_->SetCurrentLanguage(language.name));
        // The fall-back is off so that a missing key gives an empty string. With it on, a missing
        // BTN_OK would answer "BTN_OK" and look like a text.
        const std::string text = localization_->GetString(GetParam().key, false);
        // EXPECT lets the loop go on, so a single run names all the languages that lack the text.
        EXPECT_FALSE(text.empty()) << language.name << " has no text for " << GetParam().key;
        // A term held with an empty text would pass this comparison, as both sides would be empty;
        // the check above is what catches it.
        EXPECT_EQ(GetParam().getter(), text) << language.name;
    }
}

// A getter is tested only once it is listed here. The member pointer ties an entry to the code at
// compile time, so renaming or removing a getter breaks the build, while a changed key shows only
// when the test runs. The name becomes part of the test's name and must therefore be unique and
// free of spaces and of punctuation other than the underscore. COMPLETE, BTN_GOTOMAP, RANK and
// ACHIEVEMENT are the entries whose key differs from their name, so their third value must not be
// made to match the first.
INSTANTIATE_TEST_SUITE_P(
    Getters, ShippedNamedGetter,
    ::testing::Values(
        Named{"BTN_RETRY", &LocalizationText::BTN_RETRY, "BTN_RETRY"},
        Named{"BTN_QUIT", &LocalizationText::BTN_QUIT, "BTN_QUIT"},
        Named{"BTN_UPDATE", &LocalizationText::BTN_UPDATE, "BTN_UPDATE"},
        Named{"BTN_OK", &LocalizationText::BTN_OK, "BTN_OK"},
        Named{"IMMUNE", &LocalizationText::IMMUNE, "IMMUNE"},
        Named{"LV", &LocalizationText::LV, "LV"},
        Named{"LEVEL_MAX", &LocalizationText::LEVEL_MAX, "LEVEL_MAX"},
        Named{"ITEM_TYPE_EXP", &LocalizationText::ITEM_TYPE_EXP, "ITEM_TYPE_EXP"},
        Named{"ITEM_TYPE_SOUL", &LocalizationText::ITEM_TYPE_SOUL, "ITEM_TYPE_SOUL"},
        Named{"RANDOM_EQUIPMENT", &LocalizationText::RANDOM_EQUIPMENT, "RANDOM_EQUIPMENT"},
        Named{"MISSION_FAILED", &LocalizationText::MISSION_FAILED, "MISSION_FAILED"},
        Named{"YOU_DIED", &LocalizationText::YOU_DIED, "YOU_DIED"},
        Named{"DUNGEON_GIVE_UP_CONFIRM", &LocalizationText::DUNGEON_GIVE_UP_CONFIRM, "DUNGEON_GIVE_UP_CONFIRM"},
        Named{"BTN_YES", &LocalizationText::BTN_YES, "BTN_YES"},
        Named{"BTN_NO", &LocalizationText::BTN_NO, "BTN_NO"},
        Named{"NOT_ENOUGH_VIDEO_POINT", &LocalizationText::NOT_ENOUGH_VIDEO_POINT, "NOT_ENOUGH_VIDEO_POINT"},
        Named{"DUNGEON_STAGE_LOSING_BY_TIME_FORMAT", &LocalizationText::DUNGEON_STAGE_LOSING_BY_TIME_FORMAT, "DUNGEON_STAGE_LOSING_BY_TIME_FORMAT"},
        Named{"NOT_ENOUGH_STAMINA", &LocalizationText::NOT_ENOUGH_STAMINA, "NOT_ENOUGH_STAMINA"},
        Named{"EQUIPMENT_INVENTORY_FULL", &LocalizationText::EQUIPMENT_INVENTORY_FULL, "EQUIPMENT_INVENTORY_FULL"},
        Named{"NO_INTERNET", &LocalizationText::NO_INTERNET, "NO_INTERNET"},
        Named{"CLICK_NODE_LOCK", &LocalizationText::CLICK_NODE_LOCK, "CLICK_NODE_LOCK"},
        Named{"COMING_SOON", &LocalizationText::COMING_SOON, "COMING_SOON"},
        Named{"DIFFICULTY_LOCK", &LocalizationText::DIFFICULTY_LOCK, "DIFFICULTY_LOCK"},
        Named{"NOT_ENOUGH_STAR_OPEN_DIFFICULTY", &LocalizationText::NOT_ENOUGH_STAR_OPEN_DIFFICULTY, "NOT_ENOUGH_STAR_OPEN_DIFFICULTY"},
        Named{"WORLDMAP_TITLE", &LocalizationText::WORLDMAP_TITLE, "WORLDMAP_TITLE"},
        Named{"NODE_BONUS_SOUL", &LocalizationText::NODE_BONUS_SOUL, "NODE_BONUS_SOUL"},
        Named{"NODE_BONUS_EXP", &LocalizationText::NODE_BONUS_EXP, "NODE_BONUS_EXP"},
        Named{"NODE_BONUS_EQUIPMENT", &LocalizationText::NODE_BONUS_EQUIPMENT, "NODE_BONUS_EQUIPMENT"},
        Named{"HP_POTION_DESCRIPTION_IN_NODE_INFO", &LocalizationText::HP_POTION_DESCRIPTION_IN_NODE_INFO, "HP_POTION_DESCRIPTION_IN_NODE_INFO"},
        Named{"BONUS_EXP_TICKET_DESCRIPTION_IN_NODE_INFO", &LocalizationText::BONUS_EXP_TICKET_DESCRIPTION_IN_NODE_INFO, "BONUS_EXP_TICKET_DESCRIPTION_IN_NODE_INFO"},
        Named{"BONUS_SOUL_TICKET_DESCRIPTION_IN_NODE_INFO", &LocalizationText::BONUS_SOUL_TICKET_DESCRIPTION_IN_NODE_INFO, "BONUS_SOUL_TICKET_DESCRIPTION_IN_NODE_INFO"},
        Named{"NOT_ENOUGH_HP_POTION", &LocalizationText::NOT_ENOUGH_HP_POTION, "NOT_ENOUGH_HP_POTION"},
        Named{"NOT_ENOUGH_EXP_TICKET", &LocalizationText::NOT_ENOUGH_EXP_TICKET, "NOT_ENOUGH_EXP_TICKET"},
        Named{"NOT_ENOUGH_SOUL_TICKET", &LocalizationText::NOT_ENOUGH_SOUL_TICKET, "NOT_ENOUGH_SOUL_TICKET"},
        Named{"NOT_ENOUGH_AUTO_TICKET", &LocalizationText::NOT_ENOUGH_AUTO_TICKET, "NOT_ENOUGH_AUTO_TICKET"},
        Named{"COLLECT", &LocalizationText::COLLECT, "COLLECT"},
        Named{"INVENTORY", &LocalizationText::INVENTORY, "INVENTORY"},
        Named{"INVENTORY_EXPAND_LEVEL", &LocalizationText::INVENTORY_EXPAND_LEVEL, "INVENTORY_EXPAND_LEVEL"},
        Named{"NO_EQUIPMENT_TO_AUTO_EQUIP", &LocalizationText::NO_EQUIPMENT_TO_AUTO_EQUIP, "NO_EQUIPMENT_TO_AUTO_EQUIP"},
        Named{"DO_YOU_WANT_SELL_EQUIPMENT", &LocalizationText::DO_YOU_WANT_SELL_EQUIPMENT, "DO_YOU_WANT_SELL_EQUIPMENT"},
        Named{"DO_YOU_WANT_SELL_LIST_EQUIPMENT", &LocalizationText::DO_YOU_WANT_SELL_LIST_EQUIPMENT, "DO_YOU_WANT_SELL_LIST_EQUIPMENT"},
        Named{"SELL_ALL_TOTAL_OF_UNITS", &LocalizationText::SELL_ALL_TOTAL_OF_UNITS, "SELL_ALL_TOTAL_OF_UNITS"},
        Named{"BTN_CANCEL", &LocalizationText::BTN_CANCEL, "BTN_CANCEL"},
        Named{"BTN_SELL", &LocalizationText::BTN_SELL, "BTN_SELL"},
        Named{"NOT_ENOUGH_SOUL", &LocalizationText::NOT_ENOUGH_SOUL, "NOT_ENOUGH_SOUL"},
        Named{"EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL", &LocalizationText::EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL, "EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL"},
        Named{"CHEST_POPUP_TITLE", &LocalizationText::CHEST_POPUP_TITLE, "CHEST_POPUP_TITLE"},
        Named{"COMPLETE", &LocalizationText::COMPLETE, "Complete"},
        Named{"DIVISION", &LocalizationText::DIVISION, "DIVISION"},
        Named{"NOTE", &LocalizationText::NOTE, "NOTE"},
        Named{"BTN_GOTOMAP", &LocalizationText::BTN_GOTOMAP, "BTN_GOTO_MAP"},
        Named{"SKIL_MANAGER_TITLE", &LocalizationText::SKIL_MANAGER_TITLE, "SKIL_MANAGER_TITLE"},
        Named{"UNINVESTED_SKILL", &LocalizationText::UNINVESTED_SKILL, "UNINVESTED_SKILL"},
        Named{"RUNE_MAX_LEVEL", &LocalizationText::RUNE_MAX_LEVEL, "RUNE_MAX_LEVEL"},
        Named{"SKILL_MAX_LEVEL", &LocalizationText::SKILL_MAX_LEVEL, "SKILL_MAX_LEVEL"},
        Named{"SKILL_POINT_NORMAL", &LocalizationText::SKILL_POINT_NORMAL, "SKILL_POINT_NORMAL"},
        Named{"SKILL_POINT_PURCHASE", &LocalizationText::SKILL_POINT_PURCHASE, "SKILL_POINT_PURCHASE"},
        Named{"SKILL_POINT_PURCHASE_CAP", &LocalizationText::SKILL_POINT_PURCHASE_CAP, "SKILL_POINT_PURCHASE_CAP"},
        Named{"NOT_ENOUGH_SKILL_POINT", &LocalizationText::NOT_ENOUGH_SKILL_POINT, "NOT_ENOUGH_SKILL_POINT"},
        Named{"RESETALL_SKILL_POPUP_CONTENT", &LocalizationText::RESETALL_SKILL_POPUP_CONTENT, "RESETALL_SKILL_POPUP_CONTENT"},
        Named{"RESETALL_SKILL_POPUP_TITLE", &LocalizationText::RESETALL_SKILL_POPUP_TITLE, "RESETALL_SKILL_POPUP_TITLE"},
        Named{"SWAP_SKILL_SUCCESSFULLY", &LocalizationText::SWAP_SKILL_SUCCESSFULLY, "SWAP_SKILL_SUCCESSFULLY"},
        Named{"CANT_PURCHASE_MORE_SKILL_POINT", &LocalizationText::CANT_PURCHASE_MORE_SKILL_POINT, "CANT_PURCHASE_MORE_SKILL_POINT"},
        Named{"RANK", &LocalizationText::RANK, "ARENA_RANK"},
        Named{"INSTANTLY", &LocalizationText::INSTANTLY, "INSTANTLY"},
        Named{"REACH_LEVEL", &LocalizationText::REACH_LEVEL, "REACH_LEVEL"},
        Named{"PURCHASE_LIMITED", &LocalizationText::PURCHASE_LIMITED, "PURCHASE_LIMITED"},
        Named{"SHOP_VENDOR_ITEM_SOLD_OUT", &LocalizationText::SHOP_VENDOR_ITEM_SOLD_OUT, "SHOP_VENDOR_ITEM_SOLD_OUT"},
        Named{"SUBSCRIPTION_DAY_REMAINING", &LocalizationText::SUBSCRIPTION_DAY_REMAINING, "SUBSCRIPTION_DAY_REMAINING"},
        Named{"ITEM_TYPE_CRYSTAL", &LocalizationText::ITEM_TYPE_CRYSTAL, "ITEM_TYPE_CRYSTAL"},
        Named{"UNLOCK_ALL_CHAR_TIME_REMAIN", &LocalizationText::UNLOCK_ALL_CHAR_TIME_REMAIN, "UNLOCK_ALL_CHAR_TIME_REMAIN"},
        Named{"SHOP_PURCHASE_VOD_CONFIRM_DESC", &LocalizationText::SHOP_PURCHASE_VOD_CONFIRM_DESC, "SHOP_PURCHASE_VOD_CONFIRM_DESC"},
        Named{"SHOP_PURCHASE_CONFIRM_DESC", &LocalizationText::SHOP_PURCHASE_CONFIRM_DESC, "SHOP_PURCHASE_CONFIRM_DESC"},
        Named{"BTN_WATCH", &LocalizationText::BTN_WATCH, "BTN_WATCH"},
        Named{"BTN_PURCHASE", &LocalizationText::BTN_PURCHASE, "BTN_PURCHASE"},
        Named{"NOT_ENOUGH_CRYSTAL", &LocalizationText::NOT_ENOUGH_CRYSTAL, "NOT_ENOUGH_CRYSTAL"},
        Named{"NOT_ENOUGH_EVENT_COIN", &LocalizationText::NOT_ENOUGH_EVENT_COIN, "NOT_ENOUGH_EVENT_COIN"},
        Named{"VIDEO_REWARD_UNAVAILABLE", &LocalizationText::VIDEO_REWARD_UNAVAILABLE, "VIDEO_REWARD_UNAVAILABLE"},
        Named{"SHOP_RESOURCES_TITLE", &LocalizationText::SHOP_RESOURCES_TITLE, "SHOP_RESOURCES_TITLE"},
        Named{"SHOP_TREASURE_TITLE", &LocalizationText::SHOP_TREASURE_TITLE, "SHOP_TREASURE_TITLE"},
        Named{"SHOP_TREASURE_BONUS_1_TIME", &LocalizationText::SHOP_TREASURE_BONUS_1_TIME, "SHOP_TREASURE_BONUS_1_TIME"},
        Named{"SHOP_SOUL_CARD_TITLE_FORMAT", &LocalizationText::SHOP_SOUL_CARD_TITLE_FORMAT, "SHOP_SOUL_CARD_TITLE_FORMAT"},
        Named{"SHOP_STAMINA_CARD_TITLE_FORMAT", &LocalizationText::SHOP_STAMINA_CARD_TITLE_FORMAT, "SHOP_STAMINA_CARD_TITLE_FORMAT"},
        Named{"SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT", &LocalizationText::SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT, "SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT"},
        Named{"SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT", &LocalizationText::SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT, "SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT"},
        Named{"SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT", &LocalizationText::SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT, "SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT"},
        Named{"SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT", &LocalizationText::SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT, "SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT"},
        Named{"ACHIEVEMENT", &LocalizationText::ACHIEVEMENT, "ACHIEVEMENT_TITLE"},
        Named{"BTN_RESET", &LocalizationText::BTN_RESET, "BTN_RESET"},
        Named{"UNLOCK_ACHIEVEMENT_NOTIFY", &LocalizationText::UNLOCK_ACHIEVEMENT_NOTIFY, "UNLOCK_ACHIEVEMENT_NOTIFY"},
        Named{"GIFTCODE_NOT_CONTAIN_REWARD", &LocalizationText::GIFTCODE_NOT_CONTAIN_REWARD, "GIFTCODE_NOT_CONTAIN_REWARD"},
        Named{"YOU_RECEIVED_THIS_REWARD", &LocalizationText::YOU_RECEIVED_THIS_REWARD, "YOU_RECEIVED_THIS_REWARD"},
        Named{"YOU_HAVE_REACHED_LIMIT", &LocalizationText::YOU_HAVE_REACHED_LIMIT, "YOU_HAVE_REACHED_LIMIT"},
        Named{"FB_INVITE_MAX_FORMAT", &LocalizationText::FB_INVITE_MAX_FORMAT, "FB_INVITE_MAX_FORMAT"},
        Named{"GIFTCODE_EMPTY", &LocalizationText::GIFTCODE_EMPTY, "GIFTCODE_EMPTY"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace av
