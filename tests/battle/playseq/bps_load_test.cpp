#include <cmath>

#include "battle/present/btl_ext_func.hpp"
#include "port/frame/mg_frame.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

class TmpObjLoads : public StartHandlerTest {
protected:
    TmpObjLoads() {
        Combatant(0, {0, 0, 0});
        Combatant(128, {0, 0, 100});
        Targets({128});
    }
    int UsedEntries() const {
        int n = 0;
        for (const BTL_TMP_OBJ_INFO& inf : player.tmpobj) n += inf.used ? 1 : 0;
        return n;
    }
};

TEST_F(TmpObjLoads, ALoadWhoseConditionFailsCountsAsDoneOrRefusedAndKeepsNoEntry) {
    const struct {
        int id, actor;
        int result;
    } cases[] = {
        {BPS_LOAD_CRITICAL_EFF, 0, BPS_RET_true},     // no target took a critical hit
        {BPS_LOAD_WEAPON_EXT_MOT, 0, BPS_RET_false},  // only members 1 and 2 carry a second weapon
        {BPS_LOAD_WEAPON_EXT_MOT, 3, BPS_RET_false},
        {BPS_LOAD_EFFECT_MONSTER, 0, BPS_RET_false},  // for a monster actor only
    };
    for (const auto& each : cases) {
        ctrl.act_scene_id = each.actor;
        EXPECT_EQ(Start(each.id, {S("effect")}), each.result) << each.id << " for " << each.actor;
        EXPECT_EQ(UsedEntries(), 0) << each.id;
        EXPECT_EQ(BusySlots(), 0) << each.id;
        EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_true) << each.id;
    }
    // The curse break needs member 0 alive.
    chars.battle_chara[0].alive = false;
    ctrl.act_scene_id = 0;
    EXPECT_EQ(Start(BPS_LOAD_CURSE_BREAK, {S("effect")}), BPS_RET_true);
    EXPECT_EQ(UsedEntries(), 0);
}

TEST_F(TmpObjLoads, AMissingFileFreesItsEntryAndHoldsNoWait) {
    EXPECT_EQ(Start(BPS_LOAD_EFFECT, {S("nothere")}), BPS_RET_true);
    EXPECT_EQ(UsedEntries(), 0);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_true);
    EXPECT_EQ(player.SearchTmpObjID("nothere"), -1);
}

TEST_F(TmpObjLoads, AWaitHoldsWhileAnObjectIsUnfinished) {
    BTL_TMP_OBJ_INFO& inf = player.tmpobj[3];
    inf.used = true;
    inf.loading = BPS_LOAD_STAT::NOWLOAD;
    EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_WAIT);
    inf.loading = BPS_LOAD_STAT::END;
    EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_true);
}

TEST_F(TmpObjLoads, ALoadIsRefusedWhenNoEntryOrNoEffectIdIsLeft) {
    for (BTL_TMP_OBJ_INFO& inf : player.tmpobj) inf.used = true, inf.loading = BPS_LOAD_STAT::END;
    EXPECT_EQ(Start(BPS_LOAD_EFFECT, {S("fire")}), BPS_RET_false);
    EXPECT_EQ(BusySlots(), 0);

    // The fourteen effect ids 166 to 179 are used up: the fixed objects at 181 and 182 are not taken.
    player.InitTmpObjAll();
    player.scn_id_num = btl_playseq::BTL_TMP_OBJ_EFF_NUM;
    EXPECT_EQ(Start(BPS_LOAD_EFFECT, {S("fire")}), BPS_RET_false);
    EXPECT_EQ(UsedEntries(), 0);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(player.scn_id_num, btl_playseq::BTL_TMP_OBJ_EFF_NUM);
}

TEST_F(TmpObjLoads, HangingAnObjectNeedsTheObjectAndTheParent) {
    EXPECT_EQ(Start(BPS_EFF_REFERENCE, {S("fire"), S("null")}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_EFF_REFERENCE), BPS_RET_false);
    EXPECT_EQ(Start(BPS_REFERENCE, {S("fire"), S("OFF"), S("")}), BPS_RET_false);
}

