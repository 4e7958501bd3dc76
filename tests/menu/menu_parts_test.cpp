/*
 * Checks the menu parts manager and the loading of its tables. Rows enter through SetIndexEntry,
 * take one slot each and are linked into a chain, and a group that has dropped out of the chain is
 * no longer found by its id. A global position adds up the local positions from the group through
 * its parents, and a group is drawn only if its ancestors are shown too. Anchor lists belong to
 * the table and not to the manager, so a changed text anchor or an assigned message is seen by
 * other managers using the same table. The first tests run on the game's own tables, the later
 * ones mostly on small tables built in place.
 */
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/json_table_file.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "port/mg_memory.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx {
namespace {

using menu_base::MENU_PARTS_GROUP_NUM;
using menu_base::MPRTS_GRP_ATTR_INACTIVE;

// A manager of its own, set up as the command menu sets up the shared one.
struct Parts {
    Parts() {
        manager.Initialize();
        manager.SetUserStack(&stack);
        manager.Enable();
    }

    /// The groups of the entry chain, in order.
    std::vector<const MPARTS_PRIM_GROUP*> Chain() const {
        std::vector<const MPARTS_PRIM_GROUP*> groups;
        // Follows the links from slot 0 and stops at the first slot without a group. A group
        // behind such a gap is left out even though it still fills its slot, which is what the
        // release test relies on.
        for (const CMPartsPrimGroupList* slot = manager.GetSlot(0); slot && slot->GetGroup(); slot = slot->GetNext())
            groups.push_back(slot->GetGroup());
        return groups;
    }

    // Declared before the manager, so it is destroyed after it and the pointer given to
    // SetUserStack stays good for the manager's whole life.
    mgCMemory stack;
    CMenuPartsGroupManager manager;
};

struct Position {
    int x = 0, y = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

Position GlobalPos(const CMenuPartsGroupManager& parts, int id) {
    Position at;
    parts.GetGlobalPos(id, at.x, at.y);
    return at;
}

// An id that is not found reads as (0, 0), so tests that must tell absent from present give their
// groups another position.
Position LocalPos(const CMenuPartsGroupManager& parts, int id) {
    Position at;
    parts.GetPos(id, at.x, at.y);
    return at;
}

// The game's own tables, as the data folder holds them.
class BattleTables : public testing::Test {
protected:
    void SetUp() override {
        menu_parts_tbl::LoadMenuPartsTable();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // empty tables.
        ASSERT_TRUE(menu_parts_tbl::IsLoaded());
        parts.manager.SetIndexEntry(menu_parts_tbl::menu_parts_btl_status(), MPTS_LAYER_EXT);
        parts.manager.SetIndexEntry(menu_parts_tbl::menu_parts_btl_control(), MPTS_LAYER_EXT);
        // Called once both tables are in, so that parents are linked over the full set of groups.
        parts.manager.UpdateFrameRelation();
    }

