#pragma once

#include <array>
#include <string>

#include "menu/field/field_small_types.hpp"
#include "record/record_of_battle_window.hpp"

namespace kx {

namespace nsRecordOfBattle {
/// The page button pressed last.
enum class TopMenuPressBtnc { None = 0, ItemList = 1, MonsterList = 2, RecipeNote = 3 };
enum class eRecordOfBattleUIStatus : int;
}  // namespace nsRecordOfBattle

/// The record page: eight lines of the battle record, now and as they stood at the first clear, and the buttons to
/// the other pages.
class RecordOfBattleTopWindow : public RecordOfBattleListWindowBase {
public:
    static constexpr int TIME_RADIX = 60;
    static constexpr int HOUR_MAX = 999;
    static constexpr int MIN_MAX = 59;
    static constexpr int DISTANCE_RADIX = 10;
    static constexpr int RUN_DISTANCE_MAX = 99'999;  // tenths of a kilometre
    static constexpr int BATTLE_DETAIL_MAX = 999'999;
    static constexpr int CIRCULAR_MANAGER_INDEX = 0;
    static constexpr int kClearFlag = 601;

    enum LabelSetPointPage { NOW = 0, END = 1, NUM_PAGES = 2 };
    enum LabelSetPointText {
        PLAY_TIME = 0,
        RUN_DISTANCE = 1,
        GET_GOLD_ALL = 2,
        ENCOUNT_NUM = 3,
        KILL_NUM = 4,
        DRIVE_OFF_NUM = 5,
        PREEMPTIVE_NUM = 6,  // left as the stored object has it
        SATISFACTION_NUM = 7,
        DAMAGE_PERFORMANCE = 8,
        NUM_TEXTS = 9,
    };
    // Common messages of the lines.
    static constexpr int kPlayTimeMessage = 61703, kDistanceMessage = 61706, kGoldMessage = 61708,
                         kEncounterMessage = 61712, kKillMessage = 61714, kDriveOffMessage = 61716,
                         kCriticalMessage = 61718, kDamageMessage = 61721, kNoDamageMessage = 61722;

    static inline const std::array<std::string, NUM_PAGES> LabelSetPointPath = {
        "Clip/CircularListPageManager/CircularListPage01/Label_Set_Point01",
        "Clip/CircularListPageManager/CircularListPage02/Label_Set_Point02",
    };
    static constexpr std::string_view recipeNoteBtnPath = "Clip/CircularListPageManager/CircularListPage01/btn_02_3";
    static constexpr std::string_view changePageBtnPath = "Clip/ButtonsChange";

    static void Describe(engine::Class<RecordOfBattleTopWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;

    /// Fills the lines of page NOW or END.
    void SetRecordDispInfo(int page);
    void SetEndingPageEnable();
    void SetRecipeNoteEnable();
    static bool IsKX3ClearSenreki();
    static int CheckLimit(int num, int max) { return num > max ? max : num; }
    /// The display name of a monster by its unit; empty when it has none.
    static std::u16string GetDefeatMonsterName(int mos_id);
    /// Fills the page that the page manager has just brought in.
    void OnChangePage(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    /// The page-change arrows: they turn the pages as a flick does.
    void PressPrevPage();
    void PressNextPage();

    nsRecordOfBattle::TopMenuPressBtnc PressBtn() const { return pressBtn; }
    void set_PressBtn(nsRecordOfBattle::TopMenuPressBtnc value);
    void PressItemListBtn();
    void PressMonsterListBtn();
    void PressRecipeNoteBtn();
    int ShownPage() const { return shownPage; }

    // Play seconds as the record page shows them: hours, and minutes of the hour.
    static int Hours(uint64_t seconds);
    static int Minutes(uint64_t seconds);

private:
    engine::UILabel* Line(int page, int text) const;
    void SetRecordPlayTime(int page);
    void SetRecordRunDistance(int page);
    void SetRecordGetGoldAll(int page);
    void SetRecordEncountNum(int page);
    void SetRecordKillNum(int page);
    void SetDriveOffNum(int page);
    void SetRecordSatisfactionNum(int page);
    void SetRecordDmgPerformance(int page);
    void PlayPositionTween(engine::Object* part, bool forward);

    std::array<Link<engine::Object>, NUM_PAGES> LabelSetPoint;
    Link<engine::Object> recipeNoteBtn;
    Link<engine::Object> changePageBtn;
    int shownPage = NOW;
    bool endingPageEnabled = false;
    nsRecordOfBattle::TopMenuPressBtnc pressBtn = nsRecordOfBattle::TopMenuPressBtnc::None;
};

/// The record page's controller.
class CtrlRecordOfBattleTop {
public:
    CtrlRecordOfBattleTop(RecordOfBattleTopWindow* topWindow, FieldBackCloseButtonWindow* backCloseBtn);
    void InitCommand();
    /// 0 to stay, else the screen status to go to.
    int UpdateCommand();
    void TermCommand() {}

private:
    Link<RecordOfBattleTopWindow> pTopWindow;
    Link<FieldBackCloseButtonWindow> pBackCloseBtn;
};

}  // namespace kx