/// Two dolls: member 0, turned a quarter and standing off the origin, and an object in effect slot 166.
class Hanging : public StartHandlerTest {
protected:
    Hanging() : StartHandlerTest({"chara"}) {
        parent = &engine.Load("chara/doll.chr");
        scene.AssignChara(0, engine.cast.back());
        child = &engine.Load("chara/doll.chr");
        scene.AssignChara(166, engine.cast.back());
        Combatant(0, {10, 0, 20});
        parent->SetRotation(Vec3(0.0f, kQuarter, 0.0f));
    }
    int Hang(std::string_view how) { return Start(BPS_REFERENCE, {S("SCENE_166"), S("CHR_ACT"), S(how)}); }

    static constexpr float kQuarter = 1.5707964f;
    CCharacter2* parent = nullptr;
    CCharacter2* child = nullptr;
};

// Hung at the foot, the object stands a body length before it and turns with it; taken off, it stays where it was
// seen, facing the way the parent's frame turned it.
TEST_F(Hanging, AnObjectHungAtTheFootFollowsItAndStaysWhereItWasWhenTakenOff) {
    ASSERT_EQ(Hang("REF_FOOT_F"), BPS_RET_true);
    const float length = btl_ext_func::GetBtlChrLength(scene, 0);
    EXPECT_EQ(child->GetPosition(), Vec3(0.0f, 0.0f, length));
    EXPECT_EQ(child->GetRotation(), parent->GetRotation());
    ASSERT_TRUE(child->GetFrame()->ReferenceEnable());

    const Vec3 seen = child->GetFrame()->GetWorldPosition(Vec3(0.0f));
    const Vec3 facing = child->GetFrame()->GetWorldDir(Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(seen.x, 10.0f + length, 0.01f) << "a quarter turn carries the body length along x";
    ASSERT_EQ(Start(BPS_REFERENCE, {S("SCENE_166"), S("OFF")}), BPS_RET_true);
    EXPECT_FALSE(child->GetFrame()->ReferenceEnable());
    const Vec3 now = child->GetPosition();
    EXPECT_NEAR(glm::length(now - seen), 0.0f, 0.01f);
    EXPECT_NEAR(child->GetRotation().y, std::atan2(facing.x, facing.z), 0.001f);
    EXPECT_NEAR(glm::length(child->GetFrame()->GetWorldPosition(Vec3(0.0f)) - seen), 0.0f, 0.01f);
}

// "REF_CTR_F" sets the object half a body length before the parent at its centre's height; a frame name the
// parent lacks hangs it on the root. Either way a parent that does not resolve refuses and leaves it free.
TEST_F(Hanging, TheCentreKeywordAndUnknownFramesFallBackToTheRoot) {
    ASSERT_EQ(Hang("REF_CTR_F"), BPS_RET_true);
    EXPECT_NEAR(child->GetPosition().z, btl_ext_func::GetBtlChrLength(scene, 0) * 0.5f, 0.001f);
    EXPECT_EQ(Hang("no_such_frame"), BPS_RET_true);
    EXPECT_TRUE(child->GetFrame()->ReferenceEnable());
    EXPECT_EQ(Start(BPS_REFERENCE, {S("SCENE_166"), S("SCENE_140"), S("REF_CTR")}), BPS_RET_false);
    EXPECT_FALSE(child->GetFrame()->ReferenceEnable());
}

/// Loads from the effects of tests/content/playseq_loads, with the runner's two stacks laid out as for a command.
class TmpObjPlay : public StartHandlerTest {
protected:
    TmpObjPlay() : StartHandlerTest({"playseq_loads"}) {
        Combatant(0, {0, 0, 0});
        player.read_stack.SetBuffer(btl_playseq::kTmpObjStackUnits);
        player.copy_stack.SetBuffer(btl_playseq::kTmpObjStackUnits);
    }
    BTL_PLAY_SEQ& Control(std::vector<BIC_CODE> codes) {
        BTL_PLAY_SEQ* seq = player.GetSeq();
        seq->Init();
        seq->seq_id = BPS_CTRL;
        seq->act_scene_id = 0;
        seq->bic_com.code = std::move(codes);
        seq->bic_com.code_num = static_cast<int16_t>(seq->bic_com.code.size());
        seq->Rewind();
        return *seq;
    }
    /// The loading step of an entry, or null.
    BTL_PLAY_SEQ* LoadOf(const BTL_TMP_OBJ_INFO& inf) {
        for (BTL_PLAY_SEQ& seq : player.seq_obj_list)
            if (!seq.IsFree() && seq.seq_id != BPS_CTRL && seq.tmpobj_info == &inf) return &seq;
        return nullptr;
    }
};

TEST_F(TmpObjPlay, EffectsLoadOneAtATimeAndTheirCopiesShareTheFirstsTextures) {
    {
        BTL_TMP_OBJ_INFO probe;
        probe.path = "fire";
        BTL_PLAY_SEQ load;
        load.seq_id = BPS_LOAD_EFFECT;
        std::string file;
        GetLoadFileName(file, load, probe);
        ASSERT_FALSE(file.empty()) << "the loading steps name their files";
    }
    const BTL_PLAY_SEQ& ctrl_slot =
        Control({Code(BPS_LOAD_EFFECT, {S("fire"), I(3)}), Code(BPS_LOAD_EFFECT, {S("ice")}), Code(BPS_WAIT_LOAD),
                 Code(BPS_EFF_ACTIVE, {S("fire"), I(1)}), Code(BPS_WAIT_FRAME, {I(30)})});
    const BTL_TMP_OBJ_INFO &fire = player.tmpobj[0], &ice = player.tmpobj[1];
    int frames = 0;
    for (; frames < 20 && ctrl_slot.code_step < 4; ++frames) {
        engine.Frames(1, false);  // the reads' bundles come in over frames
        player.Run(scene);
        if (fire.loading == BPS_LOAD_STAT::NOWLOAD) {
            ASSERT_NE(LoadOf(ice), nullptr);
            EXPECT_EQ(LoadOf(ice)->step, 0) << "frame " << frames;
        }
        // The wait lets the list go on only once all four are ready.
        if (ctrl_slot.code_step >= 3) EXPECT_FALSE(player.IsLoadWait()) << "frame " << frames;
    }
    ASSERT_GE(ctrl_slot.code_step, 4) << "the loads never ended";
    EXPECT_EQ(fire.path, "fire");
    EXPECT_EQ(fire.scene_id, 166);
    EXPECT_EQ(fire.tex_no, 242);
    EXPECT_EQ(ice.path, "ice");
    EXPECT_EQ(ice.scene_id, 167);
    EXPECT_EQ(ice.tex_no, 243);
    for (const int copy : {2, 3}) {
        const BTL_TMP_OBJ_INFO& inf = player.tmpobj[static_cast<size_t>(copy)];
        EXPECT_EQ(inf.path, "fire");
        EXPECT_EQ(inf.scene_id, 166 + copy);
        EXPECT_EQ(inf.tex_no, 242);
        EXPECT_EQ(inf.loading, BPS_LOAD_STAT::END);
        EXPECT_NE(scene.GetCharacter(inf.scene_id), nullptr);
    }
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 166));
    EXPECT_EQ(scene.GetType(SCNID::CHARA, 166), SCN_TYPE::EFFECT);
    std::array<int, 24> ids{};
    EXPECT_EQ(player.SearchTmpObjID("fire", ids), 3);

    // The next visual command starts with every entry free and the objects gone.
    player.StartTmpObjInfo(scene);
    for (const BTL_TMP_OBJ_INFO& inf : player.tmpobj) EXPECT_FALSE(inf.used);
    for (const int id : {166, 167, 168, 169}) EXPECT_EQ(scene.GetCharacter(id), nullptr) << id;
}

}  // namespace
}  // namespace kx::test