    test::TestEngine engine;
    Parts parts;
};

TEST_F(BattleTables, HoldEveryRowAndPlaceTheirGroups) {
    // The renkin table holds its end row alone and so counts 0. The field_status table lacks even
    // that row, which is why it is checked with empty() instead.
    const auto rows = [](MPARTS_GROUP_TABLE table) { return engine::Count(table) - 1; };  // without the end row
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_field_itemmode()), 2);
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_talkwin()), 2);
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_churchsts_table()), 1);
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_btl_status()), 125);
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_btl_control()), 124);
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_fieldsts_table()), 1);
    EXPECT_EQ(rows(menu_parts_tbl::menu_parts_renkin_table()), 0);
    EXPECT_TRUE(menu_parts_tbl::menu_parts_field_status().empty());
    EXPECT_EQ(menu_parts_tbl::menu_parts_churchsts_table()[0].m_g_attr, menu_base::MPRTS_GRP_ATTR_SHADOW);

    const auto chain = parts.Chain();
    // 125 status rows and 124 control rows make 249; the end rows take no slot. Every group starts
    // hidden, whatever its table says of its position or parent.
    ASSERT_EQ(chain.size(), 249u);
    EXPECT_TRUE(std::ranges::none_of(chain, [](const MPARTS_PRIM_GROUP* group) { return group->IsDraw(); }));

    // Sums spell out a group's own offset and those above it: MUID_FRM_BTL_PARTYFACE_3 lies at 20
    // + 352 = 372 and 12 + 13 = 25. A wrong parent link would show up here as a wrong sum.
    const struct {
        int id;
        Position global;
    } places[] = {
        {MUID_FRM_BTL_TAIKEN_MESS, {142, 329}},
        {MUID_FRM_BTL_FONT_ITEM4, {290, 54}},    // the item list's control has no parent
        {MUID_BTL_EQUIP3, {276 + 9, 60 + 299}},  // under the symbol group, not its own
        {MUID_FRM_BTL_PARTYFACE_3, {20 + 352, 12 + 13}},
        {MUID_BTL_CHR2_HP, {52 + 2, 26 + 23}},  // under its face data group, which has no parent and sits at (0, 0)
        {MUID_BTL_CHR3_STRMP, {52 + 29, 63 + 8}},
        {MUID_BTL_FACE_SMALLWIN_1, {2, 23}},
        {MUID_BTL_CURSOR4, {0, 0}},
    };
    for (const auto& [id, global] : places) EXPECT_EQ(GlobalPos(parts.manager, id), global) << id;
    int free = 0;
    // GetEmptySlot takes the number of the free slot to return and gives null past the last one,
    // so the loop counts the free slots.
    for (int index = 0; parts.manager.GetEmptySlot(index); ++index) ++free;
    EXPECT_EQ(free, MENU_PARTS_GROUP_NUM - 249);
}

TEST_F(BattleTables, ShowAndReleaseByIdAndByLinks) {
    // One id may stand on many rows. With the children left out, this single call still shows 52
    // groups, all of which were hidden before.
    parts.manager.SetVisibility(MUID_DMY, true, false);
    const auto chain = parts.Chain();
    EXPECT_EQ(std::ranges::count_if(chain, [](const auto* group) { return !(group->m_g_attr & 1); }), 52);

    // The last argument is the depth: 0 is the group alone, 1 adds its children, and -1 goes down
    // to the last descendant.
    parts.manager.SetVisibilityEx(MUID_FRM_BTL_WINDOWS, true, 1);
    EXPECT_TRUE(parts.manager.IsDraw(MUID_FRM_BTL_START_CMD_WINDOW));
    EXPECT_FALSE(parts.manager.IsDraw(MUID_FRM_BTL_TAIKEN_MESS));  // a grandchild
    parts.manager.SetVisibilityEx(MUID_FRM_BTL_WINDOWS, true, -1);
    EXPECT_TRUE(parts.manager.IsDraw(MUID_FRM_BTL_TAIKEN_MESS));
    parts.manager.SetVisibilityEx(MUID_FRM_BTL_TAIKEN_WINDOW, false, 0);
    EXPECT_FALSE(parts.manager.IsDraw(MUID_FRM_BTL_TAIKEN_MESS));  // its own bit is clear, its parent's is not

    parts.manager.ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
    EXPECT_TRUE(parts.Chain().empty());
    EXPECT_EQ(parts.manager.GetNewGroupList(nullptr), nullptr);
    EXPECT_FALSE(parts.manager.IsDraw(MUID_FRM_BTL_WINDOWS));
}

