/*
 * Gives the game's fixed texts one getter each, so callers need not repeat key strings. A getter
 * passes its key to GetString, which copies what TextOf finds through the registered localisation
 * service; that service looks in its term table under the current language. The class holds no
 * state, so what a getter returns depends on the service registered and the language set at the
 * moment of the call. Adding a text takes a getter here and an entry for its key in the term
 * files.
 */
#pragma once

#include <string>
#include <string_view>

namespace av {

// The texts the game reads by key, through the localisation service
// registered in core::Service (none registered reads as an empty table).
// Every getter reads the table afresh, so a language switch shows at once;
// each answers the key itself when the table does not hold it. Most getters
// read the key of their own name; the few that read another key say so.
class LocalizationText {
public:
    // The text of `key` in the current language; for a key the table does
    // not hold, the key itself when `returnKeyIfEmpty` is set, else "". A
    // held term whose text is empty answers "".
    static std::string GetString(std::string_view key, bool returnKeyIfEmpty);
    // The same text without a copy, for a caller that reads it at once (it
    // stands while the service and its language do).
    static std::string_view TextOf(std::string_view key, bool returnKeyIfEmpty);

    // Start-up, updates and common buttons.
    static std::string BTN_RETRY() { return GetString("BTN_RETRY", true); }
    // Passing true makes a gap visible: if no term file has this key, the button reads "BTN_QUIT"
    // and is not left blank.
    static std::string BTN_QUIT() { return GetString("BTN_QUIT", true); }
    // The result is a separate string. It stays valid after a language switch but keeps the old
    // wording, so a screen that stores it has to call the getter again.
    static std::string BTN_UPDATE() { return GetString("BTN_UPDATE", true); }
    // With no service registered, as before a LocalizationScope exists or after it ends, this
    // gives "BTN_OK".
    static std::string BTN_OK() { return GetString("BTN_OK", true); }
    // If the table holds the term but the current language has no text for it, the answer is ""
    // and not "IMMUNE": TermTable::Text then points to an empty string, and the key stands in for
    // a null pointer alone.
    static std::string IMMUNE() { return GetString("IMMUNE", true); }

    // Dungeon runtime and its screens.
    static std::string LV() { return GetString("LV", true); }
    // The key counts as held once the term file of one loaded language has it, even if that is not
    // the current language.
    static std::string LEVEL_MAX() { return GetString("LEVEL_MAX", true); }
    static std::string ITEM_TYPE_EXP() { return GetString("ITEM_TYPE_EXP", true); }
    static std::string ITEM_TYPE_SOUL() { return GetString("ITEM_TYPE_SOUL", true); }
    static std::string RANDOM_EQUIPMENT() { return GetString("RANDOM_EQUIPMENT", true); }
    // A text missing in the current language is not borrowed from another language.
    static std::string MISSION_FAILED() { return GetString("MISSION_FAILED", true); }
    static std::string YOU_DIED() { return GetString("YOU_DIED", true); }
    static std::string DUNGEON_GIVE_UP_CONFIRM() { return GetString("DUNGEON_GIVE_UP_CONFIRM", true); }
    static std::string BTN_YES() { return GetString("BTN_YES", true); }
    static std::string BTN_NO() { return GetString("BTN_NO", true); }
    static std::string NOT_ENOUGH_VIDEO_POINT() { return GetString("NOT_ENOUGH_VIDEO_POINT", true); }
    // Returned as stored, with nothing filled in. LocalizedFormat is the helper that takes a key
    // together with values.
    static std::string DUNGEON_STAGE_LOSING_BY_TIME_FORMAT() { return GetString("DUNGEON_STAGE_LOSING_BY_TIME_FORMAT", true); }
    static std::string NOT_ENOUGH_STAMINA() { return GetString("NOT_ENOUGH_STAMINA", true); }
    static std::string EQUIPMENT_INVENTORY_FULL() { return GetString("EQUIPMENT_INVENTORY_FULL", true); }

