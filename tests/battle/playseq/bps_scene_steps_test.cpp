/*
 * Tests instruction handlers that change the scene: drawing, auras, blurs, skins, merges and
 * replaced monsters. A test sets up combatants, targets and the acting place, then calls Start
 * with built arguments and compares the answer and the state left behind. A handler answers true
 * when done, false when it refuses and WAIT when it wants to be called again, keeping its progress
 * in the control step. A combatant's record and its scene character are separate, and several
 * tests supply only the character to show which of the two a handler needs.
 */
#include <numbers>

#include "battle/core/btl_pcinfo.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "port/file_request.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

class SceneSteps : public StartHandlerTest {
public:
    bool AuraOn(int scene_id) const {
        const CKXShtAuraEffectManager& auras = kx_battle::ShtAuraEffectMan();
        // A character without an aura has a negative index, so the index is checked before it is
        // used to ask whether the aura is on.
        const int slot = auras.SearchIndex(scene_id);
        return slot >= 0 && auras.IsEnable(slot);
    }
    /// A built copy of the unit's model, waiting in the monster builder to be handed out.
    static Ref<CCharacter2> Built(int unit_id) {
        CBuildMonster& builder = buildMonster::btlBuildMonster();
        const auto model = MakeRef<CCharacter2>();
        model->InitChara(1);
        for (size_t k = 0; k < builder.cpy_chr.size(); ++k) {
            // The model goes into the first empty place of the builder. If the places are full it
            // goes into none, and a later replacement would not find it.
            if (builder.cpy_chr[k]) continue;
            builder.cpy_unit_id[k] = unit_id;
            builder.cpy_chr[k] = model;
            break;
        }
        // The caller gets the same object the builder holds, so a test can check that exactly this
        // model reached the scene.
        return model;
    }
};

TEST_F(SceneSteps, SideKeywordsHideTheActorsSideOrTheOtherOne) {
    BTL_CHARA_INFO& member = Combatant(0, {0, 0, 0});
    BTL_CHARA_INFO& first = Combatant(128, {0, 0, 100});
    BTL_CHARA_INFO& second = Combatant(129, {10, 0, 100});
    Targets({128, 129});
    // Member 0 acts, and the keyword with _R switches the side opposite the one it names: the
    // monsters go and the actor's side stays.
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("OFF"), S("DRAW_ACT_SIDE_R")}), BPS_RET_true);
    EXPECT_TRUE(member.draw);
    EXPECT_FALSE(first.draw);
    EXPECT_FALSE(second.draw);
    // The targets are monsters, so the side opposite them is the party, and now the member goes
    // too.
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("OFF"), S("DRAW_TGT_SIDE_R")}), BPS_RET_true);
    EXPECT_FALSE(member.draw);
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("ON"), S("DRAW_ALL")}), BPS_RET_true);
    EXPECT_TRUE(member.draw && first.draw && second.draw);
    // Only the actor, and without a shadow.
    EXPECT_EQ(Start(BPS_SET_DRAW_FLAG, {S("ON"), S("DRAW_ACT_ONLY"), S("SHADOW_OFF")}), BPS_RET_true);
    EXPECT_TRUE(member.draw);
    // DRAW_ACT_ONLY also switches the others off, although the word is ON and DRAW_ALL had just
    // shown them.
    EXPECT_FALSE(first.draw || second.draw);
    EXPECT_TRUE((scene.GetStatus(SCNID::CHARA, 0) & SCN_ST::SHADOW_OFF) == SCN_ST::SHADOW_OFF);
}

TEST_F(SceneSteps, ShowingAMemberShowsItsAuraOnlyAtSuperHighTension) {
    BTL_CHARA_INFO& member = Combatant(0, {0, 0, 0});
    // Level 4 is the super high tension that brings the aura. The 3 used further down is the level
    // just below it.
    member.sts_param.tame_level = 4;
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("CHR_ACT"), S("ON")}), BPS_RET_true);
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 0));
    EXPECT_TRUE(AuraOn(0));
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("CHR_ACT"), S("OFF")}), BPS_RET_true);
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 0));
    EXPECT_FALSE(AuraOn(0));
    member.sts_param.tame_level = 3;
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("CHR_ACT"), S("ON")}), BPS_RET_true);
    EXPECT_FALSE(AuraOn(0));
    // Without ON or OFF there is nothing to set, so the instruction is refused.
    EXPECT_EQ(Start(BPS_SET_ACTIVE, {S("CHR_ACT")}), BPS_RET_false);
}

