/*
 * Turns a calculation written as words into the party AI's item list, one item for each word.
 */
#include "support/party_ai_battle.hpp"

#include <map>
#include <sstream>

namespace kx::test {

std::vector<VARIANT_DATA> Items(std::string_view text) {
    static const std::map<std::string, int> operators = {
        {"ADD", 1},    {"SUB", 2},  {"MUL", 3},     {"DIV", 4},   {"AND", 5}, {"OR", 6},   {"XOR", 7},
        {"LESSEQ", 8}, {"LESS", 9}, {"MOREEQ", 10}, {"MORE", 11}, {"EQ", 12}, {"NOT", 13}, {"PERCENT", 14}};
    static const std::map<std::string, int> sentences = {
        {"END", 0}, {"PARTY", 1}, {"ENEMY", 2}, {"ACTOR", 3}, {"TARGET", 4}};
    std::vector<VARIANT_DATA> items;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        using T = VARIANT_DATA::TYPE;
        // Whole names are looked up before the prefixes; otherwise SUB would be taken for S and a
        // number, and std::stoi would throw on "UB".
        if (operators.contains(word)) {
            items.emplace_back(operators.at(word), T::OPERATOR);
        } else if (sentences.contains(word)) {
            items.emplace_back(sentences.at(word), T::SENTENCE);
        } else if (word.starts_with('S')) {
            // Gives a sentence by its bare number: S7 becomes sentence 7.
            items.emplace_back(std::stoi(word.substr(1)), T::SENTENCE);
        } else if (word.starts_with('F')) {
            // A point or "inf" makes a float, so 2.0 and 2 give items of different types. A word
            // that fits no form throws in std::stoi.
            items.emplace_back(std::stoi(word.substr(1)), T::FUNCTION);
        } else if (word.find('.') != std::string::npos || word.find("inf") != std::string::npos) {
            items.emplace_back(std::stof(word));
        } else {
            items.emplace_back(std::stoi(word));
        }
    }
    return items;
}

}  // namespace kx::test
