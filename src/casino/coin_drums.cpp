/*
 * Works out where each digit drum stands while the bet changes. `AddCasinoBetCoin` splits the old
 * and new totals into digits and gives each a step per frame; `Step`, called once a frame, moves
 * them until they land. Type 0 takes each digit straight to its new value, while type 1 counts the
 * whole number evenly and lets the digits follow.
 */
#include "casino/coin_drums.hpp"

#include <cmath>

#include "engine/core/numbers.hpp"

namespace kx {
namespace {

constexpr int kDigits = CoinDrums::MAX_NUMBER_NUM;

int Digit(int number, int i) {
    for (int k = 0; k < i; ++k) number /= 10;
    return number % 10;
}

int Power(int i) {
    int p = 1;
    for (int k = 0; k < i; ++k) p *= 10;
    return p;
}

}  // namespace

void CoinDrums::AddCasinoBetCoin(int _Add, int _Cnt, int _Type) {
    const int add = _Add, cnt = _Cnt, type = _Type;
    const int before = slot_bet_coin, after = before + add;
    const float steps = static_cast<float>(cnt);
    casino_coin_old = static_cast<float>(before);
    casino_coin_end = static_cast<float>(after);
    if (type == 0 || type == 1) {
        for (std::size_t i = 0; i < kDigits; ++i) {
            const int o = std::abs(Digit(before, static_cast<int>(i))), n = std::abs(Digit(after, static_cast<int>(i)));
            // The drums start from the old total's digits even when an earlier roll is still under
            // way, so they jump to where that roll would have ended.
            casino_coin_keta1[i] = static_cast<float>(o);
            casino_coin_keta2[i] = static_cast<float>(n);
            casino_coin_stop[i] = o == n;
            // For 5 + 7 = 12 over 10 frames, the units go back from 5 to 2 by -0.3 a frame and the
            // tens from 0 to 1 by 0.1.
            if (type == 0) casino_coin_add2[i] = o == n ? 0.0f : static_cast<float>(n - o) / steps;
        }
    }
    if (type == 1) {
        casino_coin_add = static_cast<float>(add) / steps;
        const auto share = [&](std::size_t i) { return static_cast<float>(add / Power(static_cast<int>(i))) / steps; };
        for (std::size_t i = 0; i + 1 < kDigits; ++i) {
            if (casino_coin_stop[i + 1]) {
                casino_coin_add2[i] = casino_coin_stop[i] ? 0.0f : share(i);
            } else {
                // A digit that ends where it began must still turn when the one above it changes:
                // from 15 to 25 the units stay 5 but have ten coins to pass. The loop reads the
                // flag above before changing it, so only the place just below a changed digit
                // wakes: from 0 to 100 the units stay still.
                casino_coin_stop[i] = false;
                casino_coin_add2[i] = share(i);
            }
        }
        casino_coin_add2[kDigits - 1] = casino_coin_stop[kDigits - 1] ? 0.0f : share(kDigits - 1);
    }
    casino_coin_drum_roll_type = type;
    slot_bet_coin = after;
}

void CoinDrums::Step() {
    if (casino_coin_drum_roll_type == 1) {
        const float target = static_cast<float>(engine::ToInt(casino_coin_end));
        if (casino_coin_old == target) return;
        if (std::abs(target - casino_coin_old) <= std::abs(casino_coin_add)) {
            casino_coin_old = target;
            // Taking the target digits as they are drops any fraction that the steps have left.
            casino_coin_keta1 = casino_coin_keta2;
            return;
        }
        const bool down = casino_coin_add < 0.0f;
        for (std::size_t i = 0; i < kDigits; ++i) {
            if (casino_coin_stop[i]) continue;
            casino_coin_keta1[i] += casino_coin_add2[i];
            // The drum is a ring of ten, so -0.3 and 9.7 are the same place.
            if (casino_coin_keta1[i] < 0.0f) casino_coin_keta1[i] += 10.0f;
        }
        for (std::size_t i = 0; i + 1 < kDigits; ++i) {
            if (casino_coin_stop[i + 1] || casino_coin_keta1[i] <= 9.0f) continue;
            casino_coin_keta1[i + 1] += casino_coin_keta1[i] - (down ? 10.0f : 9.0f);
            if (casino_coin_keta1[i + 1] < 0.0f) casino_coin_keta1[i + 1] += 10.0f;
        }
        casino_coin_old += casino_coin_add;
        return;
    }
    if (casino_coin_drum_roll_type != 0) return;
    bool allStopped = true;
    float shown = 0.0f;
    for (std::size_t i = 0; i < kDigits; ++i) {
        // An unchanged digit has distance 0 and step 0, so it counts as landed at once.
        if (std::abs(casino_coin_keta2[i] - casino_coin_keta1[i]) <= std::abs(casino_coin_add2[i])) {
            casino_coin_keta1[i] = casino_coin_keta2[i];
            casino_coin_stop[i] = true;
        } else {
            casino_coin_keta1[i] += casino_coin_add2[i];
        }
        if (!casino_coin_stop[i]) allStopped = false;
        shown += casino_coin_keta1[i] * static_cast<float>(Power(static_cast<int>(i)));
    }
    casino_coin_old = allStopped ? casino_coin_end : static_cast<float>(engine::ToInt(shown));
}

}  // namespace kx
