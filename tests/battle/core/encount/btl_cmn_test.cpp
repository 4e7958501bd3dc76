/*
 * Drives the battle entry points in the order of one frame and reads back which battle began, on
 * which tile and map, and who strikes first. Frame opens with PreCheckSymbolEncount and tries the
 * random entry last, so a booked event gets its chance before it. The results live in state that
 * outlasts a test, which is why the fixture withdraws a booked event and ends the talk.
 */
#include <gtest/gtest.h>

#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/partytalk.hpp"

namespace kx {
namespace {

using btl_cmn::ENCOUNT_TYPE;

/// One frame of the field loop's entry points, with a random battle due.
void Frame(bool random_due) {
    btl_cmn::PreCheckSymbolEncount();
    btl_cmn::SetEncountTileNo(2701);
    btl_cmn::DebugEncount();
    btl_cmn::EventEncount();
    if (random_due) btl_cmn::RandomEncount();
}

/// An event battle that a test booked, and a party talk it began, end with it.
class EncountEntries : public testing::Test {
protected:
    ~EncountEntries() override {
        kx_ctrl_ext::InitKxEventBattle();
        partytalk::state().party_talk = false;
    }
};

TEST_F(EncountEntries, ABookedEventBattleWinsTheFrameAndWaitsOutPartyTalk) {
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9004, .map_no = 7, .map_angle = 1.5f});
    partytalk::state().party_talk = true;
    // The event stays booked through this frame, and the random battle that is due must not slip
    // in ahead of it.
    Frame(true);
    EXPECT_FALSE(btl_cmn::IsRunBattle()) << "nothing starts during the talk";
    partytalk::state().party_talk = false;
    Frame(true);
    ASSERT_TRUE(btl_cmn::IsRunBattle());
    EXPECT_EQ(btl_cmn::GetEncountType(), ENCOUNT_TYPE::EVENT);
    EXPECT_EQ(btl_cmn::GetEncountTileNo(), 9004);
    EXPECT_EQ(btl_cmn::GetBattleMapNo(), 7);
    EXPECT_EQ(btl_cmn::GetFirstAttack(), FIRST_ATTACK::NONE);
    EXPECT_FLOAT_EQ(kx_battle::btlMainInfo().field_angle, 1.5f);

    Frame(true);
    EXPECT_EQ(btl_cmn::GetEncountType(), ENCOUNT_TYPE::RANDOM) << "the boot flag was used up";
    EXPECT_EQ(btl_cmn::GetEncountTileNo(), 2701);
    EXPECT_FALSE(btl_cmn::RandomEncount()) << "a second entry in the frame refuses";
}

TEST_F(EncountEntries, AScoutBattleTakesTheListsSideAndARandomOneEmptiesTheOrderedList) {
    ENCOUNT_MONSTER_LIST contact;
    contact.groupCount = 1;
    contact.info[0] = {510, 1};
    contact.first_atk = FIRST_ATTACK::MONSTER;
    // With a rate of 50 the side must still be MONSTER below, so it is taken from the list as it
    // stands.
    contact.first_atk_rate = 50;
    btl_cmn::PreCheckSymbolEncount();
    ASSERT_TRUE(btl_cmn::ScoutEncount(contact));
    EXPECT_EQ(btl_cmn::GetEncountType(), ENCOUNT_TYPE::SCOUT);
    EXPECT_EQ(btl_cmn::GetEncountTileNo(), -1);
    EXPECT_EQ(btl_cmn::GetFirstAttack(), FIRST_ATTACK::MONSTER);
    EXPECT_EQ(kx_battle::get_encount_list().info[0].monsterID, 510);
    Frame(true);
    EXPECT_EQ(kx_battle::get_encount_list().groupCount, 0);
    EXPECT_EQ(kx_battle::get_encount_list().first_atk, FIRST_ATTACK::NG);
}

TEST_F(EncountEntries, TheCameraAdjustmentFollowsTheProgressOfTwoCallsBefore) {
    std::vector<bool> lowered;
    for (const int progress : {20, 21, 21, 21, 30, 30, 30}) {
        kx_battle::btlMainInfo().progress = progress;
        Vec3 position{}, aim{};
        float fov = 60.0f;
        btl_cmn::AdjustCameraParameters(position, aim, fov, {0, 0, 1});
        EXPECT_EQ(fov, 80.0f);
        lowered.push_back(aim.y < 0.0f);
    }
    // Each entry answers the progress two places earlier: the fourth to sixth calls see the 21 of
    // the second to fourth, and the seventh sees the 30 of the fifth.
    EXPECT_EQ(lowered, (std::vector<bool>{false, false, false, true, true, true, false}));
}

TEST_F(EncountEntries, BuffersAreWholeUnitsAndNothingForNoSize) {
    EXPECT_TRUE(btl_cmn::Alloc(0).isNull());
    EXPECT_TRUE(btl_cmn::Alloc64(-3).isNull());
    // Sizes count units of 16 bytes, so 3 give 48. Alloc64 rounds up to a multiple of 64, so 3 and
    // 4 units both give 64.
    EXPECT_EQ(btl_cmn::Alloc(3).remain(), 48);
    EXPECT_EQ(btl_cmn::Alloc64(3).remain(), 64);
    EXPECT_EQ(btl_cmn::Alloc64(4).remain(), 64);
}

}  // namespace
}  // namespace kx
