/*
 * These tests drive the battle AI's choice of targets by putting combatants into the battle's
 * slots, running one check and reading back where the actor now aims. A test adds combatants, then
 * either calls Check, which links them into side order and dispatches by number, or calls MarkFor
 * and runs a filter, chooser or check itself. The outcome lies in two places: the marks on the
 * linked nodes and the target fields of the actor. The AI and the slots are shared by the whole
 * process, so the fixture clears the slots before a test and detaches its own nodes, table and
 * action record afterwards. Liveness is copied when the order is linked, so a change of HP counts
 * only after the next Check or MarkFor.
 */
#include "battle/ai/second_check.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "port/c_runtime.hpp"

namespace kx::test {
namespace {

using namespace ai_param;
using G = GROUP_ID;
using D = TARGET_DIR;
using R = TARGET_RANGE;

// A combatant's position as the AI aims at it: a group and a slot within it. An action on a whole
// group or side is expected with one member's place too, usually slot 0.
struct Place {
    G group;
    int slot;
    // Comparing member by member lets the tests match single places and whole vectors of them with
    // EXPECT_EQ.
    bool operator==(const Place&) const = default;
};

// The test framework finds this by argument lookup, so it must stay in the namespace of Place; a
// failed expectation then prints group and slot instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "group " << static_cast<int>(place.group) << " slot " << place.slot;
}

// Combatants in the battle's slots, linked into the AI's side order as a round would have them, and one action
// record whose second-check number a test chooses.
class SecondChecks : public testing::Test {
protected:
    // Monster table and slots outlive a single test, so both are emptied here; otherwise leftovers
    // would appear as extra combatants or known kinds.
    SecondChecks() {
        // The monsters' kinds come only from the tables a test loads.
        kx_battle_data::btlMonsterParam().Clear();
        kx_battle::btlChrMan().Initialize();
    }
    // Takes the next free battle slot in order of adding, so added[i] and battle slot i are the
    // same combatant. Heroes get their slot as scene id, others 128 plus their index: a monster
    // added third gets 130. The parameters name the current HP first, the stored pair has the
    // maximum first.
    BTL_CHARA_INFO& Add(G group, int slot, int unit, int hp, int max_hp = 90) {
        BTL_CHARA_INFO& chara = kx_battle::btlChrMan().GetCharaInfoPtr()[added.size()];
        chara.unit_id = chara.first_unit_id = unit;
        chara.group_id = group;
        chara.group_list_id = static_cast<int16_t>(slot);
        chara.scene_id = static_cast<int16_t>(group == G::HEROES ? slot : 128 + static_cast<int>(added.size()));
        // These pairs hold the maximum or base value at index 0 and the current one at index 1,
        // which is why tests wound someone by writing hp[1].
        chara.sts_param.hp = {max_hp, hp};
        chara.sts_param.mp = {50, 10};
        chara.sts_param.power = {100, 100};
        chara.sts_param.defence = {40, 40};
        // Everyone shares the fixture's one action record, so a test changes the action for any
        // actor by writing to that record.
        chara.ai_params.p_action_data = &action;
        added.push_back(&chara);
        return chara;
    }
    BTL_CHARA_INFO& Hero(int slot, int hp, int max_hp = 90) { return Add(G::HEROES, slot, 1000 + slot, hp, max_hp); }
    BTL_CHARA_INFO& Monster(G group, int slot, int hp, int max_hp = 90, int unit = 120) {
        return Add(group, slot, unit, hp, max_hp);
    }

    /// The side order of everyone added, by group and slot.
    void Link() {
        // The sort works on a copy, because tests index added by order of adding and Add takes its
        // length as the next slot.
        std::vector<BTL_CHARA_INFO*> order = added;
        std::ranges::stable_sort(order, {}, [](const BTL_CHARA_INFO* c) { return Key(*c); });
        ai.m_head = {};
        ai.m_tail = {};
        ai.m_tail.priorityQueue = 0xFFFF;
        ACTION_CHAR_LIST* last = &ai.m_head;
        for (size_t i = 0; i < order.size(); ++i) {
            ACTION_CHAR_LIST& node = nodes[i];
            // Resetting the node drops the mark that an earlier check left, so repeated checks in
            // one test do not influence each other.
            node = {};
            // This is a copy taken at linking time. Setting HP later leaves it stale until Link
            // runs again, while a test may also clear it directly to let someone fall without
            // touching the HP.
            node.alive = order[i]->GetHp() > 0;
            node.pCharInfo = order[i];
            node.priorityQueue = Key(*order[i]);
            node.prevQueue = last;
            last->nextQueue = &node;
            last = &node;
        }
        // The tail closes the ring in both directions; walks such as the one in Marked stop on its
        // address, not on a null pointer.
        last->nextQueue = &ai.m_tail;
        ai.m_tail.prevQueue = last;
    }

    /// Runs the check of `slot` for the actor's action aimed so.
    int Check(BTL_CHARA_INFO& actor, int slot, D direction, R range = R::ONE, int intelligence = 0) {
        // The record has one check number per intelligence. Writing the same number three times
        // makes the requested check run whichever intelligence is passed.
        action.secondChk = {static_cast<uint8_t>(slot), static_cast<uint8_t>(slot), static_cast<uint8_t>(slot)};
        actor.ai_params.direction = direction;
        actor.ai_params.range = range;
        // Linking anew on each call picks up HP changes and newly added combatants since the last
        // check.
        Link();
        // The result is 1 when the action is accepted and 0 when it is refused; the chosen target
        // is written to the actor's ai_params. Some checks alter direction or action id there as
        // well.
        return ai.SecondCheck(&actor, intelligence);
    }

    /// Marks everyone for the actor, as a turn-time decision does before calling a check itself.
    void MarkFor(BTL_CHARA_INFO& actor, D direction) {
        actor.ai_params.direction = direction;
        Link();
        // The marks live on the nodes, so the order has to be linked before they are set. The
        // actor's range keeps whatever value it had.
        ai._2ndchk_Init(&actor);
    }

    // Walks the side order, so the places come out sorted by group and slot however the combatants
    // were added, and both sides are included.
    std::vector<Place> Marked() const {
        std::vector<Place> marked;
        for (const ACTION_CHAR_LIST* node = ai.m_head.nextQueue; node != &ai.m_tail; node = node->nextQueue)
            if (node->mark) marked.push_back({node->pCharInfo->group_id, node->pCharInfo->group_list_id});
        return marked;
    }

    static Place Target(const BTL_CHARA_INFO& actor) {
        return {actor.ai_params.target_group_id, actor.ai_params.target_group_list_id};
    }
    static Place At(const BTL_CHARA_INFO& chara) { return {chara.group_id, chara.group_list_id}; }

