/*
 * Adds up how the battles of an encounter came out and prints the sums as a table. Each battle
 * passes once through Add, which keeps running totals and the worst shares so far; the means are
 * worked out from these when FormatTable asks for them. A lost battle counts as 0% HP, while its
 * MP is taken as it was left.
 */
#include "kxbalance/tally.hpp"

#include <fmt/format.h>

namespace kxbalance {
namespace {

float Percent(int part, int whole) {
    return whole > 0 ? 100.0f * static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

std::string Levels(const Encounter& encounter) {
    std::string text;
    for (const Member& member : encounter.party) text += fmt::format("{}{}", text.empty() ? "" : " ", member.level);
    return text;
}

}  // namespace

void Tally::Add(const Outcome& outcome, int seed) {
    ++m_battles;
    // The count goes up only for an unfinished battle, and only the first of them finds it at 0
    // and leaves its seed.
    if (!outcome.over && m_endless++ == 0) m_endlessSeed = seed;
    m_wins += outcome.won;
    m_rounds += outcome.rounds;
    m_fallen += outcome.fallen;
    m_experience += outcome.won ? outcome.experience : 0;
    const float hp = outcome.won ? Percent(outcome.hp, outcome.hpMax) : 0.0f;
    const float mp = Percent(outcome.mp, outcome.mpMax);
    m_hp += hp;
    m_mp += mp;
    m_worstHp = std::min(m_worstHp, hp);
    m_worstMp = std::min(m_worstMp, mp);
}

float Tally::MeanRounds() const {
    return m_battles ? static_cast<float>(m_rounds) / static_cast<float>(m_battles) : 0.0f;
}
float Tally::MeanHp() const { return m_battles ? static_cast<float>(m_hp / m_battles) : 0.0f; }
float Tally::MeanMp() const { return m_battles ? static_cast<float>(m_mp / m_battles) : 0.0f; }
// The worst shares start at 100, which a tally without battles must not show as a result.
float Tally::WorstHp() const { return m_battles ? m_worstHp : 0.0f; }
float Tally::WorstMp() const { return m_battles ? m_worstMp : 0.0f; }
float Tally::MeanFallen() const {
    return m_battles ? static_cast<float>(m_fallen) / static_cast<float>(m_battles) : 0.0f;
}
// Taken over the wins alone, as Add leaves out what a lost battle earned: wins of 30 and 50 and
// one loss give 40.
float Tally::MeanExperience() const {
    return m_wins ? static_cast<float>(m_experience) / static_cast<float>(m_wins) : 0.0f;
}

std::string FormatTable(std::span<const Tally> tallies) {
    std::string text =
        "| encounter | levels | battles | wins | rounds | HP left, mean | HP left, worst | MP left, mean | MP left, "
        "worst | fallen | experience |\n"
        "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const Tally& tally : tallies) {
        text += fmt::format(
            "| {} | {} | {} | {:.1f}% | {:.1f} | {:.0f}% | {:.0f}% | {:.0f}% | {:.0f}% | {:.2f} | {:.0f} |\n",
            tally.encounter().name, Levels(tally.encounter()), tally.battles(), Percent(tally.wins(), tally.battles()),
            tally.MeanRounds(), tally.MeanHp(), tally.WorstHp(), tally.MeanMp(), tally.WorstMp(), tally.MeanFallen(),
            tally.MeanExperience());
    }
    return text;
}

}  // namespace kxbalance
