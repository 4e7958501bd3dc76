/*
 * Calls the runners of playback slots directly, without the battle loop, and checks after how many
 * runs a slot frees itself and what it leaves in the scene. A test fills a slot by hand or through
 * a start function, steps its runner, then reads back the slot, the characters and the logged
 * sounds and blurs. The fixtures share the player, scene and stage of the base fixture. Where a
 * runner depends on a playing motion, the test must also advance the stage between runs, because
 * the runner reads the position the character has reached.
 */
#include <gmock/gmock.h>

#include <cstring>
#include "arena/btl_monsterteam.hpp"
#include "battle/present/btl_motion.hpp"
#include "bps_fixture.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
namespace f = btl_playseqfunc;

class RunnerTest : public test::PlaySeqTest {
protected:
    // Takes a slot from the player and resets it before giving it its id, so a field the test does
    // not set holds what Init leaves there. No start function runs, so the caller must fill in
    // what the runner reads. The result of GetSeq is used unchecked, so a slot must be available.
    BTL_PLAY_SEQ& Fresh(BTL_PLAY_SEQ_ID id) {
        BTL_PLAY_SEQ& seq = *player.GetSeq();
        seq.Init();
        seq.seq_id = id;
        return seq;
    }

    /// Runs the slot's runner until it frees the slot; the number of runs, or -1 after 200.
    int RunsToEnd(BTL_PLAY_SEQ& seq) {
        // The runner is looked up once, before the first run, so a run that resets the slot cannot
        // change which function the loop calls.
        const BTL_PLAY_SEQ_RUN run = f::btl_play_seq_run[seq.seq_id];
        for (int n = 1; n <= 200; ++n) {
            run(scene, seq);
            if (seq.IsFree()) return n;
        }
        // The limit keeps a runner that does not finish from hanging the test. The -1 also fails
        // the callers that expect an exact number of runs or more than 0.
        return -1;
    }
};

// At 15 frames a second the escape frames are not whole numbers of frames (4 game frames are 1.99999 frames): a
// count compared for equality would never meet them, and the monster would walk on for ever.
TEST_F(RunnerTest, AFleeingMonsterTurnsAwayWalksOffFadesAndIsGone) {
    BTL_CHARA_INFO& monster = Combatant(128, 150, {0, 0, 100});
    BTL_MOTION_PARAM& param = Param(150);
    param.escape_type = kx_battle_data::KX_ACTION_ESC_TURN;
    // At two game frames a run these come to 1.99999 and 4.99999 runs, just under whole numbers,
    // so the runner has to compare with "at least".
    param.escape_frame = {4.0f, 10.0f};
    BTL_PLAY_SEQ& seq = Fresh(BPS_ESCAPE_E);
    seq.iprm[0] = 128;
    // The escape direction is +z, so the walk shows as a z above the starting 100.
    seq.vec[0] = Vec3(0.0f, 0.0f, 1.0f);
    const Ref<CCharacter2> chara = scene.GetCharacter(128);
    // The first run starts the walk; cnt 0 to 7, then it vanishes at b + c - 1 = 4.99999 + 4 - 1.
    const BTL_PLAY_SEQ_RUN run = f::btl_play_seq_run[seq.seq_id];
    // Nine runs are the start and the counts 0 to 7. The limit works out at 7.99999, so the count
    // of 8 in the tenth run is the first to reach it, and the slot is still busy here.
    for (int n = 0; n < 9; ++n) run(scene, seq);
    EXPECT_FALSE(seq.IsFree());
    EXPECT_GT(chara->GetPosition().z, 100.0f) << "it walked along its escape direction";
    // The fade is complete while the slot is still busy, so the monster is already invisible when
    // the next run deletes it.
    EXPECT_EQ(chara->GetCharaAlpha(), 0.0f);
    EXPECT_EQ(RunsToEnd(seq), 1) << "the tenth run ends it";
    EXPECT_THAT(Sounds(), ElementsAre(22));
    EXPECT_FALSE(scene.GetCharacter(128)) << "the monster is deleted from the scene";
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 128));
    EXPECT_FALSE(monster.IsEscape()) << "a walking escape leaves the combatant to the battle";
}

