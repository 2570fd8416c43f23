#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/heroes/CharacterName.h"
#include "services/analytics/DurationMetric.h"

namespace dungeon {
enum class StartGameSources : int32_t;
}

namespace services {

class Sender;

// The hero values the first-generation general events carry, read when the
// event is sent.
struct GeneralData {
    config::CharacterName characterName = config::CharacterName::Undefined;
    // "Level_" and the level.
    std::string level;
    // Total time played, seconds.
    float playingTime = 0.0f;
};

// The hero values the screen and loading-screen events carry.
struct ScreenHeroData {
    config::CharacterName characterName = config::CharacterName::Undefined;
    int32_t level = 0;
    float playingTime = 0.0f;
    double realMoneySpent = 0.0;
    // The node value of the highest unlocked world-map node, "null" for none.
    std::string highestNode = "null";
    // The hero's arena standing, "null" without season progress.
    std::string arena = "null";
};

// "General.StartGame".
void SendStartGame(Sender& sender, const GeneralData* generalData, dungeon::StartGameSources source,
                   config::CharacterName characterName);

// "General.InitData": the version text only.
void SendInitData(Sender& sender, const std::string& version);

// "general_loading_screen".
void SendLoadingScene(Sender& sender, const ScreenHeroData& hero, int32_t dailyLoginCount);

// The time from the game start to the first showing of a scene, or from a
// dungeon's entry to the end of its set-up: the first-generation event with
// its loading-time key, over the hero values given before the send.
class LoadingTimeMetric final : public DurationMetric {
public:
    enum class Kind { EnterMainScene, EnterWorldMap, EnterDungeonMode };

    LoadingTimeMetric(Kind kind, Sender& sender) : kind_(kind), sender_(&sender) {}
    void SetGeneralData(GeneralData generalData) { generalData_ = std::move(generalData); }

protected:
    std::string_view ClassName() const override;
    void OnSend(double duration) override;

private:
    Kind kind_;
    Sender* sender_;
    GeneralData generalData_;
};

// The time spent on one screen: started when the screen shows, sent as
// "general_screen" when the next one shows.
class GeneralScene final : public DurationMetric {
public:
    GeneralScene(Sender& sender, ScreenHeroData hero, std::string previousLocation)
        : sender_(&sender), hero_(std::move(hero)), previousLocation_(std::move(previousLocation)) {}

    const std::string& PreviousLocation() const { return previousLocation_; }
    const std::string& Location() const { return location_; }
    void SetLocation(std::string location) { location_ = std::move(location); }

protected:
    std::string_view ClassName() const override { return "GeneralScene"; }
    void OnSend(double duration) override;

private:
    Sender* sender_;
    ScreenHeroData hero_;
    std::string previousLocation_;
    std::string location_;
};

// The time from showing the name popup to confirming a name: sent as
// "General.SetCharacterName" and then "progress_set_character_name".
class SetCharacterName final : public DurationMetric {
public:
    explicit SetCharacterName(Sender& sender) : sender_(&sender) {}

    void SetGeneralData(GeneralData generalData) { generalData_ = std::move(generalData); }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    std::string_view ClassName() const override { return "SetCharacterName"; }
    void OnSend(double duration) override;

private:
    Sender* sender_;
    GeneralData generalData_;
    std::string name_;
};

}  // namespace services
