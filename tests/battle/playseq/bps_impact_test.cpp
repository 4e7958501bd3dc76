/*
 * Checks what a blow does when it lands: numbers, sounds, voices, quakes, revivals and deaths, and
 * when it lands. Some tests call Impact for a single target record; others fill a player slot and
 * run its handler, which steps through the command's targets by interval, index or message.
 * Effects are read from PresentLog and strikes from gImpactCounter, both shared by the whole
 * program and reset by the base fixture before each test. Parameters, combatants and the command
 * must be in place before the impact runs.
 */
#include <gmock/gmock.h>

#include "battle/core/ai_param.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "bps_fixture.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using R = BTL_DMG_REACT;
namespace f = btl_playseqfunc;

// Adds member 1 with a spear to the battle, the usual attacker of these tests.
class ImpactTest : public test::PlaySeqTest {
protected:
    ImpactTest() {
        // The spear must be worn before Param is called: Param looks up the id of the weapon form
        // at that moment, and a later change of weapon would leave the parameters under another
        // id. Being placed first, member 1 takes battle_chara[0], not entry 1.
        Wear(1, test::kSpear);
        Combatant(1, 1001);
        Param(1001);
    }

    // The index is not checked. Tests fill in the record before Slot copies the command into a
    // sequence.
    BTL_ACTION_TARGETINFO& Record(const Ref<VIS_COMMAND_OBJ>& vis, int i) { return *vis->target_info[i]; }

    // Each number as scene id, signed amount and kind, in the order shown. Damage is negative and
    // healing positive.
    std::vector<std::tuple<int, int, int>> Numbers() const {
        std::vector<std::tuple<int, int, int>> out;
        for (const auto& e : f::PresentLog().numbers) out.emplace_back(e.a, e.b, e.c);
        return out;
    }
};

// An interval of 0 strikes both targets in the first run: a hit and a death, each with its number, its sounds and
// one message step.
TEST_F(ImpactTest, AnIntervalOfZeroStrikesEveryTargetInOneRun) {
    Combatant(128, 150);
    Combatant(129, 150);
    // This flag makes the monster's death end in the dissolve that the tests below time.
    Param(150).use_dead_effect = 1;
    auto vis = Command(1, {{128, R::DMG}, {129, R::DEAD}});
    Record(vis, 0).add_point = 12;
    Record(vis, 1).add_point = 10;
    BTL_PLAY_SEQ& impact = Slot(BPS_IMPACT, *vis);
    impact.iprm[0] = 0;

    f::BPS_IMPACT_RUN(scene, impact);
    EXPECT_TRUE(impact.IsFree());
    EXPECT_EQ(player.mes_stack, 2);
    EXPECT_EQ(f::statics().gImpactCounter, 2);
    EXPECT_THAT(Numbers(), ElementsAre(std::tuple(128, -12, kx_btleffect::HITSCORE_DMG),
                                       std::tuple(129, -10, kx_btleffect::HITSCORE_DMG)));
    // The 15 is the hit on the first monster; 28 and the second 15 both belong to the death.
    EXPECT_THAT(Sounds(), ElementsAre(15, 28, 15));
    std::array<BTL_PLAY_SEQ*, 4> dead{};
    // The impact itself is over, but the killed monster has its own slot, which goes on after it.
    ASSERT_EQ(player.SearchSeq(BPS_DEAD, dead), 1);
    EXPECT_EQ(dead[0]->iprm[0], 129);
}

// The death's own slot holds the turn's end back until the dissolve is over.
TEST_F(ImpactTest, ADeathHoldsTheTurnUntilItsDissolveEnds) {
    BTL_CHARA_INFO& dying = Combatant(129, 150);
    Param(150).use_dead_effect = 1;
    // Only the command is set up here. No impact runs, so the death slot is filled by hand below
    // with the monster's scene id and a first step of 0.
    Command(1, {{129, R::DEAD}});
    BTL_PLAY_SEQ& dead = *player.GetSeq();
    dead.Init();
    dead.seq_id = BPS_DEAD;
    dead.iprm[0] = 129;
    dead.iprm[1] = 0;

    // The end of the turn is asked for at once, yet IsExitTurn stays false while the death slot is
    // busy, so the number of runs measures the length of the death.
    player.turn_exit = true;
    int runs = 0;
    while (!player.IsExitTurn() && runs < 100) {
        player.Run(scene);
        ++runs;
    }
    // One run for the death motion (this character plays none) and 11 of the dissolve, 2 game frames each.
    EXPECT_EQ(runs, 12);
    EXPECT_FALSE(scene.GetCharacter(129)) << "the dissolved monster leaves the scene";
    EXPECT_FALSE(dying.IsAlive());
    EXPECT_EQ(dying.GetNowBaseMotType(), BTLBASE_MOT_DEAD);
}