TEST_F(BattleTables, AMoveStaysPendingUntilItIsDropped) {
    // The move is only recorded. After 30 steps the group still stands at (9, 299), not at the
    // target height of 383, and CheckMoving stays true until something drops the record.
    parts.manager.SetNextPos(MUID_FRM_BTL_ANIM_WINDOW, 9, 383, 0.5f, 0);
    for (int frame = 0; frame < 30; ++frame) parts.manager.Step();
    EXPECT_EQ(LocalPos(parts.manager, MUID_FRM_BTL_ANIM_WINDOW), (Position{9, 299}));
    EXPECT_TRUE(parts.manager.CheckMoving(MUID_FRM_BTL_ANIM_WINDOW));

    // The second id is the group that is placed, and placing it directly drops its pending move.
    // An id that is not entered, as in the last call, makes it return false.
    EXPECT_TRUE(parts.manager.SyncPosition(MUID_FRM_BTL_START_CMD_WINDOW, MUID_FRM_BTL_ANIM_WINDOW, 0, 0));
    EXPECT_FALSE(parts.manager.CheckMoving(MUID_FRM_BTL_ANIM_WINDOW));
    EXPECT_FALSE(parts.manager.SyncPosition(MUID_FRM_BTL_STATUS_WINDOWS - 100, MUID_FRM_BTL_ANIM_WINDOW, 0, 0));

    // A text anchor as the source; the target takes a global position as its local one.
    EXPECT_TRUE(parts.manager.SyncPositionFont(MUID_FRM_BTL_FONT_ITEM2, 0, MUID_FRM_BTL_TAIKEN_MESS, 1, 2));
    EXPECT_EQ(LocalPos(parts.manager, MUID_FRM_BTL_TAIKEN_MESS), (Position{291, 29}));
}

TEST_F(BattleTables, TextAnchorsAreSharedByEveryManager) {
    Parts other;
    other.manager.SetIndexEntry(menu_parts_tbl::menu_parts_btl_control(), MPTS_LAYER_EXT, false, true);

    // A coordinate of -999 means "leave as it is": here x stays 0 and y becomes 25, and the later
    // call sets x to -998 and keeps y at 25. The value can therefore not be used as a real
    // position.
    EXPECT_TRUE(parts.manager.SetFontXY(MUID_FRM_BTL_FONT_CHR_CMD1, 0, -999, 25));
    int x = -1, y = -1;
    EXPECT_TRUE(other.manager.GetFontXY(MUID_FRM_BTL_FONT_CHR_CMD1, 0, x, y));
    EXPECT_EQ((Position{x, y}), (Position{0, 25}));
    EXPECT_TRUE(parts.manager.SetFontXY(MUID_FRM_BTL_FONT_CHR_CMD1, 0, -998, -999));
    other.manager.GetFontXY(MUID_FRM_BTL_FONT_CHR_CMD1, 0, x, y);
    EXPECT_EQ((Position{x, y}), (Position{-998, 25}));
    const auto list = menu_parts_tbl::GetPrimList("_btl_fontprim_chrcmd", 0).List<MPARTS_FONT_PRIM>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].x, -998);
    EXPECT_EQ(list[1].x, menu_base::PARTS_TABLE_TERMINATE);

    // Outside the list, or a font operation on another kind, is absent.
    x = y = 7;
    // The list has two entries, the anchor and the end entry, so index 2 is just past it. A
    // refused call leaves x and y alone, hence the 7s set beforehand.
    EXPECT_FALSE(parts.manager.GetFontXY(MUID_FRM_BTL_FONT_CHR_CMD1, 2, x, y));
    EXPECT_FALSE(parts.manager.SetFontXY(MUID_FRM_BTL_TAIKEN_MESS, 0, 1, 1));
    EXPECT_EQ((Position{x, y}), (Position{7, 7}));
}

// The field's talk window: hiding its frame closes the message of its message group, and showing it opens nothing.
TEST(TalkWindow, HidingTheFrameClosesTheTalkMessage) {
    test::TestEngine engine;
    menu_parts_tbl::LoadMenuPartsTable();
    Parts parts;
    parts.manager.SetIndexEntry(menu_parts_tbl::menu_parts_talkwin(), MPTS_LAYER_BASE, false, true);
    EXPECT_EQ(GlobalPos(parts.manager, MUID_FRM_TALKMES), (Position{40, 120}));
    EXPECT_TRUE(parts.manager.SetVisibilityEx(MUID_FRM_TALKFRM, false));  // nothing assigned: nothing to close

    CKXMes talk;
    talk.SetWindowCloseFlg(true);
    // Closing the message resets this number to MAKE_MSG_NO_INVALID, so it tells the checks below
    // whether a close took place.
    talk.mMakeMesNo = 12;  // as a laid-out message stands
    ASSERT_TRUE(parts.manager.AssignMessCls(MUID_FRM_TALKMES, &talk));
    parts.manager.SetVisibilityEx(MUID_FRM_TALKFRM, true);
    EXPECT_EQ(talk.mMakeMesNo, 12);
    EXPECT_TRUE(parts.manager.IsDraw(MUID_FRM_TALKMES));
    parts.manager.SetVisibilityEx(MUID_FRM_TALKMES, false);  // only the frame closes it
    EXPECT_EQ(talk.mMakeMesNo, 12);
    parts.manager.SetVisibilityEx(MUID_FRM_TALKFRM, false);
    EXPECT_EQ(talk.mMakeMesNo, CMessage::MAKE_MSG_NO_INVALID);
    EXPECT_FALSE(parts.manager.IsDraw(MUID_FRM_TALKMES));
    // The message is a local of this test. Left assigned, the table's list would still point at it
    // after it is destroyed, and a later manager entering the same table could reach it.
    parts.manager.AssignMessCls(MUID_FRM_TALKMES, nullptr);  // the list is shared with every manager
}

