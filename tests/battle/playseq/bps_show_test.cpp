/*
 * Tests instruction handlers for what the player hears and sees: sounds, fades, scaling, quakes,
 * drawing and the loading of models and skins. Start returns a handler's answer, while the effect
 * is read from the scene, from the slot the handler filled or from the log of sounds and quakes.
 * Handlers with work for later frames leave a slot busy, and the tests check its fields directly
 * or run the player to see it through. A loaded bank or skin is stood in for by an entry in the
 * player's table of temporary objects, which handlers search by name.
 */
#include "battle/present/btl_ext_func.hpp"
#include "port/file_request.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

constexpr uint32_t kBank = 0x05020000u;  // a loaded bank's id: port 5, bank 2

class Show : public StartHandlerTest {
public:
    // The log lies outside the fixture, so entries from an earlier test would otherwise be counted
    // here.
    Show() { PresentLog().Clear(); }

    /// A sound bank loaded under that name, as the loading step leaves it.
    void Bank(std::string_view name) {
        // The entry is found later by its path, and for a sound bank the scene id field holds the
        // bank's id instead of a place. The assertion below leaves only this helper, not the test
        // that called it.
        BTL_TMP_OBJ_INFO* inf = player.GetTmpObjInfo();
        ASSERT_TRUE(inf);
        inf->used = true;
        inf->path = name;
        inf->type = BTL_TMP_OBJ_TYPE::SE;
        inf->loading = BPS_LOAD_STAT::END;
        inf->scene_id = static_cast<int32_t>(kBank);
    }
    std::vector<int> Sounds() const {
        std::vector<int> out;
        // Only the sound number is kept, in the order of playing, so a test can compare a plain
        // list.
        for (const PRESENT_LOG::Entry& e : PresentLog().sounds) out.push_back(e.a);
        return out;
    }
};

TEST_F(Show, SoundsOfALoadedBankPlayByNameAndAnUnknownBankPlaysNothing) {
    Bank("chime");
    // Without a number the bank's sound 0 is played.
    EXPECT_EQ(Start(BPS_PLAY_EXT_SE, {S("chime")}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_PLAY_EXT_SE, {S("chime"), I(4)}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_PLAY_EXT_SE_SKIP, {S("chime"), I(5)}), BPS_RET_true);
    // An unknown bank is not an error: the answer is true but nothing is logged. Only the missing
    // name below is refused.
    EXPECT_EQ(Start(BPS_PLAY_EXT_SE, {S("nothere"), I(4)}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_PLAY_EXT_SE), BPS_RET_false);
    EXPECT_EQ(Start(BTL_SP_STOP, {S("chime")}), BPS_RET_true);
    // The stop instruction and the unknown bank add no entry, which leaves the three numbers that
    // were really played.
    EXPECT_EQ(Sounds(), (std::vector{0, 4, 5}));
    EXPECT_EQ(Start(BPS_BASIC_SE, {I(19)}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_BASIC_SE), BPS_RET_false);
    EXPECT_EQ(Sounds().back(), 19);
}

TEST_F(Show, TheCurseBreakSoundNeedsALivingFirstMember) {
    Bank("chime");
    // There is no record for member 0 yet. Next it exists but is dead, and only the third try,
    // with it alive, plays the sound.
    EXPECT_EQ(Start(BPS_SP_PLAY_CURSE_BREAK, {S("chime"), I(2)}), BPS_RET_false);
    BTL_CHARA_INFO& first = Combatant(0, {0, 0, 0});
    first.alive = false;
    EXPECT_EQ(Start(BPS_SP_PLAY_CURSE_BREAK, {S("chime"), I(2)}), BPS_RET_false);
    first.alive = true;
    EXPECT_EQ(Start(BPS_SP_PLAY_CURSE_BREAK, {S("chime"), I(2)}), BPS_RET_true);
    EXPECT_EQ(Sounds(), (std::vector{2}));
}