    // One key serves for sorting and for the node's priority, so the order of the list and the
    // stored priorities cannot disagree.
    static uint16_t Key(const BTL_CHARA_INFO& c) {
        return CMonsterAI::MAKE_PRIORITY(static_cast<int>(c.group_id), c.group_list_id);
    }

    /// Monster numbers 7, 8 and 9 are units 140, 141 and 142.
    void KnowKinds() {
        // Builds a small table file in memory: a header at byte 64, then records of 128 bytes from
        // byte 80, here 80 + 3 * 128 = 464 bytes in all.
        constexpr int kKinds = 3, kSize = 80 + 128 * kKinds;
        BytePtr file = BytePtr::New(kSize);
        BytePtr header = file + 64;
        // Four 32-bit values fill bytes 64 to 79, right up to the first record: three kinds
        // starting at 80, then no further table, with its offset at the end of the file.
        for (const int32_t value : {kKinds, 80, 0, kSize}) header.Set<int32_t>(value);
        // Each record gets its monster number at offset 32 and its unit at offset 122. For i = 1
        // that puts 8 at byte 240 and 141 at byte 330.
        for (int i = 0; i < kKinds; ++i) {
            (file + 80 + 128 * i + 32).Set<uint16_t>(static_cast<uint16_t>(7 + i));
            (file + 80 + 128 * i + 122).Set<uint16_t>(static_cast<uint16_t>(140 + i));
        }
        // A failed assertion returns from this helper only, before the AI is given the table.
        ASSERT_TRUE(kinds.BuildTable(file, kSize, "kinds"));
        // The AI now points into this fixture, which the destructor has to undo before the table
        // goes away.
        ai.m_pMonsterParam = &kinds;
    }
    // The AI and the slots live on after the fixture, so each pointer into its members is taken
    // back here: the table, the queue nodes and the action record.
    ~SecondChecks() override {
        ai.m_pMonsterParam = nullptr;
        // The queues run through this fixture's nodes: leave them empty, as a round begins them.
        ai.m_head = {};
        ai.m_tail = {};
        // Link touches only the side order, but both queues are reset to an empty ring so that the
        // next user finds them in the same state.
        ai.m_head.next = ai.m_head.nextQueue = &ai.m_tail;
        ai.m_tail.prev = ai.m_tail.prevQueue = &ai.m_head;
        ai.m_tail.priority = ai.m_tail.priorityQueue = 0xFFFF;
        ai.m_pCurrent = &ai.m_head;
        kx_battle::btlChrMan().Initialize();  // and the slots hold its action record
    }

    /// Empties the slots that a call filled.
    void ForgetCalled() {
        // Slots past the end of added can only have been filled by a call. They must be emptied
        // before the next Add, which takes the first of them and sets just some of its fields.
        auto slots = kx_battle::btlChrMan().GetCharaInfoPtr();
        for (size_t i = added.size(); i < slots.size(); ++i) slots[i].Initialize();
    }

    CMonsterAI& ai = kx_battle::monsterAI();
    CMonsterParam kinds;
    ACTION_DATA action;
    std::vector<BTL_CHARA_INFO*> added;
    // Link uses one node per combatant, so a test may add at most 32.
    std::array<ACTION_CHAR_LIST, 32> nodes{};
};

// ---- Dispatch and first checks ----

TEST_F(SecondChecks, ANumberPastTheTableRunsThePlainCheckAndAnUnknownIntelligenceCountsAsFool) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& hero = Hero(0, 50);
    // The hero is the one living opponent, so the plain check has no choice to make and the result
    // does not depend on the random numbers.
    EXPECT_EQ(Check(actor, 200, D::ENEMY), 1);
    EXPECT_EQ(Target(actor), At(hero));

    // FOOL's slot accepts, MAN's and GOD's never do.
    action.secondChk = {0, 117, 117};
    // Calls SecondCheck directly because Check would overwrite the three different numbers; the
    // order linked by the call above is still valid. Values 3, 255 and -1 read the first entry
    // just as 0 does.
    for (const int intelligence : {0, 3, 255, -1}) EXPECT_EQ(ai.SecondCheck(&actor, intelligence), 1) << intelligence;
    EXPECT_EQ(ai.SecondCheck(&actor, 1), 0);
    EXPECT_EQ(ai.SecondCheck(&actor, 2), 0);
    EXPECT_EQ(ai.SecondCheck(nullptr, 0), 0);
}

TEST_F(SecondChecks, TheManCheckHeedsOnlyWhatTheMonsterLearnedAndTheGodCheckEverything) {
    BTL_CHARA_INFO& monster = Monster(G::MONSTERS1, 0, 90);
    // The maximum stays at 50 and the current MP is 0, so any cost above 0 cannot be paid in the
    // rows below.
    monster.sts_param.mp = {50, 0};
    struct Case {
        int used_mp;
        uint32_t effects;
        int64_t status;
        uint32_t learned;
        int man, god;
    };
    using kx_action_data::EFFECT_ACTION_HUSH, kx_action_data::EFFECT_ACTION_ODORIFUUJI;
    // Each row pits what is true against what the monster has learned. In the first, 8 MP are
    // needed, none are left and no flag is set: the man check accepts, the god check refuses. The
    // last row shows that a hush, even a known one, does not stop a dance.
    const Case cases[] = {
        {8, 0, 0, 0, 1, 0},                                 // casts without the MP until it learns
        {8, 0, 0, BATTLE_FLAGS_NG_MP, 0, 0},                // ... that it has none
        {0, 0, 0, BATTLE_FLAGS_NG_MP, 1, 1},                // a free action stays open
        {0, EFFECT_ACTION_HUSH, BTL_STATUS_HUSH, 0, 1, 0},  // hushed, not yet aware
        {0, EFFECT_ACTION_HUSH, BTL_STATUS_HUSH, BATTLE_FLAGS_NG_FIZZLEZONE, 0, 0},
        {0, EFFECT_ACTION_ODORIFUUJI, BTL_STATUS_TREMBLE, 0, 1, 0},  // trembling seals dances too
        {0, EFFECT_ACTION_ODORIFUUJI, BTL_STATUS_ODORIFUUJI, BATTLE_FLAGS_NG_ODORIFUUJI, 0, 0},
        {0, EFFECT_ACTION_ODORIFUUJI, BTL_STATUS_HUSH, BATTLE_FLAGS_NG_HUSH, 1, 1},
    };
    // All four inputs are written anew for each row, so no row inherits a status or a learned flag
    // from the one before.
    for (const Case& c : cases) {
        action.usedMP = static_cast<uint8_t>(c.used_mp);
        action.effect_flags = c.effects;
        monster.ai_params.status_flag = c.status;
        monster.ai_params.battleFlags = c.learned;
        EXPECT_EQ(ai._1stchk_man(&monster), c.man) << c.used_mp << " " << c.effects << " " << c.learned;
        EXPECT_EQ(ai._1stchk_god(&monster), c.god) << c.used_mp << " " << c.effects << " " << c.learned;
    }
    // Without an action or an actor the first check has nothing to object to and returns 1, unlike
    // SecondCheck, which refuses a null actor.
    monster.ai_params.p_action_data = nullptr;
    EXPECT_EQ(ai._1stchk_man(&monster), 1);
    EXPECT_EQ(ai._1stchk_man(nullptr), 1);
}

