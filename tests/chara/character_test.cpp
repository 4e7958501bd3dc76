/*
 * Drives a character through the stage's frame loop and checks what comes out: motion keys,
 * sounds, face animation, loaded bundles and error texts. Several cases use the doll that the
 * fixture has loaded; those that need an info text of their own load a further character from a
 * pack made in memory. Bodies and motions come into force as frames pass, so a case makes its
 * request, steps the stage and then reads the result. The last cases need no stage and feed the
 * preset walk and the attribute table directly.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/game_delta_frame.hpp"
#include "app/stage_main.hpp"
#include "chara/bone_anime.hpp"
#include "chara/character_attribute.hpp"
#include "chara/doll_test.hpp"
#include "chara/info_scan.hpp"
#include "effect/effect_mngr.hpp"
#include "port/pack_file.hpp"
#include "sound/front/loop_se_mngr.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/collision.hpp"
#include "support/errors.hpp"
#include "support/test_sound.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DollTest, AMotionRunsOnTheTimeLineMovesTheModelAndSounds) {
    stage.WriteFile("snd2/SEData/tone.android.abk.bytes", test::ToneBank(1.0f));
    // The event text names tone.wav, so the bank and the text must both be written before the
    // sound starts and EV_001 is loaded.
    stage.WriteFile("snd2/event/EV_001.snd", "0\t\t\t\t\t0\t\t\ttone.wav\t100\n");
    test::StartSound();
    doll.SetSoundID(snd_mngr::sndLoadSound("EV_001"));
    stage.Frames(4);

    doll.SetMotion("wave");
    std::vector<float> keys;
    std::vector<int> ends, sounds;
    for (int step = 1; step <= 30; ++step) {
        stage.Frames();
        test::StepSound();
        CMotionControl::MotionKeyInfo info;
        doll.MotionMngr.GetNowMotion(0, info);
        keys.push_back(info.motion_key);
        if (doll.CheckMotionEnd()) ends.push_back(step);
        if (doll.CheckFootEffect() >= 0) sounds.push_back(step);
        // The ID stays set once the sound has started, while the foot effect reports just the step
        // on which it fires.
        EXPECT_EQ(snd_mngr::GetSeInfo(doll.GetSoundID(), 0)->soundID >= 0, step >= 9) << step;
        // After ten steps the key is at 20.05, halfway through its range, where the arm stands at
        // height 1.
        if (step == 10) EXPECT_NEAR(HeightOf(doll, "arm__left"), 1.0f, 0.01f);
    }
    // The key starts at 10 and gains 1.005 a step over a range of 20. After 20 steps it has gained
    // 20.1, so it wraps to 10.1, and that is the step that reports the end. The sound comes on
    // step 9, with the key near 19.05, and again a round later on step 29.
    EXPECT_NEAR(keys[0], 11.005f, 1e-4f);
    EXPECT_NEAR(keys[19], 10.1f, 1e-3f);
    EXPECT_THAT(ends, ElementsAre(20));
    EXPECT_THAT(sounds, ElementsAre(9, 29));
}

TEST_F(DollTest, ALoopedSoundStartsOnceAndOutlastsItsRangeByItsStopTime) {
    stage.WriteFile("snd2/SEData/tone.android.abk.bytes", test::ToneBank(5.0f));
    stage.WriteFile("snd2/event/EV_001.snd", "0\t\t\t\t\t0\t\t\ttone.wav\t100\n");
    test::StartSound();
    CCharacter2& chara = stage.Load(stage.PackOf(R"(MODEL "doll";
        MOTION 0,"doll";
        KEY_START;
        KEY "wave",10,30,0.5;
        KEY_END;
        SE_START 1;
        SELP "wave",2,0,0.25,20,2;
        SE_END;
        )",
                                                 "chara/doll.chr"));
    CLoopSeMngr loops;
    loops.Create(1, &stage.stack);
    chara.SetSeLoopMan(&loops);
    chara.SetSoundID(snd_mngr::sndLoadSound("EV_001"));
    chara.SetMotion("wave");

    // A reference and not a copy, so that the loop below sees the status change as the sound is
    // stepped.
    const sndSeInfo& effect = *snd_mngr::GetSeInfo(chara.GetSoundID(), 0);
    std::vector<int> sounding;
    for (int step = 1; step <= 15; ++step) {
        stage.Frames();
        loops.Step();
        test::StepSound();
        if (effect.m_MesCommand.status == SndStatus::PLAY) sounding.push_back(step);
    }
    // The range starts at 0.25 of 10 to 30, which is key 15. At 1.005 a step the key is 14.02
    // after four steps and 15.025 after five, so the sound starts on step 5. Fifteen steps reach
    // 25.075: the motion has not come round yet, and a second start could not be put down to a new
    // round.
    EXPECT_THAT(sounding, ElementsAre(5, 6, 7, 8, 9));
    EXPECT_EQ(effect.backupSoundID.front(), -1) << "it was started again";
}

TEST_F(DollTest, AContinuousEventHoldsTheFaceWhileItsMotionPlays) {
    geff::CEffectMngr effects;
    doll.SetEffectMngr(&effects);  // for the pack's effect event, which has no motion
    // Going back to "wave" shows that the face is let go as well as taken.
    for (const std::string_view motion : {"wave", "bow", "wave"}) {
        doll.SetMotion(motion, MTN::NO_INT);
        stage.Frames();
        EXPECT_EQ(doll.CheckTexAnime("口"), motion == "bow");
    }
}

TEST_F(DollTest, ASkinKeepsTheMotionsAndDeletingLeavesNothing) {
    doll.LoadChrFile(stage.Request(file::GetPackFile(stage.Read("chara/doll_more.pac"), "doll_hop.chr")));
    EXPECT_TRUE(doll.stageCharacter->IsExistExMotion("chara/doll_hop.chr"));
    // The link does not keep the body alive, so it turns false once the skin's body has replaced
    // this one.
    const Link<engine::Object> oldBody = doll.stageCharacter->modelObject;
    doll.LoadSkinFile(stage.Request(stage.Read("chara/doll_green.chr")));
    // "hop" came with the extra file and not with the skin, so playing it on the new body proves
    // that the motions were carried over.
    doll.SetMotion("hop");
    stage.Frames(3);
    EXPECT_FALSE(oldBody);
    EXPECT_FLOAT_EQ(HeightOf(doll, "trunk"), 6.0f);
    Vec3 center;
    EXPECT_EQ(doll.GetEntryObjectPos(0, center), 1);
    // One unit of the stage is 20 units of the game: the trunk's height of 6 is reported as 120.
    EXPECT_THAT(center, test::IsAt(0, 120, 0));

    // Taken before the deletion, so that the model can still be asked about afterwards; the frame
    // that follows lets its destruction go through.
    const Link<StageCharacter> model = doll.stageCharacter;
    doll.DeleteChara();
    stage.Frames();
    EXPECT_FALSE(model);
    EXPECT_TRUE(App::stageMain().chrBuildDatas.empty());
    for (const char* bundle : {"chara/doll_hop.stage3d", "chara/doll_green.stage3d", "chara/doll.stage3d"}) {
        EXPECT_FALSE(App::assetManager().GetAsset(bundle)) << bundle;
    }
}

TEST_F(DollTest, ACopyOutlivesItsSourceAndKnowsItsDataIds) {
    doll.LoadChrFile(stage.Request(file::GetPackFile(stage.Read("chara/doll_more.pac"), "doll_hop.chr")));
    CCharacter2& copy = stage.Add();
    doll.Copy(copy, &stage.stack);
    // The source goes before the copy has run a frame, so whatever the copy shows below must be
    // held by the copy itself.
    doll.DeleteChara();
    copy.SetMotion("hop");
    stage.Frames(3);
    EXPECT_EQ(copy.stageCharacter->object().name, "doll@clone");
    EXPECT_FLOAT_EQ(HeightOf(copy, "trunk"), 6.0f);
    EXPECT_TRUE(MaterialOf(copy).shader && MaterialOf(copy).mainTexture());

    // Data 4 is what the extra file brought. The copy must have taken over the number with the
    // motions, or this would not remove "hop" and leave "wave".
    copy.DeleteData(4);
    EXPECT_FALSE(copy.stageCharacter->SearchAnimationState("hop"));
    EXPECT_FALSE(copy.stageCharacter->IsExistExMotion("chara/doll_hop.chr"));
    EXPECT_TRUE(copy.stageCharacter->SearchAnimationState("wave"));
}

TEST_F(DollTest, TheInfoTextFillsEntryObjectsWithinBounds) {
    // The two counts of 2000000000 are far beyond what the text fills, and loading must get
    // through them. The lines placed before MODEL or KEY_START, the empty name and the key with
    // too few values test what is passed over.
    const CCharacter2& chara = stage.Load(stage.PackOf(R"(OBJECT_NAME_NUM 2000000000;
        OBJECT_NAME2 2,"early",0;
        MODEL "doll";
        OBJECT_NAME2 2,"trunk",0,"",0,"arm",0;
        OBJECT_NAME3 5,"arm__x",1,2,3,4,5;
        OBJECT_NAME2 6,"tail",1;
        MOTION 0,"doll";
        KEY "early",0,1,1;
        KEY_START;
        KEY "short",0,1;
        KEY "wave",10,30,0.5;
        KEY_END;
        SE_START 2000000000;
        )",
                                                       "chara/doll.chr"));
    // Four names are given for ID 2, yet "arm" stands at place 1 and nothing at place 2: the
    // passed-over names leave no gaps.
    EXPECT_EQ(chara.SearchEntryObject(2, 1)->frm_id, "arm");
    // An entry holds four parameters, so the fifth value is dropped.
    EXPECT_THAT(chara.SearchEntryObject(5, 0)->param, ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(chara.SearchEntryObject(2, 2) || chara.SearchEntryObject(6, 0));
    // Of the three KEY lines just "wave" counts: "early" comes before KEY_START and "short" lacks
    // its last value.
    EXPECT_EQ(chara.MotionMngr.SearchMotionData(0, 0)->MotionKeyNum(), 1);
    EXPECT_EQ(chara.GetObjectID(7), "");
}

TEST_F(DollTest, ADamagedPackIsReportedAndHoldsNoEventUp) {
    const CCharacter2& empty = stage.Load(FileBytePtr(BytePtr::FromText("no pack at all"), "chara/broken.chr"));
    EXPECT_FALSE(empty.stageCharacter);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("chara/broken.chr"));

    CCharacter2& bodiless = stage.Load(stage.PackOf("MODEL \"lost\";\n", "chara/lost.chr"));
    bodiless.SetPreLoadChrFile(true);
    // There is no motion to set a rate on, and the call must get by without one.
    bodiless.SetNowMotionRate(0.5f);
    stage.Frames();
    // The flag is still up after one frame and must fall within five more, although the bundle
    // cannot be loaded. An event that waits for it would otherwise hang.
    EXPECT_TRUE(bodiless.PreLoadChrFile);
    stage.Frames(5);
    EXPECT_FALSE(bodiless.PreLoadChrFile);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("lost.stage3d"));
}

TEST_F(DollTest, AMotionAskedForBeforeTheBodyStartsOnceItIsShown) {
    CCharacter2& early = stage.Load(stage.PackOf("MODEL \"a\";\nMOTION 0,\"a\";\n", "chara/p022a.chr"));
    early.SetMotion("歩き");
    // The body is not there yet, so the motion has to be remembered until the frames below have
    // brought it.
    EXPECT_FALSE(early.stageCharacter->canAccessObject());
    stage.Frames(6);
    EXPECT_TRUE(early.stageCharacter->IsReadyMotion());
}

TEST_F(DollTest, ABoneSwingsWhileTheVoiceSounds) {
    CBoneAnime mouth;
    mouth.Attach(&doll);
    mouth.SettingAnimeTime("arm", -1, 0.4f);
    mouth.SettingAnimeTime("tail", 2, 0.4f);
    mouth.SettingAnimeTime("arm", 5, 0.4f);
    ASSERT_EQ(mouth.searchBoneInfo("arm"), 0);
    GameDeltaFrame::Step();
    mouth.Set1CutFrame(5);  // two steps, at 15 frames a second
    mouth.SetAnimeFlg(true);
    std::vector<float> angles;
    for (const float level : {1, 1, 1, 1, 1, 1, 0}) {
        mouth.Step(level);
        angles.push_back(doll.GetFrame("arm")->GetRotation().z);
    }
    // The swing goes out to 0.4 and back by halves, and each angle is held for two steps: -0.2 on
    // steps 2 and 3, -0.4 on 4 and 5, then -0.2 again. The level of 0 on step 7 puts the bone back
    // to 0 at once.
    EXPECT_THAT(angles, ElementsAre(0, -0.2f, -0.2f, -0.4f, -0.4f, -0.2f, 0));
}

TEST(PresetInfo, ImagesAreTakenOutOfThePackAndBadEntriesPassedOver) {
    const FileBytePtr pack(BytePtr::New(400));
    // The entries are chained by their last number: 80 leads from 0 to 80, and 96 from there to
    // 176. This one claims 9000 bytes in a pack of 400, so it is skipped but its link is still
    // followed.
    FILE_PACK_HEADER{"beyond.mot", 80, 9000, 80}.Store(pack);
    FILE_PACK_HEADER{"a_rather_long_name.IMG", 80, 3, 96}.Store(pack + 80);
    // A link of 0 would lead back to this same entry, so the walk has to end here.
    FILE_PACK_HEADER{"endless.txt", 80, 0, 0}.Store(pack + 176);
    LoadChrInfo info{.PresetInfoNum = 8, .pPresetInfoTbl = std::vector<LoadChrInfo::PresetInfo>(8)};
    character::chrCreatePresetInfo(pack, info.pPresetInfoTbl, info.PresetInfoNum);
    int size = 0;
    // The number goes in as the room in the table, 8, and comes out as the entries found.
    EXPECT_EQ(info.PresetInfoNum, 1);
    EXPECT_TRUE(character::SearchPresetFile(info, "a_rather_long_name.img", size));
    EXPECT_EQ(size, 3);
    // The image's header is overwritten in the pack itself, so a later walk of the same bytes does
    // not meet the image under its old name.
    EXPECT_EQ(FILE_PACK_HEADER::LoadCreate(pack + 80).fname, " empty header");
}

TEST(CharacterAttribute, ReadingEndsAtALineWithOneColon) {
    using enum CharacterAttribute::TYPE;
    test::TestEngine engine;
    // "note" has no colon and is passed over, but "c:d" has one and ends the reading, so the row
    // "e" is not reached.
    engine.WriteFile("a.attr", "note\na:t,s,x:n,z\nb:top:\nc:d\ne:f:g\n");
    CharacterAttribute table;
    EXPECT_FALSE(table.SettingTable("a.attr"));
    // Colons and commas both part the columns: "t,s,x:n,z" gives t, s, x, n, z, and the third is
    // the shadow node.
    EXPECT_EQ(table.GetTable("a", SHADOW_NODE), "x");
    EXPECT_EQ(table.GetTable("b", SHADOW_SIZE), "");
    // A column out of range gives no value, while an empty column or an absent row gives an empty
    // text.
    EXPECT_EQ(table.GetTable("b", MAX), std::nullopt);
    EXPECT_EQ(table.GetTable("e", TOP_NODE), "");
}

// Its lines and columns take many times its size: a file far larger than any table is refused unread, by name.
TEST(CharacterAttribute, AFileFarLargerThanATableIsRefusedByName) {
    using enum CharacterAttribute::TYPE;
    test::TestEngine engine;
    // The row is 12 bytes long and the line breaks 262144, which makes the 262156 of the message.
    // The row is valid, so finding it absent below shows that the size is checked before reading.
    engine.WriteFile("a.attr", "a:t,s,x:n,z\n" + std::string(256 << 10, '\n'));
    CharacterAttribute table;
    EXPECT_FALSE(table.SettingTable("a.attr"));
    EXPECT_EQ(table.GetTable("a", SHADOW_NODE), "") << "no row was read";
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("a.attr: it holds 262156 bytes, more than the 262144"));
}

}  // namespace
}  // namespace kx
