/*
 * Checks, one table row for each rule, how hit points and status bits become a base motion: death
 * wins over a status, a status over weakness, and weakness over the plain stance.
 */
#include "battle/core/ai_param.hpp"
#include "battle/core/round/btl_playdata.hpp"

namespace kx::test {
namespace {

using namespace ai_param;

TEST(BaseMotion, WeaknessThenStatusesInTableOrderThenDeath) {
    struct Case {
        int hp, max_hp;
        int64_t status;
        BTLBASE_MOT_TYPE mot;
    };
    // 25 of 100 is weak and 26 is not, so the limit is a quarter and includes it.
    const Case cases[] = {
        {25, 100, 0, BTLBASE_MOT_YOWARI},
        {26, 100, 0, BTLBASE_MOT_BASE},
        {5, 0, 0, BTLBASE_MOT_BASE},
        {0, 100, BTL_STATUS_SLEEP, BTLBASE_MOT_DEAD},
        {50, 100, BTL_STATUS_SLEEP | BTL_STATUS_PARALYSIS, BTLBASE_MOT_PARALYSIS},
        {50, 100, BTL_STATUS_SLEEP | BTL_STATUS_POISON, BTLBASE_MOT_SLEEP},
        {10, 100, BTL_STATUS_POISON_HIGH, BTLBASE_MOT_POISON},
    };
    for (const Case& c : cases)
        EXPECT_EQ(btl_playdata::check_base_motion_type(c.hp, c.max_hp, c.status), c.mot) << c.hp << "/" << c.max_hp;
    EXPECT_EQ(btl_playdata::check_base_motion_type(nullptr), BTLBASE_MOT_NONCTRL);
}

}  // namespace
}  // namespace kx::test