// A monster that falls in the frame of the blow that kills it plays its dead motion to the end before its body
// dissolves, though the motion asked for in that frame only starts with the character's next step.
TEST_F(ImpactTest, AMonsterFallsBeforeItDissolves) {
    Combatant(129, 150);
    Param(150).use_dead_effect = 1;
    // The doll with a real falling motion takes the place of the plain character that Combatant
    // assigned, which plays none.
    CCharacter2& doll = stage.Load("chara/doll_falls.chr");
    scene.AssignChara(129, stage.cast.back());
    scene.SetActive(SCNID::CHARA, 129);
    Command(1, {{129, R::DEAD}});
    ASSERT_EQ(f::BPS_DEAD_START(129), 0);

    player.turn_exit = true;
    int runs = 0;
    bool fell = false;
    while (!player.IsExitTurn() && runs < 100) {
        player.Run(scene);
        ++runs;
        // At the end of the dissolve the character is removed from the scene, so its status must
        // not be asked for any more.
        if (!scene.GetCharacter(129)) break;
        // SHADOW_OFF serves as the sign that the dissolve has begun. Only the first run that shows
        // it is checked, because that is where a fall cut short would be seen.
        if (HasAny(scene.GetStatus(SCNID::CHARA, 129), SCN_ST::SHADOW_OFF)) {
            if (!fell) {
                EXPECT_EQ(doll.GetNowMotionName(), std::optional<std::string>("死に")) << "run " << runs;
                EXPECT_TRUE(doll.CheckMotionEnd()) << "the dissolve began before the fall ended, run " << runs;
            }
            fell = true;
        }
        // The character steps after the player has run, so a motion requested in a run is not
        // current until the next one. A death that looked only at the current motion would take
        // the fall for finished.
        stage.Frames(1);
    }
    EXPECT_TRUE(fell);
    // Its 8 game frames of falling take 4 frames and the dissolve 11.
    EXPECT_GE(runs, 15);
}

// A member's parameters are those of its weapon form: its death plays like a monster's, without the dissolve.
TEST_F(ImpactTest, AFallenMemberPlaysItsDeath) {
    // Entry 0 is member 1, whom the fixture placed first.
    BTL_CHARA_INFO& member = kx_battle::btlChrMan().battle_chara[0];
    Command(128, {{1, R::DEAD}});
    ASSERT_EQ(f::BPS_DEAD_START(1), 0);
    player.Run(scene);
    EXPECT_FALSE(member.IsAlive());
    EXPECT_EQ(member.GetNowBaseMotType(), BTLBASE_MOT_DEAD);
    EXPECT_TRUE(scene.GetCharacter(1)) << "a member is never deleted";
}

TEST_F(ImpactTest, TheHitSoundFollowsTheReactionTheGuardTheMetalAndTheBlade) {
    struct Case {
        const char* what;
        int actor;
        R reaction;
        int64_t status;
        bool metal;
        int target;
        std::vector<int> sounds;
    };
    // The spear on a plain monster gives 15. Changing one thing at a time gives the guard's 26,
    // the metal's 10 and the bare hand's 44, while a blow against the party gives 14 whatever the
    // monster holds. The reaction alone decides the sounds of a miss, a faint and a guard.
    const std::vector<Case> cases = {
        {"a hit on a monster", 1, R::DMG, 0, false, 128, {15}},
        {"a guarded hit", 1, R::DMG2, ai_param::BTL_STATUS_GUARD, false, 128, {26}},
        {"a hit on metal", 1, R::DMG, 0, true, 128, {10}},
        {"an empty-handed member", 3, R::DMG, 0, false, 128, {44}},
        {"a miss", 1, R::NODMG2, 0, false, 128, {16}},
        {"a faint", 1, R::FAINT, 0, false, 128, {18}},
        {"a guard", 1, R::GUARD, 0, false, 128, {26}},
        {"a hit on the party", 128, R::DMG, 0, false, 2, {14}},
    };
    Combatant(2, 1002);
    Param(1002);
    // Member 3 is given nothing to wear, unlike member 1 with the spear, and so serves as the
    // empty-handed attacker.
    Combatant(3, 1003);
    Param(1003);
    Combatant(128, 150);
    BTL_MOTION_PARAM& monster = Param(150);
    for (const Case& c : cases) {
        f::PresentLog().Clear();
        // All cases share this one parameter entry, so the flag is written each time; otherwise
        // the metal case would colour those after it.
        monster.flg = c.metal ? BTL_MOTION_PARAM::kMetal : 0;
        auto vis = Command(c.actor, {{c.target, c.reaction}});
        Record(vis, 0).result_status = c.status;
        // Impact is called directly, without a slot, so the result and the sounds belong to this
        // single record.
        EXPECT_EQ(f::Impact(scene, c.actor, vis->target_info[0].get(), false), f::IMPACT_true) << c.what;
        EXPECT_EQ(Sounds(), c.sounds) << c.what;
    }
}

