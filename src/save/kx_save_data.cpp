/*
 * Resets, copies, saves and loads the whole state of one game, and guards access to its flags and
 * counters. Resetting and copying go through the records one by one, as each has its own rules for
 * what it keeps or corrects. Saving and loading are handed to `SaveDataAccessor`. The flag
 * functions turn a unit, animal, map or tile into a bit number and then work on the shared bit
 * arrays.
 */
#include "save/kx_save_data.hpp"

#include "battle/core/kx_battle_data.hpp"
#include "battle/core/place_animal.hpp"
#include "save/save_data_accessor.hpp"

namespace kx {
namespace {

constexpr int kMaxShortFlag = 32'767;
constexpr int kMaxSmallMedals = 32'766;
constexpr int kMaxExchanges = 100;
constexpr int kDropItemFlagCount = 64;
constexpr int kEncountAreaCount = 128;
constexpr float kRavellaDistance = 6000.0f;

// -1, which is no flag, for a unit without a once-only item.
int SpecialItemFlag(int unique_id) {
    // Unit 500 has the first flag of the block and unit 599 the one 99 places later.
    constexpr int kFirstUnit = 500;
    constexpr int kLastUnit = 599;
    if (unique_id < kFirstUnit || unique_id > kLastUnit) return -1;
    return save_def::SVBIT_FLG_MONSTERITEM_BEGIN + unique_id - kFirstUnit;
}

bool IsDropItemFlag(int no) { return no >= 0 && no < kDropItemFlagCount; }

}  // namespace

// With `lim` 5, step 4 goes back to 0. The sum is an `int`, so step 255 does not wrap before the
// comparison. If the next step lies outside the table, the current one stays.
void CFUSION_ITEM_SELL::AddProgress(int lim) {
    const int next = progress + 1 < lim ? progress + 1 : 0;
    if (engine::HasIndex(exchange_num, next)) progress = static_cast<uint8_t>(next);
}

int CFUSION_ITEM_SELL::GetExchangeNum() const {
    return engine::HasIndex(exchange_num, progress) ? exchange_num[progress] : 0;
}

void CFUSION_ITEM_SELL::AddExchangeNum(int prog) {
    if (engine::HasIndex(exchange_num, prog) && exchange_num[prog] < kMaxExchanges) ++exchange_num[prog];
}

// Puts a step outside the table back to 0; the counts are left alone.
void CFUSION_ITEM_SELL::Repair() {
    if (!engine::HasIndex(exchange_num, progress)) progress = 0;
}

// The records reset themselves and may keep some values, so the result is not the same as a newly
// made object. A new member has to be added here, in `CopyTo` and in `Stored`.
void CKxSaveData::Initialize() {
    SaveMapNo = 0;
    EnvTime = 0.0f;
    FileAttr = 0;
    PlayTimeSec = 0;
    Empty = false;
    MapFlag.ZeroClear();
    Scenario.Initialize();
    UserData.Initialize();
    BattleData.Initialize();
    MonsterTeam.Initialize();
    RenkinData.Initialize();
    CasinoData.Initialize();
    FusionShopData.Initialize();
    UiOption.Initialize();
    SuspendData.Initialize();
    UsedPresentCode.Initialize();
    BitFlag = {};
    ShortFlag = {};
    RecallFlag = {};
    RecallDisableFlag = {};
}

// A member left out here would keep the target's old value without any error.
void CKxSaveData::CopyTo(CKxSaveData& other) const {
    other.SaveMapNo = SaveMapNo;
    other.EnvTime = EnvTime;
    other.FileAttr = FileAttr;
    other.PlayTimeSec = PlayTimeSec;
    other.Empty = Empty;
    MapFlag.CopyTo(other.MapFlag);
    Scenario.CopyTo(other.Scenario);
    UserData.CopyTo(other.UserData);
    BattleData.CopyTo(other.BattleData);
    MonsterTeam.CopyTo(other.MonsterTeam);
    RenkinData.CopyTo(other.RenkinData);
    CasinoData.CopyTo(other.CasinoData);
    FusionShopData.CopyTo(other.FusionShopData);
    UiOption.CopyTo(other.UiOption);
    SuspendData.CopyTo(other.SuspendData);
    UsedPresentCode.CopyTo(other.UsedPresentCode);
    other.BitFlag = BitFlag;
    other.ShortFlag = ShortFlag;
    other.RecallFlag = RecallFlag;
    other.RecallDisableFlag = RecallDisableFlag;
}

bool CKxSaveData::Save(eSaveCommonProcess slot, CKxSaveData* backup) {
    return SaveDataAccessor::ForNormal::save(slot, *this, backup);
}

// The backup goes into a temporary root first, so the caller's object is written only after a
// successful load. A slot without a backup still counts as loaded, and `backup` then stays as it
// was.
bool CKxSaveData::Load(eSaveCommonProcess slot, CKxSaveData* backup) {
    std::unique_ptr<CKxSaveData> stored;
    if (!Load(slot, stored)) return false;
    if (stored && backup) stored->CopyTo(*backup);
    return true;
}

bool CKxSaveData::Load(eSaveCommonProcess slot, std::unique_ptr<CKxSaveData>& backup) {
    return SaveDataAccessor::ForNormal::load(slot, *this, backup);
}

// Returns the old value. The 0 for a number out of range looks the same as a stored 0.
int16_t CKxSaveData::SetShortFlag(int no, int16_t flag) {
    return engine::HasIndex(ShortFlag, no) ? std::exchange(ShortFlag[no], flag) : 0;
}

int16_t CKxSaveData::GetShortFlag(int no) const { return engine::HasIndex(ShortFlag, no) ? ShortFlag[no] : 0; }

// The sum is clamped as an `int` before it is narrowed, so 32,760 plus 10 gives 32,767 and not a
// negative number. The value is read back for the result, which makes it 0 for a flag that does
// not exist.
int16_t CKxSaveData::AddShortFlag(int no, int addVal) {
    SetShortFlag(no, static_cast<int16_t>(std::clamp(GetShortFlag(no) + addVal, 0, kMaxShortFlag)));
    return GetShortFlag(no);
}

// Taking 8 from 5 medals leaves 0. The upper limit is one lower than that of other short flags.
void CKxSaveData::AddSmallMedal(int addVal) {
    SetShortFlag(save_def::SVSHT_FLG_MEDALNUM,
                 static_cast<int16_t>(std::clamp(GetSmallMedal() + addVal, 0, kMaxSmallMedals)));
}

// For a unit outside the range the flag number is -1, so nothing is set and the check below reads
// false.
void CKxSaveData::AddSpecialItem(int unique_id, bool flag) { SetBitFlag(SpecialItemFlag(unique_id), flag); }

bool CKxSaveData::CheckSpecialItem(int unique_id) const { return GetBitFlag(SpecialItemFlag(unique_id)); }

void CKxSaveData::SetAnimalItemFlag(int unique_id, bool flag) {
    SetBitFlag(place_animal::GetFieldNPCGetBitNo(unique_id), flag);
}

bool CKxSaveData::GetAnimalItemFlag(int unique_id) const {
    return GetBitFlag(place_animal::GetFieldNPCGetBitNo(unique_id));
}

void CKxSaveData::SetDropItemFlag(int no, bool flag) {
    if (IsDropItemFlag(no)) control_bitflag(MapFlag.drop_iflag, no, flag);
}

bool CKxSaveData::GetDropItemFlag(int no) const { return !IsDropItemFlag(no) || check_bitflag(MapFlag.drop_iflag, no); }

// Map 0 and negative numbers are never marked, and `GetVisitMap` reads them as not visited.
void CKxSaveData::VisitMap(int map_no, bool flag) {
    if (map_no > 0) control_bitflag(MapFlag.wmap_bit_data, map_no, flag);
}

bool CKxSaveData::GetVisitMap(int map_no) const { return map_no > 0 && check_bitflag(MapFlag.wmap_bit_data, map_no); }

// Takes a tile number and looks up its area, whereas `CheckEncountArea` expects the area number
// itself.
void CKxSaveData::EncountAreaCode(int tile_no, bool flag) {
    const int area = kx_battle_data::btlMonsterHabitat().GetAreaNo(tile_no);
    if (area < kEncountAreaCount) control_bitflag(MapFlag.area_cord, area, flag);
}

bool CKxSaveData::CheckEncountArea(int area_code) const {
    return area_code < kEncountAreaCount && check_bitflag(MapFlag.area_cord, area_code);
}

// The distance beyond the limit is carried over: 5,990 plus 25 clears the flag and leaves 15. One
// call takes off the limit once at most. The sum is kept in `BattleData`, so it is copied along
// with the rest of the game.
void CKxSaveData::StepRavella(float addVal) {
    float& walked = BattleData.field_ravella_walk;
    walked += addVal;
    if (walked >= kRavellaDistance) {
        walked -= kRavellaDistance;
        Scenario.SetBitFlag(save_def::SCN_BITFLG_RAVELLA_TALKON, false);
    }
}

}  // namespace kx