TEST_F(SecondChecks, AManMonsterCastsWithoutTheMpUntilItLearnsItHasNone) {
    // The AI looks actions up by id in its own table, so the table must reach past SEAR. It
    // belongs to the shared AI and is emptied again at the end of the test.
    ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
    ACTION_DATA& spell = ai.m_pActionData[ACTION_LIST_E::SEAR];
    spell.usedMP = 8;
    spell.direction = D::ENEMY;
    spell.range = R::ONE;
    BTL_MONSTER_PARAM record;
    record.intelligence = INTELLIGENCE::MAN;
    record.aAction = {ACTION_LIST_E::SEAR};
    BTL_CHARA_INFO& caster = Monster(G::MONSTERS1, 0, 90);
    caster.sts_param.mp = {50, 0};
    caster.ai_params.p_monster_data = &record;
    BTL_CHARA_INFO& hero = Hero(0, 50);
    Link();
    // The first argument picks entry 0 of the monster's actions. Acceptance shows in three places:
    // the return value, the action id and the target.
    EXPECT_TRUE(ai._checkAction(0, &caster, false));
    EXPECT_EQ(caster.ai_params.action_id, ACTION_LIST_E::SEAR);
    EXPECT_EQ(Target(caster), At(hero));
    caster.ai_params.battleFlags = BATTLE_FLAGS_NG_MP;  // the cast failed for want of MP
    EXPECT_FALSE(ai._checkAction(0, &caster, false));
    record.intelligence = INTELLIGENCE::GOD;
    // With the learned flag cleared the man monster would try again; the refusal below therefore
    // comes from looking at the real MP.
    caster.ai_params.battleFlags = 0;
    EXPECT_FALSE(ai._checkAction(0, &caster, false)) << "the wisest never tries";
    ai.m_pActionData.clear();
}

// ---- Marks, sides and counts ----

TEST_F(SecondChecks, MarkingLeavesOutTheVanishedAndThoseStandingByUnlessTheActionAllowsThem) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    Hero(0, 50);
    Hero(1, 0).is_standby = true;
    Hero(2, 0);
    Monster(G::MONSTERS1, 1, 30).extinction = true;
    // One hero stands by and one monster has vanished, so both go unmarked. The dead hero in slot
    // 2 stays marked, since being dead is left to later filters.
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(Marked(), (std::vector<Place>{{G::HEROES, 0}, {G::HEROES, 2}, {G::MONSTERS1, 0}}));
    // Counts cover the target side alone, so the actor's own mark is not in them: heroes 0 and 2
    // exist, and of these hero 0 lives.
    EXPECT_EQ(ai._getTargetCharCount(CMonsterAI::EXIST), 2);
    EXPECT_EQ(ai._getTargetCharCount(CMonsterAI::ALIVE), 1);

    action.specialSelect = TARGET_SP_SELECT::ALLOW_STANDBY;
    // The marks do not follow a change of the action by themselves; they have to be set again,
    // after which hero 1 brings the count to 3.
    ai._markAllChar();
    EXPECT_EQ(ai._getTargetCharCount(CMonsterAI::MARK), 3);
}

TEST_F(SecondChecks, TheTargetSideIsTheActorsOwnUnlessTheActionAimsAtTheEnemy) {
    BTL_CHARA_INFO& monster = Monster(G::MONSTERS2, 0, 90);
    BTL_CHARA_INFO& ally = Add(G::NPC, 0, 950, 90);
    struct Case {
        BTL_CHARA_INFO* actor;
        D direction;
        int side;
    };
    // Side 0 is the party's and includes the NPC group, side 1 the monsters'. An NPC aiming at the
    // enemy therefore gets 1, while with BOTH it gets its own side, 0.
    for (const Case& c : {Case{&monster, D::ENEMY, 0}, Case{&monster, D::SIDE, 1}, Case{&monster, D::ME, 1},
                          Case{&ally, D::ENEMY, 1}, Case{&ally, D::BOTH, 0}}) {
        MarkFor(*c.actor, c.direction);
        EXPECT_EQ(ai._getSide(), c.side) << static_cast<int>(c.direction);
    }
}

TEST_F(SecondChecks, TheSpellMirrorFilterSparesTheActorOnlyForThatBitAlone) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& other = Monster(G::MONSTERS1, 1, 90);
    actor.ai_params.status_flag = other.ai_params.status_flag = BTL_STATUS_SPELLMIRROR;
    MarkFor(actor, D::SIDE);
    ai._eraseStatusOn(BTL_STATUS_SPELLMIRROR);
    EXPECT_EQ(Marked(), std::vector<Place>{At(actor)});
    // The filter removed a mark, so everyone is marked again before the second mask. With another
    // bit added to it the actor loses its exemption, although its status is unchanged.
    ai._markAllChar();
    ai._eraseStatusOn(BTL_STATUS_SPELLMIRROR | BTL_STATUS_HUSH);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(SecondChecks, UndoRestoresTheMarksBeforeTheLastFilterButNotTheVanished) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& sleeper = Hero(0, 50);
    BTL_CHARA_INFO& gone = Hero(1, 50);
    sleeper.ai_params.status_flag = gone.ai_params.status_flag = BTL_STATUS_SLEEP;
    MarkFor(actor, D::ENEMY);
    // Besides the dead this drops everyone who is not on the target side. The actor loses its mark
    // here, which is why it is missing after the undo below.
    ai._eraseDeadTargetSide();
    ai._eraseStatusOn(BTL_STATUS_SLEEP);
    EXPECT_TRUE(Marked().empty());
    // The undo goes back one filter, to when both heroes were marked, but checks for vanishing
    // again. Only the sleeper returns, and the count is corrected to 1.
    gone.extinction = true;
    ai._undoMarks();
    EXPECT_EQ(Marked(), std::vector<Place>{At(sleeper)});
    EXPECT_EQ(ai._getTargetCharCount(CMonsterAI::MARK), 1);
}