// Small tables of our own.

MPARTS_PRIM_GROUP_DEF Row(int id, int parent, int x, int y, eMPRIMTYPE_ kind = eMPRIMTYPE_::NONE,
                          MPARTS_PRIM_ADDRESS ref = {}, float alpha = 1.0f, int attr = 0) {
    return {id, parent, "", alpha, x, y, kind, ref, attr};
}

TEST(MenuParts, EntriesEndAtTheEndRowAndAtTheLastSlot) {
    Parts parts;
    // The row with id 0 ends the table, so 10 is entered and 11 is not. The span that starts at
    // that row enters nothing, just like an empty one.
    const MPARTS_PRIM_GROUP_DEF ended[] = {Row(10, 0, 1, 1), MPARTS_PRIM_GROUP_DEF(0), Row(11, 0, 2, 2)};
    parts.manager.SetIndexEntry({}, MPTS_LAYER_EXT);
    parts.manager.SetIndexEntry(std::span(ended).subspan(1), MPTS_LAYER_EXT);
    EXPECT_TRUE(parts.Chain().empty());
    parts.manager.SetIndexEntry(ended, MPTS_LAYER_EXT);
    EXPECT_EQ(parts.Chain().size(), 1u);

    std::vector<MPARTS_PRIM_GROUP_DEF> many;
    // No end row here, so the size of the span is the limit. Group 10 already holds one slot,
    // which leaves room for MENU_PARTS_GROUP_NUM - 1 rows, the last with id 100 +
    // MENU_PARTS_GROUP_NUM - 2. Further rows are dropped without an error.
    for (int i = 0; i < 400; ++i) many.push_back(Row(100 + i, 0, 0, 0));
    parts.manager.SetIndexEntry(many, MPTS_LAYER_BASE);
    const auto chain = parts.Chain();
    ASSERT_EQ(chain.size(), static_cast<std::size_t>(MENU_PARTS_GROUP_NUM));
    EXPECT_EQ(chain.back()->name_id, 100 + MENU_PARTS_GROUP_NUM - 2);
    EXPECT_FALSE(parts.manager.CheckMoving(100 + MENU_PARTS_GROUP_NUM));  // dropped rows are absent

    // A kind without a reference is entered as a container.
    parts.manager.ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
    const MPARTS_PRIM_GROUP_DEF bare[] = {Row(5, 0, 3, 4, eMPRIMTYPE_::NORMAL)};
    parts.manager.SetIndexEntry(bare, MPTS_LAYER_EXT);
    EXPECT_EQ(parts.Chain().at(0)->m_prim_type, eMPRIMTYPE_::NONE);
}

