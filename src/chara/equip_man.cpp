/*
 * Exchanges the weapon, shield and dress models of a unit when its equipment no longer matches the
 * table of what is worn. LoadCheck compares the two, requests the files and takes the old models
 * down; LoadStep, called repeatedly, builds the new ones once the reads are done. If the weapon
 * change calls for other motions, LoadStep goes through a second round of reading and building.
 * The files lie in memory borrowed from LoadCheck's caller, which must leave it alone until the
 * last build.
 */
#include "chara/equip_man.hpp"

#include "app/field/kx_dat_def.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "save/itemdata.hpp"
#include "save/user_param.hpp"

namespace kx {
namespace {

constexpr int kWeaponStack = 0, kShieldStack = 1;

bool InBattle() { return kx_main::IsBattleMode(false); }

/// The party is back on the battlefield after a menu.
bool ReturningToBattle() { return InBattle() && kx_battle::btlMainInfo().quill == KX_QUILL_MODE::REF; }

/// These have a model of their own for battles, and motions to match.
bool IsFlexible(int weaponKind) { return weaponKind == WTYPE_WHIPE || weaponKind == WTYPE_CHAIN; }

bool NeedsOtherMotions(int oldWeapon, int newWeapon) {
    const EQUIPTYPE oldKind = itemdata::GetWepEquipType(oldWeapon);
    // Two weapons of one kind share their motions, unless the kind is flexible: a change from one
    // whip to another goes on to the map check.
    if (oldKind == itemdata::GetWepEquipType(newWeapon) && !IsFlexible(oldKind)) return false;
    // Maps without battle information do not need the battle motions at all.
    return kx_mapinfo::GetMapBattleInfo(kx_mapjump::GetMainMapNo()) != 0;
}

std::optional<std::string> DressFile(int unit_id, int oldItem, int newItem) {
    if (unit_id != kx_dat_def::KX_UNIT_ID_PLAYER && unit_id != kx_dat_def::KX_UNIT_ID_TANSY) return std::nullopt;
    std::string oldName, name;
    kx_mainchara::GetDressFileName(oldName, unit_id, oldItem);
    kx_mainchara::GetDressFileName(name, unit_id, newItem);
    // Compares file names instead of items, so two items with the same file cause no reload.
    if (name == oldName) return std::nullopt;
    if (InBattle() && (kx_battle::btlChrMan().GetCharaDataBit(unit_id) & BTL_CHARABIT_HIGHTENTION)) {
        btl_ext_func::GetSkinFileName(unit_id, "SKIN_HIGHTENSION", name);
        // This name is passed on as it is, without the folder and extension added below.
        return name;
    }
    return fmt::format("chara/{0}.chr", name);
}

}  // namespace

void CEquipMan::Initialize() {
    LoadInit();
    equip_list = {};
    load_mode = loadbg_unit_id = 0;
    active_check = false;
    load_addrress = {};
}

// Leaves equip_list alone, because what is worn has to outlast a single change. LoadCheck calls it
// first, which drops the state of a change still under way.
void CEquipMan::LoadInit() {
    loadbg_chngwep = equip_sheild_ext = loadbg = false;
    loadbg_cancel_frm = 0;
    loadbg_flag = Load::Idle;
    loadbg_unit_id = -1;
    loadbg_buff = {};
    loadbg_mot = {};
}

void CEquipMan::SetItemNo(int unit_id, int item_no) {
    SetItemNo(unit_id, user_param::equip_type_convert2(item_no), item_no);
}

void CEquipMan::SetItemNo(int unit_id, int eq_type, int item_no) {
    if (HasEntry(unit_id, eq_type)) equip_list[unit_id][eq_type] = static_cast<int16_t>(item_no);
}

int CEquipMan::GetItemNo(int unit_id, int eq_no) const {
    // A unit or place outside the table reads as 0, the same as an entry that was never set.
    return HasEntry(unit_id, eq_no) ? equip_list[unit_id][eq_no] : 0;
}

void CEquipMan::LoadCheck(kxCScene& scene, int unit_id, mgCStack& stack, bool bgload, bool need_shield) {
    // Comes before LoadInit, so an invalid unit does not disturb a change in progress.
    if (!engine::HasIndex(equip_list, unit_id)) return;
    LoadInit();
    equip_sheild_ext = need_shield;
    std::array<int, EQUIP_ITEM_NUM> items{};
    kx_main::SaveData().UserData.PartyItemData.GetEquipItemNoList(unit_id, items);
    // The dress comes from its own check and replaces whatever the item list holds in that place.
    items[EQUIP_ITEM_DRESS] = kx_mainchara::CheckDressChange(unit_id);

    // Wraps the free rest of the caller's stack without allocating it there. An allocation by the
    // caller before the builds are done would overlap the files.
    load_stack.SetBuffer(stack.GetAddress(), std::max(stack.GetRemain(), 0));
    load_stack.Align64();
    load_addrress = load_stack.GetAddress();
    loadbg = bgload;
    if (loadbg) {
        file::BreakReadBG();
        file::StartReadBG();
    }

    for (const int place : {EQUIP_ITEM_WEAPON, EQUIP_ITEM_SHIELD, EQUIP_ITEM_DRESS}) {
        if (const auto name = ModelFile(unit_id, place, items[place]))
            loadbg_buff[place] = Read(*name, loadbg, "同期ロード処理が呼ばれているよ \n");
    }
    // Has to follow the reads, because it decides by the buffers which models may go.
    TakeDown(scene, unit_id, items);

    // A change of motions alone is enough to go on. Otherwise the state stays Idle, and LoadStep
    // has nothing to do.
    if (!loadbg_chngwep && std::ranges::all_of(loadbg_buff, &FileBytePtr::isNull)) return;
    loadbg_unit_id = static_cast<int8_t>(unit_id);
    loadbg_flag = Load::Models;
    loadbg_cancel_frm = loadbg ? 1 : 0;
}

std::optional<std::string> CEquipMan::ModelFile(int unit_id, int place, int item_no) {
    const int old = GetItemNo(unit_id, place);
    if (old == item_no) return std::nullopt;
    if (place == EQUIP_ITEM_DRESS) return DressFile(unit_id, old, item_no);
    // Decided before the file name is looked up, so it holds even if the weapon turns out to have
    // no file.
    if (place == EQUIP_ITEM_WEAPON) loadbg_chngwep = NeedsOtherMotions(old, item_no);
    if (place == EQUIP_ITEM_SHIELD && !equip_sheild_ext && !kx_mainchara::IsNeedSheidMap()) return std::nullopt;
    std::string name;
    if (!kx_mainchara::GetWeaponFileName(name, unit_id, item_no, false)) return std::nullopt;
    return fmt::format("item/{0}.chr", name);
}

// Places a file at the top of load_stack and gives its address, or null on failure. In the
// background, a buffer that is not null means only that the request was accepted; its contents
// count once ReadBGSync gives 0.
FileBytePtr CEquipMan::Read(const std::string& name, bool background, std::string_view syncWarning) {
    // A file larger than the room borrowed from the caller's stack goes unread, as if it were missing. The stack is
    // the battle's, the menu's, a shop's or an event's, so the report names it by what borrows it.
    if (!kx_battle::FitsReadAt(load_stack, name, "the memory that the equipment change reads into")) return {};
    FileBytePtr buffer(load_stack.GetAddress());
    int size = 0;
    if (!background) Debug::LogWarning(syncWarning);
    if (!(background ? file::LoadFileBG(name, buffer, size) : file::LoadFile2(name, buffer, size))) return {};
    // Claims the room only after success. Without it the next file would be read over this one,
    // while a failed read leaves the room free.
    load_stack.Alloc(mg_memory::GetReverseSize(size) + 1);
    load_stack.Align64();
    return buffer;
}

void CEquipMan::TakeDown(kxCScene& scene, int unit_id, std::span<const int> items) {
    for (const int place : {EQUIP_ITEM_WEAPON, EQUIP_ITEM_SHIELD}) {
        // A model whose successor was not read stays on, so that the next check tries again.
        if (!loadbg_buff[place] && items[place] >= 1 && GetItemNo(unit_id, place) >= 1) continue;
        place == EQUIP_ITEM_WEAPON ? kx_mainchara::KxDeAttachWeapon(scene, unit_id)
                                   : kx_mainchara::KxDeAttachShield(scene, unit_id);
        if (loadbg_buff[place]) SetItemNo(unit_id, place, items[place]);
    }
    if (!loadbg_buff[EQUIP_ITEM_DRESS]) return;
    // Remembered before the unit is hidden, so that BuildDress shows it again only if it was shown
    // before.
    active_check = scene.IsActive(SCNID::CHARA, unit_id);
    scene.ResetActive(SCNID::CHARA, unit_id);
    btl_pcinfo::BtlPCAddPartsDelete(unit_id);
    SetItemNo(unit_id, EQUIP_ITEM_DRESS, items[EQUIP_ITEM_DRESS]);
}

// Gives 1 only while the model files are awaited. The motions are read and built in later calls,
// so the calls have to go on after the first 0.
int CEquipMan::LoadStep(kxCScene& scene) {
    if (loadbg_flag == Load::Models) {
        // After a background request, one call passes before the state of the reads is asked for.
        if (loadbg_cancel_frm > 0) return --loadbg_cancel_frm, 1;
        if (file::ReadBGSync()) return 1;
        BuildModels(scene);
        // The motion files reuse the memory of the model packs, so BuildModels must have finished
        // with them. From here on loadbg_buff points to memory that may be overwritten.
        load_stack.Clear();
        load_stack.Align64();
        if (loadbg_chngwep) ReadMotions(scene);
        loadbg_flag = loadbg_chngwep ? Load::Motions : Load::Idle;
    } else if (loadbg_flag == Load::Motions && !file::ReadBGSync()) {
        BuildMotions(scene);
        loadbg_flag = Load::Idle;
    }
    return 0;
}

void CEquipMan::BuildModels(kxCScene& scene) {
    using namespace kx_mainchara;
    const int unit = loadbg_unit_id;
    if (const FileBytePtr& pack = loadbg_buff[EQUIP_ITEM_WEAPON]) {
        // The item number is already the new one, since TakeDown entered it when the file had been
        // read.
        BuildWeaponChara(unit, GetItemNo(unit, EQUIP_ITEM_WEAPON), scene, pack, *GetAccessoryStack(unit, kWeaponStack));
        btl_ext_func::SetLightShamsheer(scene, InBattle());
    }
    if (const FileBytePtr& pack = loadbg_buff[EQUIP_ITEM_SHIELD]) {
        BuildShieldChara(unit, GetItemNo(unit, EQUIP_ITEM_SHIELD), scene, pack, *GetAccessoryStack(unit, kShieldStack));
    }
    if (loadbg_buff[EQUIP_ITEM_DRESS]) BuildDress(scene);
    AttachMainCharaEquipment(scene, unit);

    EquipDrawOnOff(scene, unit, InBattle() ? EQUIP_DRAW_ALL : EQUIP_DRAW_WEAPON);
    // In battle the unit stays hidden after the change, unless the party is just returning from a
    // menu.
    if (InBattle()) btl_ext_func::SetCharaActive(scene, unit, false);
    if (ReturningToBattle()) btl_ext_func::SetCharaActive(scene, unit, true);
}

void CEquipMan::BuildDress(kxCScene& scene) {
    const int unit = loadbg_unit_id;
    const Ref<CCharacter2> chara = scene.GetCharacter(unit);
    if (!chara) return;
    kx_mainchara::KxDressSkinBuild(*chara, loadbg_buff[EQUIP_ITEM_DRESS], *kx_mainchara::GetDressStack(unit));
    btl_pcinfo::BtlPCAddPartsBuild(unit, loadbg_buff[EQUIP_ITEM_DRESS]);
    if (active_check) scene.SetActive(SCNID::CHARA, unit);
    chara->SetMotion("立ち", MTN::NO_LOOP | MTN::NO_INT);
    kx_mainchara::AttachMainCharaEquipment(scene, unit);
}

void CEquipMan::ReadMotions(kxCScene& scene) {
    const int unit = loadbg_unit_id;
    std::string name;
    kx_mainchara::GetBattleInExtFile(unit, name, true);
    file::StartReadBG();
    loadbg_mot[kBattleEntry] = Read(name, loadbg, "モーションデータの同期ロード処理が呼ばれているよ \n");
    // Outside battle the entry motion is all that is needed, so the extra buffer stays null and
    // BuildMotions skips the extras.
    if (!InBattle()) return;

    if (const Ref<CCharacter2> chara = scene.GetCharacter(unit))
        kx_mainchara::DeleteExtCharaData(*chara, KX_MOTID_BTLBASE);
    kx_mainchara::GetBattleExtMotionFile(unit, name);
    // Read in the background even if the models were not, so LoadStep has to wait for ReadBGSync
    // in this round too.
    loadbg_mot[kBattleExtra] = Read(name, true, {});
    // Gets what the two reads above have left of load_stack, so it must come after them.
    btl_pcinfo::btlPCInfo()[unit].LoadBGWeapon(load_stack);
}

void CEquipMan::BuildMotions(kxCScene& scene) {
    const int unit = loadbg_unit_id;
    kx_mainchara::BuildBtlInMotion(scene, unit, loadbg_mot[kBattleEntry]);
    if (loadbg_mot[kBattleExtra]) BuildBattleExtras(scene);
    if (!ReturningToBattle()) return;
    btl_ext_func::SetCharaActive(scene, unit, true);
    btl_ext_func::SetBaseMotion(scene, unit, MTN::NO_INT);
    if (const Ref<CCharacter2> chara = scene.GetCharacter(unit)) chara->TexAnimeOn("戦闘顔");
}

void CEquipMan::BuildBattleExtras(kxCScene& scene) {
    const int unit = loadbg_unit_id;
    mgCStack& stack = kx_battle::btlMainInfo().stack_extmot[unit];
    // The motions are built from the start of the unit's own stack, so nothing in it may still be
    // in use. ReadMotions has deleted the data of KX_MOTID_BTLBASE beforehand.
    stack.Clear();
    kx_battle::BuildExtMotion(scene, stack, unit, loadbg_mot[kBattleExtra], true, true);
    CBtlPCInfo& extras = btl_pcinfo::btlPCInfo()[unit];
    // Chosen before BuildWeapon, by the weapon kind in the save data: 1 for whips and chains, 0
    // for the rest.
    extras.ChangeWeapon(IsFlexible(kx_main::SaveData().UserData.CheckSwordType(unit)) ? 1 : 0);
    extras.BuildWeapon(scene);
    kx_battle::BuildBlade(scene, loadbg_mot[kBattleExtra], unit);

    // One step puts it into its new stance before it is next shown.
    btl_ext_func::SetCharaActive(scene, unit, true);
    btl_ext_func::CheckBaseMotion(scene, unit);
    if (const Ref<CCharacter2> chara = scene.GetCharacter(unit)) chara->Step(1.0f);
    // Hidden again after the step; BuildMotions then shows the unit if the party is returning from
    // a menu.
    btl_ext_func::SetCharaActive(scene, unit, false);
}

}  // namespace kx