TEST_F(ImpactTest, ACriticalHitQuakesBlursAndSoundsEvenWithTheImpactQuakeSet) {
    Combatant(128, 150);
    Param(150);
    auto vis = Command(1, {{128, R::DMG}});
    Record(vis, 0).kaishin_flag = true;
    // The impact quake asks for strength 7 over 20 frames. The one quake logged below has strength
    // 3 and lasts 3 frames, so the critical's own quake is the one that plays.
    player.impact_quake_flg = true;
    player.impact_quake_amp = 7;
    player.impact_quake_frm = 20;
    f::Impact(scene, 1, vis->target_info[0].get(), false);

    EXPECT_THAT(Sounds(), ElementsAre(15, 19));
    ASSERT_EQ(f::PresentLog().quakes.size(), 1u);
    EXPECT_EQ(f::PresentLog().quakes[0].f, 3.0f);
    // 8 game frames times 0.49999997 is just under 4 and is cut to 3.
    EXPECT_EQ(f::PresentLog().quakes[0].a, 3) << "8 game frames at 15 frames a second";
    std::array<BTL_PLAY_SEQ*, 2> blur{};
    ASSERT_EQ(player.SearchSeq(BPS_MOTION_BLUR, blur), 1);
    EXPECT_EQ(blur[0]->iprm[0], 80);
    EXPECT_FALSE(kx_battle::btlMainInfo().draw_hiteff_flag) << "no hit effect for a critical";
}

TEST_F(ImpactTest, DeadThroughShowsADeathAsDamageButKeepsItsSounds) {
    Combatant(128, 150);
    Param(150);
    auto vis = Command(1, {{128, R::DEAD}});
    Record(vis, 0).add_point = 30;
    // With this set, the killed monster shows its 30 points like ordinary damage and gets no death
    // slot, but 28 and 15 sound as for any death.
    player.dead_through = true;
    f::Impact(scene, 1, vis->target_info[0].get(), false);
    EXPECT_THAT(Sounds(), ElementsAre(28, 15));
    EXPECT_THAT(Numbers(), ElementsAre(std::tuple(128, -30, kx_btleffect::HITSCORE_DMG)));
    EXPECT_EQ(player.SearchSeq(BPS_DEAD), 0) << "no death sequence";
}

// Fallen party members cry out with their death voice, 0, 4 and 8 frames apart by the impact count; the member in
// slot 0 stays silent.
TEST_F(ImpactTest, PartyDeathsPlayTheDeathVoiceWithDelaysCyclingByTheImpactCount) {
    for (int slot : {0, 2, 3}) {
        Combatant(slot, 1000 + slot);
        Param(1000 + slot);
    }
    Combatant(128, 150);
    Param(150);
    // Member 0 is struck second. It stays silent but still counts, which is what sets the delays
    // of those after it.
    auto vis = Command(128, {{1, R::DEAD}, {0, R::DEAD}, {2, R::DEAD}, {3, R::DEAD}});
    for (int i = 0; i < 4; ++i) f::Impact(scene, 128, vis->target_info[i].get(), false);

    std::vector<std::tuple<int, int, int>> voices;
    for (const auto& e : f::PresentLog().voices) voices.emplace_back(e.a, e.b, e.c);
    constexpr int kDeath = static_cast<int>(btl_ext_func::BTLVOICE::DYE);
    // The counts 0, 1, 2 and 3 give delays of 0, 4, 8 and 0. The 4 falls to silent member 0, so
    // member 2 gets 8 and member 3 starts the cycle again at 0.
    EXPECT_THAT(voices, ElementsAre(std::tuple(1, kDeath, 0), std::tuple(2, kDeath, 8), std::tuple(3, kDeath, 0)));
}

