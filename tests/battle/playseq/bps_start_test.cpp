/*
 * Checks how a battle action's sequences get started: which character number, weapon form and file
 * names a party slot leads to, how a monster team is ordered for loading, and how a control
 * sequence picks its command. The tests call the btl_playseqfunc functions directly and read the
 * outcome from output arguments, the runner `player` or the scene. Much of the input is global,
 * such as the worn weapon, the main scene's clock, the motion info manager and the battle's visual
 * command, so it has to be set before the call that depends on it.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "app/mloop.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/present/btl_motion.hpp"
#include "bps_fixture.hpp"
#include "port/c_runtime.hpp"
#include "port/pack_file.hpp"
#include "save/user_param.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
namespace f = btl_playseqfunc;

class StartTest : public test::PlaySeqTest {};

TEST_F(StartTest, APartySlotsCharacterNumberAndWeaponFormFollowItsWeapon) {
    int chr = 0, wpn = 0;
    // Both outputs belong together: slot 0 is character 1, and the form is 4 with empty hands but
    // 1 once a weapon of sword type 1 is worn.
    EXPECT_TRUE(f::GetPCID(0, chr, wpn));
    EXPECT_EQ(std::pair(chr, wpn), std::pair(1, 4)) << "empty-handed";
    Wear(0, test::kSword);
    ASSERT_EQ(kx_main::SaveData().UserData.CheckSwordType(0), 1);
    EXPECT_TRUE(f::GetPCID(0, chr, wpn));
    EXPECT_EQ(std::pair(chr, wpn), std::pair(1, 1));
    std::string file;
    f::GetRelifeFileName(file, 0);
    EXPECT_EQ(file, "chara/c001_bt1_zao.chr");
    // The character number is not the slot plus one: slot 2 names character 4, here with empty
    // hands and so form 4.
    f::GetTameFileName(file, 2);
    EXPECT_EQ(file, "chara/c004_bt4_tame.chr");

    // Both start at 7 so that a write would show. Slot 4 succeeds without writing, so a caller
    // that relies on the outputs must give them values first.
    chr = wpn = 7;
    EXPECT_TRUE(f::GetPCID(4, chr, wpn));
    EXPECT_EQ(std::pair(chr, wpn), std::pair(7, 7)) << "slot 4 sets nothing";
    EXPECT_FALSE(f::GetPCID(5, chr, wpn));
    // The string still holds the tame file's name from above, so the empty result shows that a
    // slot outside the party clears it.
    f::GetRelifeFileName(file, 128);
    EXPECT_EQ(file, "");
}

TEST_F(StartTest, LanguageVariantsReplaceEveryMarkOfANameLongerThanThree) {
    std::string out = "kept";
    // The mark alone is three characters long and is refused for its length, while "title" is long
    // enough but has no mark. Either way the output keeps its old text.
    EXPECT_FALSE(f::GetBtlLanguageDataFile("lng", out));
    EXPECT_FALSE(f::GetBtlLanguageDataFile("title", out));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(f::GetBtlLanguageDataFile("_lng", out)) << "four characters";
    ASSERT_TRUE(f::GetBtlLanguageDataFile("title_lng", out));
    // "title_" takes up six characters, so the text from index 6 on is what replaced the mark. The
    // next check reuses it and needs no fixed language.
    const std::string lang = out.substr(6);
    EXPECT_TRUE(lang.starts_with("LANG_")) << out;
    ASSERT_TRUE(f::GetBtlLanguageDataFile("a_lng_b_lng", out));
    EXPECT_EQ(out, "a_" + lang + "_b_" + lang);
}

TEST_F(StartTest, TheLoadingStepsNameTheirFiles) {
    // The actor is slot 0 and the single target is slot 2. They differ so that the revival check
    // below can tell whose character was used.
    auto vis = Command(0, {{2, BTL_DMG_REACT::HUKKATSU}});
    BTL_PLAY_SEQ& seq = *player.GetSeq();
    seq.Init();
    seq.vis_com_obj.Copy(*vis);
    seq.act_scene_id = 0;
    BTL_TMP_OBJ_INFO inf;
    // The path starts as "unchanged", which separates a step that leaves the path alone from one
    // that clears it to an empty string.
    auto name = [&](BTL_PLAY_SEQ_ID id, std::string given) {
        seq.seq_id = id;
        inf.path = std::move(given);
        std::string path = "unchanged";
        f::GetLoadFileName(path, seq, inf);
        return path;
    };
    EXPECT_EQ(name(BPS_LOAD_EFFECT, "fire"), "effect/fire.chr");
    EXPECT_EQ(name(BPS_LOAD_CAMERA_SCRIPT, "cam1"), "btl/cam1.stb");
    EXPECT_EQ(name(BPS_LOAD_EXT_SE, "SP_1"), "snd2/sp/SP_1.snd");
    EXPECT_EQ(name(BPS_LOAD_MOT_INFO, "m1"), "btl/m1.bin");
    EXPECT_EQ(name(BPS_LOAD_EXT_MOT, "swing"), "chara/swing.chr");
    EXPECT_EQ(name(BPS_LOAD_EXT_MOT, "swing.chr"), "") << "a name with an extension loads nothing";
    EXPECT_EQ(name(BPS_LOAD_EXT_MOT, "アイテム"), "") << "no item is used";
    seq.vis_com_obj.use_item_no = test::kHerb;
    EXPECT_EQ(name(BPS_LOAD_EXT_MOT, "アイテム"), "") << "the item is not worn";
    // The item must be both used and worn. Wearing the sword also decides the actor's motion file,
    // so the item number alone gave an empty name above.
    Wear(0, test::kSword);
    seq.vis_com_obj.use_item_no = test::kSword;
    EXPECT_EQ(name(BPS_LOAD_EXT_MOT, "アイテム"), "chara/c001_btsp027.chr") << "the sword raised";
    EXPECT_EQ(name(BPS_DAMMY, "as is"), "unchanged");

    // The actor is character 1, yet the file names character 4 in form 4, which is target slot 2.
    // The call also writes that slot into `inf` and raises relife_flag, so asking for this name
    // has side effects.
    EXPECT_EQ(name(BPS_LOAD_EXT_MOT, "リライフ"), "chara/c004_bt4_zao.chr");
    EXPECT_EQ(inf.scene_id, 2) << "the revival pack belongs to the first target";
    EXPECT_TRUE(player.relife_flag);

    // The file follows the main scene's clock and not the given name. 18.5 still gives the evening
    // file and 19.0 already the night one, so a late change of the hour limits would show here.
    for (const auto& [hour, file] : std::vector<std::pair<float, std::string>>{{8.9f, "effect/paf_asa.chr"},
                                                                               {12.0f, "effect/paf_hiru.chr"},
                                                                               {18.5f, "effect/paf_yuu.chr"},
                                                                               {19.0f, "effect/paf_yoru.chr"}}) {
        mloop::GetMainScene().SetTime(hour);
        EXPECT_EQ(name(BPS_LOAD_HEAL_EFF, "もふもふ"), file) << hour;
    }
}

TEST_F(StartTest, AMonsterTeamWhoseFirstAndThirdShareAPackLoadsThemFirst) {
    // Builds a unit table in memory: a 64-byte head with the count at byte 32, then one 128-byte
    // record per unit with the pack name at byte 32 and the unit id at byte 104. Two units make 64
    // + 2 * 128 = 320 bytes.
    auto models = [](std::initializer_list<std::pair<int, std::string_view>> units) {
        ByteArray file(64);
        const int32_t count = static_cast<int32_t>(units.size());
        std::memcpy(&file[32], &count, 4);
        for (const auto& [unit, pack] : units) {
            ByteArray record(128);
            std::memcpy(&record[32], pack.data(), pack.size());
            const int16_t id = static_cast<int16_t>(unit);
            std::memcpy(&record[104], &id, 2);
            file.insert(file.end(), record.begin(), record.end());
        }
        kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "id.bin");
    };
    models({{150, "slime.chr"}, {151, "bat.chr"}});
    BTL_MONSTERTEAM_INFO& team = btl_monsterteam::GetMTInfo();
    team.unit_num = 3;
    // Members 0 and 2 are both unit 150 and share slime.chr, so the order becomes 0, 2, 1 and the
    // two uses of the pack stand next to each other.
    team.unique_id = {150, 151, 150};
    std::array<int, 3> order{};
    EXPECT_EQ(f::temp_func(order), 3);
    EXPECT_THAT(order, ElementsAre(0, 2, 1));
    // When the first two already share a pack, the order stays as it is.
    team.unique_id = {150, 150, 151};
    f::temp_func(order);
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    team.unit_num = 0;
    // The nines show that an empty team writes nothing into the order, so only the returned count
    // says how many entries are valid.
    order = {9, 9, 9};
    EXPECT_EQ(f::temp_func(order), 0);
    EXPECT_THAT(order, ElementsAre(9, 9, 9));
}

// A block of one unit's instructions: one command per action, each with `codes` codes of no arguments.
FileBytePtr Block(int32_t unit, std::initializer_list<std::pair<int32_t, int>> commands) {
    ByteArray b;
    // Values are appended byte by byte with memcpy, without padding, so the layout depends only on
    // the order and the types of the calls below.
    auto put = [&](auto v) {
        const size_t at = b.size();
        b.resize(at + sizeof v);
        std::memcpy(&b[at], &v, sizeof v);
    };
    // The unit's head, each command's head and each code take 8 bytes apiece, so one command with
    // one code makes a block of 24 bytes.
    put(unit);
    put(int16_t{0});
    put(static_cast<int16_t>(commands.size()));
    for (const auto& [action, codes] : commands) {
        put(action);
        put(int16_t{0});
        put(static_cast<int16_t>(codes));
        for (int i = 0; i < codes; ++i) {
            put(int32_t{BPS_DAMMY});
            put(int16_t{0});
            put(int16_t{0});
        }
    }
    // The size is read before the bytes are moved away, because the order in which call arguments
    // are evaluated is not fixed.
    const int size = static_cast<int>(b.size());
    return FileBytePtr(BytePtr(std::move(b)), "chara/test/motinfo.bin", size);
}

TEST_F(StartTest, AControlSequenceTakesOneOfTheUnitsCommandsForTheActionAtRandom) {
    Combatant(128, 150);
    Param(150);
    CBattleMotionInfoManager& man = btl_motinfo::btlMotInfoMan();
    man.Init();
    // Each command has its own number of codes, so the length tells which one was picked. The
    // two-code command belongs to action 80 and must not turn up.
    man.Set(150, Block(150, {{75, 1}, {80, 2}, {75, 3}, {75, 4}}));
    Command(128, {});
    std::set<int> lengths;
    // With three equally likely commands, 40 draws miss one of them about three times in ten
    // million runs, so the random pick does not make the test unsteady.
    for (int n = 0; n < 40; ++n) {
        ASSERT_EQ(f::BPS_CTRL_START(150, 128, 75), 0);
        // There is room for two results, so a control sequence left over from the previous round
        // would be counted and fail the check.
        std::array<BTL_PLAY_SEQ*, 2> ctrl{};
        ASSERT_EQ(player.SearchSeq(BPS_CTRL, ctrl), 1) << "the actor's earlier slots are freed";
        EXPECT_EQ(ctrl[0]->act_scene_id, 128);
        EXPECT_EQ(ctrl[0]->code_step, 0);
        EXPECT_EQ(ctrl[0]->bic_code.code, BPS_DAMMY);
        lengths.insert(ctrl[0]->bic_com.code_num);
    }
    EXPECT_EQ(lengths, (std::set<int>{1, 3, 4})) << "only the commands of action 75";
}

TEST_F(StartTest, AControlSequenceThatCannotStartEndsTheTurn) {
    Combatant(128, 150);
    btl_motinfo::btlMotInfoMan().Init();
    btl_motinfo::btlMotInfoMan().Set(150, Block(150, {{75, 1}}));
    struct Case {
        const char* what;
        bool command;
        int scene_id;
        int action;
    };
    // Each row breaks one condition and keeps the other two, so a failure points to a single check
    // in the start function.
    for (const Case& c : {Case{"no visual command", false, 128, 75}, Case{"no combatant", true, 129, 75},
                          Case{"no instructions for the action", true, 128, 76}}) {
        // The runner is cleared for each row, otherwise the turn_exit raised by the row before
        // would satisfy the check.
        player.Init();
        kx_battle::btlMainInfo().vis_com_obj = nullptr;
        if (c.command) Command(128, {});
        EXPECT_EQ(f::BPS_CTRL_START(150, c.scene_id, c.action), 1) << c.what;
        EXPECT_TRUE(player.turn_exit) << c.what;
        EXPECT_TRUE(player.IsEmpty()) << c.what;
    }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class VictoryTest : public test::PlaySeqTest {};

TEST_F(VictoryTest, EachMemberPresentCheersAndThenLoopsItsVictory) {
    const int members = user_param::CheckNowPartyExistNum();
    ASSERT_GT(members, 0);
    // A member's weapon sits at scene id 3 * slot + 8, for example 8 for slot 0 and 14 for slot 2.
    // Member and weapon are both placed before the victory motion is set.
    for (int order = 0; order < members; ++order) {
        const int slot = user_param::GetPartyCharaID(order, 0);
        Combatant(slot, 1000 + slot);
        stage.Add();
        scene.AssignChara(3 * slot + 8, stage.cast.back());  // its weapon
    }
    btl_playseqfunc::SetWinMotion(scene);
    std::array<BTL_PLAY_SEQ*, 8> lists{};
    ASSERT_EQ(player.SearchSeq(BPS_CHARA_MOTION, lists), members);
    for (int i = 0; i < members; ++i) {
        // iprm[1] matches the three strings checked below, and iprm[0] holds the slot the motion
        // belongs to.
        EXPECT_EQ(lists[i]->iprm[1], 3);
        EXPECT_THAT(std::vector<std::string>(lists[i]->str.begin(), lists[i]->str.begin() + 3),
                    ElementsAre("勝利", "勝利L", "LOOP"));
        const int slot = lists[i]->iprm[0];
        EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 3 * slot + 8)) << "its weapon is shown";
    }
}

}  // namespace
}  // namespace kx
