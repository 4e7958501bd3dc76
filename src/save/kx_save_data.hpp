#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "alchemy/renkin_data.hpp"
#include "arena/monster_team_data.hpp"
#include "casino/casino_save_data.hpp"
#include "record/save_battle_data.hpp"
#include "save/bit_flags.hpp"
#include "save/option_records.hpp"
#include "save/save_def.hpp"
#include "save/save_slot.hpp"
#include "save/savedata.hpp"
#include "save/scenario.hpp"
#include "save/suspend_data.hpp"
#include "save/user_data.hpp"

namespace kx {

struct MAP_FLAG_INFO {
    // Sizes in bytes.
    static constexpr int MAPFLAG_ONOFF_NUM = 16;
    static constexpr int MAPFLAG_DROPITEM_NUM = 64;
    static constexpr int MAPFLAG_NAVIMAP_NUM = 16;

    BitFlags<MAPFLAG_ONOFF_NUM * 8> PartsOnOffFlag{};  // which placed map parts are shown
    BitFlags<MAPFLAG_DROPITEM_NUM * 8> drop_iflag{};
    BitFlags<MAPFLAG_NAVIMAP_NUM * 8> navi_map_flag{};
    BitFlags<savedata::ALLMAPBIT_NUM> wmap_bit_data{};  // visited maps, by map number
    std::array<uint32_t, 12> padding_2{};
    BitFlags<256> area_cord{};  // areas where the party has met monsters

    void ZeroClear() { *this = {}; }
    void CopyTo(MAP_FLAG_INFO& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("MAP_FLAG_INFO");
        c.Field("PartsOnOffFlag", &MAP_FLAG_INFO::PartsOnOffFlag);
        c.Field("drop_iflag", &MAP_FLAG_INFO::drop_iflag);
        c.Field("navi_map_flag", &MAP_FLAG_INFO::navi_map_flag);
        c.Field("wmap_bit_data", &MAP_FLAG_INFO::wmap_bit_data);
        c.Field("padding_2", &MAP_FLAG_INFO::padding_2);
        c.Field("area_cord", &MAP_FLAG_INFO::area_cord);
    }
};

/// Progress of the fusion shop. A step outside the table changes nothing and reads as 0.
struct CFUSION_ITEM_SELL {
    std::array<uint16_t, savedata::FUSION_SELL_LISTNUM> exchange_num{};
    uint8_t progress = 0;

    void Initialize() { *this = {}; }
    void CopyTo(CFUSION_ITEM_SELL& other) const { other = *this; }

    /// Goes to the next step, or back to 0 on reaching `lim`.
    void AddProgress(int lim);
    uint8_t GetProgress() const { return progress; }
    /// The exchanges made at the current step.
    int GetExchangeNum() const;
    /// Counts one exchange at step `prog`, up to 100.
    void AddExchangeNum(int prog);

    void Repair();

    static void Stored(auto& c) {
        c.Name("CFUSION_ITEM_SELL");
        c.Field("exchange_num", &CFUSION_ITEM_SELL::exchange_num);
        c.Field("progress", &CFUSION_ITEM_SELL::progress);
    }
};

/// The root of one saved game. `kx_main::SaveData()` is the one being played.
///
/// Constructing one reads the growth tables and the language, so none may be a global. A flag number out of range
/// changes nothing and reads as false or 0.
class CKxSaveData {
public:
    static constexpr int BIT_FLAG_NUM = 64;     // words
    static constexpr int SHORT_FALG_NUM = 128;  // values
    static constexpr int RECALL_FLAG_NUM = 4;   // words

    /// Keeps gold, bank gold, the ship position and the party line, as `CUserData::Initialize` does.
    void Initialize();
    /// Not an assignment: each record clamps and normalises what it copies. Every save and load passes through it.
    void CopyTo(CKxSaveData& other) const;

    /// `backup` is needed only for the auto slot while `SPECIAL_AUTOSAVE_FLAG` is set.
    bool Save(eSaveCommonProcess slot, CKxSaveData* backup = nullptr);
    /// Changes nothing on failure. When the slot has a backup it is copied into `backup`, if that is given.
    bool Load(eSaveCommonProcess slot, CKxSaveData* backup = nullptr);
    /// The same, but makes the backup root when it is needed and missing.
    bool Load(eSaveCommonProcess slot, std::unique_ptr<CKxSaveData>& backup);

    // The setters that return something return the previous value.
    bool SetBitFlag(int no, bool flag) { return control_bitflag(BitFlag, no, flag); }
    bool GetBitFlag(int no) const { return check_bitflag(BitFlag, no); }
    int16_t SetShortFlag(int no, int16_t flag);
    int16_t GetShortFlag(int no) const;
    /// Clamps the sum to 0..32,767 and returns it.
    int16_t AddShortFlag(int no, int addVal);
    void AddSmallMedal(int addVal);
    int GetSmallMedal() const { return GetShortFlag(save_def::SVSHT_FLG_MEDALNUM); }

