#pragma once

#include <array>

#include "save/party_def.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/empty_rows_closed.hpp"

namespace kx {

/// The tactics to choose from, one row each, with the member's AI type as the row's option.
class BattleTacticsListPage : public AbstractGetSetListPage {
public:
    static constexpr int NONE_ITEM_NO = -1;
    /// The list's order; the row at p (0 to 4) shows the tactic p + 1. The last is never offered in battle.
    static constexpr std::array<PLAYER_AI_TYPE, 6> index2PlayerAIType = {
        PLAYER_AI_TYPE::GANGAN,  PLAYER_AI_TYPE::BALANCE, PLAYER_AI_TYPE::LIFE,
        PLAYER_AI_TYPE::NOSPELL, PLAYER_AI_TYPE::TENSION, PLAYER_AI_TYPE::NULL_};

    /// The AI type at that place of the list; empty outside it.
    std::any GetAITypeListData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    bool DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat) override;
    int CheckCursorPosition(const ListPageData& dat, const CursorRecordData& cursorDat) override;
    bool CorrectCursorPosition(int result, const ListPageData& dat, CursorRecordData& cursorDat) override;

    /// An empty row still takes a touch.
    bool canTouchEmptyToolItem = true;
};

/// The same rows; an empty one never takes a touch.
class BattleTacticsNoTouchEmptyListPage : public EmptyRowsClosed<BattleTacticsListPage> {};

}  // namespace kx
