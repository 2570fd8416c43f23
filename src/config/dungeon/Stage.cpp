/*
 * Splits the goal and losing-condition texts of a stage into names and cookies, and lists the JSON
 * fields of stages and their elements. A Stage is first filled through its field table;
 * ProcessGoals and ProcessLosingConditions then derive the records that its getters expose. The
 * two steps are independent of each other, and changing the source texts later does not update the
 * records until they run again.
 */
#include "config/dungeon/Stage.h"

#include <fmt/format.h>

#include <string_view>

#include "config/registry/ConfigDataError.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// Every piece between separators, empty ones included.
std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last piece end is npos, and substr clamps the oversized length to the rest of
        // the text. After a trailing separator start equals the text's size, which substr still
        // accepts, so "A." gives "A" and "".
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

Goal::Goal(std::string goalText) : text(std::move(goalText)) {
    // Reads the member, because the parameter has already been moved from.
    auto pieces = SplitAll(text, '.');
    // SplitAll returns at least one piece, so front() is valid even for an empty text, which gives
    // an empty name and no cookies. "KillSpecificTypeOfEnemy.BOSS.1" gives that first word as name
    // and the cookies "BOSS" and "1".
    name = std::move(pieces.front());
    cookies.assign(std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));
}

LosingCondition::LosingCondition(std::string conditionText) : text(std::move(conditionText)) {
    auto pieces = SplitAll(text, '_');
    name = std::move(pieces.front());
    // The cookies stay texts: "CountdownTimer_90" leaves "90" here, not a number.
    cookies.assign(std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));
}

const FieldTable<Stage>& Stage::JsonFields() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const auto fields = FieldTable<Stage>("Stage")
                                   .Field("id", &Stage::id)
                                   .Field("goals", &Stage::goals)
                                   .Field("losingConditions", &Stage::losingConditions)
                                   .Field("challengeIds", &Stage::challengeIds);
    return fields;
}

void Stage::ProcessGoals() {
    // Only an absent array fails; an empty one passes and leaves an empty list, which Goals()
    // returns as non-null.
    if (!goals) throw ConfigDataError(fmt::format("Stage '{0}' has no goals", id));
    std::vector<Goal> processed;
    processed.reserve(goals->size());
    for (const auto& text : *goals) processed.emplace_back(text);
    // Replaces the earlier records in one step, so pointers obtained from Goals() before this call
    // must not be used for the old elements.
    processedGoals = std::move(processed);
}

void Stage::ProcessLosingConditions() {
    if (!losingConditions) throw ConfigDataError(fmt::format("Stage '{0}' has no losing conditions", id));
    std::vector<LosingCondition> processed;
    processed.reserve(losingConditions->size());
    for (const auto& text : *losingConditions) processed.emplace_back(text);
    processedLosingConditions = std::move(processed);
}

const FieldTable<Challenge>& Challenge::JsonFields() {
    static const auto fields = FieldTable<Challenge>("Challenge")
                                   .Field("id", &Challenge::id)
                                   .Field("startTriggerId", &Challenge::startTriggerId)
                                   .Field("mainTriggerId", &Challenge::mainTriggerId);
    return fields;
}

const FieldTable<Trigger>& Trigger::JsonFields() {
    // The members live in NamedElement, while the table is typed and named for Trigger; Gate and
    // StageActivator follow the same pattern.
    static const auto fields = FieldTable<Trigger>("Trigger")
                                   .Field("id", &NamedElement::id)
                                   .Field("name", &NamedElement::name)
                                   .Field("cookies", &NamedElement::cookies);
    return fields;
}

const FieldTable<Gate>& Gate::JsonFields() {
    static const auto fields = FieldTable<Gate>("Gate")
                                   .Field("id", &NamedElement::id)
                                   .Field("name", &NamedElement::name)
                                   .Field("cookies", &NamedElement::cookies);
    return fields;
}

const FieldTable<StageActivator>& StageActivator::JsonFields() {
    static const auto fields = FieldTable<StageActivator>("StageActivator")
                                   .Field("id", &NamedElement::id)
                                   .Field("name", &NamedElement::name)
                                   .Field("cookies", &NamedElement::cookies);
    return fields;
}

}  // namespace config
