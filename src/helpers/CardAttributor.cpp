/*
 * Picks cards by weight with the help of a tree of partial sums. The request is checked first and
 * the weights are loaded into the tree; each round then turns random bits into a point below the
 * remaining total, finds the card that owns the point and takes its weight out. The tree and the
 * running total must change together, or later points would no longer match the cards left.
 */
#include "helpers/CardAttributor.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"

namespace helpers {
namespace {

// Sums of weights over ranges of cards (a Fenwick tree): removing a card and
// finding the card at a point of the remaining total both take log n steps.
class WeightTree {
public:
    explicit WeightTree(std::span<const Card> cards) : sums_(cards.size() + 1, 0) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].AttributionRate > 0) Add(i, cards[i].AttributionRate);
        }
    }

    int64_t Total() const {
        int64_t total = 0;
        for (size_t i = sums_.size() - 1; i > 0; i -= i & (~i + 1)) total += sums_[i];
        return total;
    }

    void Add(size_t card, int64_t weight) {
        for (size_t i = card + 1; i < sums_.size(); i += i & (~i + 1)) sums_[i] += weight;
    }

    // The card whose weight range holds `point`, 0 <= point < Total().
    size_t Find(int64_t point) const {
        size_t position = 0;
        size_t step = 1;
        while (step * 2 < sums_.size()) step *= 2;
        for (; step > 0; step /= 2) {
            // With `<=`, a point on a boundary belongs to the next card and empty ranges are
            // skipped. For weights 5, 0, 3 the entries are 0, 5, 5, 3: point 4 stays at card 0,
            // while point 5 steps over two entries and lands on card 2.
            if (position + step < sums_.size() && sums_[position + step] <= point) {
                position += step;
                point -= sums_[position];
            }
        }
        return position;
    }

private:
    // Entry i sums the cards ending at card i - 1, as many as the lowest set bit of i; entry 0
    // stays 0.
    std::vector<int64_t> sums_;
};

// Uniform in [0, bound), from 64 random bits.
int64_t DrawBelow(platform::engine::Random& generator, int64_t bound) {
    const uint64_t bits = (uint64_t{generator.NextUInt()} << 32) | generator.NextUInt();
    // The top half of the 128-bit product scales the bits down to below `bound` without a modulo:
    // bits of 2^63 and a bound of 8 give 4.
    return static_cast<int64_t>((static_cast<unsigned __int128>(bits) * static_cast<uint64_t>(bound)) >> 64);
}

platform::engine::Random& SharedGenerator() {
    static platform::engine::Random generator(
        static_cast<int32_t>(TimeUtils::CurrentTime().MillisecondsSince1970()));
    return generator;
}

}  // namespace

std::vector<Card> CardAttributor::PickMultipleCards(std::span<const Card> cards, int count) {
    return PickMultipleCards(cards, count, SharedGenerator());
}

std::vector<Card> CardAttributor::PickMultipleCards(std::span<const Card> cards, int count,
                                                    platform::engine::Random& generator) {
    int positive = 0;
    for (const Card& card : cards) positive += card.AttributionRate > 0 ? 1 : 0;
    // With no more draws than positive weights, the total is still above 0 at every draw, as Find
    // requires.
    if (count < 0 || count > positive) {
        throw core::ArgumentError(
            fmt::format("Cannot pick {0} cards from {1} cards of positive weight", count, positive));
    }
    WeightTree tree(cards);
    int64_t total = tree.Total();
    std::vector<Card> picked;
    picked.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const size_t index = tree.Find(DrawBelow(generator, total));
        picked.push_back(cards[index]);
        // Leaves the card an empty range, so it cannot be found again, and the other cards keep
        // their indexes.
        tree.Add(index, -int64_t{cards[index].AttributionRate});
        total -= cards[index].AttributionRate;
    }
    return picked;
}

}  // namespace helpers
