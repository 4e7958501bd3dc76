/*
 * Checks how battle lines are put together, from the records of an action to the finished text.
 * Made() turns an actor and the targets that Hit() has put in the shared entry into a message
 * info, and Expand() fills the tags of a line from it. Other tests call the name, number and scene
 * functions directly, take the message queue through a battle's opening, or scale the waits to a
 * frame rate. Language and texts are global, so the fixture sets them for each test, and a test in
 * another language switches before it calls Made().
 */
#include "battle/present/btl_mess.hpp"

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "port/mg_memory.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"

namespace kx {
namespace {

using S = ACTION_MESSAGE_SCENE_TYPE;
using btl_mess::make_btl_message;

// The expected names come from the loaded word tables, so these ids must stay those of the sample
// data.
constexpr int kMudling = 100, kWisp = 101, kKroete = 102, kNabi = 103, kGabang = 104,
              kReedCutter = 1;  // the sample's item

std::string U8(std::u16string_view text) { return engine::ToUtf8(text); }

class BattleText : public testing::Test {
protected:
    BattleText() {
        mgCMemory stack;
        mloop::LoadWordArticlePack(&stack, {});
        lang_func::SetLanguageCode(LANG_USA, false);
        // The first line gives the number of entries that follow, five here, and not the highest
        // id. Texts 2 and 3 come back as avg_header, text 1 names a group of mixed kinds, and text
        // 353 is the line of a unit freed from paralysis.
        const std::string extra =
            "ACT_EXT_MES_TEXT_NUM 5;\n"
            "ACT_EXT_MES_TEXT 1, \"monsters\";\n"
            "ACT_EXT_MES_TEXT 2, \"an average of \";\n"
            "ACT_EXT_MES_TEXT 3, \"a total of \";\n"
            "ACT_EXT_MES_TEXT 5, \"the party\";\n"
            "ACT_EXT_MES_TEXT 353, \"<ACTOR> can move again.\";\n";
        btl_msg_act::g_LoadActExtMesTextFile(FileBytePtr(BytePtr::FromText(extra), "extra.txt", int(extra.size())),
                                             int(extra.size()));
        entry->target_info.clear();
        // Hit() takes these records in turn and adds none, so a test can call it at most eight
        // times before it sets target_idnum back to 0.
        for (int i = 0; i < 8; ++i) entry->target_info.push_back(MakeRef<BTL_ACTION_TARGETINFO>());
        entry->target_idmax = 8;
    }

    // A sub_id of 0 means no letter, 1 is A and 2 is B. The same index returns the same record, so
    // a second call for it changes a unit that earlier targets may still point to.
    BTL_CHARA_INFO& Monster(int index, int unit_id, int sub_id) {
        BTL_CHARA_INFO& m = monsters[static_cast<size_t>(index)];
        m.unit_id = m.first_unit_id = unit_id;
        m.scene_id = static_cast<int16_t>(128 + index);
        m.group_id = GROUP_ID::MONSTERS1;
        m.group_list_id = 0;
        m.monster_sub_id = static_cast<int16_t>(sub_id);
        return m;
    }

    // Members 0, 1 and 2 become units 1000, 1001 and 1002, which the tests expect to be named
    // Wren, Brumo and Tansy.
    BTL_CHARA_INFO& Hero(int member) {
        BTL_CHARA_INFO& h = heroes[static_cast<size_t>(member)];
        h.unit_id = h.first_unit_id = 1000 + member;
        h.scene_id = static_cast<int16_t>(member);
        h.group_id = GROUP_ID::HEROES;
        return h;
    }

    // Adds a target record for `chara` that took `points` of damage.
    BTL_ACTION_TARGETINFO& Hit(BTL_CHARA_INFO& chara, int points, BTL_DMG_REACT reaction = BTL_DMG_REACT::DMG) {
        // Setting target_idnum to 0 reuses the records without clearing them. What is not written
        // below, such as hide_msg, keeps the value of the earlier use.
        BTL_ACTION_TARGETINFO& t = *entry->target_info[static_cast<size_t>(entry->target_idnum++)];
        t.p_chara_info = &chara;
        t.target_unit_id = chara.unit_id;
        t.target_scene_id = chara.scene_id;
        t.add_point = points;
        t.reaction = reaction;
        t.msg_info->default_effect = ACTION_EFFECT_E::DAMAGE;
        t.msg_info->is_success = true;
        return t;
    }