TEST_F(SceneSteps, ALastingBlurIsLeftAloneUnlessTheInstructionMakesItLast) {
    BTL_CHARA_INFO& member = Combatant(0, {0, 0, 0});
    CCharacter2& chr = Chara(0);
    // Without a record the blur is set, the aura untouched.
    Chara(128);
    EXPECT_EQ(Start(BPS_CHARA_BLUR, {S("SCENE_128"), S("ON"), F(0.4f)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(scene.GetCharacter(128)->m_BlurMaskAlpha, 0.4f);
    EXPECT_FALSE(AuraOn(128));

    // The fourth argument marks the blur as lasting, which is kept in the combatant's record.
    EXPECT_EQ(Start(BPS_CHARA_BLUR, {S("CHR_ACT"), S("ON"), F(0.5f), I(1)}), BPS_RET_true);
    EXPECT_TRUE(member.chr_blur);
    EXPECT_FLOAT_EQ(chr.m_BlurMaskAlpha, 0.5f);
    EXPECT_TRUE(AuraOn(0));
    // The answer is true although nothing changes: without the fourth argument, an instruction
    // leaves a lasting blur and its aura alone.
    EXPECT_EQ(Start(BPS_CHARA_BLUR, {S("CHR_ACT"), S("OFF"), F(0.0f)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(chr.m_BlurMaskAlpha, 0.5f);
    EXPECT_TRUE(AuraOn(0));
    EXPECT_EQ(Start(BPS_CHARA_BLUR, {S("CHR_ACT"), S("OFF"), F(0.0f), I(1)}), BPS_RET_true);
    EXPECT_FALSE(member.chr_blur);
    // Switching off returns the mask to 1.0 and does not use the 0.0 that was passed in.
    EXPECT_FLOAT_EQ(chr.m_BlurMaskAlpha, 1.0f);
    EXPECT_FALSE(AuraOn(0));
    EXPECT_EQ(Start(BPS_CHARA_BLUR, {S("CHR_ACT")}), BPS_RET_false);
}

TEST_F(SceneSteps, OnlyTheWordOffSwitchesHitEffectsOff) {
    const struct {
        // The word is compared exactly, so "Off" counts as on, and so does an instruction without
        // arguments.
        std::vector<BIC_ARG> args;
        bool on;
    } cases[] = {{{S("ON")}, true}, {{S("Off")}, true}, {{}, true}, {{S("OFF")}, false}};
    for (const auto& c : cases) {
        // The flag starts out opposite to the expected value, so a handler that did not write it
        // would fail in each case.
        info.draw_hiteff_flag = !c.on;
        EXPECT_EQ(Start(BPS_DRAW_HITEFF_FLAG, c.args), BPS_RET_true);
        EXPECT_EQ(info.draw_hiteff_flag, c.on);
    }
}

TEST_F(SceneSteps, AMergeOfMoreThanEightMovesTheFirstEight) {
    ctrl.act_scene_id = 128;
    std::vector<int> ids;
    for (int id = 128; id < 138; ++id) {
        Combatant(id, {0, 0, 100});
        ids.push_back(id);
    }
    VIS_COMMAND_OBJ& command = ctrl.vis_com_obj;
    // The targets the command already has are dropped first, so the list holds just the ten
    // monsters 128 to 137.
    command.target_info.clear();
    for (const int id : ids) {
        const auto t = MakeRef<BTL_ACTION_TARGETINFO>();
        t->target_scene_id = static_cast<int16_t>(id);
        command.target_info.push_back(t);
    }
    command.target_idnum = static_cast<int32_t>(ids.size());
    EXPECT_EQ(Start(BPS_JELM_COMBINE), BPS_RET_true);
    const BTL_PLAY_SEQ& merge = Only(BPS_JELM_COMBINE);
    // The ids fill fields 0 to 7 and their number stands in field 8, so a ninth id would overwrite
    // the count. The last id kept is 135.
    EXPECT_EQ(merge.iprm[8], 8);
    EXPECT_EQ(merge.iprm[7], 135);
    EXPECT_EQ(merge.iprm[9], 0);
    // The merge has not been run yet and its slot is still busy, so the waiting instruction asks
    // to be called again.
    EXPECT_EQ(Start(BPS_JELM_COMBINE_WAIT), BPS_RET_WAIT);
}

TEST_F(SceneSteps, RemovingExtraMotionsTakesTheBladeOnlyFromAPartyMember) {
    Combatant(1, {0, 0, 0});
    Chara(186);
    Chara(128);
    EXPECT_EQ(Start(BPS_DEL_EXTMOT, {S("SCENE_128"), I(0)}), BPS_RET_true);
    // Place 186 holds the blade that goes with member 1. An instruction for a monster must leave
    // it there.
    EXPECT_TRUE(scene.GetCharacter(186));
    EXPECT_EQ(Start(BPS_DEL_EXTMOT, {S("SCENE_1"), I(0)}), BPS_RET_true);
    EXPECT_FALSE(scene.GetCharacter(186));
    EXPECT_EQ(Start(BPS_DEL_EXTMOT, {S("SCENE_140"), I(0)}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_DEL_EXTMOT), BPS_RET_false);
}

TEST_F(SceneSteps, ASkinChangeIsAskedForOnlyWhenTheTensionAndTheSkinDisagree) {
    BTL_CHARA_INFO& member = Combatant(0, {0, 0, 0});
    Combatant(1, {0, 0, 0});
    std::string file;
    member.sts_param.tame_level = 4;
    member.charadata_bit |= BTL_CHARABIT_HIGHTENTION;
    // The answer is -1 for no change, 0 for the normal skin and 1 for the high-tension skin. Here
    // level 4 and the skin bit agree, so no change is asked for, but the member is hidden by the
    // call itself.
    EXPECT_EQ(GetChangeSkinName(scene, 0, file), -1);
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 0));
    EXPECT_EQ(GetChangeSkinName(scene, 1, file), -1);  // no change, but hidden all the same
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 1));
    btl_pcinfo::btlPCInfo()[0].SetDelSkinFlag(true);
    // With the flag set the high-tension skin is asked for again, even though the bit says the
    // member already wears it.
    EXPECT_EQ(GetChangeSkinName(scene, 0, file), 1);
    member.sts_param.tame_level = 2;
    // Level 2 with the bit still set means the skin has to go back to normal, and the flag makes
    // no difference to that, as the call after it shows.
    EXPECT_EQ(GetChangeSkinName(scene, 0, file), 0);
    btl_pcinfo::btlPCInfo()[0].SetDelSkinFlag(false);
    EXPECT_EQ(GetChangeSkinName(scene, 0, file), 0);
    member.charadata_bit &= ~BTL_CHARABIT_HIGHTENTION;
    EXPECT_EQ(GetChangeSkinName(scene, 0, file), -1);
}

TEST_F(SceneSteps, AReplacedUnitStandsAtItsPlaceFacingItsSide) {
    // With an angle of 0.5 the place 100 units out is x 47.9 and z 87.8.
    info.field_angle = 0.5f;
    for (const int id : {128, 1}) {
        SCOPED_TRACE(id);
        BTL_CHARA_INFO& chara = Combatant(id, {0, 0, 0});
        // The model has to be in the builder before the change, which looks it up by its unit
        // number: 428 for place 128 and 301 for place 1.
        const Ref<CCharacter2> model = Built(300 + id);
        EXPECT_EQ(ChangeChara(scene, id, 300 + id), 0);
        EXPECT_EQ(scene.GetCharacter(id), model);
        EXPECT_EQ(chara.unit_id, 300 + id);
        EXPECT_NEAR(model->GetPosition().x, 100.0f * std::sin(0.5f), 1e-3f);
        EXPECT_NEAR(model->GetPosition().z, 100.0f * std::cos(0.5f), 1e-3f);
        // Places below 4 belong to the party and face along the field angle. The monster is turned
        // half a circle from that, 0.5 - π = -2.64.
        const float facing = id < 4 ? 0.5f : 0.5f - std::numbers::pi_v<float>;
        EXPECT_NEAR(model->GetRotation().y, facing, 1e-5f);
    }
    // A unit with no model left, or a place without a combatant, is refused.
    EXPECT_EQ(ChangeChara(scene, 128, 999), 1);
    EXPECT_EQ(ChangeChara(scene, 131, 301), 1);
}

TEST_F(SceneSteps, TheTeamsCombinedMonsterFadesInOverTwentyGameFrames) {
    info.btl_myteam = true;
    Combatant(128, {0, 0, 0});
    ctrl.act_scene_id = 128;
    const Ref<CCharacter2> model = Built(300);
    // Setting the step by hand passes over the reading and building, whose result is already
    // waiting in the builder.
    ctrl.step = 4;  // read and built
    EXPECT_EQ(Start(BPS_MT_COMBINE, {I(300)}), BPS_RET_true);
    ASSERT_EQ(scene.GetCharacter(128), model);
    const CObjectDrawFlag& draw = model->GetDrawFlag();
    EXPECT_TRUE(draw.AlphaFadeFlag);
    EXPECT_FALSE(draw.DistClipFlag);
    // The step is one divided by the fade's length after 20 game frames are scaled by the motion
    // rate, so it has to follow the frame rate.
    EXPECT_FLOAT_EQ(draw.AlphaFadeStepOn, 1.0f / (20.0f * GameDeltaFrame::MOTSPEED_ADJUSTRATE()));
    EXPECT_FLOAT_EQ(draw.AlphaFadeStepOff, draw.AlphaFadeStepOn);
    EXPECT_EQ(kx_battle::btlChrMan().GetCharaInfoPtrScene(128)->unit_id, 300);
}

TEST_F(SceneSteps, AGelMergeEndKeepsTheActorOnTheGroundAndAJoinedEndDeletesEveryTarget) {
    Combatant(128, {0, 0, 100});
    Combatant(129, {10, 0, 100});
    ctrl.act_scene_id = 128;
    Targets({128, 129});
    // The character is moved away from its record, and 12 above the ground, to show that the end
    // takes x and z from the character but sets the height to 0.
    Chara(128).SetPosition({3.0f, 12.0f, 90.0f});
    EXPECT_EQ(Start(BTL_JELM_COMBINE_END), BPS_RET_true);
    ASSERT_TRUE(scene.GetCharacter(128));
    EXPECT_FALSE(scene.GetCharacter(129));
    EXPECT_EQ(kx_battle::btlChrMan().GetCharaInfoPtrScene(128)->pos_info.base_pos, Vec3(3.0f, 0.0f, 90.0f));

    // The first end deleted this character, so it is put back to give the joined end both targets
    // to delete.
    Chara(129);
    EXPECT_EQ(Start(BPS_COMBINE_END), BPS_RET_true);
    EXPECT_FALSE(scene.GetCharacter(128));
    EXPECT_FALSE(scene.GetCharacter(129));
}

TEST_F(SceneSteps, ATeamCombinationSpendsAFrameDeletingTheMonstersBeforeItReads) {
    info.btl_myteam = true;
    Combatant(0, {0, 0, 0});
    Combatant(128, {0, 0, 100});
    Combatant(129, {10, 0, 100});
    ctrl.step = 0;
    // The first call finds monsters to delete and spends itself on that, so the step stays at 0.
    // Only the second call, with the scene empty of them, moves on to step 1.
    EXPECT_EQ(Start(BPS_MT_COMBINE, {I(300)}), BPS_RET_WAIT);
    EXPECT_FALSE(scene.GetCharacter(128) || scene.GetCharacter(129));
    EXPECT_EQ(ctrl.step, 0);
    EXPECT_EQ(Start(BPS_MT_COMBINE, {I(300)}), BPS_RET_WAIT);
    EXPECT_EQ(ctrl.step, 1);
    // A monster without data cannot be read: the instruction ends, the step left where it was.
    EXPECT_EQ(Start(BPS_MT_COMBINE, {I(300)}), BPS_RET_false);
    EXPECT_EQ(ctrl.step, 1);
}

// Every start handler, given no arguments or arguments that name nothing, answers without harm, and so do the
// steps it leaves running.
TEST_F(SceneSteps, StepsGivenNothingOrNonsenseRefuseOrDoNothing) {
    Combatant(0, {0, 0, 0});
    Targets({});
    // The battle's read memory, as a battle has it.
    constexpr int kReadUnits = 65536;
    // The memory is counted in units of 16 bytes, so 65536 units are 1 MiB.
    ByteArray memory(static_cast<size_t>(kReadUnits) * 16);
    info.stack_read.SetBuffer(BytePtr(memory), kReadUnits);
    // The three sets are no arguments, numbers below zero with empty texts, and texts that name
    // nothing with a number far too large. The -70000 does not fit in 16 bits either.
    const std::vector<std::vector<BIC_ARG>> arg_sets = {
        {}, {I(-1), I(-70000), F(-1.0f), S(""), S("")}, {S("nobody"), S("nobody"), S("nobody"), S("nobody"), I(99999)}};
    const auto sweep = [&] {
        for (int id = BPS_NONE; id < BPS_ID_NUM; ++id) {
            // The control step's own start and the end of the turn are tested where they are built.
            if (id == BPS_CTRL || id == BPS_END) continue;
            for (const auto& args : arg_sets) {
                SCOPED_TRACE(id);
                // A handler may move the step on, so it is put back before each start. Otherwise
                // the next handler would begin in the middle of its work.
                ctrl.step = 0;
                EXPECT_NO_THROW(Start(id, args));
            }
        }
        // The starts may have left slots busy, so the player is run for a while to take their
        // runners through the same odd values.
        for (int run = 0; run < 40; ++run) EXPECT_NO_THROW(player.Run(scene));
    };
    sweep();
    // Again with a monster acting on two monsters and a member.
    Combatant(128, {0, 0, 100});
    Combatant(129, {10, 0, 100});
    ctrl.act_scene_id = 128;
    // The targets include the actor itself and a member of the other side, so handlers that work
    // by side or by target have both to deal with.
    Targets({128, 129, 0});
    sweep();
    // What was read is cleared before the memory it was read into is taken away.
    file::ClearReadBG();
    info.stack_read.SetBuffer(nullptr, 0);
}

}  // namespace
}  // namespace kx::test
