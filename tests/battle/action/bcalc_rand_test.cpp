/*
 * Pins down the number source behind the battle formulas: a generator whose state moves by seed *
 * 1566083941 + 1, and three variants that answer with the middle, the top or the bottom of what is
 * asked. Equal seeds must give equal sequences, and the fixed variants let other tests state exact
 * damage values.
 */
#include "battle/action/calc/bcalc_rand.hpp"

namespace kx::test {
namespace {

TEST(CalcRandom, SeededSequence) {
    bcalcRand source(0);
    EXPECT_EQ(source.iGet(), 1u);
    EXPECT_EQ(source.iGet(), 1566083941u + 1u);
    bcalcRand fresh(0);
    EXPECT_FLOAT_EQ(fresh.fGet(), 1.0f / 1664524.0f);
    bcalcRand a(12345), b(12345);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.fGet(), b.fGet());
}

TEST(CalcRandom, WholeNumbersBelowN) {
    bcalcRand source(7);
    const uint32_t before = source.seed;
    EXPECT_EQ(source.iGet(0), 0);
    EXPECT_EQ(source.iGet(-3), 0);
    EXPECT_EQ(source.seed, before);  // no draw
    for (int i = 0; i < 100; ++i) EXPECT_EQ(source.iGet(1), 0);
    for (int i = 0; i < 200; ++i) {
        const int k = source.iGet(6);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 6);
    }
}

TEST(CalcRandom, ADrawOfZeroMeetsAChanceOfZero) {
    // The seed whose next value is 0: seed * a + 1 = 0 modulo 2^32, with the inverse of a by Newton's steps.
    uint32_t inverse = 1;
    // Each step doubles the number of correct low bits. An odd multiplier starts with at least
    // one, so five steps reach 32.
    for (int i = 0; i < 5; ++i) inverse *= 2u - 1566083941u * inverse;
    bcalcRand source(static_cast<uint32_t>(-1) * inverse);
    EXPECT_TRUE(source.Prob(0.0f));
}

TEST(CalcRandom, FixedAnswerSources) {
    bcalcRandAvg avg;
    EXPECT_EQ(avg.iGet(5), 2);
    EXPECT_EQ(avg.Range(-1.0f, 1.0f), 0.0f);
    // The averaged source refuses a critical hit even at 0.9 but meets an ordinary chance of
    // 0.001, so averaged damage stays free of critical blows.
    EXPECT_FALSE(avg.KaishinProb(0.9f));
    EXPECT_TRUE(avg.Prob(0.001f));

    bcalcRandEver1 one;
    EXPECT_EQ(one.iGet(4), 3);
    EXPECT_EQ(one.Range(2.0f, 5.0f), 5.0f);
    EXPECT_TRUE(one.Prob(0.0f));
    EXPECT_TRUE(one.KaishinProb(0.0f));

    bcalcRandEver0 zero;
    EXPECT_EQ(zero.iGet(4), 0);
    EXPECT_EQ(zero.Range(2.0f, 5.0f), 2.0f);
    EXPECT_FALSE(zero.Prob(1.0f));

    // The variants reach their own draw through the base class.
    bcalcRand& base = avg;
    EXPECT_EQ(base.iGet(9), 4);
}

}  // namespace
}  // namespace kx::test