TEST_F(RunnerTest, AMonsterThatFleesOnTheSpotIsMarkedEscaped) {
    BTL_CHARA_INFO& monster = Combatant(128, 150);
    BTL_MOTION_PARAM& param = Param(150);
    param.escape_type = kx_battle_data::KX_ACTION_ESC_NORMAL;
    param.escape_frame = {2.0f, 6.0f};
    BTL_PLAY_SEQ& seq = Fresh(BPS_ESCAPE_E);
    seq.iprm[0] = 128;
    // The reference is taken before the runs, so the position can be read afterwards whatever the
    // scene does with the character.
    const Ref<CCharacter2> chara = scene.GetCharacter(128);
    // More than 0 also rules out the -1 of a runner that did not end.
    EXPECT_GT(RunsToEnd(seq), 0);
    EXPECT_TRUE(monster.IsEscape());
    EXPECT_EQ(chara->GetPosition(), Vec3(0.0f)) << "no walk";
}

TEST_F(RunnerTest, AMonsterWithoutParametersIsMarkedEscapedAtOnce) {
    // Unit 151 is given no motion parameters here, unlike unit 150 in the tests above, so there
    // are no escape frames to wait for and the first run has to finish.
    BTL_CHARA_INFO& monster = Combatant(128, 151);
    BTL_PLAY_SEQ& seq = Fresh(BPS_ESCAPE_E);
    seq.iprm[0] = 128;
    EXPECT_EQ(RunsToEnd(seq), 1);
    EXPECT_TRUE(monster.IsEscape());
}

TEST_F(RunnerTest, TheMotionBlurFadesOutAlongItsShape) {
    ASSERT_EQ(f::BPS_MOTION_BLUR_START(80, 4, 2), 0);
    std::array<BTL_PLAY_SEQ*, 1> blur{};
    ASSERT_EQ(player.SearchSeq(BPS_MOTION_BLUR, blur), 1);
    // Steps 4, 3, 2, 1 and 0 take one run each. The log holds six levels for these five runs
    // because switching the blur off adds one.
    EXPECT_EQ(RunsToEnd(*blur[0]), 5);
    std::vector<int> levels;
    // The levels are cut to whole numbers, not rounded: step 3 gives 73.9 and is logged as 73,
    // step 2 gives 56.6 and is logged as 56, step 1 gives 30.6 and is logged as 30.
    for (const auto& e : f::PresentLog().blurs) levels.push_back(e.a);
    // 80 × sin(step / 4 × π/2) for steps 4 to 0, then off.
    EXPECT_THAT(levels, ElementsAre(80, 73, 56, 30, 0, 0));

    // A blur of no frames would divide by zero: it counts as one frame, and is off at once.
    f::PresentLog().Clear();
    ASSERT_EQ(f::BPS_MOTION_BLUR_START(80, 0, 1), 0);
    // The first blur has freed its slot by now, so the search finds just the new one.
    ASSERT_EQ(player.SearchSeq(BPS_MOTION_BLUR, blur), 1);
    EXPECT_EQ(RunsToEnd(*blur[0]), 1);
    levels.clear();
    for (const auto& e : f::PresentLog().blurs) levels.push_back(e.a);
    EXPECT_THAT(levels, ElementsAre(0, 0));
}