    // Reads the targets as they stand at the time of the call, so Hit() must come first. An info
    // made earlier does not follow targets that are added later.
    BTL_MESMAKE_INFO Made(BTL_CHARA_INFO& actor, bool not_average = false) {
        entry->p_chara_info = &actor;
        entry->unit_id = static_cast<int16_t>(actor.unit_id);
        entry->act_scene_id = actor.scene_id;
        BTL_MESMAKE_ARGINFO arg;
        arg.action_chara = &actor;
        arg.visobj = entry;
        arg.team_id.Set(0, -1);
        BTL_MESMAKE_INFO inf;
        btl_mess::convert_mesmake_info(arg, inf, true, false, false, not_average, false);
        return inf;
    }

    std::string Expand(std::u16string_view text, const BTL_MESMAKE_INFO& inf,
                       const std::array<CBTLMES_NAMEINFO, 2>* extra = nullptr) {
        std::u16string out;
        make_btl_message(std::u16string(text), out, inf, extra);
        return U8(out);
    }

    test::TestEngine engine{"battle_text"};
    Ref<VIS_COMMAND_OBJ> entry = MakeRef<VIS_COMMAND_OBJ>();
    std::array<BTL_CHARA_INFO, 4> monsters, heroes;
};

TEST(BattleMessageRecords, ValuesPastTheirArraysAreNotStored) {
    BTL_MESMAKE_INFO inf;
    // Indexes 4 and -1 lie outside the array, so nothing is stored and the text that comes back is
    // empty. Index 0 keeps 56 both as a number and as text.
    EXPECT_EQ(inf.SetValue(4, 9, 0), u"");
    EXPECT_EQ(inf.SetValue(-1, 9, 0), u"");
    EXPECT_EQ(inf.SetValue(0, 56, 0), u"56");
    EXPECT_EQ(inf.num_values[0], 56);
    EXPECT_EQ(inf.str_values[0], u"56");

    btl_mess::VAL_ARRAY_2<int> pair;
    pair._dummy = 7;
    // An index past the two elements reads _dummy. Set(2, 5) must leave it at 7, because writing
    // the 5 there would show up in the next read of a bad index.
    pair.Set(2, 5);
    EXPECT_EQ(pair[2], 7);
    EXPECT_EQ(pair[0], 0);

    BTL_MESMAKE_INFO from;
    from.m_MakeArgInfo.ptr_vowel.Set(0, u"theirs");
    from.action = u"Ember";
    BTL_MESMAKE_INFO to;
    to.m_MakeArgInfo.ptr_vowel.Set(0, u"mine");
    // Copy() takes over the texts but leaves the receiver its own ptr_vowel, so "mine" stays
    // although the source holds "theirs".
    to.Copy(from);
    EXPECT_EQ(to.action, u"Ember");
    EXPECT_EQ(to.m_MakeArgInfo.ptr_vowel[0], u"mine");

    CBTLMES_NAMEINFO name;
    name.m_side = GROUP_ABSID::MONSTER;
    // Init() keeps the side and sets the count to 1, whereas Clear() also puts the side back to
    // PLAYER and sets the count to 0.
    name.Init();
    EXPECT_EQ(name.m_side, GROUP_ABSID::MONSTER);
    EXPECT_EQ(name.m_num, 1);
    name.Clear();
    EXPECT_EQ(name.m_side, GROUP_ABSID::PLAYER);
    EXPECT_EQ(name.m_num, 0);
}

TEST_F(BattleText, TagsAreReplacedInAnyCaseAndSectionsOnlyInTheirOwn) {
    // Made before any Hit(), so this info has no target. It serves the plain line, where a tag
    // that is not known stays as written.
    const BTL_MESMAKE_INFO inf = Made(Hero(0));
    Hit(Monster(0, kMudling, 0), 4);
    const BTL_MESMAKE_INFO hit = Made(Hero(0));
    EXPECT_EQ(Expand(u"A plain line <b> stays.", inf), "A plain line <b> stays.");
    EXPECT_EQ(Expand(u"<actor> swings at <DEF_ART_TARGET>!", hit), "Wren swings at the mudling!");
    // Value tags such as <actor> match in any case, but section tags need capitals: in small
    // letters the opening tag is not recognised and the whole text stays.
    EXPECT_EQ(Expand(u"<if_TARGET_SOLO>one<ENDIF_TARGET_SOLO>", hit), "<if_TARGET_SOLO>one<ENDIF_TARGET_SOLO>");
    EXPECT_EQ(Expand(u"<IF_TARGET_SOLO>one<ELSE_TARGET_NOT_SOLO>many<ENDIF_TARGET_SOLO> <VALUE>", hit), "one 4");
    // A section within a section is taken on the next pass, for twelve passes.
    std::u16string deep = u"x";
    // Each pass strips one of the thirteen layers, so twelve passes leave the x inside a single
    // pair of tags.
    for (int i = 0; i < 13; ++i) deep = u"<IF_ACTOR_SOLO>" + deep + u"<ENDIF_ACTOR_SOLO>";
    EXPECT_EQ(Expand(deep, hit), "<IF_ACTOR_SOLO>x<ENDIF_ACTOR_SOLO>");

    std::array<CBTLMES_NAMEINFO, 2> extra;
    // Only the first name is filled. The second stays empty, so <TARGET2> turns into nothing
    // instead of staying in the line as a tag.
    extra[0].m_name = u"mudling";
    extra[0].m_num = 1;
    extra[0].SetWordInfo();
    EXPECT_EQ(Expand(u"<TARGET1>|<INDEF_ART_TARGET_1>|<TARGET2>", hit, &extra), "a mudling|a mudling|");
}

TEST_F(BattleText, Unit1002SpeaksHighWhenALineOpensWithItsNameAndAColon) {
    // The two lines differ only in the speaker: Hero(2) is unit 1002 and gets the <se_high> tag in
    // front, Hero(1) is unit 1001 and does not.
    EXPECT_EQ(Expand(u"<DEF_ART_ACTOR>: Ready!", Made(Hero(2))), "<se_high>Tansy: Ready!");
    EXPECT_EQ(Expand(u"<DEF_ART_ACTOR>: Ready!", Made(Hero(1))), "Brumo: Ready!");
}

TEST_F(BattleText, ValueZeroIsTheMeanOverDistinctTargetsOrTheWholeOfOne) {
    Hit(Monster(0, kMudling, 1), 10);
    Hit(Monster(1, kMudling, 2), 20);
    Hit(Monster(2, kMudling, 3), 31);
    // 10 + 20 + 31 = 61 over three different monsters is 20.33, told as the whole number 20.
    EXPECT_EQ(Made(Hero(0)).str_values[0], u"20");

    entry->target_idnum = 0;
    BTL_CHARA_INFO& one = Monster(0, kMudling, 1);
    // Three hits on the same unit are not averaged: 3 x 10 is told as 30.
    for (int i = 0; i < 3; ++i) Hit(one, 10);
    EXPECT_EQ(Made(Hero(0)).str_values[0], u"30");

    entry->target_idnum = 0;
    // The 10 sits in a record with hide_msg set and does not count, which leaves the 0 of the
    // second target. With targets present that zero gives an empty text, while the case below,
    // with no target at all, gives "0".
    Hit(Monster(0, kMudling, 1), 10).msg_info->hide_msg = true;
    Hit(Monster(1, kMudling, 2), 0);
    const BTL_MESMAKE_INFO hidden = Made(Hero(0));
    EXPECT_EQ(hidden.num_values[0], 0);
    EXPECT_EQ(hidden.str_values[0], u"");

    entry->target_idnum = 0;
    EXPECT_EQ(Made(Hero(0)).str_values[0], u"0");
}

TEST_F(BattleText, TargetsOfOneKindAreCountedAndTheSameTargetNamedByItsLetter) {
    // The sub ids run 3, 2, 1, yet the result carries sub_id 0, since a name that stands for
    // several units takes no letter.
    for (int i = 0; i < 3; ++i) Hit(Monster(i, kMudling, 3 - i), 5);
    BTL_MESMAKE_INFO inf = Made(Hero(0));
    EXPECT_EQ(inf.target_name.m_num, 3);
    EXPECT_EQ(inf.target_name.sub_id, 0);
    EXPECT_EQ(inf.avg_header, u"an average of ");
    // <Cap> is not replaced at this stage and passes through into the finished text.
    EXPECT_EQ(Expand(u"<Cap><DEF_ART_TARGET> take <AVG><VALUE>.", inf), "<Cap>the mudlings take an average of 5.");
    // The second argument is not_average, which leaves the header empty for the same three
    // targets.
    EXPECT_EQ(Made(Hero(0), true).avg_header, u"");

    entry->target_idnum = 0;
    BTL_CHARA_INFO& one = Monster(0, kMudling, 2);
    // One unit hit three times counts as one target, so it keeps its letter B and the header
    // speaks of a total. The letter also takes the place of the article, which makes the three
    // tags below read alike.
    for (int i = 0; i < 3; ++i) Hit(one, 5);
    inf = Made(Hero(0));
    EXPECT_EQ(inf.target_name.m_num, 1);
    EXPECT_EQ(inf.target_name.sub_id, 2);
    EXPECT_EQ(inf.avg_header, u"a total of ");
    EXPECT_EQ(Expand(u"<DEF_ART_TARGET>|<INDEF_ART_TARGET>|<TARGET>", inf), "mudling B|mudling B|mudling B");

    entry->target_idnum = 0;
    // Two units of different kinds share no name, so the group takes extra text 1, "monsters",
    // with a count of 2.
    Hit(Monster(0, kMudling, 0), 5);
    Hit(Monster(1, kWisp, 0), 5);
    inf = Made(Hero(0));
    EXPECT_EQ(inf.target_name.m_name, u"monsters");
    EXPECT_EQ(inf.target_name.m_num, 2);
}

TEST_F(BattleText, LettersFollowTheLanguage) {
    // Letter 2 is B in each case, and only the join differs: a space, nothing, or a marker that
    // ReplaceExKoreaCode() later turns into a space.
    const struct {
        eKX_LANG_CODE lang;
        std::u16string_view name;
    } cases[] = {{LANG_USA, u"mudling B"}, {LANG_KAN, u"mudlingB"}, {LANG_KOR, u"mudling#NameCatSubID#B"}};
    for (const auto& c : cases) {
        lang_func::SetLanguageCode(c.lang, false);
        std::u16string name = u"mudling";
        btl_mess::NameCatSubID(name, 2);
        EXPECT_EQ(name, c.name) << c.lang;
    }
    std::u16string name = u"mudling";
    btl_mess::NameCatSubID(name, 17);  // past the sixteen letters
    EXPECT_EQ(name, u"mudling");
    EXPECT_EQ(btl_mess::ReplaceExKoreaCode(u"a#NameCatSubID#B"), u"a B");

    std::u16string number;
    // The loop above ends in Korean, so the language is set back first. The last argument below is
    // the width, which pads 7 to "007".
    lang_func::SetLanguageCode(LANG_USA, false);
    btl_mess::convert_num_to_str(number, 7, 3);
    EXPECT_EQ(number, u"007");
}

TEST_F(BattleText, DefeatedNamesDropTheArticleOfALetteredUnit) {
    CBTLMES_NAMEINFO name;
    name.Init();
    name.m_name = u"mudling";
    name.sub_id = 1;
    name.SetWordInfo();
    std::u16string dead;
    btl_mess::make_dead_charaname(name, dead);
    EXPECT_EQ(dead, u"mudling");  // a word of the table gets no letter
    EXPECT_EQ(name.m_avoid_article, 1);
    name.m_name = u"marsh light";
    name.sub_id = 1;
    btl_mess::make_dead_charaname(name, dead);
    EXPECT_EQ(dead, u"marsh light A");
    name.m_name = u"mudling";
    name.sub_id = 0;
    // The flag is 1 after the lettered cases, so it is cleared by hand here. With sub_id 0 and the
    // flag at 0, the article comes back as "the mudling".
    name.m_avoid_article = 0;
    btl_mess::make_dead_charaname(name, dead);
    EXPECT_EQ(dead, u"the mudling");
}

TEST_F(BattleText, GenderSectionsAndTheGermanMacroPickTheirName) {
    // Switched before Made(), so that the info is built with German names and genders.
    lang_func::SetLanguageCode(LANG_GER, false);
    Hit(Monster(0, kKroete, 2), 3);
    const BTL_MESMAKE_INFO inf = Made(Hero(0));
    // Gender 1 picks the F section, so of er, sie and es only "sie" is left.
    EXPECT_EQ(inf.target_name.m_sex_id, 1);
    EXPECT_EQ(Expand(u"<IF_TARGET_M>er<IF_TARGET_F>sie<IF_TARGET_N>es<ENDIF_TARGET_MFN> fällt", inf), "sie fällt");
    EXPECT_EQ(Expand(u"Trifft <#G#DEF_AC_TAR>!", inf), "Trifft die Kröte B!");
    EXPECT_EQ(Expand(u"<#G#DEF_ACTOR> schlägt zu", inf), "Wren schlägt zu");
    // A macro that names neither actor nor target is replaced by nothing, and the rest of the line
    // stays.
    EXPECT_EQ(Expand(u"<#G#DEF_DA>x", inf), "x");

    CBTLMES_NAMEINFO odd;
    odd.m_sex_id = 7;  // past the three genders of a word file
    // The copy keeps the rest of inf and swaps in an actor whose gender is out of range. The M
    // section is then the fallback, which gives "m".
    BTL_MESMAKE_INFO strange = inf;
    strange.actor_name = odd;
    EXPECT_EQ(Expand(u"<IF_ACTOR_M>m<IF_ACTOR_F>f<IF_ACTOR_N>n<ENDIF_ACTOR_MFN>", strange), "m");
}

TEST_F(BattleText, KoreanParticlesFollowTheLastSoundOfTheName) {
    lang_func::SetLanguageCode(LANG_KOR, false);
    constexpr std::u16string_view kLine =
        u"<ACTOR><IF_R_VOWEL_ACTOR>가<ELSE_NOT_R_VOWEL_ACTOR>이<ENDIF_R_VOWEL_ACTOR> 온다";
    // 나비 ends in a vowel and takes 가, while 가방 ends in a consonant and takes 이.
    EXPECT_EQ(Expand(kLine, Made(Monster(0, kNabi, 0))), "나비가 온다");
    EXPECT_EQ(Expand(kLine, Made(Monster(0, kGabang, 0))), "가방이 온다");
    // A lettered name is tested by its letter, and the marker becomes a space in the finished line.
    const std::string lettered = Expand(kLine, Made(Monster(0, kNabi, 2)));
    // The expected particle is chosen with IsVowelId(), so this line holds whichever way the
    // letter B is classed.
    EXPECT_EQ(lettered, lang_func::IsVowelId(u'B') ? "나비 B가 온다" : "나비 B이 온다");
    const std::array<std::u16string, 1> inserts = {u"가방"};
    std::u16string out;
    // The count passed is one more than the number of inserts: 2 for the one word here, 3 for the
    // two names in the test of the places.
    EXPECT_EQ(btl_mess::ReplaceSprintf(
                  u"%s<IF_R_VOWEL_FORMAT_S1>를<ELSE_NOT_R_VOWEL_FORMAT_S1>을<ENDIF_R_VOWEL_FORMAT_S1> 얻었다", out, 2,
                  inserts),
              1);
    EXPECT_EQ(U8(out), "가방을 얻었다");
}

TEST_F(BattleText, AnItemIsTheOneThatAMemberHoldsAloneOrAnyOfSeveral) {
    const BytePtr buffer = BytePtr::New(1 << 16);
    itemdata::LoadItemListFile(buffer);
    itemdata::LoadAnalyzeItemString(buffer);
    BTL_CHARA_INFO& hero = Hero(0);
    hero.sts_param.use_item_no = kReedCutter;
    hero.sts_param.use_item_who = 0;
    // These slots belong to the save data itself, so writing to them changes what the next Made()
    // finds for member 0.
    auto slots = kx_main::SaveData().UserData.PartyItemData.GetItemAdr(0);
    slots[0].item_no = kReedCutter;
    EXPECT_EQ(Expand(u"<ACTOR> uses <item>.", Made(hero)), "Wren uses the reed cutter.");
    // With one reed cutter in the slots the line says "the", and a second one turns it into "a". A
    // monster's line below gets "a" as well.
    slots[1].item_no = kReedCutter;
    EXPECT_EQ(Expand(u"<ACTOR> uses <item>.", Made(hero)), "Wren uses a reed cutter.");

    BTL_CHARA_INFO& mudling = Monster(0, kMudling, 0);
    mudling.sts_param.use_item_no = kReedCutter;
    EXPECT_EQ(Expand(u"<DEF_ART_ACTOR> uses <ITEM>.", Made(mudling)), "the mudling uses a reed cutter.");
}

TEST_F(BattleText, MonstersAppearGroupByGroupAndTheFirstStrikeCountsThemAll) {
    const std::string extra =
        "ACT_EXT_MES_TEXT_NUM 4;\n"
        "ACT_EXT_MES_TEXT 21, \"<TARGET> <IF_TARGET_SOLO>appears<ELSE_TARGET_NOT_SOLO>appear<ENDIF_TARGET_SOLO>\";\n"
        "ACT_EXT_MES_TEXT 22, \"monsters everywhere\";\n"
        "ACT_EXT_MES_TEXT 100, \"<ACTOR> <IF_ACTOR_SOLO>is<ELSE_ACTOR_NOT_SOLO>are<ENDIF_ACTOR_SOLO> caught "
        "napping\";\n"
        "ACT_EXT_MES_TEXT 101, \"<ACTOR> <IF_ACTOR_SOLO>is<ELSE_ACTOR_NOT_SOLO>are<ENDIF_ACTOR_SOLO> caught "
        "napping\";\n";
    btl_msg_act::g_LoadActExtMesTextFile(FileBytePtr(BytePtr::FromText(extra), "extra.txt", int(extra.size())),
                                         int(extra.size()));
    const auto slots = kx_battle::btlChrMan().GetCharaInfoPtr();
    // Fills the battle's own records and not the fixture's arrays, because MakeMsgAppear() is
    // handed no units and has to find them there.
    const auto place = [&](int slot, int group) {
        BTL_CHARA_INFO& m = slots[static_cast<size_t>(slot)];
        m.unit_id = m.first_unit_id = kMudling;
        m.scene_id = static_cast<int16_t>(128 + slot);
        m.group_id = static_cast<GROUP_ID>(static_cast<int>(GROUP_ID::MONSTERS1) + group);
        m.alive = true;
        m.sts_param.hp = {10, 10};
    };
    // Two mudlings in the first group and one in the second give one line per group, "mudlings
    // appear" and "a mudling appears", joined by a line feed. The first strike takes the three
    // together as "the mudlings".
    place(0, 0);
    place(1, 0);
    place(2, 1);
    CBtlMessage queue;
    queue.AllocWorkOf();
    queue.RoundInit();
    // The 1 asks for a first strike and adds the second entry; the 0 further down leaves it out.
    // Texts 100 and 101 hold the same words, so the expected line does not depend on which of them
    // is used.
    queue.MakeMsgAppear(1, false);
    const auto entries = queue.Entries();
    EXPECT_EQ(entries[0].message, u"mudlings appear\na mudling appears");
    EXPECT_EQ(entries[0].unique_id, 0);
    EXPECT_EQ(entries[0].wait_cnt, btl_mess::BTLMES_WAITTIME_CNT_APPEAR());
    ASSERT_TRUE(entries[0].next);
    EXPECT_EQ(entries[0].next->message, u"the mudlings are caught napping");
    EXPECT_EQ(queue.GetPlayState(), CBtlMessage::MESPLAY::NOT);
    // The battle's first step shows the appearance, and the next one the first strike.
    queue.StepNext();
    ASSERT_TRUE(queue.GetMesListNow());
    EXPECT_EQ(queue.GetMesListNow()->message, u"mudlings appear\na mudling appears");
    queue.StepNext();
    ASSERT_TRUE(queue.GetMesListNow());
    EXPECT_EQ(queue.GetMesListNow()->message, u"the mudlings are caught napping");

    // These two units raise the number of groups from two to four. The groups are then no longer
    // listed, and text 22 stands for them all.
    place(3, 2);
    place(4, 3);
    queue.RoundInit();
    queue.MakeMsgAppear(0, false);
    EXPECT_EQ(queue.Entries()[0].message, u"monsters everywhere");
    EXPECT_EQ(queue.Entries()[0].next, nullptr);
}

TEST(BattleSceneTypes, ResultsChooseTheirSituationBySideAndMember) {
    BTL_CHARA_INFO hero, monster;
    monster.group_id = GROUP_ID::MONSTERS1;
    // Each row gives the flags and the situation expected from them. With the effect at zero, for
    // example, a failure without could_action is P_NG_NOMOVE_TANSY for member 2, while a success
    // is P_NOEFFECT_BRUMO for member 1. Member 5 gets the plain P_NG.
    const struct {
        BTL_CHARA_INFO* chara;
        int scene;
        bool success, could_action, already, overwrite, zero, jibaku;
        ACTION_EFFECT_E effect;
        int type;
    } cases[] = {
        {&hero, 3, false, true, false, false, false, false, ACTION_EFFECT_E::NEMURI, S::P_NG_ORVEL},
        {&hero, 0, false, false, true, false, false, false, ACTION_EFFECT_E::NEMURI, S::P_CONTINUE_HERO},
        {&monster, 128, true, false, false, true, false, false, ACTION_EFFECT_E::NEMURI, S::M_OK_P},
        {&monster, 128, true, false, false, false, false, true, ACTION_EFFECT_E::SOKUSHI, S::M_JIBAKU},
        {&hero, 2, false, false, false, false, true, false, ACTION_EFFECT_E::NEMURI, S::P_NG_NOMOVE_TANSY},
        {&hero, 1, true, false, false, false, true, false, ACTION_EFFECT_E::DAMAGE, S::P_NOEFFECT_BRUMO},
        {&hero, 5, false, true, false, false, false, false, ACTION_EFFECT_E::DAMAGE, S::P_NG},
        {&monster, 129, false, false, false, false, false, false, ACTION_EFFECT_E::DAMAGE, S::M_NG_NOMOVE},
    };
    for (const auto& c : cases) {
        c.chara->scene_id = static_cast<int16_t>(c.scene);
        // The target record is new for each row, so no flag carries over, while hero and monster
        // are shared and only get a new scene id.
        BTL_ACTION_TARGETINFO t;
        t.p_chara_info = c.chara;
        TARGET_MSG_INFO& m = *t.msg_info;
        m.is_success = c.success;
        m.could_action = c.could_action;
        m.is_state_already = c.already;
        m.is_state_overwrite = c.overwrite;
        m.is_effect_zero = c.zero;
        m.is_jibaku = c.jibaku;
        m.default_effect = c.effect;
        EXPECT_EQ(btl_mess::GetMessageSceneType(t), c.type) << c.type;
    }
}

TEST_F(BattleText, AWakingSleeperOrAFreedLimbOverridesTheValueLine) {
    BTL_ACTION_TARGETINFO t;
    BTL_CHARA_INFO& hero = Hero(0);
    t.p_chara_info = &hero;
    t.reaction = BTL_DMG_REACT::STATUS_CHNG;
    t.react_status = 3;
    // The 1 is widened to 64 bits before the shift, as a plain int could not hold a status
    // numbered above 31.
    constexpr int64_t paralysis = int64_t{1} << ACTION_STATUS_E::PARALYSIS;
    constexpr int64_t defence = int64_t{1} << ACTION_STATUS_E::CHG_DEFENCE;
    // Paralysis is set before the action and missing from the result, so the unit has been freed
    // and text 353 is chosen. The tag <ACTOR> comes back unfilled, because this function only
    // picks the text.
    t.react_status_before = paralysis;
    t.add_status = paralysis | defence;
    t.result_status = defence;
    BTL_MESMAKE_ARGINFO arg;
    EXPECT_EQ(btl_mess::get_reaction_str(0, arg, &t), u"<ACTOR> can move again.");
    EXPECT_FALSE(btl_mess::get_reaction_str(0, arg, nullptr));
}

TEST(BattleTextPlaces, PlacesAreFilledOnlyWhenTheirCountIsRight) {
    const std::array<std::u16string, 2> names = {u"Wren", u"the mudling"};
    // A marker value: the second call has one place for two names, returns 0 and must leave this
    // text untouched.
    std::u16string out = u"unchanged";
    EXPECT_EQ(btl_mess::ReplaceSprintf(u"%s stares at %s.", out, 3, names), 1);
    EXPECT_EQ(out, u"Wren stares at the mudling.");
    out = u"unchanged";
    EXPECT_EQ(btl_mess::ReplaceSprintf(u"%s stares.", out, 3, names), 0);
    EXPECT_EQ(out, u"unchanged");
    // -1 means that there is no message: for action 2122, and for action 75 when the second
    // argument is -1 or 99.
    EXPECT_EQ(btl_mess::check_normalaction_message_no(2122, 0), -1);
    EXPECT_EQ(btl_mess::check_normalaction_message_no(75, -1), -1);
    EXPECT_EQ(btl_mess::check_normalaction_message_no(75, 99), -1);
}

/// Runs the frame timing at a fixed rate, and gives back the counts, the frame timing and the rate as a new process
/// has them, so that no later test reads them scaled to this one's frames.
class BattleTextWaits : public testing::Test {
protected:
    BattleTextWaits() {
        btl_mess::ForgetScaledWaits();
        GameDeltaFrame::Restart();
    }
    ~BattleTextWaits() override {
        // The rates go back before the counts are forgotten, so a count that is asked for next is
        // scaled to the restored rate.
        App::FixedFrameRate = fixedBefore;
        engine::clock::SetTargetFrameRate(targetBefore);
        btl_mess::ForgetScaledWaits();
        GameDeltaFrame::Restart();
    }

