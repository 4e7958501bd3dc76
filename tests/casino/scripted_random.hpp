#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "casino/casino_random.hpp"

namespace kx::test {

/// A casino source that answers each range it was given from its own list, in call order, so that the order in which
/// ranges are asked does not matter. Once a list has run out it answers its low end; every float its low end, every
/// rotation none. A range it was not given fails the test.
class ScriptedRandom final : public casino::RandomSource {
public:
    using Range = std::pair<int, int>;

    ScriptedRandom& Give(Range range, std::deque<int> answers) {
        m_ints[range] = std::move(answers);
        return *this;
    }
    int Int(int low, int high) override {
        const auto it = m_ints.find({low, high});
        if (it == m_ints.end()) {
            ADD_FAILURE() << "a draw from " << low << " to " << high << " that the test did not expect";
            return low;
        }
        if (it->second.empty()) return low;
        const int answer = it->second.front();
        it->second.pop_front();
        return answer;
    }
    float Float(float low, float) override { return low; }
    engine::Quat Rotation() override { return engine::Quat(1.0f, 0.0f, 0.0f, 0.0f); }

private:
    std::map<Range, std::deque<int>> m_ints;
};

/// Installs `source` as the casino's for as long as it lives.
class PinnedRandom {
public:
    explicit PinnedRandom(ScriptedRandom* source) { casino::SetRandomSource(std::unique_ptr<ScriptedRandom>(source)); }
    ~PinnedRandom() { casino::SetRandomSource(nullptr); }
};

}  // namespace kx::test
