#pragma once

#include "record/record_of_battle_list_pages.hpp"
#include "record/record_of_battle_ui.hpp"

namespace kx {

class FieldBackCloseButtonWindow;
class RecordOfBattle3dCamera;
class RecordOfBattleMonsterModel;
class RecordOfBattleHabitatListWindow;
class RecordOfBattleLineageListWindow;
class RecordOfBattleMonsterDetailWindow;
class RecordOfBattleMonsterListTopWindow;
class RecordOfBattleMonsterListWindow;

namespace nsRecordOfBattle {

enum class eRecordOfBattleMonsterListStatus : int {
    None = 0,
    InitComplete,
    UpdateComplete,
    TermComplete,
    InitCategorySelect,
    UpdateCategorySelect,
    TermCategorySelect,
    InitMonsterSelectAll,
    InitMonsterSelect,
    UpdateMonsterSelect,
    TermMonsterSelect,
    InitHabitatSelect,
    UpdateHabitatSelect,
    TermHabitatSelect,
    InitLineageSelect,
    UpdateLineageSelect,
    TermLineageSelect,
    InitViewDetailPage,
    UpdateViewDetailPage,
    TermViewDetailPage,
    InitSort,
    UpdateSort,
    TermSort,
    Term,
};

}  // namespace nsRecordOfBattle

/// The monster part of the record of battle: the choice of a category, the habitat and lineage lists, the monster
/// list with its sort dialog, as one state machine that the screen steps once a frame while the monster list is its
/// page.
class CtrlRecordOfBattleMonsterList {
public:
    using Status = nsRecordOfBattle::eRecordOfBattleMonsterListStatus;
    using UIStatus = nsRecordOfBattle::eRecordOfBattleUIStatus;

    static constexpr int MSG_ID_SORT_HEAD = 1270;
    static constexpr int kSortedByNumberMsg = 1273, kSortedByNameMsg = 1274;
    static constexpr int MSG_ID_SUBTITLE_ALL_MONSTER = 737;
    static constexpr int MSG_ID_SUBTITLE_HABITAT = 738;
    static constexpr int MSG_ID_SUBTITLE_LINEAGE = 739;
    static constexpr int kAreaNameHead = 61770, kFamilyNameHead = 61820;
    static constexpr int kCommonMsgBase = 61000;
    static constexpr int MSG_ID_COMPLETE_OFFSET = 1200;
    static constexpr int kCompleteMsg1 = 1280, kCompleteMsg2 = 1281, kCompleteMsg3 = 1282;
    static constexpr int kCompleteJingle1 = 60, kCompleteJingle2 = 56;
    static constexpr int kByNameBtn = 60404, kByNumberBtn = 60405, kCancelBtn = 60402;
    static constexpr float ROTATION_UNIT = 5.625f;           // degrees a press of a rotate button turns
    static constexpr float SPECIFIC_ROTATION_LIMIT = 90.0f;  // the turn of the two models that may not face away
    static constexpr std::array<int, 2> kRotationLimitedUnits = {266, 439};
    static constexpr std::string_view kModelFolder = "chara/";

    CtrlRecordOfBattleMonsterList(RecordOfBattleMonsterListWindow* monsterList,
                                  RecordOfBattleHabitatListWindow* habitatList,
                                  RecordOfBattleLineageListWindow* lineageList,
                                  RecordOfBattleMonsterListTopWindow* topWindow,
                                  RecordOfBattleMonsterDetailWindow* detailWindow,
                                  FieldBackCloseButtonWindow* backClose, RecordOfBattleMonsterModel* model,
                                  RecordOfBattle3dCamera* modelCamera);

    void InitCommand();
    /// 0 to stay, else the screen status to go to.
    int UpdateCommand();
    void TermCommand();
    UIStatus Term() const { return termStatus; }

    void SetupAllMonsterDispList();
    void SetupHabitatMonsterDispList();
    void SetupLineageMonsterDispList();
    int GetMonsKillNum() const;
    /// How many of the display list's first `max` entries have been defeated; 0 below 1.
    static int CountMonsKill(int max);
    /// `rot`, within -90 to 90 degrees for the two models that may not face away.
    float RotateLimit(float rot) const;
    int GetPutMonsPage() const { return CountMonsKill(putMons); }
    Status CurrentStatus() const { return monsterListStatus; }
    int PutMons() const { return putMons; }

private:
    void Go(Status next) { monsterListStatus = next; }
    void StepInitCategorySelect();
    /// The celebration of a bestiary completed for the first time, a frame at a time.
    void StepUpdateComplete();
    void StepUpdateCategorySelect();
    void StepInitMonsterSelect();
    void StepInitViewDetailPage();
    /// The detail page's presses, every frame it is shown.
    void StepDisplay();
    /// Loads and makes the model of the monster shown, a step a frame.
    void StepModel();
    void RemoveModel();
    void StepInitHabitatSelect();
    void StepUpdateHabitatSelect();
    void StepInitLineageSelect();
    void StepUpdateLineageSelect();
    /// Picks from the sorted list those that `keep` accepts into the display list, and counts their defeats.
    template <class Keep>
    int EntryDispList(Keep keep);
    void StepUpdateMonsterSelect();
    void StepInitSort();
    void StepUpdateSort();
    void SlideBackClose(bool in);

    Link<RecordOfBattleMonsterListWindow> pMonsterListWindow;
    Link<RecordOfBattleHabitatListWindow> pHabitatListWindow;
    Link<RecordOfBattleLineageListWindow> pLineageListWindow;
    Link<RecordOfBattleMonsterListTopWindow> pMonsterListTopWindow;
    Link<RecordOfBattleMonsterDetailWindow> pMonsterDetailWindow;
    Link<FieldBackCloseButtonWindow> pBackCloseBtn;
    Link<RecordOfBattle3dCamera> pRecordOfBattlePot3dCamera;
    Link<RecordOfBattleMonsterModel> pMonsterModel;
    float lastCameraDepth = -1.0f;
    Status monsterListStatus = Status::None;
    Status nextStatus = Status::None;
    UIStatus termStatus = UIStatus::None;
    Status monsterListBackStatus = Status::None;
    int allMonsKillNum = -1;
    int lineageMonsKillNum = -1;
    int habitatMonsKillNum = -1;
    int monsSelectKillNum = -1;
    int putMons = -1;  // the display-list entry on the detail page
    int subTitleMsgId = 0;
    int sortResultMsg = 0;  // the message that says how the list is now sorted, while it shows
    bool sortResultShown = false;
    bool jingleLock = false;  // the input lock taken while a jingle of the completion plays
};

}  // namespace kx
