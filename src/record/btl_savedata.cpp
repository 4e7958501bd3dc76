/*
 * Works out which story period the game is in and keeps battle counters for such periods in the
 * active save. GetSenrekiBigFlag turns story progress and scenario counters into a period number.
 * AddBtlFlg looks that number and a kind up in the table and raises the matching short check
 * values through GetBtlFlag and SetBtlFlag. The accessors fetch the record from the active save on
 * each call, so they hold no state of their own.
 */
#include "record/btl_savedata.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"

namespace kx::btl_savedata {

namespace {

// Must stay within 32,767, because the counters are stored as int16_t.
constexpr int kPeriodCounterMax = 10'000;
constexpr int kPeriodFlag = 72;

// The scenario counters that remember the chapter last set, its step, and which of chapters 3 and 4 came first.
constexpr int kFirstOfChapters = 20, kChapterIndex = 21, kChapterStep = 22;

CSaveBattleData& Record() { return kx_main::SaveData().BattleData; }

int BasePeriod(int prog, int chap) {
    switch (prog) {
        case 1: return chap < 4 ? 1 : chap == 4 ? 2 : chap == 5 ? 3 : 4;
        case 2: return chap < 1 ? 4 : chap <= 4 ? 5 : chap <= 10 ? 6 : 7;
        case 3: return chap >= 0 ? 7 : 0;
        default: return 0;
    }
}

}  // namespace

using enum SENREKI_SPFUNCTYPE;

// Slots 0 to 26 are each used once. Period 7 lists ESCAPE and ZENMETSU twice, so one such event
// raises two slots. A period without a row, such as 8, counts nothing. The end mark must stay
// last, since the searches stop there.
const std::array<SENREKI_SPECIAL_FUNC_INFO, 28> g_SENREKI_SPECIAL_FUNC_INFO = {{
    {3, ESCAPE, 6},     {3, OIHARAI, 5},   {3, ZENMETSU, 7},   {5, ESCAPE, 3},    {5, OIHARAI, 2},    {5, ZENMETSU, 4},
    {7, ESCAPE, 0},     {7, ZENMETSU, 1},  {7, ESCAPE, 9},     {7, ZENMETSU, 8},  {7, OIHARAI, 10},   {13, ESCAPE, 12},
    {13, ZENMETSU, 13}, {13, OIHARAI, 11}, {13, ENCOUNT, 14},  {15, OIHARAI, 16}, {15, ZENMETSU, 15}, {17, OIHARAI, 18},
    {17, ZENMETSU, 17}, {19, OIHARAI, 20}, {19, ZENMETSU, 19}, {21, OIHARAI, 22}, {21, ZENMETSU, 21}, {23, OIHARAI, 23},
    {23, ZENMETSU, 24}, {25, OIHARAI, 25}, {25, ZENMETSU, 26}, {-1, -1, -1},
}};

int getTensionPerformance(int mother, float child) {
    // The sum is taken in 64 bits: the count score reaches 2,147,483,646.
    const float count = static_cast<float>(int64_t{mother} + KX_BTL_TENSION_MOTHER_INIT);
    // For a mother of 90 and a child of 50 this is 50 / 100 x 100 = 50.
    const float performance = child / count * 100.0f;
    return std::clamp(engine::ToInt(performance), 0, KX_BTL_TENSION_LIMIT);
}

int GetSenrekiBigFlag(int prog, int chap) {
    const CKxSaveData& save = kx_main::SaveData();
    const int c20 = save.Scenario.GetCounter(kFirstOfChapters);
    const int c21 = save.Scenario.GetCounter(kChapterIndex);
    const int c22 = save.Scenario.GetCounter(kChapterStep);

    // This value matters only for progress below 5. There, a chapter counter of 3 or 4 overrides
    // both arguments: with counter 21 at 3 and counter 22 at 5 the period is 8, whatever `prog`
    // and `chap` say.
    int period = BasePeriod(prog, chap);
    if (c21 == 3) {
        period = c22 < 1 ? 7 : c22 <= 13 ? 8 : 9;
    } else if (c21 == 4) {
        if (c22 >= 4)
            period = 11;
        else if (c22 >= 2)
            period = 10;
        else
            period = c20 == 3 && c22 == 0 ? 9 : 7;
    }

    // The last period of whichever of chapters 3 and 4 came second: 11 if chapter 3 was first,
    // otherwise 9. Progress 5 stays in it until step 1 or 2 finds the bit flag set, which gives
    // 12, or step 3 is reached, which gives 13.
    const int skipped = c20 == 3 ? 11 : 9;
    switch (prog) {
        case 5:
            if (chap >= 7) return 14;
            if (chap >= 3) return 13;
            if (chap >= 1) return save.Scenario.GetBitFlag(kPeriodFlag) ? 12 : skipped;
            return skipped;
        case 6: return chap < 2 ? 14 : chap <= 5 ? 15 : 16;
        case 7: return chap >= 1 ? 17 : 16;
        case 8:
        case 9:
        case 10: return 17;
        case 11: return chap < 2 ? 17 : chap <= 3 ? 18 : 19;
        case 12: return chap < 2 ? 19 : chap <= 7 ? 20 : 21;
        case 13: return chap < 2 ? 21 : chap <= 5 ? 22 : 23;
        case 14: return chap < 2 ? 23 : chap <= 5 ? 24 : 25;
        case 15: return 25;
        case 16: return chap < 4 ? 25 : chap <= 6 ? 26 : 27;
        case 17: return chap >= 2 ? 28 : 27;
        // Progress of 4 or less, negative values included, ends up here with the period found
        // above.
        default: return prog >= 18 ? 28 : period;
    }
}

int GetSenrekiBigFlagAuto() {
    const CScenario& scenario = kx_main::SaveData().Scenario;
    return GetSenrekiBigFlag(scenario.GetCounter(kChapterIndex), scenario.GetCounter(kChapterStep));
}

void AddBtlFlg(int big_flag, int type, int add) {
    if (big_flag < 0) return;
    for (const SENREKI_SPECIAL_FUNC_INFO& entry : g_SENREKI_SPECIAL_FUNC_INFO) {
        if (entry.big_flag < 0) break;
        // The search goes on after a match, because a period and kind may have more than one row.
        if (entry.big_flag != big_flag || entry.type != type) continue;
        // Summed in 64 bits so that a huge `add` cannot overflow before the clamp. A negative one
        // stops at 0: 3 with -5 added gives 0.
        const int64_t sum = int64_t{GetBtlFlag(BTLSV_FLG_SHT, entry.flag_no)} + add;
        SetBtlFlag(BTLSV_FLG_SHT, entry.flag_no, static_cast<int>(std::clamp<int64_t>(sum, 0, kPeriodCounterMax)));
    }
}

void SetBtlFlag(int type, int no, int val) {
    CSaveBattleData& record = Record();
    if (type == BTLSV_FLG_SHT && engine::HasIndex(record.flag_chk_val_s, no))
        record.flag_chk_val_s[no] = static_cast<int16_t>(val);
    else if (type == BTLSV_FLG_INT && engine::HasIndex(record.flag_chk_val_i, no))
        record.flag_chk_val_i[no] = val;
}

int GetBtlFlag(int type, int no) {
    const CSaveBattleData& record = Record();
    if (type == BTLSV_FLG_SHT && engine::HasIndex(record.flag_chk_val_s, no)) return record.flag_chk_val_s[no];
    if (type == BTLSV_FLG_INT && engine::HasIndex(record.flag_chk_val_i, no)) return record.flag_chk_val_i[no];
    // A stored -1 reads the same as a bad selector or slot.
    return -1;
}

namespace {
// The one selector that the spare values answer to; any other is treated like a slot out of range.
constexpr int kSpareType = 4;
}

void SetDummyBtlFlag(int type, int no, int val) {
    CSaveBattleData& record = Record();
    if (type == kSpareType && engine::HasIndex(record.dmy, no)) record.dmy[no] = val;
}

int GetDummyBtlFlag(int type, int no) {
    const CSaveBattleData& record = Record();
    return type == kSpareType && engine::HasIndex(record.dmy, no) ? record.dmy[no] : -1;
}

void SetTouchBtlFlag(int no, int val) {
    CSaveBattleData& record = Record();
    if (engine::HasIndex(record.touch_val_i, no)) record.touch_val_i[no] = val;
}

int GetTouchBtlFlag(int no) {
    const CSaveBattleData& record = Record();
    return engine::HasIndex(record.touch_val_i, no) ? record.touch_val_i[no] : -1;
}

void BtlScoreFlgChng(int type) {
    CKxSaveData& save = kx_main::SaveData();
    switch (type) {
        case BTLDAT_PLAYTIME_BEGIN_C19:
            // Overwrites integer check value 0, the same slot that SetBtlFlag reaches with
            // BTLSV_FLG_INT, with the saved play time plus the main loop's, so a repeated call
            // moves the starting point.
            save.BattleData.flag_chk_val_i[0] = static_cast<int32_t>(save.PlayTimeSec + mloop::GetPlayTimeSec());
            break;
        case BTLDAT_RESET_PERSON_DEADCNT: save.BattleData.ResetDeadCount(); break;
        default: break;
    }
}

void CtrlDebugBtlFlag(int select, int add) {
    if (select < 0 || select >= engine::Count(g_SENREKI_SPECIAL_FUNC_INFO)) return;
    // An index inside the array may still be the end mark or lie beyond it, so the rows up to
    // `select` are checked first. Index 27 is the mark itself and changes nothing.
    for (int i = 0; i <= select; ++i)
        if (g_SENREKI_SPECIAL_FUNC_INFO[i].big_flag < 0) return;
    const int slot = g_SENREKI_SPECIAL_FUNC_INFO[select].flag_no;
    const int64_t sum = int64_t{GetBtlFlag(BTLSV_FLG_SHT, slot)} + add;
    // Changes the slot of this one row, whereas AddBtlFlg changes all rows of the same period and
    // kind.
    SetBtlFlag(BTLSV_FLG_SHT, slot, static_cast<int>(std::clamp<int64_t>(sum, 0, kPeriodCounterMax)));
}

std::optional<std::string> GetDebugBtlFlagString(std::string_view, int, int) { return std::nullopt; }

}  // namespace kx::btl_savedata