TEST_F(SecondChecks, ChoosersFallBackToTheActorAndToTheOnlyMarkedGroup) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    Hero(0, 0);
    Add(G::NPC, 0, 950, 40);
    Add(G::NPC, 1, 950, 40);
    MarkFor(actor, D::ENEMY);
    ai._eraseDeadTargetSide();
    // The one hero is dead and the NPC group is erased, so no candidate is left and the chooser
    // falls back to the actor instead of keeping an old target.
    ai._eraseGroup(static_cast<int>(G::NPC));
    ai._chooseRandomChar();
    EXPECT_EQ(Target(actor), At(actor));

    Conversion::srand(11);
    // Twenty draws with a single marked group must agree each time. The marks are rebuilt in every
    // pass so that no draw depends on the last.
    for (int i = 0; i < 20; ++i) {
        ai._markAllChar();
        ai._eraseDeadTargetSide();
        ai._chooseRandomGroup();
        ASSERT_EQ(Target(actor), (Place{G::NPC, 0}));
    }
}

TEST_F(SecondChecks, RandomChoosersReachEveryMarkedCandidateAndNoOther) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    // The second monster group is left empty on purpose, so that the choosers have a gap to step
    // over.
    Monster(G::MONSTERS3, 0, 90);
    Monster(G::MONSTERS3, 1, 90);
    Hero(0, 50);
    Hero(1, 0);
    Hero(2, 50);
    Add(G::NPC, 0, 950, 40);
    // Collects the distinct targets of 60 draws. If three candidates are drawn evenly, missing one
    // has a chance below one in a billion, and the fixed seed makes the outcome repeatable.
    const auto draws = [&](D direction, void (CMonsterAI::*choose)()) {
        std::vector<Place> seen;
        Conversion::srand(3);
        for (int i = 0; i < 60; ++i) {
            MarkFor(actor, direction);
            ai._eraseDeadTargetSide();
            (ai.*choose)();
            if (std::ranges::find(seen, Target(actor)) == seen.end()) seen.push_back(Target(actor));
        }
        // The order of first appearance depends on the draws, so the places are sorted before they
        // are compared.
        std::ranges::sort(seen, {}, [](const Place& p) { return std::pair{static_cast<int>(p.group), p.slot}; });
        return seen;
    };
    EXPECT_EQ(draws(D::ENEMY, &CMonsterAI::_chooseRandomChar),
              (std::vector<Place>{{G::HEROES, 0}, {G::HEROES, 2}, {G::NPC, 0}}));
    // A group is named by its slot 0, so hero 2 never appears here although he was among the
    // single targets.
    EXPECT_EQ(draws(D::ENEMY, &CMonsterAI::_chooseRandomGroup), (std::vector<Place>{{G::HEROES, 0}, {G::NPC, 0}}));
    // The monsters' side: the empty group between is passed over.
    EXPECT_EQ(draws(D::SIDE, &CMonsterAI::_chooseRandomChar),
              (std::vector<Place>{{G::MONSTERS1, 0}, {G::MONSTERS3, 0}, {G::MONSTERS3, 1}}));
    EXPECT_EQ(draws(D::SIDE, &CMonsterAI::_chooseRandomGroup),
              (std::vector<Place>{{G::MONSTERS1, 0}, {G::MONSTERS3, 0}}));
}

TEST_F(SecondChecks, TheDamageEstimateOfAPlainAttack) {
    struct Case {
        int power, defence, damage;
    };
    // The result never falls below 1, even without power or against a defence of 400. A power of
    // 31 against no defence gives 16, half of it rounded up.
    for (const Case& c :
         {Case{100, 40, 40}, Case{100, 180, 3}, Case{100, 200, 1}, Case{100, 400, 1}, Case{0, 0, 1}, Case{31, 0, 16}}) {
        EXPECT_EQ(kx_second_check::EstimateAttackDamage(c.power, c.defence), c.damage) << c.power << " " << c.defence;
    }
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& hero = Hero(0, 50);
    // Add gives the actor a power of 100, so this defence repeats the second row above and must
    // give the same 3. The estimate is stored on the target, not on the attacker.
    hero.sts_param.defence = {180, 180};
    MarkFor(actor, D::ENEMY);
    ai._calcDamage();
    EXPECT_EQ(hero.ai_params.damage_sp, 3);
}

TEST_F(SecondChecks, TheWeakestFilterKeepsEveryoneSharingTheLowestHp) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    Hero(0, 12);
    BTL_CHARA_INFO& first = Hero(1, 5);
    BTL_CHARA_INFO& second = Hero(2, 5);
    Hero(3, 0);
    MarkFor(actor, D::ENEMY);
    // The filter runs here without the one for the dead, yet the fallen hero with 0 HP is not
    // taken as the weakest, and the actor's mark goes too. The lowest living HP is 5, shared by
    // two.
    ai._eraseHPFine();
    EXPECT_EQ(Marked(), (std::vector<Place>{At(first), At(second)}));
    EXPECT_EQ(ai._getTargetCharCount(CMonsterAI::MARK), 2);
}

TEST_F(SecondChecks, ThePartysLevelIsTheHerosWhileHeLives) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& hero = Hero(0, 50);
    BTL_CHARA_INFO& friend_ = Hero(1, 50);
    hero.sts_param.level = 7;
    friend_.sts_param.level = 12;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._getPlayerSideLevel(), 7);
    // Clearing the node's flag leaves HP and order alone. Linking again would bring the hero back
    // to life for the AI, so the level is asked directly.
    nodes[0].alive = false;  // the hero stands first in the side order
    EXPECT_EQ(ai._getPlayerSideLevel(), 12);
    nodes[1].alive = false;
    // With nobody alive on the party's side the level falls back to 1, not 0.
    EXPECT_EQ(ai._getPlayerSideLevel(), 1);
}

// ---- Checks of targets, statuses and health ----

TEST_F(SecondChecks, AGroupStaysACandidateWhileFewerThanAThirdOfItReflects) {
    BTL_CHARA_INFO& actor = Hero(0, 90);
    for (int slot = 0; slot < 3; ++slot) Monster(G::MONSTERS1, slot, 40);
    for (int slot = 0; slot < 4; ++slot) Monster(G::MONSTERS2, slot, 40);
    // The actor is added[0], so added[1] to added[3] form the first group and added[4] to added[7]
    // the second. One of three is not fewer than a third and drops the group; one of four is and
    // keeps it.
    added[1]->ai_params.status_flag = BTL_STATUS_SPELLMIRROR;  // one of three in the first group
    added[4]->ai_params.status_flag = BTL_STATUS_SPELLMIRROR;  // one of four in the second
    Conversion::srand(3);
    EXPECT_EQ(Check(actor, 3, D::ENEMY, R::GROUP), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS2, 0}));
    EXPECT_EQ(ai._getTargetGroupCount(CMonsterAI::MARK), 1);
}