TEST_F(ImpactTest, NothingHappensWithoutARecordACombatantOrMotionParameters) {
    Combatant(128, 150);
    // Neither record can be struck: unit 150 has no parameters in this test, and scene 140 has no
    // combatant.
    auto vis = Command(1, {{128, R::DMG}, {140, R::DMG}});
    EXPECT_EQ(f::Impact(scene, 1, nullptr, false), f::IMPACT_false);
    EXPECT_EQ(f::Impact(scene, 1, vis->target_info[0].get(), false), f::IMPACT_false) << "unit 150 has no parameters";
    EXPECT_EQ(f::Impact(scene, 1, vis->target_info[1].get(), false), f::IMPACT_false) << "no combatant in 140";
    // Three calls but a count of 2: a null record is turned away before counting, the other two
    // after it. Delays taken from the count therefore move on even when a blow fails.
    EXPECT_EQ(f::statics().gImpactCounter, 2) << "each record is counted";
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(ImpactTest, HealingShowsItsNumberAndThePartysCounter) {
    Combatant(0, 1000);
    Param(1000);
    auto vis = Command(1, {{0, R::HEAL}});
    Record(vis, 0).add_point = 25;
    // The number that pops up comes from add_point, the party's counter from result_point.
    Record(vis, 0).result_point = 40;
    f::Impact(scene, 1, vis->target_info[0].get(), false);
    EXPECT_THAT(Numbers(), ElementsAre(std::tuple(0, 25, kx_btleffect::HITSCORE_HEAL)));
    ASSERT_EQ(f::PresentLog().hit_points.size(), 1u);
    const auto& hp = f::PresentLog().hit_points[0];
    // The counter receives the new total of 40 and the change with its sign turned round, -25,
    // while the number on screen is +25.
    EXPECT_EQ(std::tuple(hp.a, hp.b, hp.c, hp.d), std::tuple(0, 40, -25, kx_btleffect::DMGDISP_HP));
}

TEST_F(ImpactTest, ARevivedMonsterStandsAgainAndARevivedMemberLeavesItsCoffin) {
    BTL_CHARA_INFO& monster = Combatant(128, 150);
    BTL_CHARA_INFO& member = Combatant(2, 1002);
    Param(150);
    Param(1002);
    monster.alive = false;
    // The monster is marked as escaped as well as dead, since a revival has to clear both;
    // otherwise it would live but still count as gone.
    monster.escape = true;
    member.alive = false;
    // The coffin state is held outside the combatant and starts at 0 here, so the 1 read at the
    // end can only come from the revival.
    btl_pcinfo::btlPCInfo()[2].SetCoffinState(0);
    auto vis = Command(1, {{128, R::HUKKATSU}, {2, R::HUKKATSU}});
    for (int i = 0; i < 2; ++i) EXPECT_EQ(f::Impact(scene, 1, vis->target_info[i].get(), false), f::IMPACT_true);
    EXPECT_TRUE(monster.IsAlive());
    EXPECT_FALSE(monster.IsEscape());
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 128));
    EXPECT_EQ(scene.GetType(SCNID::CHARA, 128), SCN_TYPE::NPC);
    EXPECT_TRUE(member.IsAlive());
    EXPECT_EQ(btl_pcinfo::btlPCInfo()[2].GetCoffinState(), 1);
}