TEST(MenuParts, ReleasingALayerInTheMiddleCutsTheChain) {
    Parts parts;
    const MPARTS_PRIM_GROUP_DEF first[] = {Row(1000, 0, 0, 0)}, middle[] = {Row(2000, 0, 0, 0)},
                                last[] = {Row(3000, 0, 5, 6)};
    parts.manager.SetIndexEntry(first, MPTS_LAYER_EXT);
    parts.manager.SetIndexEntry(middle, MPTS_LAYER_BASE);
    parts.manager.SetIndexEntry(last, MPTS_LAYER_EXT);
    // Empties the slot between 1000 and 3000. The chain now ends at that gap, so 3000 can no
    // longer be reached by id.
    parts.manager.ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_EQUAL);
    EXPECT_EQ(parts.Chain().size(), 1u);
    EXPECT_EQ(LocalPos(parts.manager, 3000), (Position{0, 0}));  // still in its slot, but no longer found

    // The chain grows to 2 and not to 3: entering a group again does not link 3000 back in.
    parts.manager.SetIndexEntry(middle, MPTS_LAYER_BASE);
    EXPECT_EQ(parts.Chain().size(), 2u);
    // Goes over the slots and not the chain, so the cut-off 3000 is released as well and every
    // slot is free again.
    parts.manager.ReleaseGroupLayer(MPTS_LAYER_EXT, RELEASE_LAYER_UNDER);  // both layers, by slot index
    int free = 0;
    for (int index = 0; parts.manager.GetEmptySlot(index); ++index) ++free;
    EXPECT_EQ(free, MENU_PARTS_GROUP_NUM);
}

TEST(MenuParts, ParentCyclesAreRefusedAndNeverHang) {
    Parts parts;
    // 3 is its own parent in the data; 1 > 2 is a plain line.
    const MPARTS_PRIM_GROUP_DEF rows[] = {Row(1, 0, 1, 1), Row(2, 1, 10, 10, eMPRIMTYPE_::WINDOW, {}),
                                          Row(3, 3, 100, 100, eMPRIMTYPE_::WINDOW, menu_parts_tbl::dummy_obj())};
    parts.manager.SetIndexEntry(rows, MPTS_LAYER_EXT, false, true);
    parts.manager.SetVisibilityEx(3, true, -1);
    EXPECT_TRUE(parts.manager.IsDraw(3));
    Position global;
    // The walk up the parents takes at most MENU_PARTS_GROUP_NUM steps. Group 3 meets itself each
    // time and adds 100 per step, so the sum is large but the call returns.
    EXPECT_TRUE(parts.manager.GetGlobalPosGroup(3, global.x, global.y));
    EXPECT_EQ(global, (Position{100 * MENU_PARTS_GROUP_NUM, 100 * MENU_PARTS_GROUP_NUM}));
    parts.manager.Draw();

    // These four calls change nothing: group 2 stays under group 1, at 10 + 1 = 11 on both axes.
    parts.manager.ChangeParent(1, 2, true);  // onto its own child
    parts.manager.ChangeParent(2, 2, true);  // onto itself
    parts.manager.ChangeParent(2, MUID_NONE, true);
    parts.manager.ChangeParent(2, 99, true);  // absent
    EXPECT_EQ(GlobalPos(parts.manager, 2), (Position{11, 11}));
    // Joining a group that is already in a loop is accepted. Group 2 uses the first step for its
    // own 10, and the steps left each add the 100 of group 3.
    parts.manager.ChangeParent(2, 3, true);
    EXPECT_EQ(GlobalPos(parts.manager, 2),
              (Position{10 + 100 * (MENU_PARTS_GROUP_NUM - 1), 10 + 100 * (MENU_PARTS_GROUP_NUM - 1)}));
}

TEST(MenuParts, VisibilityReachesAsFarAsAsked) {
    Parts parts;
    // Two branches, 1 > 2 > 3 and 1 > 4 > 5. The strings below follow the chain, so their
    // characters stand for groups 1 to 5 in order.
    const MPARTS_PRIM_GROUP_DEF rows[] = {Row(1, 0, 0, 0), Row(2, 1, 0, 0), Row(3, 2, 0, 0), Row(4, 1, 0, 0),
                                          Row(5, 4, 0, 0)};
    parts.manager.SetIndexEntry(rows, MPTS_LAYER_EXT, false, true);
    const auto shown = [&] {
        std::string bits;
        for (const auto* group : parts.Chain()) bits += (group->m_g_attr & 1) ? '-' : '+';
        return bits;
    };
    parts.manager.SetVisibilityEx(1, true, 0);
    EXPECT_EQ(shown(), "+----");
    parts.manager.SetVisibilityEx(1, true, 1);
    EXPECT_EQ(shown(), "++-+-");
    parts.manager.SetVisibilityEx(1, true, -1);
    EXPECT_EQ(shown(), "+++++");
    // Groups 3 and 5 keep their own bits, hence "--+-+", yet group 3 is not drawn because its
    // parent is hidden.
    parts.manager.SetVisibility(1, false, true);  // the group and its children, not the grandchildren
    EXPECT_EQ(shown(), "--+-+");
    EXPECT_FALSE(parts.manager.IsDraw(3));
    EXPECT_FALSE(parts.manager.SetVisibilityEx(9, true));
}