TEST_F(SecondChecks, TheWholeSideIsRefusedWhenAThirdOfItReflects) {
    BTL_CHARA_INFO& actor = Hero(0, 90);
    for (int slot = 0; slot < 3; ++slot) Monster(G::MONSTERS1, slot, 40);
    added[1]->ai_params.status_flag = BTL_STATUS_SPELLMIRROR;
    // One of three is exactly a third, and that already refuses the action. Once the mirror is
    // gone the same check accepts and aims at slot 0 of the first living group.
    EXPECT_EQ(Check(actor, 4, D::ENEMY, R::ALL), 0);
    added[1]->ai_params.status_flag = 0;
    EXPECT_EQ(Check(actor, 4, D::ENEMY, R::ALL), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS1, 0}));
}

TEST_F(SecondChecks, HealingOneAnotherOrOneself) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 44);
    BTL_CHARA_INFO& fine = Monster(G::MONSTERS1, 1, 45);
    Hero(0, 5);  // hurt, but on the other side
    // Half of 90 is 45 and the test is strict: the healer at 44 counts as hurt, the other at 45
    // does not.
    EXPECT_EQ(Check(actor, 40, D::SIDE), 1);
    EXPECT_EQ(Target(actor), At(actor)) << "only the healer is below half";
    actor.sts_param.hp[1] = 45;
    EXPECT_EQ(Check(actor, 40, D::SIDE), 0);
    fine.sts_param.hp[1] = 44;
    EXPECT_EQ(Check(actor, 40, D::SIDE), 1);
    EXPECT_EQ(Target(actor), At(fine));
}

TEST_F(SecondChecks, HealingTheSideWantsTwoThirdsOfItBelowHalf) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 30);
    BTL_CHARA_INFO& second = Monster(G::MONSTERS1, 1, 30);
    Monster(G::MONSTERS1, 2, 80);
    // Two of three are below 45, which is exactly two thirds and enough. With the second one back
    // at 80 just one of three is left, and the check refuses.
    EXPECT_EQ(Check(actor, 41, D::SIDE, R::ALL), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS1, 0}));
    second.sts_param.hp[1] = 80;
    EXPECT_EQ(Check(actor, 41, D::SIDE, R::ALL), 0);
}

TEST_F(SecondChecks, ChecksOfTheActorsOwnState) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    // The pairs of HP values sit on either side of each limit. Slots 5 and 6 include the limit,
    // accepting 30 and 45 of 90, while 39, 49 and 61 need less than it, accepting 44 and 29 but
    // not 45 and 30.
    struct Case {
        int slot, hp, accept;
    };
    // Self-destruction at a third of the maximum, healing oneself below half, meditation below a third.
    const Case cases[] = {{5, 30, 1},  {5, 31, 0},  {6, 45, 1},  {6, 46, 0},  {39, 44, 1},
                          {39, 45, 0}, {49, 29, 1}, {49, 30, 0}, {61, 44, 1}, {61, 45, 0}};
    for (const Case& c : cases) {
        actor.sts_param.hp[1] = c.hp;
        EXPECT_EQ(Check(actor, c.slot, D::ME), c.accept) << "slot " << c.slot << " at " << c.hp;
    }
    actor.sts_param.hp[1] = 90;
    EXPECT_EQ(Check(actor, 117, D::ME), 0);
    actor.sts_param.tame_level = 3;
    EXPECT_EQ(Check(actor, 68, D::ME), 0);
    EXPECT_EQ(Check(actor, 100, D::ME), 1);
    EXPECT_EQ(Target(actor), At(actor));
}

TEST_F(SecondChecks, RevivalOfOneAndOfAll) {
    BTL_CHARA_INFO& healer = Hero(0, 90);
    BTL_CHARA_INFO& fallen = Hero(1, 0);
    EXPECT_EQ(Check(healer, 42, D::SIDE), 1);
    // The target is a dead ally, so this check must not pass through the filter that removes the
    // dead.
    EXPECT_EQ(Target(healer), At(fallen));
    EXPECT_EQ(Check(healer, 83, D::SIDE), 1) << "the angel's song wants the dead too";

    // Two dead of five present are too few to raise them all; three are enough.
    BTL_CHARA_INFO& priest = Monster(G::MONSTERS1, 0, 90);
    Monster(G::MONSTERS1, 1, 0, 90, 130);
    Monster(G::MONSTERS1, 2, 0, 90, 130);
    Monster(G::MONSTERS1, 3, 60);
    BTL_CHARA_INFO& last = Monster(G::MONSTERS1, 4, 60);
    EXPECT_EQ(Check(priest, 43, D::SIDE, R::ALL), 0);
    last.sts_param.hp[1] = 0;
    EXPECT_EQ(Check(priest, 43, D::SIDE, R::ALL), 1);
    // The whole side is aimed at through slot 0 of its first group, even though the priest
    // standing there is alive.
    EXPECT_EQ(Target(priest), (Place{G::MONSTERS1, 0}));
    EXPECT_EQ(Check(priest, 42, D::SIDE), 1) << "a dead monster fits in memory";
}

TEST_F(SecondChecks, TheWaveThatClearsStrengtheningAlsoSeesARaisedDefence) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& hero = Hero(0, 50);
    EXPECT_EQ(Check(actor, 57, D::ENEMY, R::ALL), 0);
    hero.ai_params.status_flag = BTL_STATUS_CHG_DEFENCE;
    // The raised defence is set up by the status flag together with a current value of 60 over a
    // base of 40.
    hero.sts_param.defence = {40, 60};
    EXPECT_EQ(Check(actor, 57, D::ENEMY, R::ALL), 1);
    EXPECT_EQ(Target(actor), (Place{G::HEROES, 0}));
    // The defence is back at its base here, so this acceptance rests on the other strengthening
    // alone.
    hero.ai_params.status_flag = BTL_STATUS_EMPOWR;
    hero.sts_param.defence = {40, 40};
    EXPECT_EQ(Check(actor, 57, D::ENEMY, R::ALL), 1);
}

TEST_F(SecondChecks, TensionChecksOfTheSide) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& hero = Hero(0, 50);
    Hero(1, 50).sts_param.tame_level = 2;
    EXPECT_EQ(Check(actor, 86, D::ENEMY, R::ALL), 1);
    EXPECT_EQ(Check(actor, 79, D::ENEMY, R::ALL), 1);
    hero.sts_param.tame_level = 4;
    EXPECT_EQ(Check(actor, 86, D::ENEMY, R::ALL), 0) << "someone is already at the top";
    actor.ai_params.status_flag = BTL_STATUS_TREMBLE;
    EXPECT_EQ(Check(actor, 85, D::ENEMY, R::ALL), 0) << "a trembling actor cannot dance";
}