TEST_F(ImpactTest, ADelayedImpactWaitsItsScaledFramesAndAMiracleSwordsSelfReactionsComeOnce) {
    Combatant(128, 150);
    Param(150);
    auto vis = Command(1, {{128, R::DMG}});
    struct Case {
        int delay, runs;
    };
    // At 15 frames a second 10 game frames are 4 runs (10 × 0.49999997), 4 are 1.
    for (const Case c : {Case{10, 4}, Case{4, 1}}) {
        // The counter runs on through both cases, so each one compares with its own starting
        // value.
        const int before = f::statics().gImpactCounter;
        f::BPS_DELAY_IMPACT_START(scene, 1, *vis, 0, c.delay);
        std::array<BTL_PLAY_SEQ*, 2> slot{};
        ASSERT_EQ(player.SearchSeq(BPS_DELAY_IMPACT, slot), 1);
        int runs = 0;
        while (!slot[0]->IsFree() && runs < 20) {
            // Checked before every run, this shows that the blow falls in the last run and not
            // earlier.
            EXPECT_EQ(f::statics().gImpactCounter, before) << "not yet";
            f::BPS_DELAY_IMPACT_RUN(scene, *slot[0]);
            ++runs;
        }
        EXPECT_EQ(runs, c.runs) << c.delay;
        EXPECT_EQ(f::statics().gImpactCounter, before + 1);
    }

    // Below one frame the impact comes at once, and a miracle sword's self reactions with it, once.
    vis->action_tagid = action_list::MIRACLE_SWORD;
    // The attacker is its own target here: scene 1 is healed by the blow it strikes.
    auto self = MakeRef<BTL_ACTION_TARGETINFO>();
    self->target_scene_id = 1;
    self->reaction = R::HEAL;
    vis->selfreaction_info = {self};
    vis->selfreaction_num = 1;
    const int before = f::statics().gImpactCounter;
    f::BPS_DELAY_IMPACT_START(scene, 1, *vis, 0, 0);
    // One for the monster and one for the attacker's own reaction.
    EXPECT_EQ(f::statics().gImpactCounter, before + 2);
    // The start clears the count in the caller's command itself, not in a copy. That is why the
    // second start with the same command adds only 1.
    EXPECT_EQ(vis->selfreaction_num, 0);
    f::BPS_DELAY_IMPACT_START(scene, 1, *vis, 0, 0);
    EXPECT_EQ(f::statics().gImpactCounter, before + 3);
}

TEST_F(ImpactTest, ANegativeIntervalStrikesTheIndexedTargetAndMovesTheIndexOn) {
    Combatant(128, 150);
    Combatant(129, 150);
    Param(150);
    auto vis = Command(1, {{128, R::DMG}, {129, R::DMG}});
    // The interval of -1 ignores the order of the targets and strikes only the one at
    // target_index, here the second.
    player.target_index = 1;
    player.target_index_impact_flg = true;
    player.target_index_impact_add = 1;
    BTL_PLAY_SEQ& impact = Slot(BPS_IMPACT, *vis);
    impact.iprm[0] = -1;
    f::BPS_IMPACT_RUN(scene, impact);
    EXPECT_TRUE(impact.IsFree());
    EXPECT_EQ(f::statics().gImpactCounter, 1);
    EXPECT_EQ(player.target_index, 2);
    // The pending step of 1 is used up as the index moves from 1 to 2; left standing, it would
    // move the index again with the next impact.
    EXPECT_EQ(player.target_index_impact_add, 0);
    EXPECT_EQ(player.mes_stack, 1);

    // An index past the targets strikes nothing.
    BTL_PLAY_SEQ& again = Slot(BPS_IMPACT, *vis);
    again.iprm[0] = -1;
    f::BPS_IMPACT_RUN(scene, again);
    EXPECT_EQ(f::statics().gImpactCounter, 1);
}

TEST_F(ImpactTest, APositiveIntervalStrikesAtOnceAndThenEveryIntervalOfGameFrames) {
    Combatant(128, 150);
    Combatant(129, 150);
    Combatant(130, 150);
    Param(150);
    auto vis = Command(1, {{128, R::DMG}, {129, R::DMG}, {130, R::DMG}});
    BTL_PLAY_SEQ& impact = Slot(BPS_IMPACT, *vis);
    impact.iprm[0] = 4;
    std::vector<int> counts;
    // Five runs are enough. The sixth is allowed so that an impact outliving its last strike would
    // add another entry and fail the comparison.
    for (int run = 0; run < 6 && !impact.IsFree(); ++run) {
        f::BPS_IMPACT_RUN(scene, impact);
        counts.push_back(f::statics().gImpactCounter);
    }
    // 4 game frames are two runs at 15 frames a second, the run of the strike counting as the first; the slot ends
    // with the last strike.
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 2, 3));
    EXPECT_TRUE(impact.IsFree());
}