TEST_F(Show, APerTargetSoundPlaysOncePerTargetTheFirstAtOnce) {
    Bank("chime");
    Combatant(0, {0, 0, 0});
    Targets({128, 129, 130});
    // Interval 8 at two game frames a run: a play every four runs.
    EXPECT_EQ(Start(BPS_EACH_EXT_SE, {S("chime"), I(8)}), BPS_RET_true);
    std::vector<int> plays_after;
    // The plays fall in runs 1, 5 and 9, so the twelve runs allowed are enough for three targets,
    // and the loop stops early once the slot is free.
    for (int run = 0; run < 12 && player.SearchSeq(BPS_EACH_EXT_SE) > 0; ++run) {
        player.Run(scene);
        plays_after.push_back(static_cast<int>(Sounds().size()));
    }
    EXPECT_EQ(plays_after.front(), 1);
    EXPECT_EQ(plays_after.back(), 3);
    EXPECT_EQ(player.SearchSeq(BPS_EACH_EXT_SE), 0);

    EXPECT_EQ(Start(BPS_EACH_SP, {S("chime"), I(2), I(6)}), BPS_RET_true);
    const BTL_PLAY_SEQ& each = Only(BPS_EACH_SP);
    EXPECT_EQ(each.str[0], "chime");
    EXPECT_EQ(each.iprm[0], 2);
    EXPECT_EQ(each.iprm[1], 6);
    // The third field is the number of targets, which the handler takes from the command and not
    // from its arguments.
    EXPECT_EQ(each.iprm[2], 3);
    EXPECT_EQ(Start(BPS_EACH_SP), BPS_RET_false);
}

