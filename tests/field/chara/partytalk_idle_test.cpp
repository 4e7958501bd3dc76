/*
 * Tests the upkeep that makes a waiting party member alternate between standing and idle motions,
 * and the list of members who can be talked to. The fixture loads two real characters, puts both
 * in the party and sets the member standing; each test then drives StepIdleMotion frame by frame.
 * The tests read and preset the same shared idle record that the upkeep works on. Its idle_cnt
 * holds frames left while standing, but plays left during an idle motion.
 */
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/pack_file.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using namespace partytalk;
constexpr int kTansy = 2;

/// The hero and Tansy of the sample, both in the party.
class IdleMotion : public testing::Test, public test::MapScene {
protected:
    IdleMotion() {
        stack.SetBuffer(1000);
        // The pack is read in the background, so the game is stepped until no read is pending
        // before anything is taken out of it.
        const FileBytePtr base = file::LoadFile2("chara/mainc_base.pak");
        while (file::ReadBGSync()) game.Step();
        kx_mainchara::EasyLoadChrFile(*player, file::GetPackFile(base, "c001_base1.chr"), stack, false);
        tansy->Initialize(1);
        kx_mainchara::EasyLoadChrFile(*tansy, file::GetPackFile(base, "c004_base1.chr"), stack, false);
        scene.AssignChara(kTansy, tansy);
        for (const int id : {0, kTansy}) party.JoinPartyChara(id);
        // A member with no HP counts as unable to talk, so all four start alive.
        for (int cid = 0; cid < 4; ++cid) party.ParamData[cid].HP.now = party.ParamData[cid].HP.max = 10;
        tansy->SetMotion("立ち");
        tansy->Step(1.0f);
    }

    /// A frame of the party-talk upkeep for Tansy.
    int Frame() {
        // The animation advances before the upkeep looks at it. The result is 0 while a stand or
        // motion goes on, and 1 when a motion has ended or the member is not handled.
        tansy->Step(1.0f);
        return StepIdleMotion(scene, kTansy);
    }
    std::string Motion() const { return tansy->GetNowMotionName().value_or(""); }

    mgCStack stack;
    CUserData& party = kx_main::SaveData().UserData;
    Ref<CCharacter2> tansy = MakeRef<CCharacter2>();
    PARTY_TALK_MOTINFO& record = idleState().party_motion[kTansy];
};

TEST_F(IdleMotion, AMemberStandsThenPlaysEachIdleMotionInTurn) {
    // A count of 3 runs out on the third frame, which picks the first idle motion.
    InitIdleMotionInfo(kTansy, 3);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(record.mot_id, PARTY_TALK_MOT_IDLE1);
    const int plays = record.idle_cnt;
    EXPECT_THAT(plays, testing::AllOf(testing::Ge(3), testing::Le(5))) << "Tansy repeats her first";

    // Starts at 1 because the loop body does not count the frame that ends the motion.
    int frames = 1;
    bool played = false;
    while (Frame() == 0 && frames < 2000) {
        played |= Motion() == "アイドリング１";
        ++frames;
    }
    EXPECT_TRUE(played);
    EXPECT_GT(frames, 180) << "it plays more than once, each time for 90 frames";
    EXPECT_EQ(record.mot_id, PARTY_TALK_MOT_STAND);
    EXPECT_EQ(record.old_mot, PARTY_TALK_MOT_IDLE1);
    EXPECT_THAT(record.idle_cnt, testing::AllOf(testing::Ge(180), testing::Le(270)));
    for (int frame = 0; frame < 30; ++frame) tansy->Step(1.0f);
    EXPECT_EQ(Motion(), "立ち");
    // The 30 steps above bypassed the upkeep and left its count alone; taking them off here only
    // shortens the wait, say from 200 to 170.
    record.idle_cnt -= 30;

    for (int left = record.idle_cnt; left > 0; --left) Frame();
    EXPECT_EQ(record.mot_id, PARTY_TALK_MOT_IDLE2);
    EXPECT_EQ(record.idle_cnt, 1);
}

TEST_F(IdleMotion, AnIdleMotionWithACountOfNPlaysWholeNTimes) {
    std::vector<int> frames;
    for (const int n : {1, 2, 3}) {
        InitIdleMotionInfo(kTansy, 1);
        // With the second motion recorded as the last one played, the next pick is the first.
        record.old_mot = PARTY_TALK_MOT_IDLE2;
        Frame();
        ASSERT_EQ(record.mot_id, PARTY_TALK_MOT_IDLE1);
        record.idle_cnt = static_cast<int16_t>(n);
        int frame = 0;
        for (; frame < 2000 && Motion() != "アイドリング１"; ++frame) ASSERT_EQ(Frame(), 0) << "still blending in";
        while (frame < 2000) {
            tansy->Step(1.0f);
            ++frame;
            if (StepIdleMotion(scene, kTansy) != 0) break;
        }
        frames.push_back(frame);
        // Lets the stand blend back in, so that each round starts alike and the blend cancels out
        // in the differences below.
        for (int settle = 0; settle < 40; ++settle) tansy->Step(1.0f);
    }
    EXPECT_GT(frames[1] - frames[0], 60) << "a second play is a whole one";
    EXPECT_EQ(frames[2] - frames[1], frames[1] - frames[0]) << "each play as long as the first";
}

TEST_F(IdleMotion, NobodyMovesWhoIsOffTalkingOrAwayAndStrangeIdsAreIgnored) {
    InitIdleMotionInfo(kTansy, 1);
    record.mot_id = PARTY_TALK_MOT_PLAYER;
    EXPECT_EQ(Frame(), 1);
    InitIdleMotionInfo(kTansy, 1);
    party.LeavePartyChara(kTansy);
    EXPECT_EQ(Frame(), 1);
    // The count stays at 1: an absent member's wait does not run down.
    EXPECT_EQ(record.idle_cnt, 1);
    party.JoinPartyChara(kTansy);

    for (const int id : {-1, 5, 99}) {
        InitIdleMotionInfo(id, 7);
        EXPECT_EQ(StepIdleMotion(scene, id), 1);
        SetIdleMotion(tansy.get(), id);
    }
    SetNowPartyTalkID(kTansy);
    // An id out of range leaves the earlier mark in place, while -1 clears them all.
    SetNowPartyTalkID(7);
    EXPECT_THAT(idleState().now_talk_party_id, testing::ElementsAre(0, 0, 1, 0, 0));
    SetNowPartyTalkID(-1);
    EXPECT_THAT(idleState().now_talk_party_id, testing::Each(0));
}

TEST_F(IdleMotion, TheTalkListSkipsTheHeroWhereverHeStands) {
    for (const int id : {1, 3}) party.JoinPartyChara(id);
    const std::array line = {1, 0, 2, 3};
    party.SetPartyLine(line);
    party.ParamData[3].HP.now = 0;

    std::array<PARTY_TALK_LIST, PARTY_TALK_PARTY_NUM> list;
    // Only 1 and 2 count. The entries stay in id order, whatever the party line, and unavailable
    // members keep theirs with flag 0.
    EXPECT_EQ(GetTalkablePartyCharacter(list, scene), 2);
    std::vector<std::pair<int, int>> entries;
    for (const PARTY_TALK_LIST& entry : list) entries.emplace_back(entry.unit_id, entry.talk_flag);
    EXPECT_THAT(entries, testing::ElementsAre(std::pair(0, 0), std::pair(1, 1), std::pair(2, 1), std::pair(3, 0),
                                              std::pair(4, 0), std::pair(5, 0)))
        << "Orvel is down, Barrow is not there and the horse never talks";
}

}  // namespace
}  // namespace kx