TEST_F(ImpactTest, AStealOfTwoTargetsStopsTheMessagePacedImpactsAfterTheFirst) {
    Combatant(128, 150);
    Combatant(129, 150);
    Param(150);
    auto vis = Command(1, {{128, R::STEAL_ITEM}, {129, R::STEAL_ITEM}});
    vis->action_tagid = action_list::NUSUTTO_GARI;
    // BPS_IMPACT2 is paced by messages: it goes by mes_stack and not by an interval of frames.
    // iprm[1] is set to the number of targets.
    BTL_PLAY_SEQ& impact = Slot(BPS_IMPACT2, *vis);
    impact.iprm[1] = 2;
    impact.iprm[5] = 1;
    f::BPS_IMPACT2_RUN(scene, impact);
    EXPECT_TRUE(impact.IsFree()) << "the second target's turn never comes";
    // Both records are steals under this action, and the slot ends in the same run as the first
    // strike, so the second record is not even counted.
    EXPECT_EQ(f::statics().gImpactCounter, 1);
}

// A critical blow's notice belongs to the command, not to its target: it is read out before the blow lands, and the
// number pops only once the queue has taken the notice up, with the damage line that comes next.
TEST_F(ImpactTest, TheCommandsOwnLinesBeforeTheEffectAreReadOutBeforeTheBlowLands) {
    Param(150);
    // The cases cover a command with no line of its own, with one and with two. A command with two
    // needs five runs: two for each line, then the one that strikes.
    for (const int before : {0, 1, 2}) {
        const int target = 128 + before;  // each case strikes a monster of its own
        Combatant(target, 150);
        // Numbers and message steps left by the case before would hide a blow that comes too
        // early.
        f::PresentLog().numbers.clear();
        player.mes_stack = 0;
        auto vis = Command(1, {{target, R::DMG}});
        Record(vis, 0).add_point = 32;
        // One line belongs to the target, the damage line, as opposed to the command's own lines
        // counted in msg_cnt_be.
        Record(vis, 0).msg_cnt = 1;
        vis->msg_cnt_be = static_cast<int8_t>(before);
        BTL_PLAY_SEQ& impact = Slot(BPS_IMPACT2, *vis);
        impact.iprm[1] = 1;
        impact.iprm[4] = 0;
        impact.iprm[5] = 1;
        impact.iprm[6] = 0;
        // This entry counts the command's lines already read out, so it starts at 0; any other
        // value would skip some of them.
        impact.iprm[f::kImpact2ToldBefore] = 0;
        for (int line = 0; line < before; ++line) {
            f::BPS_IMPACT2_RUN(scene, impact);
            EXPECT_EQ(player.mes_stack, 1) << before << " lines before, line " << line;
            // A second run while mes_stack is still 1 must do nothing: the line has been handed
            // over but not taken up.
            f::BPS_IMPACT2_RUN(scene, impact);
            EXPECT_TRUE(Numbers().empty()) << "struck while line " << line << " of " << before << " was on its way";
            player.mes_stack = 0;  // the queue takes the line up
        }
        // With all lines taken up, this run strikes, shows -32, adds the step for the damage line
        // and frees the slot. With no lines before, it is the very first run.
        f::BPS_IMPACT2_RUN(scene, impact);
        EXPECT_THAT(Numbers(), ElementsAre(std::tuple(target, -32, kx_btleffect::HITSCORE_DMG))) << before;
        EXPECT_EQ(player.mes_stack, 1) << "the damage line is due with the number";
        EXPECT_TRUE(impact.IsFree());
    }
}

TEST_F(ImpactTest, TheCameraScriptsQueuedImpactStrikesItsTargetsAndItsFirstSelfReaction) {
    Combatant(128, 150);
    Param(150);
    auto vis = Command(1, {{128, R::DMG}});
    auto self = MakeRef<BTL_ACTION_TARGETINFO>();
    self->target_scene_id = 1;
    // Two self reactions are queued but only the first is used: one target and one self reaction
    // make the count of 2 below.
    vis->selfreaction_info = {self, MakeRef<BTL_ACTION_TARGETINFO>()};
    vis->selfreaction_num = 2;
    btl_script2::BtlScript2().req_impact = vis;
    btl_script2::BtlScript2().ReqImpactRun(scene);
    EXPECT_EQ(f::statics().gImpactCounter, 2);
    // The request is dropped once it has run, so the second call finds nothing to strike and the
    // count stays at 2.
    EXPECT_FALSE(btl_script2::BtlScript2().req_impact);
    btl_script2::BtlScript2().ReqImpactRun(scene);
    EXPECT_EQ(f::statics().gImpactCounter, 2);
}

}  // namespace
}  // namespace kx
