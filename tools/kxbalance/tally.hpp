#pragma once

#include <span>
#include <string>

#include "kxbalance/arena.hpp"

namespace kxbalance {

/// The battles of one encounter so far.
class Tally {
public:
    explicit Tally(const Encounter& encounter) : m_encounter(&encounter) {}

    void Add(const Outcome& outcome, int seed);

    const Encounter& encounter() const { return *m_encounter; }
    int battles() const { return m_battles; }
    int wins() const { return m_wins; }
    /// Battles still going after the most rounds, and the first seed of one; 0 for none.
    int endless() const { return m_endless; }
    int endlessSeed() const { return m_endlessSeed; }
    /// Means over every battle; shares of the party's most HP and MP, in percent.
    float MeanRounds() const;
    float MeanHp() const;
    float MeanMp() const;
    /// The least share that any battle left, in percent: 0 once a battle was lost.
    float WorstHp() const;
    float WorstMp() const;
    float MeanExperience() const;
    float MeanFallen() const;

private:
    const Encounter* m_encounter;
    int m_battles = 0, m_wins = 0, m_endless = 0, m_endlessSeed = 0;
    long m_rounds = 0, m_experience = 0, m_fallen = 0;
    double m_hp = 0.0, m_mp = 0.0;
    float m_worstHp = 100.0f, m_worstMp = 100.0f;
};

/// The table of docs/content.md: one row a tally.
std::string FormatTable(std::span<const Tally> tallies);

}  // namespace kxbalance