TEST(MenuParts, MovesNeedAFreeRecordAndStayPending) {
    Parts parts;
    std::vector<MPARTS_PRIM_GROUP_DEF> rows;
    for (int i = 1; i <= 193; ++i) rows.push_back(Row(i, 0, 0, 0));
    parts.manager.SetIndexEntry(rows, MPTS_LAYER_EXT);
    // There are 192 move records for 193 groups, so the last request finds none and is dropped
    // without an error.
    for (int i = 1; i <= 193; ++i) parts.manager.SetNextPos(i, 7, 8, 1.0f, 0);
    EXPECT_TRUE(parts.manager.CheckMoving(192));
    EXPECT_FALSE(parts.manager.CheckMoving(193));
    parts.manager.SetNextPos(1, 70, 80, 1.0f, 0);  // a new move frees the old record first
    EXPECT_TRUE(parts.manager.CheckMoving(1));
    // Gives the record back without applying the move: group 2 stays at (0, 0) and not at (7, 8).
    // The freed record is what lets group 193 move at the end.
    parts.manager.ReleaseMoveInfo(2);
    EXPECT_FALSE(parts.manager.CheckMoving(2));
    EXPECT_EQ(LocalPos(parts.manager, 2), (Position{0, 0}));
    parts.manager.SetNextPos(193, 9, 9, 1.0f, 0);
    EXPECT_TRUE(parts.manager.CheckMoving(193));
}

TEST(MenuParts, PalettesOnlyTakeTheirStartingColour) {
    Parts parts;
    const MPARTS_PRIM_GROUP_DEF rows[] = {Row(1, 0, 0, 0, eMPRIMTYPE_::NONE, {}, 0.25f)};
    parts.manager.SetIndexEntry(rows, MPTS_LAYER_EXT);
    EXPECT_FLOAT_EQ(parts.manager.GetAlpha(1), 0.25f);
    EXPECT_FLOAT_EQ(parts.manager.GetAlpha(2), 1.0f);
    // A negative last argument keeps the present alpha of 0.25, while 0.5 is taken at once. The
    // other two values have no effect on the alpha read right after the call.
    parts.manager.SetNextAlpha(1, 1.0f, 0.2f, -1.0f);
    EXPECT_FLOAT_EQ(parts.manager.GetAlpha(1), 0.25f);
    parts.manager.SetNextAlpha(1, 1.0f, 0.2f, 0.5f);
    EXPECT_FLOAT_EQ(parts.manager.GetAlpha(1), 0.5f);
    parts.manager.SetPalletAnime(1, PALANIME_BLINK_ALPSIN_0_50);
    EXPECT_FLOAT_EQ(parts.manager.GetAlpha(1), 0.5f);
    EXPECT_FALSE(parts.manager.IsPalletChange(1));
    EXPECT_FALSE(parts.manager.SetPrimAttr(1, 0, 0, 0, 0));

    CMPARTS_PALLET heal;
    heal.SetAnimeInfo(0, PALANIME_HEAL_RECOVERY_STS);  // at 30 frames a second
    EXPECT_NEAR(heal.m_pallet[MENU_COLID_RED], 0.8586f, 1e-4f);
    EXPECT_NEAR(heal.m_pallet[MENU_COLID_GRE], 1.2121f, 1e-4f);
    EXPECT_NEAR(heal.m_pallet[MENU_COLID_BLU], 1.2121f, 1e-4f);
    EXPECT_FLOAT_EQ(heal.GetAlpha(), 1.0f);
    EXPECT_EQ(heal.m_anime_info.m_param_c, 5);

    CMPARTS_MOVEINFO move;
    move.SetNextPos(0, 0, 3, 4, 1, 1, 0);
    move.Init();  // keeps the target, but the move is over
    // Starting from -1, which is neither the start nor the target of the move, shows that
    // MoveDirect writes nothing once the move is over.
    float x = -1, y = -1;
    move.MoveDirect(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(-1.0f, -1.0f));

    menu_draw_info::state().menu_draw_info_move_def_animecnt = 2;
    // -3 / 2 is cut towards zero, giving -1 and not -2. The other way, 3 * 2 gives 6.
    EXPECT_EQ(menu_draw_info::DEFANIMECNT_INT_DIV(-3), -1);
    EXPECT_EQ(menu_draw_info::DEFANIMECNT_INT(3), 6);
}