TEST_F(RunnerTest, CountsEndAfterTheirFramesAtFifteenFramesASecond) {
    struct Case {
        const char* what;
        BTL_PLAY_SEQ_ID id;
        // The count the slot holds before its first run. The shake counts up from 0, while the
        // shadow, turn and move entries count down from the value given.
        int cnt;
        // A count of 14 lowered by 2 ends in 7 runs and one of 10 in 5, while the turn's 5 is
        // lowered by 1 and also takes 5.
        int runs;
    };
    // Counts lowered by frame steps (2 a run) and plain counts (1 a run), as the starts leave them.
    const std::vector<Case> cases = {
        {"a shake", BPS_CHARA_SHAKE, 0, 4},  // steps 0, 2, 4 and back at rest at 6
        {"a shadow off for 14 frames", BPS_DRAW_OFF_FRAME, 14, 7},
        {"a turn of 5 plain frames", BPS_ROTATION, 5, 5},
        {"a move of 10 game frames", BPS_MOVE2, 10, 5},
        {"the dummy wait", BPS_DAMMY, 0, 16},
    };
    Combatant(128, 150);
    for (const Case& c : cases) {
        BTL_PLAY_SEQ& seq = Fresh(c.id);
        seq.iprm[0] = 128;
        seq.iprm[1] = 1;
        seq.cnt = c.cnt;
        EXPECT_EQ(RunsToEnd(seq), c.runs) << c.what;
    }
    // The dummy wait is the last case, so the flag is read after its slot has ended.
    EXPECT_TRUE(player.turn_exit) << "the dummy wait ends the turn";
}

TEST_F(RunnerTest, AShakeComesBackToWhereTheCharacterStood) {
    Combatant(128, 150, {5, 0, 7});
    ASSERT_EQ(f::BPS_CHARA_SHAKE_START(scene, 128), 0);
    EXPECT_EQ(f::BPS_CHARA_SHAKE_START(scene, 129), 1) << "no character";
    // There is room for two slots, so one left behind by the refused start for 129 would show up
    // in the number found.
    std::array<BTL_PLAY_SEQ*, 2> shakes{};
    ASSERT_EQ(player.SearchSeq(BPS_CHARA_SHAKE, shakes), 1);
    RunsToEnd(*shakes[0]);
    // The shake moves the character while it runs. The exact comparison shows that the resting
    // place is restored as it was, with no offset left over.
    EXPECT_EQ(scene.GetCharacter(128)->GetPosition(), Vec3(5, 0, 7));
}

TEST_F(RunnerTest, AShadowIsKeptOffForItsFramesAndThenGivenBack) {
    Combatant(128, 150);
    // Four game frames are two runs: the first takes the shadow away, the second gives it back and
    // frees the slot.
    ASSERT_EQ(f::BPS_DRAW_OFF_FRAME_START(128, 4, 1), 0);
    std::array<BTL_PLAY_SEQ*, 1> seq{};
    ASSERT_EQ(player.SearchSeq(BPS_DRAW_OFF_FRAME, seq), 1);
    f::BPS_DRAW_OFF_FRAME_RUN(scene, *seq[0]);
    EXPECT_TRUE(HasAny(scene.GetStatus(SCNID::CHARA, 128), SCN_ST::SHADOW_OFF));
    f::BPS_DRAW_OFF_FRAME_RUN(scene, *seq[0]);
    EXPECT_TRUE(seq[0]->IsFree());
    EXPECT_FALSE(HasAny(scene.GetStatus(SCNID::CHARA, 128), SCN_ST::SHADOW_OFF));
}

