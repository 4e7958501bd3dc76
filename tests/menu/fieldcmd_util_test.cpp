/*
 * Drives the field-command helpers against a small hand-built parts table and reads the outcome
 * back from the parts manager. The fixture fills the manager that menu_base hands out, so it has
 * to exist before a helper is called. The tests then compare draw flags and positions with fixed
 * numbers. A last test looks at a freshly constructed item collection and needs no table.
 */
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "app/field/kx_main_save.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mg_memory.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

MPARTS_PRIM_GROUP_DEF Row(int id, int parent, int x, int y) {
    return {id, parent, "", 1.0f, x, y, eMPRIMTYPE_::NONE, {}, 0};
}

// The party faces of the field menu on a small table of their own, in the shared manager.
struct Faces {
    Faces() {
        CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
        parts.Initialize();
        parts.SetUserStack(&stack);
        parts.Enable();
        for (int i = 0; i < 5; ++i) {
            rows.push_back(Row(MUID_FLD_FACE_SMALLWIN_0 + i, MUID_NONE, 0, 0));
            // Each anchor gets its own x, so a window position tells which face was picked: index
            // 1 gives (100, 40).
            rows.push_back(Row(MUID_FRM_FLD_PARTYFACE_0 + i, MUID_NONE, 100 * i, 40));
        }
        rows.push_back(Row(MUID_FLD_CHRSEL_WIN, MUID_NONE, 0, 0));
        rows.push_back(Row(MUID_FLD_CHRSEL_WAKU, MUID_FLD_CHRSEL_WIN, 0, 0));
        // The pop-up cursor test passes kPopup as the base id and finds the frame at base + 5.
        rows.push_back(Row(kPopup + 5, MUID_NONE, 0, 0));
        parts.SetIndexEntry(rows, MPTS_LAYER_BASE, false, true);
    }
    static constexpr int kPopup = 9100;
    static CMenuPartsGroupManager& parts() { return *menu_base::GetMenuPartsMan(); }
    static std::pair<int, int> Pos(int id) {
        int x = 0, y = 0;
        parts().GetPos(id, x, y);
        return {x, y};
    }
    std::vector<bool> SmallFacesShown() const {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i) shown.push_back(parts().IsDraw(MUID_FLD_FACE_SMALLWIN_0 + i));
        return shown;
    }

    // Members are constructed before the constructor body runs, so the engine and the stack
    // already exist when the manager is set up.
    test::TestEngine engine;
    mgCMemory stack;
    std::vector<MPARTS_PRIM_GROUP_DEF> rows;
};

TEST(FieldCommandUtil, TheActiveFaceCarriesTheSelectionWindow) {
    Faces faces;
    CUserData& user = kx_main::SaveData().UserData;
    for (int c = 0; c < 4; ++c) user.JoinPartyChara(c);
    // The line differs from the joining order, so mistaking a position for a character number
    // would hide small face 1 instead of 0.
    user.SetPartyLine(std::array{2, 0, 1, 3});
    fieldcmd_util::UpdateDrawPartyFaceActive(1);
    EXPECT_TRUE(Faces::parts().IsDraw(MUID_FLD_CHRSEL_WIN));
    EXPECT_EQ(Faces::Pos(MUID_FLD_CHRSEL_WIN), std::pair(100, 40));
    // The frame's position reads as an offset within its parent window, not added to the window's
    // (100, 40).
    EXPECT_EQ(Faces::Pos(MUID_FLD_CHRSEL_WAKU), std::pair(12, 6));
    // The member at position 1 is character 0, whose small face gives way to the window.
    EXPECT_EQ(faces.SmallFacesShown(), (std::vector{false, true, true, true, true}));

    fieldcmd_util::UpdateDrawPartyFaceActive(4);
    EXPECT_EQ(Faces::Pos(MUID_FLD_CHRSEL_WAKU), std::pair(16, 12)) << "the bag's frame sits further in";

    // With -1 no face is active: the window goes away and the small faces all return.
    fieldcmd_util::UpdateDrawPartyFaceActive(-1);
    EXPECT_FALSE(Faces::parts().IsDraw(MUID_FLD_CHRSEL_WIN));
    EXPECT_EQ(faces.SmallFacesShown(), std::vector<bool>(5, true));
}

TEST(FieldCommandUtil, ThePopUpCursorFrameFollowsItsRow) {
    Faces faces;
    fieldcmd_util::UpdateDrawPopupWindowCursor(Faces::kPopup, MUID_FLD_CHRSEL_WIN, 3, true);
    EXPECT_EQ(Faces::Pos(Faces::kPopup + 5).second, 88);
    // The -1 values show that a null first argument leaves both outputs untouched.
    int w = -1, h = -1;
    EXPECT_EQ(fieldcmd_util::GetAdjustGraphicWindowWH(nullptr, 0, 0, w, h), 0);
    EXPECT_EQ(std::pair(w, h), std::pair(-1, -1));
}

TEST(FieldCommandUtil, ANewItemCollectionIsEmpty) {
    CITEM_COLLECTION collection;
    // Read before Initialize, so construction alone must clear both arrays.
    EXPECT_EQ(collection.p_colleted_complete, (std::array<bool, 8>{}));
    EXPECT_EQ(collection.p_collected_num, (std::array<int, 8>{}));
    collection.Initialize();
    EXPECT_EQ(collection.recipe_comparable.size(), 1024u);
    EXPECT_EQ(collection.m_sort, C_LISTMENU::MSORT::ID);
}

}  // namespace
}  // namespace kx
