#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform::engine {
class Random;
}

namespace helpers {

struct Card {
    int32_t Id = 0;
    // The card's weight; 0 or less and it is never drawn.
    int32_t AttributionRate = 0;
};

// Weighted drawing of cards without replacement: each draw takes one of the
// cards not drawn yet with probability weight / (sum of their weights).
class CardAttributor {
public:
    // Draws with one generator for the whole process, seeded from the game
    // clock at first use and never re-seeded. Main thread only.
    static std::vector<Card> PickMultipleCards(std::span<const Card> cards, int count);
    // The same with a given generator. Answers the cards in draw order.
    // Throws core::ArgumentError when `count` is negative or above the number
    // of cards of positive weight.
    static std::vector<Card> PickMultipleCards(std::span<const Card> cards, int count,
                                               platform::engine::Random& generator);
};

}  // namespace helpers