TEST_F(SecondChecks, ASkipTurnSpellPassesOverThoseAlreadyUnderItsOwnKind) {
    // The check finds the kind of a skipped turn through this table, which leads from the status
    // to the substatus type. The table belongs to the shared AI and is emptied at the end.
    ai.m_pActionStatusData = {
        {.action_status_id = ACTION_STATUS_E::SKIPTURN, .action_substatustype_id = ACTION_SUBSTATUSTYPE_E::SKIPTURN}};
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& shivering = Hero(0, 50);
    BTL_CHARA_INFO& cursed = Hero(1, 50);
    // Both heroes carry the same status flag, so the flag cannot tell them apart. Slot 80 passes
    // over MIBURUI and takes NOROI; slot 88 does the reverse.
    shivering.ai_params.status_flag = cursed.ai_params.status_flag = BTL_STATUS_SKIPTURN;
    shivering.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN] = ACTION_SUBSTATUS_E::MIBURUI;
    cursed.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN] = ACTION_SUBSTATUS_E::NOROI;
    EXPECT_EQ(Check(actor, 80, D::ENEMY), 1);
    EXPECT_EQ(Target(actor), At(cursed));
    EXPECT_EQ(Check(actor, 88, D::ENEMY), 1);
    EXPECT_EQ(Target(actor), At(shivering));
    shivering.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN] = ACTION_SUBSTATUS_E::NOROI;
    // Both heroes are now under NOROI, so no candidate is left for slot 88 and it refuses.
    EXPECT_EQ(Check(actor, 88, D::ENEMY), 0);
    ai.m_pActionStatusData.clear();
}

TEST_F(SecondChecks, MpGoesToTheFirstOfThoseLackingMost) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    // The actor lacks 49 of 50, more than anyone else, but the giver is not a candidate. The
    // others lack 10, 20 and 20, and the first of the equal two in side order is taken.
    actor.sts_param.mp = {50, 1};
    Monster(G::MONSTERS1, 1, 90).sts_param.mp = {50, 40};
    BTL_CHARA_INFO& first = Monster(G::MONSTERS1, 2, 90);
    first.sts_param.mp = {50, 30};
    Monster(G::MONSTERS1, 3, 90).sts_param.mp = {50, 30};
    EXPECT_EQ(Check(actor, 111, D::SIDE), 1);
    EXPECT_EQ(Target(actor), At(first));
    // An actor with no MP left has nothing to give, whatever the others lack.
    actor.sts_param.mp[1] = 0;
    EXPECT_EQ(Check(actor, 111, D::SIDE), 0);
}

TEST_F(SecondChecks, TheMirrorCheckLeavesTheActionAimedAtTheActor) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& caster = Hero(0, 50);
    EXPECT_EQ(Check(actor, 19, D::SIDE), 1);
    EXPECT_EQ(Target(actor), At(actor));
    // Check set the direction to SIDE just before, so it is the mirror check itself that turned it
    // to ME. It does so even when it refuses, as the last lines show.
    EXPECT_EQ(actor.ai_params.direction, D::ME);
    caster.sts_param.mp[1] = 0;
    EXPECT_EQ(Check(actor, 19, D::SIDE), 0) << "nobody left to cast";
    EXPECT_EQ(actor.ai_params.direction, D::ME);
}

TEST_F(SecondChecks, ThePairedCheckRunsItsGuardFirst) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    BTL_CHARA_INFO& strong = Hero(0, 50);
    BTL_CHARA_INFO& reflecting = Hero(1, 50);
    reflecting.ai_params.status_flag = BTL_STATUS_SPELLMIRROR;
    strong.ai_params.status_flag = BTL_STATUS_EMPOWR;
    // The strong hero already has the status and drops out, which leaves the reflecting one. Slot
    // 35 sorts out that one as well, so nobody remains and it refuses.
    EXPECT_EQ(Check(actor, 34, D::ENEMY), 1) << "the plain check may still pick the one who reflects";
    EXPECT_EQ(Target(actor), At(reflecting));
    EXPECT_EQ(Check(actor, 35, D::ENEMY), 0);

    // The guard draws once and the check once more: the stricter check takes two numbers.
    strong.ai_params.status_flag = 0;
    // Counts the draws by position in the sequence: if the check took two numbers, the next one is
    // the third from this seed. Below, two numbers are thrown away by hand and the third must
    // match.
    Conversion::srand(5);
    Check(actor, 35, D::ENEMY);
    const int after_guarded = Conversion::rand();
    Conversion::srand(5);
    Conversion::rand();
    Conversion::rand();
    EXPECT_EQ(Conversion::rand(), after_guarded);
}

// ---- Checks for calls, combinations, flight and chance ----

TEST_F(SecondChecks, TheChanceSpellsRows) {
    // The row changes exactly at 1.0 and depends on the side: 8 or 9 for the monsters, 11 or 12
    // for the party. Row 12 has no effect to offer.
    EXPECT_EQ(kx_second_check::WildmagicRow(0.999f, CMonsterAI::_monsterSide), 8);
    EXPECT_EQ(kx_second_check::WildmagicRow(1.0f, CMonsterAI::_monsterSide), 9);
    EXPECT_EQ(kx_second_check::WildmagicRow(0.999f, CMonsterAI::_playerSide), 11);
    EXPECT_EQ(kx_second_check::WildmagicRow(1.0f, CMonsterAI::_playerSide), 12);
    EXPECT_FALSE(kx_second_check::WildmagicRowEffect(12));
    EXPECT_EQ(kx_second_check::WildmagicRowEffect(9)->action_id, ACTION_LIST_E::WILDMAGIC_KUDAKECHIRU);
    EXPECT_EQ(kx_second_check::WildmagicRowEffect(3)->direction, D::NONE);

    // The record stays the chance spell's while the id and the aim change.
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    actor.ai_params.action_id = ACTION_LIST_E::WILDMAGIC;
    Hero(0, 50);
    Conversion::srand(2);
    ASSERT_EQ(Check(actor, 46, D::SIDE, R::ALL), 1);
    // The row is drawn, so the test pins the range of possible ids and not a single one.
    EXPECT_GE(actor.ai_params.action_id, ACTION_LIST_E::WILDMAGIC_ALLFULLMEND);
    EXPECT_LE(actor.ai_params.action_id, ACTION_LIST_E::WILDMAGIC_RYUSEI);
    EXPECT_EQ(actor.ai_params.p_action_data, &action);
    EXPECT_EQ(Check(actor, 47, D::SIDE, R::ALL), 0);
}

