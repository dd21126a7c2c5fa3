/*
 * Chooses the clue cards for an object and their order. A variant with tools gets the picture
 * alone; the others get three cards of letters or looks, then the name, the picture and the hint.
 * One `LetterMask` serves all three letter cards, so a later card keeps the letters of the earlier
 * ones and adds to them.
 */
#include "games/hiddenDetective/Clue.h"

#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace games {

using namespace platform;
using enum ClueType;

namespace {

constexpr std::array<std::size_t, 3> percentsRevealed{42, 60, 77};
constexpr int mostPicks = 201;

/// A name whose letters are revealed a few at a time.
class LetterMask {
public:
    explicit LetterMask(const std::string& name) : letters(characters(name)), shown(letters.size()) {}

    /// Reveals letters at random until that share of all characters shows.
    void insertLetters(std::size_t percent) {
        // Spaces count towards the share but are never revealed. A name of 10 characters wants 4,
        // 6 and 7 letters on the three cards.
        const std::size_t wanted = letters.size() * percent / 100;
        // The limit on picks ends the loop when a name has fewer letters than wanted, or when
        // chance keeps hitting places already shown. An empty name wants 0, so no random place is
        // asked for.
        for (int pick = 0; pick < mostPicks && revealed < wanted; ++pick) {
            const std::size_t place = randomIndex(letters.size());
            if (letters[place] != " " && !shown[place]) {
                shown[place] = true;
                ++revealed;
            }
        }
    }

    std::string text() const {
        std::string masked;
        for (std::size_t place = 0; place < letters.size(); ++place)
            masked += shown[place] || letters[place] == " " ? letters[place] : "-";
        return masked;
    }

private:
    std::vector<std::string> letters;
    std::vector<bool> shown;
    std::size_t revealed = 0;
};

std::vector<Clue> letterCards(const std::string& name) {
    LetterMask mask(name);
    std::vector<Clue> cards;
    for (const std::size_t percent : percentsRevealed) {
        mask.insertLetters(percent);
        cards.push_back({PART_WORD, mask.text()});
    }
    return cards;
}

std::vector<Clue> lookCards(ClueOrder order) {
    if (order == ClueOrder::FirstPlay)
        return {{OUTLINE}, {COLOR}, {LOCATION}};
    return {{OUTLINE}, {LOCATION}, {COLOR}};
}

} // namespace

std::vector<Clue> generateClueCards(Variant variant, const std::string& name, ClueOrder order) {
    if (usesTools(variant))
        return {{PICTURE}};
    std::vector<Clue> cards = variant == Variant::Words ? letterCards(name) : lookCards(order);
    cards.insert(cards.end(), {{WORD}, {PICTURE}, {HINT}});
    return cards;
}

} // namespace games