    // Destinations of the warp spell.
    bool SetRecallFlag(int no, bool flag) { return control_bitflag(RecallFlag, no, flag); }
    bool GetRecallFlag(int no) const { return check_bitflag(RecallFlag, no); }
    bool SetRecallDisableFlag(int no, bool flag) { return control_bitflag(RecallDisableFlag, no, flag); }
    bool GetRecallDisableFlag(int no) const { return check_bitflag(RecallDisableFlag, no); }
    bool CheckRecallEnable(int no) const { return GetRecallFlag(no) && !GetRecallDisableFlag(no); }

    // Once-only items of the monster units 500 to 599, and of field animals.
    void AddSpecialItem(int unique_id, bool flag);
    bool CheckSpecialItem(int unique_id) const;
    void SetAnimalItemFlag(int unique_id, bool flag);
    bool GetAnimalItemFlag(int unique_id) const;

    void SetMapFlagOnOff(int no, bool flag) { control_bitflag(MapFlag.PartsOnOffFlag, no, flag); }
    bool GetMapFlagOnOff(int no) const { return check_bitflag(MapFlag.PartsOnOffFlag, no); }
    void SetDropItemFlag(int no, bool flag);
    /// True outside 0..63: such an item counts as dropped already.
    bool GetDropItemFlag(int no) const;
    void SetNaviMapFlag(int no, bool flag) { control_bitflag(MapFlag.navi_map_flag, no, flag); }
    bool GetNaviMapFlag(int no) const { return check_bitflag(MapFlag.navi_map_flag, no); }
    /// Maps 1 to 639.
    void VisitMap(int map_no, bool flag);
    bool GetVisitMap(int map_no) const;
    std::span<uint32_t> GetVisitTable() { return MapFlag.wmap_bit_data; }
    /// Marks the area to which an encounter tile belongs.
    void EncountAreaCode(int tile_no, bool flag);
    bool CheckEncountArea(int area_code) const;

    /// Counts distance walked on the world field; every 6,000 units clear `SCN_BITFLG_RAVELLA_TALKON`.
    void StepRavella(float addVal);
    void ResetRavellaDist() { BattleData.field_ravella_walk = 0.0f; }

    static void Stored(auto& c) {
        c.Name("CKxSaveData");
        c.Field("m_saveMapNo", &CKxSaveData::SaveMapNo);
        c.Field("m_envTime", &CKxSaveData::EnvTime);
        c.Field("m_fileAttr", &CKxSaveData::FileAttr);
        c.Field("m_playTimeSec", &CKxSaveData::PlayTimeSec);
        c.Field("m_empty", &CKxSaveData::Empty);
        c.Field("m_mapFlag", &CKxSaveData::MapFlag);
        c.Field("m_scenario", &CKxSaveData::Scenario);
        c.Field("m_userData", &CKxSaveData::UserData);
        c.Field("m_battleData", &CKxSaveData::BattleData);
        c.Field("m_monsterTeam", &CKxSaveData::MonsterTeam);
        c.Field("m_renkinData", &CKxSaveData::RenkinData);
        c.Field("m_casinoData", &CKxSaveData::CasinoData);
        c.Field("m_fusionShopData", &CKxSaveData::FusionShopData);
        c.Field("m_uiOption", &CKxSaveData::UiOption);
        c.Field("m_suspendData", &CKxSaveData::SuspendData);
        c.Field("m_usedPresentCode", &CKxSaveData::UsedPresentCode);
        c.Field("m_bitFlag", &CKxSaveData::BitFlag);
        c.Field("m_shortFlag", &CKxSaveData::ShortFlag);
        c.Field("m_recallFlag", &CKxSaveData::RecallFlag);
        c.Field("m_recallDisableFlag", &CKxSaveData::RecallDisableFlag);
    }

    int32_t SaveMapNo = 0;     // a map number, or a save-place number of FieldSaveInfo
    float EnvTime = 0.0f;      // time of day, in hours
    uint16_t FileAttr = 0;     // SAVE_HEADER_ATR_CLEAR for a cleared game
    uint64_t PlayTimeSec = 0;  // as loaded: the active root's value does not advance
    bool Empty = false;        // marks a slot that holds no game
    MAP_FLAG_INFO MapFlag;
    CScenario Scenario;
    CUserData UserData;
    CSaveBattleData BattleData;
    CMonsterTeamData MonsterTeam;
    CRenkinData RenkinData;
    CASINO_SAVE_DATA CasinoData;
    CFUSION_ITEM_SELL FusionShopData;
    CUiOption UiOption;
    CSuspendData SuspendData;
    CUsedPresentCode UsedPresentCode;
    std::array<uint32_t, BIT_FLAG_NUM> BitFlag{};
    std::array<int16_t, SHORT_FALG_NUM> ShortFlag{};
    std::array<uint32_t, RECALL_FLAG_NUM> RecallFlag{};
    std::array<uint32_t, RECALL_FLAG_NUM> RecallDisableFlag{};
};

}  // namespace kx