TEST_F(Show, CharacterFadesStepTheAlphaOrSetItAtOnce) {
    CCharacter2& chr = Chara(128);
    EXPECT_EQ(Start(BPS_CHARA_FADE_OUT, {S("SCENE_128"), I(0)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(chr.CharaAlpha, 0.0f);
    // A fade over 0 frames is done within the start and takes no slot, which also avoids dividing
    // by the number of frames.
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(Start(BPS_CHARA_FADE_IN, {S("SCENE_128"), I(10)}), BPS_RET_true);
    const BTL_PLAY_SEQ& fade = Only(BPS_CHARA_FADE_IN);
    EXPECT_EQ(fade.cnt, 10);
    EXPECT_FLOAT_EQ(fade.fprm[0], 0.0f);
    // The step is the whole change divided by the frames, 1 / 10 = 0.1. A fade-in starts at 0 and
    // climbs by it.
    EXPECT_FLOAT_EQ(fade.fprm[1], 0.1f);
    EXPECT_EQ(fade.iprm[1], 0);
    EXPECT_EQ(Start(BPS_CHARA_FADE_OUT, {S("SCENE_128"), I(10)}), BPS_RET_true);
    // This field tells the two directions apart for the runner they share: 1 for out, 0 for in.
    EXPECT_EQ(Only(BPS_CHARA_FADE_OUT).iprm[1], 1);
    EXPECT_EQ(Start(BPS_CHARA_FADE_OUT, {S("SCENE_131"), I(10)}), BPS_RET_false);
    // The battle's own form.
    SET_CHARA_FADE(scene, 128, false, 0);
    EXPECT_FLOAT_EQ(chr.CharaAlpha, 0.0f);
}

TEST_F(Show, ScalingOverNoFramesSetsTheScaleAtOnceAndLeavesNoStep) {
    CCharacter2& chr = Chara(128);
    EXPECT_EQ(Start(BPS_SCALING, {S("SCENE_128"), F(2.0f), F(2.0f), F(2.0f), I(0)}), BPS_RET_true);
    EXPECT_EQ(chr.GetScale(), Vec3(2.0f));
    EXPECT_EQ(BusySlots(), 0);
    // 10 game frames are 4 display frames at 15 a second; a step gains a quarter of the change each.
    EXPECT_EQ(Start(BPS_SCALING, {S("SCENE_128"), F(4.0f), F(2.0f), F(2.0f), I(10)}), BPS_RET_true);
    const BTL_PLAY_SEQ& seq = Only(BPS_SCALING);
    // The change from 2 to 4 spread over 4 display frames is 0.5 each, and multiplying back by the
    // frames gives the full 2.
    EXPECT_NEAR(seq.vec[0].x * GameDeltaFrame::TSPEED_ADJUSTRATE_F(10.0f), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seq.vec[1].x, 4.0f);
    // One game frame scales to less than a display frame: the step still divides by one at least.
    Only(BPS_SCALING).End();
    Start(BPS_SCALING, {S("SCENE_128"), F(3.0f), F(2.0f), F(2.0f), I(1)});
    EXPECT_TRUE(std::isfinite(Only(BPS_SCALING).vec[0].x));
    EXPECT_EQ(Start(BPS_SCALING, {S("SCENE_140"), F(1.0f), F(1.0f), F(1.0f), I(4)}), BPS_RET_false);
}

TEST_F(Show, DelayedQuakesKeepTheirArgumentsForTheirSteps) {
    EXPECT_EQ(Start(BTL_CAMERA_QUAKE_FRAME, {F(3.0f), I(6), I(3)}), BPS_RET_true);
    const BTL_PLAY_SEQ& quake = Only(BTL_CAMERA_QUAKE_FRAME);
    // A delayed quake only stores its arguments in the slot, so nothing has to shake yet.
    EXPECT_FLOAT_EQ(quake.fprm[0], 3.0f);
    EXPECT_EQ(quake.iprm[0], 6);
    EXPECT_EQ(quake.iprm[1], 3);
    // A quake at a motion's frame needs the motion on the character.
    EXPECT_EQ(Start(BTL_CAMERA_QUAKE_MOT, {S("SCENE_128"), S("attack"), F(2.0f), F(0.5f), I(4)}), BPS_RET_false);
    EXPECT_EQ(Start(BTL_CAMERA_QUAKE_MOT, {S("SCENE_128")}), BPS_RET_false);
    Start(BTL_CAMERA_QUAKE, {F(2.0f), I(10)});
    ASSERT_FALSE(PresentLog().quakes.empty());
    // The quake's 10 game frames are logged as 4 display frames, the same conversion as in the
    // scaling test.
    EXPECT_EQ(PresentLog().quakes.back().a, 4);
}

TEST_F(Show, DrawSwitchesAreIgnoredUnderADeathCameraAndNeedTwoWords) {
    Combatant(0, {0, 0, 0});
    info.dead_camera_enable = true;
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("OFF"), S("DRAW_SUN")}), BPS_RET_false);
    // A refusal must leave the scene untouched, so the sun is still drawn. The same instruction
    // works once the death camera is off.
    EXPECT_TRUE(scene.IsDrawSunEnable());
    info.dead_camera_enable = false;
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("OFF"), S("DRAW_SUN")}), BPS_RET_true);
    EXPECT_FALSE(scene.IsDrawSunEnable());
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("ON")}), BPS_RET_false);
    // A side keyword needs a combatant there: the command has no target.
    Targets({});
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("OFF"), S("DRAW_TGT_SIDE")}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("OFF"), S("CHR_ACT"), S("SHADOW_OFF")}), BPS_RET_true);
    EXPECT_TRUE((scene.GetStatus(SCNID::CHARA, 0) & SCN_ST::SHADOW_OFF) == SCN_ST::SHADOW_OFF);
}

TEST_F(Show, ASecondListNeedsACombatantToActFor) {
    Combatant(0, {0, 0, 0});
    // The place named has no combatant for the list to act for, so the instruction is refused
    // before any list is looked up.
    EXPECT_EQ(Start(BPS_EXT_CTRL2, {S("SCENE_140"), I(75)}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_EXT_CTRL2, {S("CHR_ACT"), I(75)}), BPS_RET_true);  // no instructions: nothing starts
    EXPECT_EQ(Start(BPS_EXT_CTRL, {I(1000), I(75)}), BPS_RET_true);
    // An empty list is accepted but must not hold a slot, which would leave the player busy with
    // nothing to do.
    EXPECT_EQ(BusySlots(), 0);
}

