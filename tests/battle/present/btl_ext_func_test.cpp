/*
 * Checks the helpers that turn battle state into what is seen and heard: sizes, camera and start
 * positions, motion names, status effects, auras, sound and skin file names, and hit effects.
 * Tests on the fixture enter a combatant record in the global slots and, where needed, a character
 * in the main scene under the same scene id, then call a helper and read back its outputs or the
 * changed state. That state is global, so the fixture resets the slots and a few battle fields
 * before each test, and tests set up the other fields they depend on.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/kx_hit_effect.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/scene_status.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

using namespace btl_ext_func;
using namespace ai_param;
namespace sub = action_substatus;

/// Monster units with their table widths, heights and lengths (a battle character is twice as big).
void LoadModels(std::initializer_list<std::array<int, 4>> units) {
    // The file is a 64-byte header with the record count at byte 32, then one 128-byte record per
    // unit. The offsets written here have to agree with the ones BuildModels reads; the remaining
    // bytes stay zero.
    ByteArray file(64, 0);
    const int32_t count = static_cast<int32_t>(units.size());
    std::memcpy(&file[32], &count, 4);
    for (const auto& [unit, width, height, length] : units) {
        ByteArray record(128, 0);
        const int32_t w = width, h = height, l = length;
        const int16_t id = static_cast<int16_t>(unit);
        std::memcpy(&record[96], &w, 4);
        std::memcpy(&record[100], &h, 4);
        std::memcpy(&record[104], &id, 2);
        std::memcpy(&record[116], &l, 4);
        file.insert(file.end(), record.begin(), record.end());
    }
    // Hands over a copy of the bytes. Arguments have no fixed order of evaluation, so moving the
    // file in could empty it before Count looks at it.
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), engine::Count(file), "models.bin");
}

// Combatant records and scene characters are separate here, joined only by scene id, so a test can
// leave out either one to reach a helper's fallback.
class Combatants : public testing::Test {
protected:
    Combatants() {
        slots.Initialize();
        KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
        // With identity transforms and a zero angle, field and world positions are the same, and
        // the expected numbers can be read straight from the positions a test sets.
        info.field_trans = info.world_trans = Mat4{1.0f};
        info.field_angle = 0.0f;
        // No guest is present. The start-row test sets this to 5, and the value would otherwise
        // last into the next test.
        info.wendrel_scene_id = -1;
    }

    // The slot is the place in the combatant array and the scene id is the key for lookups; they
    // differ for monsters. Initialize runs first so that nothing remains from an earlier use of
    // the slot.
    BTL_CHARA_INFO& Record(int slot, int unit, int scene_id, GROUP_ID group) {
        BTL_CHARA_INFO& chara = slots.battle_chara[static_cast<size_t>(slot)];
        chara.Initialize();
        chara.unit_id = unit;
        chara.scene_id = static_cast<int16_t>(scene_id);
        chara.group_id = group;
        chara.sts_param.hp = {100, 100};
        return chara;
    }
    // Members have slots 0 to 3, so monsters start at slot 4 and scene id 128: monster 1 is in
    // slot 5 under scene id 129.
    BTL_CHARA_INFO& Monster(int n, int unit) { return Record(4 + n, unit, 128 + n, GROUP_ID::MONSTERS1); }
    BTL_CHARA_INFO& Member(int n) { return Record(n, 1000 + n, n, GROUP_ID::HEROES); }

    /// A bare character in the scene slot, at a place and with a width and height of its own.
    Ref<CCharacter2> Model(int scene_id, Vec3 at = {}, float width = 0.0f, float height = 0.0f) {
        // Makes no combatant record. A character already assigned to the scene slot is replaced,
        // which lets a test move a combatant by calling this again.
        const Ref<CCharacter2> chara = MakeRef<CCharacter2>();
        chara->Initialize(1);
        chara->Width = width;
        chara->Height = height;
        chara->SetPosition(at);
        scene.AssignChara(scene_id, chara);
        return chara;
    }

    kxCScene& scene = mloop::GetMainScene();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
};

// ---- Geometry ----

TEST_F(Combatants, SizesComeFromTheMonsterTableOrTheCharacterWithFixedFallbacks) {
    // Monster 128 has a record but no character, so its sizes can only come from the table: 8, 10
    // and 6 become 16, 20 and 12.
    LoadModels({{150, 8, 10, 6}});
    Monster(0, 150);
    Member(1);
    Member(2);
    Model(2, {}, 7.0f, 12.0f);
    EXPECT_EQ(GetBtlChrWidth(scene, 128), 16.0f) << "twice the table, with no character";
    EXPECT_EQ(GetBtlChrHeight(scene, 128), 20.0f);
    EXPECT_EQ(GetBtlChrLength(scene, 128), 12.0f);
    EXPECT_EQ(GetBtlChrWidth(scene, 140), 8.0f) << "no combatant";
    EXPECT_EQ(GetBtlChrWidth(scene, 1), 10.0f) << "no character";
    // The character's Width is half of what is reported, so 7 gives 14, while its Height of 12 is
    // taken as it is.
    EXPECT_EQ(GetBtlChrWidth(scene, 2), 14.0f);
    EXPECT_EQ(GetBtlChrLength(scene, 2), 14.0f) << "a member's depth is its width";
    EXPECT_EQ(GetBtlChrHeight(scene, 2), 12.0f) << "a member's pack holds his whole height";
}

TEST_F(Combatants, AGroupCentreSpansTheOuterUnitsAndGrowsByTheirSpread) {
    LoadModels({{150, 8, 10, 6}, {151, 12, 15, 6}, {152, 10, 5, 6}});
    const std::array<Vec3, 3> at{{{-30.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 60.0f}, {25.0f, 0.0f, 40.0f}}};
    std::array<BTL_CHARA_INFO*, 3> group{};
    for (int n = 0; n < 3; ++n) {
        BTL_CHARA_INFO& chara = Monster(n, 150 + n);
        chara.pos_info.base_pos = at[static_cast<size_t>(n)];
        Model(128 + n);
        group[static_cast<size_t>(n)] = &chara;
    }
    float w = 0.0f, h = 0.0f;
    Vec3 centre;
    const Mat4 identity{1.0f};
    GetGroupCenter(identity, identity, group, 3, w, h, centre, 2, false);
    // Half the doubled table widths are added at the ends: the left edge is -30 - 8 = -38 and the
    // right edge 25 + 10 = 35, whose middle is -1.5.
    EXPECT_NEAR(centre.x, -1.5f, 1e-5f);
    EXPECT_EQ(centre.y, 0.0f);
    EXPECT_EQ(centre.z, 40.0f) << "the nearest corner";
    // The edges are 73 apart. The other 18.33 equals a third of the 55 between the outer units'
    // points.
    EXPECT_FLOAT_EQ(w, 91.333336f);
    // The tallest unit decides: the table height of 15 for unit 151, doubled.
    EXPECT_EQ(h, 30.0f);

    // One unit stands at its own point with its own width; none gives zeros.
    GetGroupCenter(identity, identity, group, 1, w, h, centre, 2, false);
    EXPECT_EQ(centre, at[0]);
    EXPECT_EQ(w, 16.0f);
    // The outputs still hold the results for one unit, so the zeros below show that an empty group
    // overwrites them.
    GetGroupCenter(identity, identity, group, 0, w, h, centre, 2, false);
    EXPECT_EQ(centre, Vec3{});
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(h, 0.0f);
}

TEST_F(Combatants, TheCommandCameraDistanceGrowsWithWidthOrHeight) {
    EXPECT_EQ(GetCommandCameraDistance(100.0f, 10.0f), 130.0f);
    EXPECT_FLOAT_EQ(GetCommandCameraDistance(220.0f, 10.0f), 225.0f);
    // Only the height differs from the first call, so the rise from 130 to 385 comes from the
    // height alone.
    EXPECT_FLOAT_EQ(GetCommandCameraDistance(100.0f, 100.0f), 0.55f * 100.0f * 7.0f);
}

TEST_F(Combatants, PosesWithoutACommandOrOutsideTheTableStayZero) {
    kx_battle::btlMainInfo().vis_com_obj = nullptr;
    for (const int id : {3, 10, 25, 12, 16}) {
        // Both start at 1 so that zeros prove the function cleared them and did not just leave
        // them untouched.
        Vec3 pos{1.0f}, rot{1.0f};
        GetBtlPose(scene, pos, rot, id);
        EXPECT_EQ(pos, Vec3{}) << id;
        EXPECT_EQ(rot, Vec3{}) << id;
    }
    Vec3 pos, rot;
    kx_battle::btlMainInfo().field_angle = 1.0f;
    GetBtlPose(scene, pos, rot, 2);
    // 1 + pi is about 4.14, past pi, so a full turn is taken off and the angle becomes about
    // -2.14.
    EXPECT_FLOAT_EQ(rot.y, 1.0f + 3.1415927f - 2.0f * 3.1415927f) << "the monsters face the party";
}

TEST_F(Combatants, TheTargetPoseStandsAtTheTargetsEvenWhenTheFirstHasGone) {
    // Only target 129 has a record and a character at first. Target 128, the first in the list,
    // has neither, so the position comes from 129 alone and the facing stays zero.
    Monster(1, 150);
    Model(129, {12.0f, 0.0f, 70.0f});
    const auto vis = MakeRef<VIS_COMMAND_OBJ>();
    for (const int id : {128, 129}) {
        auto target = MakeRef<BTL_ACTION_TARGETINFO>();
        target->target_scene_id = static_cast<int16_t>(id);
        vis->target_info.push_back(target);
    }
    // The number of targets in use is kept apart from the vector's size, so it must be set by hand
    // when records are pushed directly.
    vis->target_idnum = 2;
    kx_battle::btlMainInfo().vis_com_obj = vis;
    kx_battle::btlMainInfo().field_angle = 0.5f;
    Vec3 pos, rot;
    GetBtlPose(scene, pos, rot, 13);
    EXPECT_EQ(pos, (Vec3{12.0f, 0.0f, 70.0f})) << "the centre of the targets still there";
    EXPECT_EQ(rot, Vec3{}) << "no record of the first target: no facing";

    Monster(0, 150);
    Model(128, {-12.0f, 0.0f, 70.0f});
    GetBtlPose(scene, pos, rot, 13);
    EXPECT_FLOAT_EQ(rot.y, mg_calc::mgAngleLimit(0.5f + 3.1415927f)) << "the monsters' facing";
    // The command is held by the global battle info and would otherwise stay in place for later
    // tests.
    kx_battle::btlMainInfo().vis_com_obj = nullptr;
}

TEST_F(Combatants, TheLineUpSortsLeftToRightAndKeepsTiesInOrder) {
    for (int n = 0; n < 4; ++n) Monster(n, 150);
    Model(128, {10.0f, 0.0f, 0.0f});
    Model(129, {-5.0f, 0.0f, 0.0f});
    // Shares x = 10 with 128 but has another z. Only x orders the line, so the two keep their
    // input order, which calls for a stable sort.
    Model(130, {10.0f, 0.0f, 9.0f});
    Model(131, {-20.0f, 0.0f, 0.0f});
    std::array<int32_t, 4> ids{128, 129, 130, 131};
    BtlCharaLineUpSceneID(scene, ids, 4);
    EXPECT_THAT(ids, testing::ElementsAre(131, 129, 128, 130));
}

TEST_F(Combatants, TheStartRowsTurnWithTheMapAndTheGuestTakesItsOwnRow) {
    std::array<Vec3, 4> pos{};
    GetPartyCharaStartPosition(pos, 3, 0.0f);
    EXPECT_EQ(pos[1], (Vec3{0.0f, 0.0f, -105.0f}));
    GetPartyCharaStartPosition(pos, 1, 3.1415927f / 2.0f);
    // At angle 0 a lone member stands 100 from the middle along negative z; a quarter turn brings
    // him onto negative x.
    EXPECT_NEAR(pos[0].x, -100.0f, 1e-4f) << "turned a quarter round";
    EXPECT_NEAR(pos[0].z, 0.0f, 1e-4f);

    kx_battle::btlMainInfo().wendrel_scene_id = 5;
    // The guest needs both a record and a character before the call, because the function places
    // it itself: the character's position and the record's base_pos both become (56, 0, -100),
    // while the output array keeps the four members.
    BTL_CHARA_INFO& guest = Record(8, 901, 5, GROUP_ID::NPC);
    const Ref<CCharacter2> model = Model(5);
    GetPartyCharaStartPosition(pos, 4, 0.0f);
    EXPECT_EQ(pos[3], (Vec3{28.5f, 0.0f, -105.0f}));
    EXPECT_EQ(model->GetPosition(), (Vec3{56.0f, 0.0f, -100.0f}));
    EXPECT_EQ(guest.pos_info.base_pos, (Vec3{56.0f, 0.0f, -100.0f}));
}

// ---- Motions ----

TEST(BattleMotionNames, ByUnitAndKind) {
    // The name turns on the range of the unit number: 99 and 1000 share one stand motion, and 100,
    // between them, has another.
    EXPECT_EQ(GetBtlMotName(99, BTL_MOT_NAME::STAND), "戦闘立ち");
    EXPECT_EQ(GetBtlMotName(1000, BTL_MOT_NAME::STAND), "戦闘立ち");
    EXPECT_EQ(GetBtlMotName(100, BTL_MOT_NAME::STAND), "立ち");
    // Names are compared byte for byte, so a half-width and a full-width digit make different
    // motions; the party's name below has the full-width one.
    EXPECT_EQ(GetBtlMotName(873, BTL_MOT_NAME::SPELL), "攻撃2（裏）");
    EXPECT_EQ(GetBtlMotName(278, BTL_MOT_NAME::CHANGE_STATE), "ダメージ2");
    EXPECT_EQ(GetBtlMotName(901, BTL_MOT_NAME::WEAK), "どく");
    EXPECT_EQ(GetBtlMotName(1000, BTL_MOT_NAME::SPELL), "攻撃２") << "a full-width two for the party";
    EXPECT_EQ(GetBtlMotName(150, 22), "") << "no kind 22";
    EXPECT_EQ(GetBtlMotName(150, -1), "");

    // The limits are inclusive and differ by unit: for 416 a value of 100 still gives the plain
    // motion and 101 the second, while 447 keeps the plain one at 1000 and 490 even at 5000.
    EXPECT_EQ(GetDamageMotionName(416, 100), "ダメージ");
    EXPECT_EQ(GetDamageMotionName(416, 101), "ダメージ2");
    EXPECT_EQ(GetDamageMotionName(416, 201), "ダメージ3");
    EXPECT_EQ(GetDamageMotionName(447, 1000), "ダメージ");
    EXPECT_EQ(GetDamageMotionName(470, 1001), "ダメージ2");
    EXPECT_EQ(GetDamageMotionName(490, 5000), "ダメージ");
}

TEST(BattleMotionNames, PartyUnitsBecomeTheirWeaponForms) {
    EXPECT_EQ(CheckPCUnitID(1005), 5);
    EXPECT_EQ(CheckPCUnitID(2500), 2500);
    EXPECT_EQ(CheckPCUnitID(150), 150);
    // A party unit can be given as 1000 plus its number or as the number itself. The plain weapon
    // form is ten times the number plus one: member 0 gives 10 and member 3 gives 40. 1005 above
    // just loses its 1000.
    EXPECT_EQ(CheckPCUnitID(1000), 10) << "no weapon: the plain form";
    EXPECT_EQ(CheckPCUnitID(3), 40);
}

// ---- Status presentation ----

TEST_F(Combatants, TheStatusChoosesTheBaseMotionAndFace) {
    struct Case {
        int scene_id;
        int64_t status;
        int sub_status, hp;
        BTLBASE_MOT_TYPE motion;
        BTLBASE_TEX_TYPE face;
    };
    Member(1);
    Monster(0, 150);
    kx_battle::StatusInfoEffectMan().Initialize();
    // Each row is checked against a maximum hp of 100. Sleep wins over poison, 25 counts as weak
    // and 26 does not, and a sub status matters only together with BTL_STATUS_SKIPTURN: IBARA
    // without it leaves the base motion. Guarding gives a member and a monster different motions.
    for (const Case c : {
             Case{1, BTL_STATUS_GUARD, 0, 30, BTLBASE_MOT_DEFENCE_NON, BTLBASE_TEX_BASE},
             {128, BTL_STATUS_GUARD, 0, 100, BTLBASE_MOT_DEFENCE, BTLBASE_TEX_BASE},
             {128, BTL_STATUS_SLEEP | BTL_STATUS_POISON, 0, 100, BTLBASE_MOT_SLEEP, BTLBASE_TEX_SLEEP},
             {128, BTL_STATUS_SKIPTURN, sub::IBARA, 80, BTLBASE_MOT_PARALYSIS, BTLBASE_TEX_BASE},
             {128, 0, sub::IBARA, 80, BTLBASE_MOT_BASE, BTLBASE_TEX_BASE},
             {128, 0, 0, 25, BTLBASE_MOT_YOWARI, BTLBASE_TEX_WEAK},
             {128, 0, 0, 26, BTLBASE_MOT_BASE, BTLBASE_TEX_BASE},
             {128, BTL_STATUS_SKIPTURN, sub::ODORI, 100, BTLBASE_MOT_DANCE, BTLBASE_TEX_DANCE},
             {128, BTL_STATUS_SKIPTURN, sub::KOROBI2, 100, BTLBASE_MOT_DOWN, BTLBASE_TEX_WEAK},
             {128, BTL_STATUS_GLARE, 0, 100, BTLBASE_MOT_BLIND, BTLBASE_TEX_WEAK},
         }) {
        // Status and hp are taken from the arguments, not from the record, which stays at 100 of
        // 100 throughout. The result is 1 when the scene id has a record and 0 when it has none.
        EXPECT_EQ(CheckNowStatus(scene, c.scene_id, c.status, c.sub_status, c.hp, 100, -1), 1);
        const BTL_CHARA_INFO& chara = *slots.GetCharaInfoPtrScene(c.scene_id);
        EXPECT_EQ(chara.GetNowBaseMotType(), c.motion) << c.scene_id << " " << c.status << " " << c.hp;
        EXPECT_EQ(chara.GetNowBaseTexType(), c.face) << c.scene_id << " " << c.status << " " << c.hp;
    }
    EXPECT_EQ(CheckNowStatus(scene, 129, 0, 0, 1, 1, -1), 0) << "no combatant";
    // The last row left the monster in the BLIND motion, so finding the base motion shows that
    // this call chose again.
    CheckNowStatus(scene, 128, 0, 0, 0, 0, -1);
    EXPECT_EQ(slots.GetCharaInfoPtrScene(128)->GetNowBaseMotType(), BTLBASE_MOT_BASE) << "no maximum: not low";
}

TEST_F(Combatants, OnlyTheLivingOrThePartyAreShownUnlessForcedAndADownMemberCastsNoShadow) {
    const auto shadowless = [&](int id) { return HasAny(scene.GetStatus(SCNID::CHARA, id), SCN_ST::SHADOW_OFF); };
    BTL_CHARA_INFO& monster = Monster(0, 150);
    const Ref<CCharacter2> model = Model(128);
    monster.alive = false;
    // The last argument is the force flag. Without it, a request to show a monster that is not
    // alive hides it: bit 0 of the draw-off flag is set, the shadow is off and the record's draw
    // is false.
    SetCharaDrawFlag(scene, 128, true, 0);
    EXPECT_NE(model->GetDrawOffFlag() & 1u, 0u) << "a fallen monster stays hidden";
    EXPECT_TRUE(shadowless(128));
    EXPECT_FALSE(monster.draw);
    SetCharaDrawFlag(scene, 128, true, 1);
    EXPECT_EQ(model->GetDrawOffFlag() & 1u, 0u) << "forced";
    EXPECT_FALSE(shadowless(128));
    EXPECT_TRUE(monster.draw);

    Member(0).alive = false;
    Model(0);
    CBtlPCInfo& extra = btl_pcinfo::btlPCInfo()[0];
    // -1 means no coffin. Showing a downed member moves the state from -1 to 0, and hiding him
    // brings it back to -1.
    extra.SetCoffinState(-1);
    SetCharaDrawFlag(scene, 0, true, 0);
    EXPECT_EQ(extra.GetCoffinState(), 0) << "a member is shown even when down";
    EXPECT_TRUE(shadowless(0)) << "but it lies in its coffin";
    SetCharaDrawFlag(scene, 0, false, 0);
    EXPECT_EQ(extra.GetCoffinState(), -1);
    // A state that has already left -1 is kept, not set back to 0, and at 30 the member casts a
    // shadow again.
    extra.SetCoffinState(30);
    SetCharaDrawFlag(scene, 0, true, 0);
    EXPECT_FALSE(shadowless(0));
    EXPECT_EQ(extra.GetCoffinState(), 30);
}

TEST(StatusChange, OnOffOrNone) {
    // The arguments are the status before, the status after and the bit to watch: 1 when the bit
    // appears, -1 when it goes, 0 when it stays as it was.
    EXPECT_EQ(CheckStatusChange(0, 0x10, 0x10), 1);
    EXPECT_EQ(CheckStatusChange(0x10, 0, 0x10), -1);
    EXPECT_EQ(CheckStatusChange(0x10, 0x10, 0x10), 0);
    EXPECT_EQ(CheckNormalAttack(75), 1);
    // 174 is the last id that counts as a normal attack.
    EXPECT_EQ(CheckNormalAttack(174), 1);
    EXPECT_EQ(CheckNormalAttack(175), 0);
}

// ---- Status effects and auras ----

TEST(StatusEffects, TheEffectOfAStatusWord) {
    struct Case {
        int64_t status;
        int sub_status;
        STATUS_EFF effect;
    };
    // A word with several statuses gives one effect by rank: sleep before poison, poison before
    // paralysis, confusion before high poison. IBARA has no effect here, although it does choose a
    // base motion.
    for (const Case c : {Case{BTL_STATUS_SLEEP | BTL_STATUS_POISON, 0, STATUS_EFF::SLEEP},
                         {BTL_STATUS_POISON | BTL_STATUS_PARALYSIS, 0, STATUS_EFF::POISON},
                         {BTL_STATUS_SKIPTURN, sub::MITORERU, STATUS_EFF::UTTORI},
                         {BTL_STATUS_SKIPTURN, sub::IBARA, STATUS_EFF::NONE},
                         {BTL_STATUS_CONFUSE | BTL_STATUS_POISON_HIGH, 0, STATUS_EFF::CONFUSE},
                         {BTL_STATUS_PARALYSIS, 0, STATUS_EFF::PARALYZE}}) {
        EXPECT_EQ(CKXStatusEffectManager::ChooseEffect(c.status, c.sub_status), c.effect) << c.status;
    }
}

TEST(StatusEffects, BindingTakesTheFirstFreeSlotAndDropsThe25th) {
    CKXStatusEffectManager effects;
    effects.Initialize();
    // Ids 100 to 123 fill all 24 slots in order, so id 100 + n sits in slot n. A new binding
    // returns 0 and a repeated one 1.
    for (int id = 0; id < 24; ++id) EXPECT_EQ(effects.EnterEffectInfo(100 + id), 0);
    EXPECT_EQ(effects.EnterEffectInfo(100), 1) << "already bound";
    effects.EnterEffectInfo(200);
    EXPECT_EQ(effects.convert_scene_to_dataid(200), -1);
    // Frees slot 5, the only gap, so the next id bound must land there.
    effects.DeleteEffectInfo(105);
    effects.EnterEffectInfo(200);
    EXPECT_EQ(effects.convert_scene_to_dataid(200), 5);
    EXPECT_EQ(effects.convert_scene_to_dataid(-1), -1);

    // An effect is drawn only when its draw flag is on and its status gives it a type; clearing
    // the status alone is enough to hide it.
    effects.SetDrawFlagScene(200, true);
    effects.SetStatusEffectScene(200, BTL_STATUS_SLEEP, 0);
    EXPECT_TRUE(effects.effect(5).IsDraw());
    effects.SetStatusEffectScene(200, 0, 0);
    EXPECT_FALSE(effects.effect(5).IsDraw()) << "shown, but of no type";
}

TEST(Auras, ASceneIdKeepsItsSlotAndAThirteenthFindsNone) {
    CKXShtAuraEffectManager auras;
    auras.Initialize();
    auras.SetEnable(130, true);
    auras.SetEnable(130, true);
    EXPECT_EQ(auras.SearchIndex(130), 0);
    // Ids 131 to 141 take slots 1 to 11, which leaves nothing for 150.
    for (int id = 1; id < 12; ++id) auras.SetEnable(130 + id, true);
    auras.SetEnable(150, true);
    EXPECT_EQ(auras.SearchIndex(150), -1);
    auras.SetEnable(131, false);
    EXPECT_EQ(auras.SearchIndex(131), -1);
    EXPECT_FALSE(auras.IsEnable(1));
    // SearchIndex only looks an id up, while GetIndex also gives an unknown id a free slot, here
    // the one that 131 left.
    EXPECT_EQ(auras.GetIndex(150), 1);

    float x = 0.0f, z = 0.0f, sw = 1.0f, sh = 1.0f;
    CKXShtAuraEffectManager::LocalAdjustment("chara/en094a.chr", x, z, sw, sh);
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_FLOAT_EQ(sw, 0.8f);
    EXPECT_FLOAT_EQ(sh, 1.3f);
    // The adjustment writes into its arguments only when the name matches, so x is cleared to tell
    // a second match from the first one's result.
    x = 0.0f;
    CKXShtAuraEffectManager::LocalAdjustment("en094a.chr", x, z, sw, sh);
    EXPECT_EQ(x, 0.0f) << "a path that begins with the name";
}

TEST_F(Combatants, AnAuraIsSizedAgainstSceneCharacterZeroAndSquareThirtiesKeepTheirWidth) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    for (Ref<CCharacter2>& entry : info.chr_shtaura) {
        entry = MakeRef<CCharacter2>();
        entry->Initialize(1);
    }
    info.flg_shtaura.fill(false);
    // Entry 0 alone is flagged, and it is the one used, since the only enabled aura takes slot 0.
    info.flg_shtaura[0] = true;
    CKXShtAuraEffectManager auras;
    auras.Initialize();
    auras.SetEnable(130, true);
    const Ref<CCharacter2> reference = Model(0);
    const Ref<CCharacter2> chara = Model(130, {5.0f, 0.0f, 7.0f});
    const Ref<CCharacter2>& aura = info.chr_shtaura[0];
    struct Case {
        float w0, h0, w, h, across, up;
    };
    // The scale is the character's size over the reference's: 20 / 10 = 2 across and 10 / 20 = 0.5
    // up. A 30 by 30 character uses its width ratio of 3 both ways, but at 30 by 31 the height
    // counts again, 31 / 20 = 1.55. A reference of zero size divides by nothing, leaving 4 and 6.
    for (const Case c : {Case{10.0f, 20.0f, 20.0f, 10.0f, 2.0f, 0.5f},
                         {10.0f, 20.0f, 30.0f, 30.0f, 3.0f, 3.0f},
                         {10.0f, 20.0f, 30.0f, 31.0f, 3.0f, 1.55f},
                         {0.0f, 0.0f, 4.0f, 6.0f, 4.0f, 6.0f}}) {
        reference->Width = c.w0;
        reference->Height = c.h0;
        chara->Width = c.w;
        chara->Height = c.h;
        auras.Step(scene);
        EXPECT_FLOAT_EQ(aura->GetScale().x, c.across) << c.w << "x" << c.h << " against " << c.w0;
        EXPECT_FLOAT_EQ(aura->GetScale().y, c.up) << c.w << "x" << c.h << " against " << c.h0;
        EXPECT_EQ(aura->GetScale().z, aura->GetScale().x);
    }
    EXPECT_EQ(aura->GetPosition(), (Vec3{5.0f, 0.0f, 7.0f}));
    // Hidden before it is widened: a step that still sized the aura would give 50 instead of 4.
    chara->SetDrawOffFlag(1);
    chara->Width = 50.0f;
    auras.Step(scene);
    EXPECT_FLOAT_EQ(aura->GetScale().x, 4.0f) << "a hidden character's aura is left as it was";
}

// ---- Files ----

TEST(BattleFiles, VoicesAndSkins) {
    std::string name = "x";
    // The last digit picks one of several variants, so the name is matched against a pattern.
    EXPECT_EQ(GetBattleVoiceFileName(name, 2, static_cast<int>(BTLVOICE::MOFUMOFU)), 1);
    EXPECT_THAT(name, testing::MatchesRegex("wav/btl/999903"
                                            "6[0-9]\\.mwv"));
    // A result of 1 does not promise a file: this voice succeeds with an empty name, which also
    // replaces the name left by the call before.
    EXPECT_EQ(GetBattleVoiceFileName(name, 0, static_cast<int>(BTLVOICE::DYE)), 1);
    EXPECT_EQ(name, "");
    GetBattleVoiceFileName(name, 0, static_cast<int>(BTLVOICE::ODOKASU));
    EXPECT_EQ(name,
              "wav/btl/999901"
              "20.mwv")
        << "one variant";

    std::string file;
    GetSkinFileName(0, "SKIN_OTHER", file);
    EXPECT_EQ(file, "");
    GetSkinFileName(4, "SKIN_NORMAL", file);
    EXPECT_EQ(file, "");
    GetSkinFileName(1, "SKIN_HIGHTENSION", file);
    EXPECT_THAT(file, testing::MatchesRegex("chara/c[0-9][0-9][0-9]_high1\\.chr"));
}

TEST_F(Combatants, RemovalAndTheSpellEffectRefuseOtherSlots) {
    // Both slots hold a character, so the refusals below are not for want of something to remove.
    Model(3);
    Model(160);
    EXPECT_FALSE(BattleDeleteMonster(scene, 3));
    EXPECT_FALSE(BattleDeleteMonster(scene, 160));
    EXPECT_TRUE(scene.GetCharacter(3));
    EXPECT_FALSE(SetMonsterSpellEffect(scene, 3, 10));
    Monster(0, 150);
    Model(128);
    EXPECT_TRUE(BattleDeleteMonster(scene, 128));
    EXPECT_FALSE(scene.GetCharacter(128));
}

TEST(BattleRandom, NeverReachesOne) {
    for (int i = 0; i < 1000; ++i) {
        // A draw of exactly 1, scaled by a count n, would give index n, one past the last.
        const float r = BattleRnd();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Combatants, HitsTakeTheSixteenCopiesRoundAndStartWhereTheBlowLands) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    for (Ref<CCharacter2>& entry : info.chr_hiteffect) {
        entry = MakeRef<CCharacter2>();
        entry->Initialize(1);
    }
    info.flg_hiteffect.fill(false);
    // Copy 0 alone counts as ready; the others are flagged as hits reach them.
    info.flg_hiteffect[0] = true;
    info.draw_hiteff_flag = true;
    InitBtlHitEffect();
    Member(0);
    Monster(0, 150);
    Model(0, {0.0f, 0.0f, 0.0f}, 5.0f);
    Model(128, {0.0f, 0.0f, 40.0f}, 10.0f);
    ResistBtlHitEffect(scene, 0, 128, BTL_DMG_REACT::DMG);
    EXPECT_FALSE(info.flg_hiteffect[1]) << "no player yet";

    // The player comes into being here. The same hit before this call left no trace, and the one
    // after it is placed.
    SetBtlHitTexture(BytePtr(ByteArray(16)), nullptr);
    ASSERT_TRUE(KxHitEffect());
    ResistBtlHitEffect(scene, 0, 128, BTL_DMG_REACT::DMG);
    // On the target's surface, its width from its entry point toward the attacker.
    EXPECT_EQ(info.chr_hiteffect[0]->GetPosition(), (Vec3{0.0f, 0.0f, 30.0f}));
    EXPECT_TRUE(info.chr_hiteffect[0]->IsEnable());
    // With the hit above this makes seventeen on sixteen copies, so the next entry number wraps
    // round to 1.
    for (int i = 1; i < 17; ++i) ResistBtlHitEffect(scene, 0, 128, BTL_DMG_REACT::DMG);
    EXPECT_TRUE(info.flg_hiteffect[15]) << "each copy made when first used";
    EXPECT_EQ(KxHitEffect()->NowEntryNo(), 1) << "the seventeenth hit took the oldest copy again";

    info.draw_hiteff_flag = false;
    // The target is 4 away but 10 wide, so its near surface would lie at 4 - 10 = -6, behind the
    // attacker; the effect is put at the attacker instead.
    Model(128, {0.0f, 0.0f, 4.0f}, 10.0f);
    ResistBtlHitEffect(scene, 0, 128, BTL_DMG_REACT::DMG);
    EXPECT_EQ(KxHitEffect()->NowEntryNo(), 1) << "hits are not drawn";
    info.draw_hiteff_flag = true;
    ResistBtlHitEffect(scene, 0, 128, BTL_DMG_REACT::DMG);
    EXPECT_EQ(info.chr_hiteffect[1]->GetPosition(), (Vec3{0.0f, 0.0f, 0.0f})) << "overlapping: at the attacker";
    // Drops the global player, so a later test again starts without one.
    InitBtlHitEffect();
    EXPECT_FALSE(KxHitEffect());
}

}  // namespace
}  // namespace kx