TEST_F(SecondChecks, FlightAgainstFarStrongerOpponents) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    actor.sts_param.level = 12;
    BTL_CHARA_INFO& hero = Hero(0, 50);
    Hero(1, 0).sts_param.level = 40;  // the fallen do not count
    // Without an encounter ground its level is 0, the lower of the two.
    hero.sts_param.level = 6;
    // With the actor at level 12, a hero of level 6 is just enough for flight and one of level 5
    // is not.
    EXPECT_EQ(Check(actor, 62, D::ME), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS1, 0}));
    // This refusal also proves that the fallen hero is left out, since his level of 40 would have
    // allowed flight.
    hero.sts_param.level = 5;
    EXPECT_EQ(Check(actor, 62, D::ME), 0);
}

TEST_F(SecondChecks, CallsThatNeedRoomRefuseBeforeAsking) {
    BTL_CHARA_INFO& caller = Monster(G::MONSTERS2, 0, 90, 90, 130);
    action.general_parameter = {5, 0, 0, 0};
    for (int slot = 1; slot < 8; ++slot) Monster(G::MONSTERS2, slot, 90, 90, 130);
    // The value -1 is one that no successful request writes. Finding it unchanged shows that the
    // check refused before asking for monsters, not after being turned down.
    ai.m_cCallMonsters = -1;
    EXPECT_EQ(Check(caller, 63, D::ME), 0) << "a full group calls nobody";
    EXPECT_EQ(ai.m_cCallMonsters, -1);
    EXPECT_EQ(Check(caller, 92, D::ME), 0) << "not alone";
    // Groups 2 and 4 both hold monsters: no other group for other kinds.
    Monster(G::MONSTERS1, 0, 90);
    Monster(G::MONSTERS3, 0, 90);
    EXPECT_EQ(Check(caller, 95, D::ME), 0);
}

TEST_F(SecondChecks, ACallForTheOwnKindAsksForWhatTheGroupHasRoomFor) {
    BTL_CHARA_INFO& caller = Monster(G::MONSTERS1, 0, 90, 90, 130);
    for (int slot = 1; slot < 6; ++slot) Monster(G::MONSTERS1, slot, 90, 90, 130);
    Hero(0, 50);
    action.general_parameter = {5, 0, 0, 0};
    // Six stand in a group that holds eight, so the five wanted are cut to the two that fit.
    EXPECT_EQ(Check(caller, 63, D::ME), 1);
    EXPECT_EQ(ai.m_cCallMonsters, 2);
    EXPECT_EQ(ai.m_cAllowCallMonsters, 2);

    // The wanted total counts one that fell this round.
    ForgetCalled();
    BTL_CHARA_INFO& fallen = Monster(G::MONSTERS1, 6, 0, 90, 130);
    // The round of death must be the current one for the fallen to count. Six living and this one
    // make 7 of the wanted 8, so one monster is asked for.
    fallen.dead_round = ai.getRoundCount();
    action.general_parameter = {8, 0, 0, 0};
    Check(caller, 108, D::ME);
    EXPECT_EQ(ai.m_cCallMonsters, 1);
}

TEST_F(SecondChecks, OtherKindsComeIntoAFreeGroupWhenAllOfThemFit) {
    KnowKinds();
    BTL_CHARA_INFO& caller = Monster(G::MONSTERS2, 0, 90, 90, 130);
    Monster(G::MONSTERS3, 0, 90, 90, 130);
    Hero(0, 50);
    // Parameters come in pairs of monster number and count: two of number 7, which KnowKinds ties
    // to unit 140.
    action.general_parameter = {7, 2, 0, 0};
    kx_battle::btlChrMan().GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    EXPECT_EQ(Check(caller, 95, D::ME), 1) << "group 2 is free";
    EXPECT_EQ(ai.m_cAllowCallMonsters, 2);

    // Nobody living on the side may already be of a kind called for.
    ForgetCalled();
    EXPECT_EQ(Check(caller, 94, D::SIDE), 1);
    ForgetCalled();
    // Unit 140 is monster number 7, the very kind the action calls for, so its presence refuses
    // the call. The allowed number is still worked out, as the 2 below shows.
    Monster(G::MONSTERS1, 0, 90, 90, 140);
    EXPECT_EQ(Check(caller, 94, D::SIDE), 0);
    EXPECT_EQ(ai.m_cAllowCallMonsters, 2) << "all of them would fit";

    // The last group's neighbours are group 4 and a group beyond the six, which stands empty.
    ForgetCalled();
    BTL_CHARA_INFO& last = Monster(G::MONSTERS4, 0, 90, 90, 130);
    // The sentinel shows whether the request was made at all; the result of the check itself is
    // left open.
    ai.m_cCallMonsters = -1;
    Check(last, 95, D::ME);
    EXPECT_EQ(ai.m_cCallMonsters, 2) << "the call is tried";
}

TEST_F(SecondChecks, CombiningCountsTheLivingOfTheKindInTheGroup) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90, 90, 140);
    Monster(G::MONSTERS1, 1, 90, 90, 140);
    Monster(G::MONSTERS1, 2, 90, 90, 140);
    BTL_CHARA_INFO& fourth = Monster(G::MONSTERS1, 3, 0, 90, 140);
    Monster(G::MONSTERS2, 0, 90, 90, 140);
    // The second parameter is the number needed. Three of the kind live in the actor's group; the
    // one in the second group would make four if it counted, so the refusal proves that it does
    // not.
    action.general_parameter = {0, 4, 0, 0};
    EXPECT_EQ(Check(actor, 60, D::SIDE, R::ALL), 0);
    fourth.sts_param.hp[1] = 20;
    EXPECT_EQ(Check(actor, 60, D::SIDE, R::ALL), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS1, 0}));
}

TEST_F(SecondChecks, PartnersAreFoundByTheirMonsterNumbers) {
    KnowKinds();
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    Monster(G::MONSTERS1, 1, 90, 90, 140);
    BTL_CHARA_INFO& second = Monster(G::MONSTERS2, 0, 90, 90, 141);
    Monster(G::MONSTERS3, 0, 90, 90, 142);
    // The partners 7, 8 and 9 stand in three different groups, so the search has to cover the
    // whole side. Losing a single one of them refuses the action.
    action.general_parameter = {0, 7, 8, 9};
    EXPECT_EQ(Check(actor, 116, D::ME), 1);
    second.sts_param.hp[1] = 0;
    EXPECT_EQ(Check(actor, 116, D::ME), 0) << "a partner has fallen";

    // A friend is called on while one of the kinds can act; a sleeping one cannot.
    action.general_parameter = {8, 9, 0, 0};
    Hero(0, 50);
    Conversion::srand(4);
    EXPECT_EQ(Check(actor, 106, D::SIDE), 1);
    EXPECT_TRUE(IsMonsterGroup(actor.ai_params.target_group_id));
    added[3]->ai_params.status_flag = BTL_STATUS_SLEEP;
    EXPECT_EQ(Check(actor, 106, D::SIDE), 0);
}