TEST(MenuParts, MessageGroupsPlaceAndFadeTheirMessages) {
    test::TestEngine engine;
    Parts parts;
    MPARTS_MESS_PRIM anchor[] = {{5, 6}, {menu_base::PARTS_TABLE_TERMINATE, 0}};
    const MPARTS_PRIM_GROUP_DEF rows[] = {
        Row(1, 0, 100, 200, eMPRIMTYPE_::NONE, {}, 0.5f), Row(2, 1, 10, 20, eMPRIMTYPE_::MESS, std::span(anchor)),
        Row(3, 1, 0, 0, eMPRIMTYPE_::MESS, std::span(anchor), 1.0f, MPRTS_GRP_ATTR_INACTIVE)};
    parts.manager.SetIndexEntry(std::span(rows).first(2), MPTS_LAYER_EXT, false, true);
    CKXMes mes;
    // Without a centre ratio the message takes its place from the group; the end of this test
    // shows that one with a ratio does not.
    mes.ResetKXWinCP();
    ASSERT_TRUE(parts.manager.AssignMessCls(2, &mes));
    EXPECT_EQ(parts.manager.GetAssignMessCls(2), &mes);
    // Each kind of group has its own assign call, so the one for MESS2 refuses a MESS group.
    EXPECT_FALSE(parts.manager.AssignMessCls2(2, &mes));

    parts.manager.Draw();  // hidden
    EXPECT_FALSE(mes.mAbsWinXFlg);
    parts.manager.SetVisibilityEx(1, true);
    parts.manager.Draw();
    // Parent, group and anchor add up: 100 + 10 + 5 = 115 and 200 + 20 + 6 = 226.
    EXPECT_EQ((Position{mes.mAbsWinX, mes.mAbsWinY}), (Position{115, 226}));
    EXPECT_EQ(mes.GetActiveMode(), font::ACTIVE_MODE::NORMAL);

    parts.manager.SetAlpha(1, 0.0f);  // an ancestor's alpha of 0 keeps it from being drawn
    // Moving the group makes the check meaningful: had Draw reached the message, it would now
    // stand at (105, 206).
    parts.manager.SetPos(2, 0, 0);
    parts.manager.Draw();
    EXPECT_EQ((Position{mes.mAbsWinX, mes.mAbsWinY}), (Position{115, 226}));

    parts.manager.SetAlpha(1, 1.0f);
    parts.manager.SetIndexEntry(std::span(rows).last(1), MPTS_LAYER_EXT, false, true);
    parts.manager.SetVisibilityEx(1, true);
    // Group 2 is hidden so that group 3 alone places the message and sets its mode. Group 3 was
    // never given a message itself; it finds the one held by the shared anchor.
    parts.manager.SetVisibility(2, false);
    parts.manager.Draw();  // the inactive group shares the anchor, and so the message
    EXPECT_EQ(mes.GetActiveMode(), font::ACTIVE_MODE::INACTIVE);
    EXPECT_EQ((Position{mes.mAbsWinX, mes.mAbsWinY}), (Position{105, 206}));

    mes.SetKXWinCP(0.5f, 0.5f);  // a message with a centre ratio places itself
    mes.ResetAbsWinXY();
    parts.manager.Draw();
    EXPECT_FALSE(mes.mAbsWinXFlg);
}

