/*
 * Checks rules the battle loop applies around the fighting itself: which statuses return to the
 * field, when a booked turn is carried out, how combatants fade near the camera, how the light
 * dims and how weapon memory is divided. The cases pass hand-made inputs straight to the functions
 * and compare the results. The delay slots and weapon memory are shared state that outlives a
 * test, so each case that uses them sets them up first.
 */
#include <gmock/gmock.h>

#include "battle/core/ai_param.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "field/map/map_lighting_info.hpp"

namespace kx {
namespace {

using namespace ai_param;

TEST(BattleLoopRules, APartyMemberTakesOnlyItsLastingStatusesBackToTheField) {
    // Bit 40 does not fit into 32 bits, so a status mask narrowed to int on its way through would
    // lose it and fail the first case.
    constexpr int64_t kHigh = int64_t{1} << 40;
    struct Case {
        int64_t status;
        bool cursed;
        int hp;
        int64_t field;
    };
    const Case cases[] = {
        // Deadly poison becomes ordinary poison; round-bound statuses go, the high bits stay.
        {BTL_STATUS_POISON_HIGH | BTL_STATUS_SLEEP | kHigh, false, 5, BTL_STATUS_POISON | kHigh},
        {BTL_STATUS_POISON | BTL_STATUS_PARALYSIS, false, 5, BTL_STATUS_POISON},
        // Nobody with HP above 0 enters the field dead; the fallen stay dead.
        {BTL_STATUS_DEAD, false, 1, 0},
        {BTL_STATUS_DEAD | BTL_STATUS_POISON_HIGH, false, 0, BTL_STATUS_DEAD | BTL_STATUS_POISON},
        // A wearer of cursed equipment is cursed whatever the battle left.
        {0, true, 5, BTL_STATUS_CURSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kx_battle::FieldStatusAfterBattle(c.status, c.cursed, c.hp), c.field) << std::hex << c.status;
    }
}

TEST(BattleLoopRules, ABookedTurnWaitsASecondFrameAndAFullTableBooksNothing) {
    kxCScene scene;
    std::vector<kx_battle::DELAY_EFFECT_INFO>& slots = kx_battle::DelayEffectList();
    slots.assign(kx_battle::DELAY_EFFECT_NUM, {});
    kx_battle::AddDelayRotate(130);
    EXPECT_EQ(slots[0].sceneid, 130);
    // The first call leaves the booking in its slot. The second one clears it, and -1 in sceneid
    // marks the slot as free again.
    kx_battle::DelayRotate(scene);
    EXPECT_EQ(slots[0].sceneid, 130) << "not on the first frame";
    kx_battle::DelayRotate(scene);
    EXPECT_EQ(slots[0].sceneid, -1);

    // The ids run from 128 upwards and must stop short of 140, or the count below would find a
    // slot of this loop instead of proving that the extra booking was refused.
    for (int i = 0; i < kx_battle::DELAY_EFFECT_NUM; ++i) kx_battle::AddDelayRotate(128 + i);
    kx_battle::AddDelayRotate(140);
    EXPECT_EQ(std::ranges::count(slots, 140, &kx_battle::DELAY_EFFECT_INFO::sceneid), 0);
    slots.clear();
    kx_battle::AddDelayRotate(140);
    kx_battle::DelayRotate(scene);  // dropped slots: nothing to do
    EXPECT_TRUE(slots.empty());
}

TEST(BattleLoopRules, ACombatantFadesOutWithinItsBodyAndInOverTheNextFiveUnits) {
    // With a body of 10 the fade is (d - 10) / 5, held between 0 and 1: 12.5 gives 2.5 / 5 = 0.5.
    const std::pair<float, float> cases[] = {{9.0f, 0.0f}, {10.0f, 0.0f}, {12.5f, 0.5f}, {15.0f, 1.0f}, {40.0f, 1.0f}};
    for (const auto& [d, fade] : cases) EXPECT_FLOAT_EQ(kx_battle::ProximityFade(d, 10.0f, 0.0f), fade) << d;
    EXPECT_FLOAT_EQ(kx_battle::ProximityFade(12.5f, 10.0f, 2.5f), 0.0f) << "the clip distance widens the body";
}

TEST(BattleLoopRules, TheBattleLightDimsTheSunsByTheFourthPowerAndTheAmbientOnce) {
    CMapLightingInfo light;
    light.dirlight[0].color = {1.0f, 1.0f, 1.0f, 1.0f};
    light.ambient = {0.8f, 0.8f, 0.8f, 1.0f};
    float sky = 0.0f;
    // The sun gets the factor four times, 0.5 * 0.5 * 0.5 * 0.5 = 1/16, the ambient once, 0.8 *
    // 0.5 = 0.4.
    kx_battle::ScaleBattleLight(light, 0.5f, 0.0f, sky);
    EXPECT_FLOAT_EQ(light.dirlight[0].color.r, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(light.ambient.r, 0.4f);
    EXPECT_FLOAT_EQ(light.ambient.a, 1.0f) << "alpha of the ambient kept";
    EXPECT_FLOAT_EQ(sky, 0.5f);

    CMapLightingInfo dark;
    dark.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    kx_battle::ScaleBattleLight(dark, 1.0f, 0.5f, sky);
    EXPECT_FLOAT_EQ(dark.ambient.r, 0.75f);
    EXPECT_FLOAT_EQ(sky, 0.5f);
}

TEST(BattleLoopRules, TwoExtraWeaponsFillTheirMemoryExactly) {
    btl_pcinfo::InitBtlPCInfo(nullptr);
    EXPECT_EQ(btl_pcinfo::btlPCInfoStack().GetRemain(), 0);
    EXPECT_EQ(btl_pcinfo::btlPCInfo()[1].m_stack.GetSize(), CBtlPCInfo::kWeaponMemory);
    EXPECT_EQ(btl_pcinfo::SetReferance(nullptr, "h", nullptr, "h"), 0);
}

}  // namespace
}  // namespace kx