TEST_F(SecondChecks, AConcentratedAttackOnTheBottomOfTheTargetGroup) {
    BTL_CHARA_INFO& actor = Add(G::NPC, 0, 950, 90);
    for (int slot = 0; slot < 3; ++slot) Monster(G::MONSTERS1, slot, 50);
    Monster(G::MONSTERS2, 0, 50);
    // The check takes the target group as an input, left by an earlier decision, and searches only
    // there. The monster in the second group comes later in the side order but is not chosen.
    actor.ai_params.target_group_id = G::MONSTERS1;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_life_teki_1_bottom(), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS1, 2}));
    // The actor is added[0], so this is slot 2 of the first group. The bottom then moves up to
    // slot 1, the last one living.
    added[3]->sts_param.hp[1] = 0;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_life_teki_1_bottom(), 1);
    EXPECT_EQ(Target(actor), (Place{G::MONSTERS1, 1}));
}

TEST_F(SecondChecks, AConcentratedAttackStaysOnItsAimWhileItLives) {
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    Hero(0, 50);
    BTL_CHARA_INFO& aim = Hero(1, 50);
    // The aim is kept apart from the target, so it survives from one decision to the next and is
    // followed while that combatant lives.
    actor.ai_params.aim_group_id = G::HEROES;
    actor.ai_params.aim_group_list_id = 1;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_life_teki_1_until_die(), 1);
    EXPECT_EQ(Target(actor), At(aim));
    // With the aim dead, the check chooses among the living, here just hero 0, and writes the
    // choice back as the new aim.
    aim.sts_param.hp[1] = 0;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_life_teki_1_until_die(), 1);
    EXPECT_EQ(Target(actor), (Place{G::HEROES, 0}));
    EXPECT_EQ(actor.ai_params.aim_group_list_id, 0) << "the new target is remembered";
}

TEST_F(SecondChecks, ASpecialAttacksPositionFollowsTheRowOfChances) {
    // The chances are added up from the left to 50, 80 and 100, and the first place whose sum
    // reaches the draw is hit: a draw of 51 passes 50 and lands on place 1.
    const std::array<uint8_t, 5> row{50, 30, 20, 0, 0};
    struct Case {
        int draw, position;
    };
    for (const Case& c : {Case{1, 0}, Case{50, 0}, Case{51, 1}, Case{80, 1}, Case{81, 2}, Case{100, 2}})
        EXPECT_EQ(kx_second_check::SpecialTargetPosition(row, c.draw, 3), c.position) << c.draw;
    // Two candidates cover sums up to 80 only, so a draw of 100 reaches neither and is held at the
    // last index, 1.
    EXPECT_EQ(kx_second_check::SpecialTargetPosition(row, 100, 2), 1) << "never past the last candidate";
    // A row without chances runs through all five places and ends at 5, even with nine candidates.
    EXPECT_EQ(kx_second_check::SpecialTargetPosition(std::array<uint8_t, 5>{}, 1, 9), 5);

    // Without a rate table no position has a chance, and the last of up to six is hit, even past five rows.
    BTL_CHARA_INFO& actor = Monster(G::MONSTERS1, 0, 90);
    // Four heroes and two NPCs give six candidates in side order, so index 5, one past the row's
    // places, is the second NPC.
    for (int slot = 0; slot < 4; ++slot) Hero(slot, 50);
    Add(G::NPC, 0, 950, 50);
    BTL_CHARA_INFO& last = Add(G::NPC, 1, 950, 50);
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_special_against_player(), 1);
    EXPECT_EQ(Target(actor), At(last));

    // Six candidates read the row for five: here its fifth place is certain, and the row for four its first.
    constexpr int kSize = 80 + BATTLE_TABLE::kSize, kTargetRows = 80 + 250;
    BytePtr file = BytePtr::New(kSize);
    BytePtr header = file + 64;
    // The header describes a file without kinds and with one battle table, which starts at byte
    // 80.
    for (const int32_t value : {0, 80, 1, 80}) header.Set<int32_t>(value);
    (file + kTargetRows + 5 * 3).Set<uint8_t>(100);
    (file + kTargetRows + 5 * 4 + 4).Set<uint8_t>(100);
    ASSERT_TRUE(kinds.BuildTable(file, kSize, "rates"));
    // Confirms that the bytes written by offset landed in the intended field before the checks
    // below rely on them.
    ASSERT_EQ(kinds.GetMonsterActionTable()->aTargetPlayerRate[4][4], 100);
    ai.m_pMonsterParam = &kinds;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_special_against_player(), 1);
    // Index 4 in side order comes after heroes 0 to 3, which makes it the first NPC.
    EXPECT_EQ(Target(actor), (Place{G::NPC, 0}));
    // The actor is added[0] and the heroes follow, so these are the two NPCs. Four candidates
    // remain, and their row gives its first place the full 100, hitting hero 0.
    added[5]->sts_param.hp[1] = added[6]->sts_param.hp[1] = 0;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_special_against_player(), 1);
    EXPECT_EQ(Target(actor), (Place{G::HEROES, 0}));
}

TEST_F(SecondChecks, ASpecialAttackOnMonstersIgnoresAStatusThatEveryoneHas) {
    BTL_CHARA_INFO& actor = Add(G::NPC, 0, 950, 90);
    // All three monsters have the status, so passing over those who have it would leave no
    // candidate. The check then goes by HP alone and takes the lowest of 30, 20 and 25.
    Monster(G::MONSTERS1, 0, 30).ai_params.status_flag = BTL_STATUS_PARALYSIS;
    BTL_CHARA_INFO& weakest = Monster(G::MONSTERS1, 1, 20);
    weakest.ai_params.status_flag = BTL_STATUS_PARALYSIS;
    Monster(G::MONSTERS1, 2, 25).ai_params.status_flag = BTL_STATUS_PARALYSIS;
    MarkFor(actor, D::ENEMY);
    EXPECT_EQ(ai._2ndchk_special_against_monster(), 1);
    EXPECT_EQ(Target(actor), At(weakest));
}

}  // namespace
}  // namespace kx::test
