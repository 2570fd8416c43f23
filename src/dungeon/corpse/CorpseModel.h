#pragma once

#include <memory>
#include <string>

#include "dungeon/corpse/DeathPosition.h"
#include "platform/json/JsonFwd.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon::corpse {

// One corpse as the cloud keeps it: a copy of the fallen hero and where it
// fell.
class CorpseModel {
public:
    CorpseModel();
    CorpseModel(std::unique_ptr<userdata::MainCharacterData> mainCharacterData, DeathPosition deathPosition);
    ~CorpseModel();
    CorpseModel(CorpseModel&&) noexcept;
    CorpseModel& operator=(CorpseModel&&) noexcept;

    // Null only in a record that was read without one.
    const userdata::MainCharacterData* MainCharacterData() const { return mainCharacterData.get(); }
    const corpse::DeathPosition& GetDeathPosition() const { return deathPosition; }

    // The record's JSON text as the cloud stores it: type hints on, and "_"
    // after every key of the hero's maps, as the hero's cloud save writes
    // them.
    std::string ToCloudJson() const;

    // "MainCharacterData", "DeathPosition".
    static const platform::json::FieldTable<CorpseModel>& JsonFields();

private:
    std::unique_ptr<userdata::MainCharacterData> mainCharacterData;
    corpse::DeathPosition deathPosition;
};

// What of a hero a corpse carries: who it is, its level, what it wears and
// the pet it keeps (only those worn pieces and that pet of its inventory),
// its skills and presets and its masteries; nothing else of the account.
std::unique_ptr<userdata::MainCharacterData> CorpseCopyOf(const userdata::MainCharacterData& hero);

}  // namespace dungeon::corpse