TEST_F(Show, ActivatingAMemberNeedsItsCombatantAndMovesBeforeTheTargetsMayGoToTheOrigin) {
    Chara(1);
    // Place 1 belongs to the party, and there the character alone is not enough. The monster's
    // place 128 below is switched without a record.
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("SCENE_1"), S("OFF")}), BPS_RET_false);  // a party place without a record
    Chara(128);
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("SCENE_128"), S("OFF")}), BPS_RET_true);
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 128));
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("SCENE_128"), S("ON")}), BPS_RET_true);
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 128));

    Combatant(0, {5, 0, 5});
    // No target has been set, so the position to move to is the origin, and with 0 frames the
    // member is there as soon as the start returns.
    EXPECT_EQ(Start(BPS_MOVE4, {S("CHR_ACT"), S("POS_TGT"), F(0.0f), I(0)}), BPS_RET_true);
    EXPECT_EQ(scene.GetCharacter(0)->GetPosition(), Vec3(0.0f));
    EXPECT_EQ(Start(BPS_MOVE4, {S("CHR_ACT")}), BPS_RET_false);
}

TEST_F(Show, ASkinSwapHidesAShownMemberForAFrameAndLeavesMonstersAlone) {
    Combatant(0, {0, 0, 0});
    BTL_TMP_OBJ_INFO* skin = player.GetTmpObjInfo();
    skin->used = true;
    skin->path = "SKIN_NORMAL";
    // A monster's place answers 0, meaning there is nothing to do, while a skin that is not among
    // the loaded objects answers 1.
    EXPECT_EQ(ChangeSkin(scene, 130, "SKIN_NORMAL", true), 0);
    EXPECT_EQ(ChangeSkin(scene, 0, "SKIN_OTHER", true), 1);
    // The swap hides the member and asks to be called again, so the skin is not changed in the
    // frame in which the member was still shown.
    EXPECT_EQ(Start(BPS_CHANGE_SKIN, {S("SKIN_NORMAL")}), BPS_RET_WAIT);
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 0));
}

TEST_F(Show, WeaponsShowOnlyForTheParty) {
    Combatant(0, {0, 0, 0});
    Chara(128);
    EXPECT_EQ(Start(BPS_DRAW_WEAPON, {S("SCENE_128"), S("ON")}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_DRAW_WEAPON, {S("CHR_ACT")}), BPS_RET_false);
    // A word that is neither ON nor OFF is accepted, whereas a missing word is refused.
    EXPECT_EQ(Start(BPS_DRAW_WEAPON, {S("CHR_ACT"), S("MAYBE")}), BPS_RET_true);
}

TEST_F(Show, AMonsterChangingIntoOthersTakesTheLastAndAnswersFalse) {
    BTL_CHARA_INFO& actor = Combatant(128, {0, 0, 100}, 105);
    ctrl.act_scene_id = 128;
    Targets({129, 130, 131});
    // The first and third targets carry a new unit and the second is given none. The third comes
    // last, so the actor ends as 120, not 110.
    Target(0).metamorphose_unit_id = 110;
    Target(2).metamorphose_unit_id = 120;
    // The answer is false although the change takes place, so a caller cannot use it to tell
    // whether the unit changed.
    EXPECT_EQ(Start(BTL_CHANGE_PARAM), BPS_RET_false);
    EXPECT_EQ(actor.unit_id, 120);
}