TEST_F(RunnerTest, AFadeOutTakesTheShadowAwayBelowAThirdAndStaysWithinZeroAndOne) {
    Combatant(128, 150);
    BTL_PLAY_SEQ& seq = Fresh(BPS_CHARA_FADE_OUT);
    seq.iprm[0] = 128;
    seq.iprm[1] = 1;
    seq.fprm[0] = 1.0f;
    // The step is for one game frame and a run covers two, so the first run gives 1.0 - 0.6 = 0.4.
    // The second would give -0.2 and is held at 0.
    seq.fprm[1] = -0.3f;
    seq.cnt = 6;
    std::vector<float> alpha;
    while (!seq.IsFree()) {
        f::BPS_CHARA_FADE_RUN(scene, seq);
        alpha.push_back(scene.GetCharacter(128)->GetCharaAlpha());
    }
    // The count of 6 lasts for four runs, so the alpha stays at 0 for the last two without going
    // below it.
    EXPECT_THAT(alpha, ElementsAre(testing::FloatEq(0.4f), 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(HasAny(scene.GetStatus(SCNID::CHARA, 128), SCN_ST::SHADOW_OFF));
}

// The effect takes the copies it finds in turn, from the copy it was given, whatever their number.
TEST_F(RunnerTest, AnEffectOnEachTargetTakesTheCopiesInTurnAfterTwoFramesOfDelay) {
    // Each target stands at an x equal to its own scene id, so the x of a copy tells which target
    // it was put on.
    for (const int id : {128, 129, 130}) Combatant(id, 150, {static_cast<float>(id), 0, 0});
    // Two loaded objects with the same path are the two copies the runner can find for "fire".
    // They stay at x 0 until they are placed.
    for (const int id : {166, 168}) {
        BTL_TMP_OBJ_INFO& obj = *player.GetTmpObjInfo();
        obj.used = true;
        obj.path = "fire";
        obj.scene_id = id;
        obj.loading = BPS_LOAD_STAT::END;
        stage.Add();
        scene.AssignChara(id, stage.cast.back());
    }
    BTL_PLAY_SEQ& seq = Fresh(BPS_EACH_EFFECT);
    seq.str[0] = "fire";
    seq.str[1] = "hit";
    seq.iprm[0] = 128;
    seq.iprm[1] = 129;
    seq.iprm[2] = 130;
    // Three targets, those in the first three fields, share two copies, so one copy has to be used
    // twice.
    seq.iprm[16] = 3;
    seq.iprm[17] = 2;
    seq.iprm[18] = 5;  // beyond the copies: taken modulo the two found
    seq.work[0] = 2;
    std::vector<std::pair<float, float>> placed;
    for (int run = 0; run < 12 && !seq.IsFree(); ++run) {
        f::BPS_EACH_EFFECT_RUN(scene, seq);
        placed.emplace_back(scene.GetCharacter(166)->GetPosition().x, scene.GetCharacter(168)->GetPosition().x);
    }
    EXPECT_TRUE(seq.IsFree());
    // Nothing moves for two runs. Then 5 modulo 2 is 1, so the second copy, 168, goes first, to
    // target 128. Copy 166 follows to 129, and 168 is taken again for 130, which ends the slot in
    // the fifth run.
    EXPECT_THAT(placed, ElementsAre(std::pair(0.0f, 0.0f), std::pair(0.0f, 0.0f), std::pair(0.0f, 128.0f),
                                    std::pair(129.0f, 128.0f), std::pair(129.0f, 130.0f)));
}

TEST_F(RunnerTest, AVoiceSlotEndsOnceItsSpeakerHasNoStream) {
    BTL_PLAY_SEQ& seq = Fresh(BPS_VOICE_PLAY);
    // No voice is started for speaker 2 in this test, so the runner finds no stream and frees the
    // slot in its first run.
    seq.act_scene_id = 2;
    EXPECT_EQ(RunsToEnd(seq), 1);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Builds an instruction argument in its loaded form. The offset is 4 more than the number of data
// bytes, so a float gives 8 and the text "wave", with its end byte, gives 9.
BIC_ARG Arg(uint8_t type, ByteArray bytes) {
    BIC_ARG arg;
    arg.type = type;
    // The size has to be read before the bytes are moved into the argument on the next line.
    arg.offset = static_cast<int16_t>(bytes.size() + 4);
    arg.dat = BytePtr(std::move(bytes));
    arg.loaded = true;
    return arg;
}

BIC_ARG Text(std::string_view s) {
    ByteArray b(s.begin(), s.end());
    // A string_view carries no end byte, so the zero that closes the text is added here.
    b.push_back(0);
    return Arg(2, std::move(b));
}

BIC_ARG Float(float f) {
    ByteArray b(4);
    // The float's bytes are copied as they lie in memory; a conversion to an integer type would
    // lose the fraction.
    std::memcpy(b.data(), &f, 4);
    return Arg(1, std::move(b));
}

class WalkTest : public test::PlaySeqTest {};

// The walk starts only once the actor plays its first motion and that motion has passed its start position; the
// actor then faces the way it walks.
TEST_F(WalkTest, AWalkWaitsForItsMotionToPassItsStartPosition) {
    Combatant(1, 1001);
    CCharacter2& doll = stage.Load("chara/doll.chr");
    // The loaded doll takes place 1 so that the runner finds a character that has the motion
    // "wave".
    scene.AssignChara(1, stage.cast.back());
    auto vis = Command(1, {});
    BTL_PLAY_SEQ& walk = *player.GetSeq();
    walk.Init();
    walk.seq_id = BPS_MOVE;
    walk.act_scene_id = 1;
    walk.bic_code.code = BPS_MOVE;
    // The first pair is the motion to wait for and the position it has to pass, here half way
    // through "wave".
    walk.bic_code.arg = std::vector<BIC_ARG>{Text("wave"), Float(0.5f), Text("wave"), Float(0.9f)};
    walk.bic_code.arg_num = 4;
    // +x is a quarter turn away from +z, which is the rotation of π/2 checked at the end.
    walk.vec[1] = Vec3(1.0f, 0.0f, 0.0f);
    walk.iprm[0] = 10;

    // For three frames the doll plays no "wave", and the slot has to stay busy however much time
    // passes.
    for (int frame = 0; frame < 3; ++frame) {
        btl_playseqfunc::BPS_MOVE_RUN(scene, walk);
        stage.Frames(1);
    }
    EXPECT_FALSE(walk.IsFree()) << "the actor does not play the motion yet";
    doll.SetMotion("wave", MTN::NO_LOOP | MTN::NO_INT);
    std::vector<float> at_start;
    // The slot becomes free once the walk has started. The limit of 40 frames turns a wait without
    // end into a failed assertion.
    while (!walk.IsFree() && at_start.size() < 40) {
        stage.Frames(1);
        // The position is noted after the frame is stepped and before the runner looks, so the
        // last entry is the position at which the runner let go.
        at_start.push_back(doll.GetNowFrameWait());
        btl_playseqfunc::BPS_MOVE_RUN(scene, walk);
    }
    ASSERT_TRUE(walk.IsFree());
    EXPECT_GE(at_start.back(), 0.49f);
    // The entry before the last has to lie below the start position. The limit is 0.49 rather than
    // 0.5 to allow for rounding in the motion steps.
    if (at_start.size() > 1) EXPECT_LT(at_start[at_start.size() - 2], 0.49f) << "not a frame late";
    EXPECT_FLOAT_EQ(doll.GetRotation().y, mg_calc::PI / 2.0f);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class MotionListTest : public test::PlaySeqTest {
protected:
    // Loads a doll with real motions into the effect's place, which is where the lists built here
    // look for their character.
    MotionListTest() {
        Command(1, {});
        doll = &stage.Load("chara/doll.chr");
        scene.AssignChara(kEffect, stage.cast.back());
    }

    // Builds a list slot by hand: the first field is the character's place, the second the number
    // of entries. The names are written without a bounds check, so a list must not be longer than
    // the slot's string array.
    BTL_PLAY_SEQ& List(std::initializer_list<std::string> names) {
        BTL_PLAY_SEQ& seq = *player.GetSeq();
        seq.Init();
        seq.seq_id = BPS_CHARA_MOTION;
        seq.iprm[0] = kEffect;
        seq.iprm[1] = static_cast<int16_t>(names.size());
        seq.iprm[2] = 0;
        int i = 0;
        for (const std::string& n : names) seq.str[static_cast<size_t>(i++)] = n;
        return seq;
    }

    // Runs the list and the character a frame at a time; the frames until the list ended.
    int Play(BTL_PLAY_SEQ& seq, int most = 60) {
        for (int frame = 1; frame <= most; ++frame) {
            btl_playseqfunc::BPS_CHARA_MOTION_RUN(scene, seq);
            if (seq.IsFree()) return frame;
            stage.Frames(1);
        }
        return -1;
    }

    static constexpr int kEffect = 166;
    CCharacter2* doll = nullptr;
};

TEST_F(MotionListTest, NamesPlayOneAfterAnotherAndTheLastIsKept) {
    BTL_PLAY_SEQ& seq = List({"wave", "bow"});
    EXPECT_GT(Play(seq), 5) << "both motions play to their ends";
    EXPECT_EQ(doll->GetNowMotionName(), "bow");
}

TEST_F(MotionListTest, AModeWordIsConsumedAndTheListEndsOnTheNextFrame) {
    BTL_PLAY_SEQ& seq = List({"bow", "LOOP"});
    // The first frame starts "bow" and takes "LOOP" as its mode, not as another motion. The second
    // finds no name left and ends the list, though the motion itself goes on.
    EXPECT_EQ(Play(seq), 2);
    for (int i = 0; i < 20; ++i) stage.Frames(1);
    EXPECT_EQ(doll->GetNowMotionName(), "bow") << "it goes on looping";
    EXPECT_FALSE(doll->CheckMotionEnd());
}

TEST_F(MotionListTest, AListEndsWithoutTouchingACharacterThatOtherCodeMoved) {
    BTL_PLAY_SEQ& seq = List({"wave", "bow"});
    btl_playseqfunc::BPS_CHARA_MOTION_RUN(scene, seq);
    stage.Frames(1);
    // "bow" is also the next name in the list, so the motion name alone could not tell an
    // abandoned list from one that moved on. The freed slot does.
    doll->SetMotion("bow", MTN::NO_INT);
    stage.Frames(1);
    btl_playseqfunc::BPS_CHARA_MOTION_RUN(scene, seq);
    EXPECT_TRUE(seq.IsFree());
    EXPECT_EQ(doll->GetNowMotionName(), "bow");
}

// A skip starts the motion at the player's skip position and sounds at once what it passed over within 30 game
// frames; "wave" sounds its footstep at the middle of its keys.
TEST_F(MotionListTest, ASkippedStartSoundsWhatTheSkipPassedOver) {
    doll->SetSoundID(kx_battle::btlMainInfo().BasicSndID);
    struct Case {
        float skip_to;
        std::vector<int> sounds;
    };
    // The footstep lies at 0.5, so a skip to 0.75 passes over it and sounds 0, while a skip to
    // 0.25 stops short and sounds nothing.
    for (const Case& c : {Case{0.75f, {0}}, Case{0.25f, {}}}) {
        btl_playseqfunc::PresentLog().Clear();
        // The flag is set again for each case because the first run of the list uses it up.
        player.mot2_skip_flg = true;
        player.skipstart_step = c.skip_to;
        BTL_PLAY_SEQ& seq = List({"wave"});
        btl_playseqfunc::BPS_CHARA_MOTION_RUN(scene, seq);
        EXPECT_FALSE(player.mot2_skip_flg) << c.skip_to;
        EXPECT_NEAR(doll->GetNowFrameWait(), c.skip_to, 0.01f);
        EXPECT_EQ(Sounds(), c.sounds) << c.skip_to;
        // The list is ended by hand, since its motion is still playing and its slot would stay
        // busy into the next case.
        seq.End();
    }
}

// Only the last stretch of the skip sounds: with no frames to reach back over, nothing; an unknown motion, nothing.
TEST_F(MotionListTest, ASkipSoundsNothingFurtherBackThanItsReach) {
    doll->SetMotion("wave", MTN::NO_LOOP | MTN::NO_INT);
    doll->StepMotion(1.0f);
    // This puts the motion at 0.75 without playing it there, so the footstep at 0.5 has been
    // passed but not heard.
    doll->SetNowMotionRate(0.75f);
    btl_playseqfunc::PlaySeSkip(*doll, "wave", 0);
    btl_playseqfunc::PlaySeSkip(*doll, "swim", 30);
    EXPECT_TRUE(Sounds().empty());
    // The same position sounds the step once the reach is 30, so the silence above came from the
    // reach and the name, not from the setup.
    btl_playseqfunc::PlaySeSkip(*doll, "wave", 30);
    EXPECT_EQ(Sounds(), std::vector<int>{0});
}

TEST_F(MotionListTest, AnUnknownNameOrAMissingCharacterEndsTheList) {
    BTL_PLAY_SEQ& unknown = List({"swim"});
    EXPECT_EQ(Play(unknown), 1);
    BTL_PLAY_SEQ& gone = List({"wave"});
    // Place 170 holds no character, so the list has to end in its first run although the doll does
    // have the motion.
    gone.iprm[0] = 170;
    EXPECT_EQ(Play(gone), 1);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class TeamLoadTest : public test::PlaySeqTest {};

// The first and third units share a pack: it is read once, the third copies the first, and the second reads its own.
TEST_F(TeamLoadTest, AMonsterTeamLoadsEachPackOnceAndCopiesTheUnitsThatShareIt) {
    // Builds the monster table in memory: a header of 64 bytes with the record count at byte 32,
    // then records of 128 bytes with the pack name at byte 32 and the unit number at byte 104. Two
    // records make 64 + 2 × 128 = 320 bytes.
    ByteArray file(64);
    const int32_t count = 2;
    std::memcpy(&file[32], &count, 4);
    for (const auto& [unit, pack] :
         {std::pair(150, std::string_view("doll.chr")), std::pair(151, std::string_view("doll_green.chr"))}) {
        ByteArray record(128);
        std::memcpy(&record[32], pack.data(), pack.size());
        const int16_t id = static_cast<int16_t>(unit);
        std::memcpy(&record[104], &id, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    // The table is passed as a copy because its size is read from the original in the same call.
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "id.bin");
    auto& info = kx_battle::btlMainInfo();
    info.stack_read.SetBuffer(65'536);
    info.stack_extmotall.SetBuffer(65'536);
    BTL_MONSTERTEAM_INFO& team = btl_monsterteam::GetMTInfo();
    team.unit_num = 3;
    // The first and third entries are the same unit, so three places need only two packs.
    team.unique_id = {150, 151, 150};
    team.scene_id = {160, 161, 162};
    for (const int id : {160, 161, 162}) Combatant(id, 150);

    BTL_PLAY_SEQ& seq = *player.GetSeq();
    seq.Init();
    seq.seq_id = BPS_MT_LOADBG;
    seq.iprm[0] = 0;
    int frames = 0;
    // Loading is spread over several frames, so the stage is stepped between runs, and 300 frames
    // bound the wait.
    while (!seq.IsFree() && frames < 300) {
        btl_playseqfunc::BPS_MT_LOADBG_RUN(scene, seq);
        stage.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(seq.IsFree());
    // The runner leaves the number of packs it read here. A count of 3 would mean that the shared
    // pack was read again.
    EXPECT_EQ(seq.iprm[0], 2) << "two packs read";
    for (const int id : {160, 161, 162}) {
        ASSERT_TRUE(scene.GetCharacter(id)) << id;
        EXPECT_EQ(scene.GetType(SCNID::CHARA, id), SCN_TYPE::NPC) << id;
        EXPECT_FALSE(scene.IsActive(SCNID::CHARA, id)) << "placed, not yet shown";
    }
}

}  // namespace
}  // namespace kx
