#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace platform::cloud {

// Who asks: the signed-in user's id (empty while nobody is signed in) and
// whether that user is an operator.
struct DatabaseIdentity {
    std::string userId;
    bool isOperator = false;
};

// What a write would change, for the rules that look at values.
struct WriteFacts {
    // The value written and the one stored now; null when not known.
    const json::Json* value = nullptr;
    const json::Json* stored = nullptr;
    // The user that owns the character id the path names (see
    // DatabaseRules::OwnedCharacterId); empty while nobody does.
    std::string owner;
};

// Who writes to the local cloud and what its settings allow.
struct DatabaseRules {
    // The writing install's device id; the ids of the corpses it leaves
    // begin with it and "_".
    std::string writerDeviceId;
    // The setting "corpses.upload": while off, no corpse is written.
    bool corpsesUpload = true;

    // The fault of a refused operation.
    static constexpr std::string_view kPermissionDenied = "Permission denied";
    // The members of an account record that may be written one at a time.
    static constexpr std::string_view kLastTimeLoaded = "lastTimeLoaded";
    static constexpr std::string_view kTodayLoadAvailable = "todayLoadAvailable";

    // Anyone reads the corpses, the configuration ("config",
    // "giftCodeConfig", "arena/config", "raid/config") and the gift codes'
    // usage records; a user reads its own
    // record ("usersData/{uid}") and what is below it. Nothing else is
    // readable: not the root, not another user's record, not the crash
    // reports.
    // Anyone signed in reads the arena's and the raid's hero snapshots; anyone
    // reads their claim flags, milestone lists and kill counts.
    bool MayRead(std::string_view path, const DatabaseIdentity& who = {}) const;
    // What may be written, by path; every other path is refused, since no
    // rule grants it. `exists` tells whether something is stored at the
    // path, `removes` whether the write is null.
    // - A corpse's record ("corpses/corpseList/{id}") and its entry in a
    //   node's index ("corpses/corpseListOfNode/{node}/{id}") may be
    //   created, never replaced or removed, and only under an id of the
    //   writer's own.
    // - A user replaces or removes its own record whole, and writes
    //   "lastTimeLoaded" and "todayLoadAvailable" inside it alone.
    // - Operators write the configuration.
    // - A signed-in user creates a crash report ("crashReports/{id}"),
    //   never replaces or removes one.
    // - A hero snapshot ("{arena|raid}/usersData/mainCharactersData/{charId}")
    //   is written by the owner of the character id: the first signed-in
    //   user that wrote a record of that id.
    // - A claim flag ("arena/seasonal/seasons/{s}/usersWhoClaimRewardStatus/
    //   {charId}", "raid/seasons/{s}/{d}/usersWhoClaimRewardStatus/{charId}")
    //   is written by its owner, only as true and only once.
    // - A milestone list ("raid/seasons/{s}/{d}/usersClaimGlobalRewardStatus/
    //   {charId}", ids joined by ",") is written by its owner and only grows:
    //   the new list holds every stored id.
    // - A kill count ("raid/seasons/{s}/{d}/globalProgress/bk") changes only
    //   through the cloud's own functions, never by a client's write.
    bool MayWrite(std::string_view path, bool exists, bool removes, const DatabaseIdentity& who = {},
                  const WriteFacts& facts = {}) const;
    // The character id whose owner decides a write at the path; none for
    // paths no character id owns.
    static std::optional<std::string> OwnedCharacterId(std::string_view path);

    // Whether the path lies in a gift code's usage records ("giftCodeUsage",
    // "giftCodeUser", "giftCodeUserGroup"), which only operators write one
    // by one, and everybody else only in one redemption (below).
    static bool IsGiftCodeUsage(std::string_view path);
    // Whether an update (full paths and values) is exactly one redemption of
    // one code by one user, judged against what is stored (`stored` reads a
    // path) at `nowSeconds`: the code's record exists and has not expired,
    // "giftCodeUsage/{code}/count" grows by one and stays within the record's
    // usageCount, and the user's flags ("giftCodeUsage/{code}/{user}",
    // "giftCodeUser/{user}/{code}" and, for a group of 0 or more,
    // "giftCodeUserGroup/{user}/{group}") are set to true for the first time.
    // Anyone may redeem, signed in or not: the game plays without a cloud
    // sign-in, and the user is the key the paths name.
    using StoredValue = std::function<std::optional<json::Json>(const std::string& path)>;
    static bool MayRedeemGiftCode(const std::vector<std::pair<std::string, json::Json>>& update,
                                  int64_t nowSeconds, const StoredValue& stored);
};

}  // namespace platform::cloud
