/*
 * Builds a completed copy of the running game, writes it to a save slot, and tells whether a
 * suspend save is allowed where the player stands. `StartSave` refuses bad slots, takes the copy
 * through `CopyToSave`, fills in the place by the kind of slot and hands it to `Write`. Changes go
 * into the copy, so the running game keeps its own values, except for the return map that
 * `SetAdventureLog` sets in both. A small shared state holds the suspend-save switch and the
 * result of the last save.
 */
#include "save/save_common_process.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "save/field_save_info.hpp"
#include "save/resume_extension_data.hpp"
#include "save/save_data_accessor.hpp"
#include "save/urge_saving.hpp"

namespace kx::SaveCommonProcess {
namespace {

using enum eSaveCommonProcess;

constexpr int kWorldFieldMap = 27;
constexpr int kSeaMap = 377;
constexpr int kBirdsEyeMap = 407;

// The maps beside the field on which a suspend save is allowed: where there are encounters, and anywhere.
constexpr std::string_view suspend_save_possible_map_table[] = {"s22", "s35", "s36", "s40", "s41", "s42", "s43"};
constexpr std::string_view suspend_save_possible_map_table_extend[] = {
    "c01i01", "c01i02", "c01i03", "c01i04", "c01i05", "c01i06", "c01i08", "c01i09", "x03",    "x03i01",
    "x03i02", "x03i03", "x03i04", "x05",    "x05i01", "x05i02", "x05i09", "x05i10", "x05i11", "t01",
    "t01i01", "t01i03", "t01i07", "t01i08", "t02",    "t02i01", "t02i02", "t02i03", "t02i04", "t02i05",
    "t03",    "t03i01", "t03i02", "t03i03", "t03i04", "t04",    "t04i01", "t04i02", "t04i03", "t04i04",
    "t04i05", "d01",    "d01_02", "d01_03", "d01_04", "d01_05", "d02",    "d02i01", "d02i02", "d03",
    "d04",    "d04i01", "d05",    "d05i01", "d06",    "d06i01", "d07",    "d07i01", "d09",    "d10i01",
    "d10i02", "d10i03", "d10i04", "d11i01", "d11i02", "d11i03", "d11i04", "d12",    "d12i01", "r01",
};

struct State {
    // Stored in the negative, so that suspend saves are allowed by default; `EnableSuspendSave`
    // inverts its argument.
    bool isDisableSuspendSave = false;
    bool lastSaveFailed = false;
};

State& state() { return engine::Immortal<State>(); }

int EncountTileNo() { return kx_ctrl::main_ctrl_info().GetEncountTileNo(); }

// Only the map name, position and heading come from the caller. Snow, music, ride mode and the
// previous position and camera are those of the running game, even when the place is a fixed one.
void RecordPlace(CSuspendData& snapshot, const std::string& mapName, const Vec3& pos, float heading) {
    kxCScene& scene = mloop::GetMainScene();
    snapshot.Set(mapName, kx_fieldmap::GetFieldActiveWorldID(), scene.GetSnowLevel(), ride_obj::IsRideMode(), pos,
                 heading, scene.GetBgmNo(), scene.IsBgmPlaying, kx_mapjump::NowInterior(), kx_mapjump::PrevInterior(),
                 kx_mapjump::OldPos(), kx_mapjump::OldRot().y, kx_mapjump::OldCamPos(), kx_mapjump::OldCamRef());
}

std::string MapNameAt(const Vec3& pos) {
    // Map 27 is divided into named blocks, so there the name depends on the position; on other
    // maps it does not.
    if (kx_mapjump::GetNowMapNo() != kWorldFieldMap) return kx_mapjump::NowMapName();
    std::string block;
    kx_fieldmap::GetFieldMapBlockName(pos, block);
    return block;
}

int SavePlaceNumber(eAutoSaveType type, const std::string& mapName) {
    // An encounter tile above 0 decides the number before the map is looked at: tile 5 gives the
    // number for encounter 5, whether the map is 27 or 377.
    if (const int tile = EncountTileNo(); tile > 0) return FieldSaveInfo::MakeSaveNameID_FromEncountNo(tile);
    switch (const int map_no = kx_mapjump::GetNowMapNo()) {
        case savedata::MAPNO_OPENING: return FieldSaveInfo::MakeSaveNameID_FromEncountNo(0);
        case kWorldFieldMap:
            // On the world field the block name decides, except after a jump from the ship: then
            // the number comes from the map name that the ship control gives, or from an empty
            // name if it gives none.
            if (type != eAutoSaveType::MapJumpFromShip) return FieldSaveInfo::MakeSaveNameID_FromFieldCode(mapName);
            return FieldSaveInfo::MakeSaveNameID_FromShipFunc(ship_ctrl2::GetShipMapjumpMapNo_2().value_or(""));
        case kSeaMap:
        case kBirdsEyeMap: return map_no;
        default: return FieldSaveInfo::MakeSaveNameID_FromNormalMapName(mapName);
    }
}

// The player's own place, and what events have changed around it.
void SetSuspendData(CKxSaveData& copy, eAutoSaveType type, const std::optional<std::string>& givenMapName) {
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    const Vec3 pos = player ? player->GetPosition() : Vec3();
    const std::string mapName = givenMapName ? *givenMapName : MapNameAt(pos);
    RecordPlace(copy.SuspendData, mapName, pos, player ? player->GetRotation().y : 0.0f);
    copy.SaveMapNo = SavePlaceNumber(type, mapName);
    ResumeExtensionData::SetSaveData(copy.SuspendData);
}

bool SetFixedPlace(CKxSaveData& copy, int autoSaveNo, bool reverse) {
    // A number without a place makes `StartSave` fail before anything is written.
    const std::optional<FIELD_SAVE_INFO> place = FieldSaveInfo::GetFieldSaveInfo(autoSaveNo, reverse);
    if (!place) return false;
    copy.SaveMapNo = place->mapNo;
    RecordPlace(copy.SuspendData, place->mapName, place->pos, place->rot);
    copy.SuspendData.CameraFlag = false;
    return true;
}

void SetAdventureLog(CKxSaveData& copy, bool create) {
    // The copy was taken before this point, so the return map has to be set in both: in the copy
    // for the file, and in the running root so that the game played on agrees with it.
    for (CKxSaveData* root : {&kx_main::SaveData(), &copy}) {
        root->SetShortFlag(save_def::SVSHT_FLG_HUKKI_ID, static_cast<int16_t>(kx_mapjump::GetMainMapNo()));
    }
    if (!create) copy.SaveMapNo = kx_mapjump::GetNowMapNo();
    copy.SuspendData.Initialize();
}

std::unique_ptr<CKxSaveData> CopyOf(const CKxSaveData& root) {
    auto copy = std::make_unique<CKxSaveData>();
    root.CopyTo(*copy);
    return copy;
}

// What every kind of save starts from.
std::unique_ptr<CKxSaveData> CopyToSave() {
    auto copy = CopyOf(kx_main::SaveData());
    copy->SuspendData.InitResumeData();
    copy->EnvTime = mloop::GetMainScene().GetTime();
    // Added to the copy alone. With 3600 in the root and 120 from the main loop, the file gets
    // 3720 and the root stays at 3600, so a second save does not count the 120 twice.
    copy->PlayTimeSec += mloop::GetPlayTimeSec();
    if (copy->Scenario.GetBitFlag(save_def::SCN_BITFLG_KX3_CLEAR)) copy->FileAttr = savedata::SAVE_HEADER_ATR_CLEAR;
    return copy;
}

bool Write(eSaveCommonProcess slot, CKxSaveData& copy) {
    if (slot == AutoSlot) {
        const bool needsBackup = copy.Scenario.GetBitFlag(save_def::SPECIAL_AUTOSAVE_FLAG);
        // The temporary copy lives until the end of the full expression, so the raw pointer stays
        // valid throughout `Save`. An auto save returns here, without moving the check point time
        // or emptying a slot.
        return copy.Save(slot, needsBackup ? CopyOf(kx_main::PrvSaveData()).get() : nullptr);
    }
    if (!copy.Save(slot)) return false;
    UrgeSaving::SetCheckPointTime(engine::clock::RealTime());
    // The auto save is now the older one. Should emptying it fail, this save still stands.
    SaveDataAccessor::ForNormal::delete_(AutoSlot);
    return true;
}

bool CanSuspendSaveField() {
    const KX_MT type = kx_mapinfo::GetMapSelType(kx_mapjump::GetNowMapNo());
    return type == KX_MT::FIELD || type == KX_MT::FIELD_SHIP;
}

// On the world field, the block under the player must be one that a resumed game can load.
bool CanSuspendSaveFieldBlock() {
    if (kx_mapjump::GetNowMapNo() != kWorldFieldMap) return true;
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    if (!player) return false;
    const int code = kx_fieldmap::GetFieldCord(player->GetPosition(), kx_fieldmap::IsMapBGMode());
    return field_sub::GetMemMapTable(code, kx_fieldmap::GetFieldActiveWorldID()) != nullptr;
}

// Empty when there is none.
std::string_view ReasonAgainstSuspendSave() {
    const auto isListed = [](const auto& table) { return std::ranges::count(table, kx_mapjump::GetNowMapName()) > 0; };
    const bool onField = CanSuspendSaveField();
    // `anywhere` waives only the encounter test. On t01 a tile of 0 is accepted, while on s22 it
    // is refused, as it is on the field; the tests after it hold for every map.
    const bool anywhere = !onField && isListed(suspend_save_possible_map_table_extend);
    const bool mapAllows = onField ? CanSuspendSaveFieldBlock() : anywhere || isListed(suspend_save_possible_map_table);
    if (!mapAllows) return "ここはフィールドマップじゃないのでちゅうだんセーブ不可";
    if (!onField) Debug::Log("ここはちゅうだんセーブ可能なマップ");
    if (!anywhere && EncountTileNo() <= 0) return "ここはエンカウントしないのでちゅうだんセーブ不可";
    if (kx_mapjump::InInterior()) return "ここは室内なのでセーブ不可";
    if (kx_ctrl::main_ctrl_info().IsOnTarap()) return "ここはタラップの上なのでちゅうだんセーブ不可";
    if (state().isDisableSuspendSave) return "無効化フラグによって、ちゅうだんセーブ不可";
    return {};
}

}  // namespace

// Leaves the result of the last save alone, so `HasAnySaveError` still answers for it.
void Initialize() {
    EnableSuspendSave(true);
    SkipMapJumpAutoSave = false;
    DisableMapJumpAutoSave = false;
}

void EnableSuspendSave(bool allow) { state().isDisableSuspendSave = !allow; }

bool StartSave(eSaveCommonProcess slot, eAutoSaveType autoSaveType, int autoSaveNo, bool reverse, bool create,
               int eventNo, const std::optional<std::string>& mapName) {
    // Set first, so that every early return below counts as a failed save in `HasAnySaveError`.
    state().lastSaveFailed = true;
    // The backup slot passes the range test, but it gets its game only along with an auto save and
    // cannot be asked for by itself.
    if (!IsIegalSlot(slot) || slot == ClearDataBackupSlot) return false;

    const auto copy = CopyToSave();
    if (slot < SlotNum) {
        SetAdventureLog(*copy, create);
    } else if (slot == SuspendSlot) {
        SetSuspendData(*copy, eAutoSaveType::None, std::nullopt);
    } else if (autoSaveNo < 0) {
        // `eventNo` counts only on this path: with `autoSaveNo` 3 and `eventNo` 7 the fixed place
        // is used and the 7 is dropped.
        SetSuspendData(*copy, autoSaveType, mapName);
        if (eventNo >= 0) copy->SuspendData.set_ResumeEventNo(eventNo);
    } else if (!SetFixedPlace(*copy, autoSaveNo, reverse)) {
        return false;
    }
    state().lastSaveFailed = !Write(slot, *copy);
    return !state().lastSaveFailed;
}

bool StartSave(eSaveCommonProcess slot, int autoSaveNo, bool reverse, bool create, int eventNo) {
    return StartSave(slot, eAutoSaveType::None, autoSaveNo, reverse, create, eventNo, std::nullopt);
}

bool HasAnySaveError() { return state().lastSaveFailed; }

// `StartSave` does not ask this, so whoever offers a suspend save has to. The debug switch passes
// over every test, the disable flag included.
bool IsThisPlaceCanSuspendSave() {
    if (DebugDefs::UI_CHUDANSAVE_ANYWHERE) {
        Debug::Log("デバッグ機能でちゅうだんセーブ可");
        return true;
    }
    const std::string_view reason = ReasonAgainstSuspendSave();
    Debug::Log(reason.empty() ? "ちゅうだんセーブ可" : reason);
    return reason.empty();
}

void ReturnTitleScene() {
    mloop::GetMainScene().InitSeSrc();
    mloop::GetMainScene().InitSeBas();
    kx_menu::GetCmdArgInfo().endact = KX_CMDENDACT_GOTO_TITLE;
}

}  // namespace kx::SaveCommonProcess
