#pragma once

#include <array>

#include "menu/field/field_menu_flow.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class CUserData;

/// The party in its present order, and the order slots into which the player taps the members one by one.
class StrategyRearrangementWindow : public GUIDelayWindow {
public:
    enum ListIndex {
        NoLivesLabel = 0,
        MoveTween = 0,
        Title01Tween = 1,
        Pos1 = 0,
        Pos2 = 1,
        Pos3 = 2,
        Pos4 = 3,
        MiniPanel01Pos = 4,
        MiniPanel02Pos = 5,
        MiniPanel03Pos = 6,
        MiniPanel04Pos = 7,
        MiniPanel1 = 0,
        MiniPanel2 = 1,
        MiniPanel3 = 2,
        MiniPanel4 = 3,
        btnCorin = 4,
        btnTansy = 5,
        btnOrvel = 6,
        btnBrumo = 7,
        btnCorinObj = 4,
        btnTansyObj = 5,
        btnOrvelObj = 6,
        btnBrumoObj = 7,
        Child1 = 0,
        Child2 = 1,
        Child3 = 2,
        Child4 = 3,
        AfterSelectionAreaItem = 0,
    };
    enum ChildIndex {
        MPMAX = 0,
        HPVALUE = 1,
        HPMAX = 2,
        MPVALUE = 3,
        NAME = 4,
        ATTACK = 5,
        DEFENCE = 6,
        LV = 7,
        Face = 0
    };
    static constexpr int kSlots = 4;
    static constexpr int kTooFewMessage = 61678;
    static constexpr int INVALID_INDEX = -1;

    static void Describe(engine::Class<StrategyRearrangementWindow>& c) { c.Base<GUIDelayWindow>(); }

    void Init() override;
    /// Places the member of that party order in the next slot.
    bool DeleteListItem(int index);
    bool IsEndRearrangement() const { return engine::Count(decideOrderList) >= radioButtonValidNum; }
    /// The k-th placed member's party order, or -1.
    int GetDecideOrder(int k) const;
    /// Takes back the last placement; false when nothing is placed.
    bool UndoListItem();
    /// Takes back that member's placement; false when nothing is placed.
    bool RestoreListItem(int index);
    void SetCurrentNumber(int index);
    bool IsEnableRearrangementWindow() const { return radioButtonValidNum > 1; }

    void SetFaceButtonObj(int unitId, int objectIndex);
    void SetRearrangementPartyStatus();
    void SetPartyPlayerStatus(int index);
    void InitListItemOrder();
    void InitFaceAfterSelection();
    std::string_view SetUnitIDToFaceSpriteName(int unitId) const;
    void ResetFaceAfterSelection(int unitId);
    void SetFaceAfterSelection(int slot, int unitId, int index);
    void SetListItemPositionOutside(int index);
    void SetListItemPositionByOrder(int position, int index);
    void SetCurrentOrderList();
    void SetMinPanelOrder();

    int rearrangementNum = 0;
    int radioButtonValidNum = 0;
    std::vector<int> originalOrderList, currentOrderList, decideOrderList, recordOrderList;
    std::array<Link<engine::Object>, kSlots> restoreBtnObj;
    std::array<Link<UIButtonInvoke>, kSlots> faceBtnInvoke;
    std::array<Link<engine::Object>, kSlots> btnPos;
    std::array<std::string_view, kSlots> faceTBL{"_tabCorinFace", "_tabBrumoFace", "_tabTansyFace", "_tabOrvelFace"};
    CUserData* pUserMan = nullptr;  ///< the save's, which lives as long as the game
    Vec3 outsidePosition{0.0f, -1000.0f, 0.0f};

private:
    /// Steps 3 to 5 of a placement, and of taking one back.
    void AfterChange();
    engine::Object* Row(int index) const;
};

enum class StrategyRearrangementStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    Rearrangement = 5,
    EndRearrangement = 6,
    UndoRearrangement = 7,
    RestoreRearrangement = 8,
    End = 9,
    Finish = 10,
    Exit = 11,
};

/// The party order screen: the members tapped in their new order, written to the party once all are placed.
class StrategyRearrangement : public FieldMenuFlow<StrategyRearrangement, StrategyRearrangementStatus> {
public:
    static constexpr int INVALID_INDEX = -1;
    static constexpr int kTitleMessage = 61021;

    static void Describe(engine::Class<StrategyRearrangement>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override { CallQuit(); }
    void BringInBack(int type) override;

    void SetRearrangementTarget(int index);
    void RestoreRearrangementTarget(int index);

    Link<StrategyRearrangementWindow> windowControl;
    int targetDeleteValue = INVALID_INDEX;
    int targetRestoreValue = INVALID_INDEX;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void BeginProc();
    void Rearrange();
    void Undo();
    void Save();
};

}  // namespace kx