    static void Step(double seconds) {
        // The clock has to move before the frame step, or the step would see no time pass.
        engine::clock::Advance(seconds);
        GameDeltaFrame::Step();
    }

    // Member initialisers run before the constructor's body and the test, so both fields hold the
    // rates from before any change.
    const int fixedBefore = App::FixedFrameRate;
    const int targetBefore = engine::clock::TargetFrameRate();
};

// The counts are scaled once to the rate the battle runs at, whatever the frame that first asks lasted: a short one
// (a catch-up after a hitch) must not stretch every line of the run to several times its wait.
TEST_F(BattleTextWaits, AtAFixedRateTheCountsAreThoseOfTheRate) {
    App::FixedFrameRate = 15;
    engine::clock::SetTargetFrameRate(15);
    Step(1.0 / 60.0);
    EXPECT_EQ(btl_mess::BTLMES_WAITTIME_CNT_ATTACK_ALONE(), 7);
    EXPECT_EQ(btl_mess::BTLMES_WAITTIME_CNT_INIT_ACTION(), 9);
    EXPECT_EQ(btl_mess::BTLMES_WAITTIME_CNT_APPEAR(), 14);
    // Once kept, later frames change nothing.
    Step(1.0 / 15.0);
    EXPECT_EQ(btl_mess::BTLMES_WAITTIME_CNT_INIT_ACTION(), 9);
    Step(1.0 / 240.0);
    // Asked for here for the first time, right after a frame of 1/240 second, and still the count
    // for 15 frames a second.
    EXPECT_EQ(btl_mess::BTLMES_WAITTIME_CNT_KAISHIN(), 14);
}

}  // namespace
}  // namespace kx