TEST(MenuParts, MessagesAreLaidOutAtTheirGroup) {
    test::TestEngine engine;
    Parts parts;
    MPARTS_MESS2_PRIM anchor[] = {{3, 4}};
    const MPARTS_PRIM_GROUP_DEF rows[] = {Row(1, 0, 100, 200),
                                          Row(2, 1, 10, 20, eMPRIMTYPE_::MESS2, std::span(anchor))};
    parts.manager.SetIndexEntry(rows, MPTS_LAYER_EXT);
    EXPECT_FALSE(parts.manager.MakeMess(2, u"Mind the ford."));  // nothing assigned yet
    CKXMes mes;
    mes.ResetKXWinCP();
    ASSERT_TRUE(parts.manager.AssignMessCls2(2, &mes));
    EXPECT_EQ(parts.manager.GetAssignMessCls(2), nullptr);  // not a MESS group
    // MakeMess places the message itself, with no Draw needed: 100 + 10 + 3 = 113 and 200 + 20 + 4
    // = 224.
    EXPECT_TRUE(parts.manager.MakeMess(2, u"Mind the ford."));
    EXPECT_EQ((Position{mes.mAbsWinX, mes.mAbsWinY}), (Position{113, 224}));
    parts.manager.SetMes2Abs(2, 7, 8);
    int x = 0, y = 0;
    parts.manager.GetMes2Abs(2, x, y);
    EXPECT_EQ((Position{x, y}), (Position{7, 8}));
    EXPECT_EQ(anchor[0].x, 7);  // the list is the table's own
    EXPECT_EQ(parts.manager.GetMessGyouW(2, 0), 0);
}

TEST(MenuPartsTable, RefusesABrokenFileAndKeepsTheTablesEmpty) {
    test::TestEngine engine;
    const auto refuse = [](std::string_view text) {
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        return menu_parts_tbl::LoadMenuPartsTable(bytes, "broken.json");
    };
    // A sound beginning for each case, so that the table alone is at fault. List "l" holds one
    // list, so index 1 is past its end, and cursor "c" counts 2, so index 2 is as well.
    constexpr std::string_view kHead = R"({"names": [], "lists": {"l": {"record": "FONT", "lists": [[0, -9999]]}},
                                          "cursors": {"c": 2}, "tables": )";
    for (const std::string_view tables : {
             R"({"_menu_parts_talkwin": [[1, 0, 0, 0, 6, ["l", 1], 1.0, 0]]})",   // no such list in the array
             R"({"_menu_parts_talkwin": [[1, 0, 0, 0, 18, ["c", 2], 1.0, 0]]})",  // no such cursor
             R"({"_menu_parts_talkwin": [[1, 0, 0, 0, 26, null, 1.0, 0]]})",      // no such kind
             R"({"_menu_parts_talkwin": [[1, 0, 40000, 0, 0, null, 1.0, 0]]})",   // beyond a short
             R"({"_menu_parts_talkwin": [[0, 0, 0, 0, 0, null, 1.0, 0]]})",       // the id that ends a table
             R"({"_menu_parts_nothing": []})",
         }) {
        EXPECT_FALSE(refuse(std::string(kHead) + std::string(tables) + "}")) << tables;
        EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("broken.json")) << tables;
    }
    EXPECT_FALSE(refuse("[1, 2"));
    test::TakeErrorText();
    // Far larger than a table file, whatever it holds: refused before it is parsed.
    EXPECT_FALSE(refuse("{}" + std::string(json_table_file::kMostBytes, ' ')));
    EXPECT_THAT(test::TakeErrorText(),
                testing::HasSubstr("broken.json: it holds 4194306 bytes, more than the 4194304"));
    EXPECT_FALSE(menu_parts_tbl::IsLoaded());
    EXPECT_TRUE(menu_parts_tbl::menu_parts_talkwin().empty());

    // Well-formed JSON without the expected contents is refused too. This goes through the
    // overload without arguments, which reads kTableFile and names it in the error.
    engine.WriteFile(menu_parts_tbl::kTableFile, "{}");
    menu_parts_tbl::LoadMenuPartsTable();
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("menu/parts.json"));
    EXPECT_FALSE(menu_parts_tbl::IsLoaded());
}

}  // namespace
}  // namespace kx