    // World map and node information.
    static std::string NO_INTERNET() { return GetString("NO_INTERNET", true); }
    static std::string CLICK_NODE_LOCK() { return GetString("CLICK_NODE_LOCK", true); }
    static std::string COMING_SOON() { return GetString("COMING_SOON", true); }
    static std::string DIFFICULTY_LOCK() { return GetString("DIFFICULTY_LOCK", true); }
    static std::string NOT_ENOUGH_STAR_OPEN_DIFFICULTY() { return GetString("NOT_ENOUGH_STAR_OPEN_DIFFICULTY", true); }
    static std::string WORLDMAP_TITLE() { return GetString("WORLDMAP_TITLE", true); }
    static std::string NODE_BONUS_SOUL() { return GetString("NODE_BONUS_SOUL", true); }
    static std::string NODE_BONUS_EXP() { return GetString("NODE_BONUS_EXP", true); }
    static std::string NODE_BONUS_EQUIPMENT() { return GetString("NODE_BONUS_EQUIPMENT", true); }
    static std::string HP_POTION_DESCRIPTION_IN_NODE_INFO() { return GetString("HP_POTION_DESCRIPTION_IN_NODE_INFO", true); }
    static std::string BONUS_EXP_TICKET_DESCRIPTION_IN_NODE_INFO() { return GetString("BONUS_EXP_TICKET_DESCRIPTION_IN_NODE_INFO", true); }
    static std::string BONUS_SOUL_TICKET_DESCRIPTION_IN_NODE_INFO() { return GetString("BONUS_SOUL_TICKET_DESCRIPTION_IN_NODE_INFO", true); }
    // Each shortage message has a key of its own, written out in full. Nothing builds the key from
    // the kind of item, so a new kind needs a new getter and a new term.
    static std::string NOT_ENOUGH_HP_POTION() { return GetString("NOT_ENOUGH_HP_POTION", true); }
    static std::string NOT_ENOUGH_EXP_TICKET() { return GetString("NOT_ENOUGH_EXP_TICKET", true); }
    static std::string NOT_ENOUGH_SOUL_TICKET() { return GetString("NOT_ENOUGH_SOUL_TICKET", true); }
    static std::string NOT_ENOUGH_AUTO_TICKET() { return GetString("NOT_ENOUGH_AUTO_TICKET", true); }
    static std::string COLLECT() { return GetString("COLLECT", true); }

    // Equipment and inventory.
    static std::string INVENTORY() { return GetString("INVENTORY", true); }
    static std::string INVENTORY_EXPAND_LEVEL() { return GetString("INVENTORY_EXPAND_LEVEL", true); }
    static std::string NO_EQUIPMENT_TO_AUTO_EQUIP() { return GetString("NO_EQUIPMENT_TO_AUTO_EQUIP", true); }
    static std::string DO_YOU_WANT_SELL_EQUIPMENT() { return GetString("DO_YOU_WANT_SELL_EQUIPMENT", true); }
    // The question for a list is a separate term from the one for a single item. Nothing here
    // looks at a count, so the caller picks the getter.
    static std::string DO_YOU_WANT_SELL_LIST_EQUIPMENT() { return GetString("DO_YOU_WANT_SELL_LIST_EQUIPMENT", true); }
    // No total is worked out or inserted here; that is left to the caller.
    static std::string SELL_ALL_TOTAL_OF_UNITS() { return GetString("SELL_ALL_TOTAL_OF_UNITS", true); }
    // Separate from BTN_NO, so changing the text of one leaves the other as it is.
    static std::string BTN_CANCEL() { return GetString("BTN_CANCEL", true); }
    static std::string BTN_SELL() { return GetString("BTN_SELL", true); }
    static std::string NOT_ENOUGH_SOUL() { return GetString("NOT_ENOUGH_SOUL", true); }
    static std::string EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL() { return GetString("EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL", true); }
    static std::string CHEST_POPUP_TITLE() { return GetString("CHEST_POPUP_TITLE", true); }
    // When the term is missing the player sees "Complete", the key that was looked up, and not the
    // getter's name.
    static std::string COMPLETE() { return GetString("Complete", true); }  // key "Complete"

    // Skills and arena.
    static std::string DIVISION() { return GetString("DIVISION", true); }
    static std::string NOTE() { return GetString("NOTE", true); }
    // A missing term shows as "BTN_GOTO_MAP", which is also the spelling to search for in the term
    // files.
    static std::string BTN_GOTOMAP() { return GetString("BTN_GOTO_MAP", true); }  // key "BTN_GOTO_MAP"
    // The key has to match the term files letter for letter, so a change of spelling must be made
    // in both places together.
    static std::string SKIL_MANAGER_TITLE() { return GetString("SKIL_MANAGER_TITLE", true); }
    static std::string UNINVESTED_SKILL() { return GetString("UNINVESTED_SKILL", true); }
    static std::string RUNE_MAX_LEVEL() { return GetString("RUNE_MAX_LEVEL", true); }
    static std::string SKILL_MAX_LEVEL() { return GetString("SKILL_MAX_LEVEL", true); }
    static std::string SKILL_POINT_NORMAL() { return GetString("SKILL_POINT_NORMAL", true); }
    static std::string SKILL_POINT_PURCHASE() { return GetString("SKILL_POINT_PURCHASE", true); }
    // Keys are compared whole. If this term is missing, the lookup does not fall back to the
    // shorter SKILL_POINT_PURCHASE.
    static std::string SKILL_POINT_PURCHASE_CAP() { return GetString("SKILL_POINT_PURCHASE_CAP", true); }
    static std::string NOT_ENOUGH_SKILL_POINT() { return GetString("NOT_ENOUGH_SKILL_POINT", true); }
    static std::string RESETALL_SKILL_POPUP_CONTENT() { return GetString("RESETALL_SKILL_POPUP_CONTENT", true); }
    // The title and the content of the popup are two independent reads, so a language switch
    // between them would leave the popup in two languages.
    static std::string RESETALL_SKILL_POPUP_TITLE() { return GetString("RESETALL_SKILL_POPUP_TITLE", true); }
    static std::string SWAP_SKILL_SUCCESSFULLY() { return GetString("SWAP_SKILL_SUCCESSFULLY", true); }
    static std::string CANT_PURCHASE_MORE_SKILL_POINT() { return GetString("CANT_PURCHASE_MORE_SKILL_POINT", true); }
    // Reads the arena's term, so a change to that text shows wherever this getter is used.
    static std::string RANK() { return GetString("ARENA_RANK", true); }  // key "ARENA_RANK"