TEST_F(Show, MergingMonstersStandByTheirOffsetsAndAFriendsLoadKeepsToItsSlots) {
    Combatant(128, {0, 0, 100}, 102);
    Combatant(129, {0, 0, 100}, 105);
    ctrl.act_scene_id = 128;
    Targets({128, 129});
    EXPECT_EQ(Start(BPS_COMBINE_START), BPS_RET_true);
    // (102 + 1) mod 4 is 3, (105 + 1) mod 4 is 2; the place takes the negated offset.
    EXPECT_NEAR(scene.GetCharacter(128)->GetPosition().x, -42.5044f, 1e-3f);
    EXPECT_NEAR(scene.GetCharacter(129)->GetPosition().x, 42.8111f, 1e-3f);
    EXPECT_NEAR(scene.GetCharacter(129)->GetRotation().y, 3.1415927f, 1e-5f);

    VIS_COMMAND_OBJ& command = ctrl.vis_com_obj;
    command.target_info.clear();
    // Thirty friends are more than the slot has number fields for, so the list has to be cut to
    // fit.
    for (int i = 0; i < 30; ++i) {
        const auto t = MakeRef<BTL_ACTION_TARGETINFO>();
        t->target_unit_id = 200 + i;
        command.target_info.push_back(t);
    }
    command.target_idnum = 30;
    EXPECT_EQ(Start(BPS_LOAD_FRIEND2), BPS_RET_true);
    const BTL_PLAY_SEQ& load = Only(BPS_LOAD_FRIEND2);
    EXPECT_EQ(load.cnt, BTL_PLAY_SEQ::kIprm);
    // The units are numbered from 200, so field 23 holds 200 + 23 = 223, and the count stays at
    // the number of fields instead of 30.
    EXPECT_EQ(load.iprm[23], 223);
    // The load has not been run, so its slot is busy and the waiting instruction holds the list
    // up.
    EXPECT_EQ(Start(BPS_WAIT_LOAD_FRIEND2), BPS_RET_WAIT);
}

TEST_F(Show, AMonsterTeamCallNeedsTheFourthRecordThatCarriesItsNumber) {
    Combatant(0, {0, 0, 0});
    // Three targets leave the command without a fourth record, so there is no team number to load.
    Targets({128, 129, 130});
    EXPECT_EQ(Start(BPS_MT_LOADBG), BPS_RET_false);
    EXPECT_EQ(BusySlots(), 0);
    // The refused load took no slot, so there is nothing to wait for.
    EXPECT_EQ(Start(BPS_MT_LOADBG_WAIT), BPS_RET_true);
}

TEST_F(Show, ASkinThatDoesNotFitWhatIsLeftOfTheReadMemoryIsSkipped) {
    // At tension 0 with the high-tension bit set, member 0 goes back to its normal skin.
    Combatant(0, {0, 0, 0}).charadata_bit |= BTL_CHARABIT_HIGHTENTION;
    std::string file;
    // The name comes from the battle's own lookup, so the file written below is the one the
    // handler will look for.
    btl_ext_func::GetSkinFileName(0, "SKIN_NORMAL", file);
    ASSERT_FALSE(file.empty());
    engine.WriteFile(file, std::string(4096, 'x'));
    // The memory is counted in units of 16 bytes: 64 units are 1024 bytes, too few for the 4096 of
    // the file, and 1024 units are 16384, which is enough.
    for (const int units : {64, 1024}) {
        SCOPED_TRACE(units);
        ByteArray memory(static_cast<size_t>(units) * 16);
        info.stack_read.SetBuffer(BytePtr(memory), units);
        // A skin that does not fit is skipped and not treated as a failure, so the answer is true
        // in both cases.
        EXPECT_EQ(Start(BTL_LOAD_PC_SKIN), BPS_RET_true);
        EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 0));  // looked at, so hidden
        EXPECT_EQ(file::GetReadBGFile(file) != nullptr, units == 1024);
        // The file takes 4096 / 16 = 256 units and one more is reserved, 257 in all. A skipped
        // file uses none.
        EXPECT_EQ(info.stack_read.GetUsed(), units == 1024 ? 4096 / 16 + 1 : 0);
        if (units == 64) {
            EXPECT_THAT(engine::TakeErrors(),
                        testing::ElementsAre(testing::EndsWith(
                            file + ": it holds 4096 bytes, more than the 1024 left of the battle's read memory")));
        }
        // The read file and the memory are given up after each round, so the next size starts with
        // nothing read.
        file::ClearReadBG();
        info.stack_read.SetBuffer(nullptr, 0);
    }
}

}  // namespace
}  // namespace kx::test