    // Shop offers.
    static std::string INSTANTLY() { return GetString("INSTANTLY", true); }
    static std::string REACH_LEVEL() { return GetString("REACH_LEVEL", true); }
    static std::string PURCHASE_LIMITED() { return GetString("PURCHASE_LIMITED", true); }
    static std::string SHOP_VENDOR_ITEM_SOLD_OUT() { return GetString("SHOP_VENDOR_ITEM_SOLD_OUT", true); }
    static std::string SUBSCRIPTION_DAY_REMAINING() { return GetString("SUBSCRIPTION_DAY_REMAINING", true); }
    // The headings in this class group the getters for the reader and play no part in the lookup;
    // ITEM_TYPE_EXP and ITEM_TYPE_SOUL work in the same way.
    static std::string ITEM_TYPE_CRYSTAL() { return GetString("ITEM_TYPE_CRYSTAL", true); }
    static std::string UNLOCK_ALL_CHAR_TIME_REMAIN() { return GetString("UNLOCK_ALL_CHAR_TIME_REMAIN", true); }
    static std::string SHOP_PURCHASE_VOD_CONFIRM_DESC() { return GetString("SHOP_PURCHASE_VOD_CONFIRM_DESC", true); }
    static std::string SHOP_PURCHASE_CONFIRM_DESC() { return GetString("SHOP_PURCHASE_CONFIRM_DESC", true); }
    static std::string BTN_WATCH() { return GetString("BTN_WATCH", true); }
    static std::string BTN_PURCHASE() { return GetString("BTN_PURCHASE", true); }

    // Shop cards and achievements.
    static std::string NOT_ENOUGH_CRYSTAL() { return GetString("NOT_ENOUGH_CRYSTAL", true); }
    static std::string NOT_ENOUGH_EVENT_COIN() { return GetString("NOT_ENOUGH_EVENT_COIN", true); }
    static std::string VIDEO_REWARD_UNAVAILABLE() { return GetString("VIDEO_REWARD_UNAVAILABLE", true); }
    static std::string SHOP_RESOURCES_TITLE() { return GetString("SHOP_RESOURCES_TITLE", true); }
    static std::string SHOP_TREASURE_TITLE() { return GetString("SHOP_TREASURE_TITLE", true); }
    // The digit is no problem in a key: TermFile refuses empty keys and keys with a space or tab
    // inside, and does not limit the other characters to letters.
    static std::string SHOP_TREASURE_BONUS_1_TIME() { return GetString("SHOP_TREASURE_BONUS_1_TIME", true); }
    // A caller that passes this text to fmt itself has to handle fmt::format_error when a
    // translation's placeholders do not fit the values. LocalizedFormat catches that error, logs
    // it and returns the text unfilled.
    static std::string SHOP_SOUL_CARD_TITLE_FORMAT() { return GetString("SHOP_SOUL_CARD_TITLE_FORMAT", true); }
    static std::string SHOP_STAMINA_CARD_TITLE_FORMAT() { return GetString("SHOP_STAMINA_CARD_TITLE_FORMAT", true); }
    static std::string SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT() { return GetString("SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT", true); }
    static std::string SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT() { return GetString("SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT", true); }
    // This key has no CARD part, unlike the two before it, so it cannot be derived from their
    // pattern.
    static std::string SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT() { return GetString("SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT", true); }
    static std::string SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT() { return GetString("SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT", true); }
    // The getter's name is not a key here: a missing term shows as "ACHIEVEMENT_TITLE".
    static std::string ACHIEVEMENT() { return GetString("ACHIEVEMENT_TITLE", true); }  // key "ACHIEVEMENT_TITLE"
    static std::string BTN_RESET() { return GetString("BTN_RESET", true); }
    static std::string UNLOCK_ACHIEVEMENT_NOTIFY() { return GetString("UNLOCK_ACHIEVEMENT_NOTIFY", true); }

    // Gift codes and invitations.
    static std::string GIFTCODE_NOT_CONTAIN_REWARD() { return GetString("GIFTCODE_NOT_CONTAIN_REWARD", true); }
    static std::string YOU_RECEIVED_THIS_REWARD() { return GetString("YOU_RECEIVED_THIS_REWARD", true); }
    static std::string YOU_HAVE_REACHED_LIMIT() { return GetString("YOU_HAVE_REACHED_LIMIT", true); }
    // Also returned unfilled, with its placeholders, if it has some, still in the text.
    static std::string FB_INVITE_MAX_FORMAT() { return GetString("FB_INVITE_MAX_FORMAT", true); }

    // Gift-code entry.
    static std::string GIFTCODE_EMPTY() { return GetString("GIFTCODE_EMPTY", true); }
};

}  // namespace av
