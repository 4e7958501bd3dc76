/*
 * Builds the main characters and manages the memory and files their bodies, clothes, weapons and
 * motions come from. The Alloc functions first cut buffers for each character out of a parent
 * stack; LoadMainChara then reads the base pack, builds the coffins and bodies, and adds dress,
 * weapon and equipment. Extra motions follow the map type in g_NowCtrlExtMotType and share one
 * stack, so a change of controlled character deletes the old motions before it loads new ones. The
 * remaining functions make file names from ids and items or adjust the characters in the scene.
 */
#include "field/chara/kx_mainchara.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_cmn.hpp"
#include "chara/character2.hpp"
#include "chara/equip_man.hpp"
#include "chara/stage_character.hpp"
#include "field/chara/kx_mainchara_state.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/pack_file.hpp"
#include "save/itemdata.hpp"
#include "save/user_param.hpp"

namespace kx::kx_mainchara {
namespace {

constexpr std::string_view kBasePack = "chara/mainc_base.pak";
constexpr std::string_view kCoffinFile = "kanoke.chr";
constexpr std::string_view kStandMotion = "立ち";
constexpr std::string_view kFennikNode = "obj11";
constexpr int kFennikHiddenBit = 58;
constexpr int kTitleMembers = 2;
constexpr int kMaxExtraPacks = 16;
// This table and kWeaponBuffers are indexed by main character id, so each needs an entry for every
// character that Served can count.
constexpr std::array kDressBuffers = {KX_CHARA_DRESS_BUFF, KX_CHARA_DRESS_BUFF, KX_CHARA_DRESS_BUFF,
                                      KX_CHARA_DRESS_BUFF};
constexpr std::array kWeaponBuffers = {KX_CHARA_WEAPON_BUFF1, KX_CHARA_WEAPON_BUFF2, KX_CHARA_WEAPON_BUFF3,
                                       KX_CHARA_WEAPON_BUFF4};
/// The extra motions of each map type take the same room. A type beyond the table comes from the map table.
constexpr std::array kExtMotionBuffers = {KX_CHARA_EXTMOT_BUFF, KX_CHARA_EXTMOT_BUFF, KX_CHARA_EXTMOT_BUFF,
                                          KX_CHARA_EXTMOT_BUFF, KX_CHARA_EXTMOT_BUFF, KX_CHARA_EXTMOT_BUFF};
/// The data ids of the controlled character's extra motions.
constexpr int kExtMotionIds[] = {1, 4};
constexpr int kFirstEventExtId = 100, kLastEventExtId = 117;
constexpr int kBattleEntryDataId = 2;

struct Coffin {
    int id;
    std::string_view name;
};
constexpr Coffin kCoffinCopies[] = {{MAIN_CHARA_COFFIN_SCENE_N1, "coffin1"}, {MAIN_CHARA_COFFIN_SCENE_N2, "coffin2"}};

bool IsMainChara(int id) { return id >= 0 && id < MAIN_CHARA_NUM; }

// The title needs only the first two characters; the other modes take all of them.
int Served(MCHARA_MEM mode) { return mode == MCHARA_MEM_TITLE ? kTitleMembers : MAIN_CHARA_NUM; }

/// Reads into the scene's free read area; the null cursor when the read cannot start.
void AttachBuffer(mgCStack& parent, mgCStack& stack, int units) {
    stack.SetBuffer(parent.Alloc(units), units);
    // Aligning after the allocation prepares the parent for the block that comes next, not for
    // this one.
    parent.Align64();
}

// Loads the coffin once and copies it to two more scene places. A copy that already exists is
// initialized again in place; a new one enters the scene only after it has been filled.
void LoadCoffin(kxCScene& scene, const FileBytePtr& pack, mgCStack& stack) {
    const FileBytePtr entry = file::GetPackFile(pack, kCoffinFile);
    const Ref<CCharacter2> coffin = scene.GetCharacter(MAIN_CHARA_COFFIN_SCENE_NO);
    if (!entry || !coffin) return;
    coffin->Initialize(1);
    EasyLoadChrFile(*coffin, entry, stack, true);
    scene.SetStatus(SCNID::CHARA, MAIN_CHARA_COFFIN_SCENE_NO, SCN_ST::LOAD);
    scene.SetType(SCNID::CHARA, MAIN_CHARA_COFFIN_SCENE_NO, SCN_TYPE::CHARA);
    for (const Coffin& copy : kCoffinCopies) {
        Ref<CCharacter2> chara = scene.GetCharacter(copy.id);
        const bool fresh = !chara;
        if (fresh) chara = MakeRef<CCharacter2>();
        chara->Initialize(1);
        coffin->Copy(*chara, &stack);
        if (fresh) scene.AssignChara(copy.id, chara, std::string(copy.name));
    }
}

// Builds one character from the base pack. The head records must exist already, since the last
// lines write into gMainCharaHead without testing it. If the file or the scene character is
// missing, that character is skipped.
void LoadBody(kxCScene& scene, const FileBytePtr& pack, mgCStack& stack, int id) {
    const FileBytePtr entry = file::GetPackFile(pack, CXXX_BASE1_CHR[id]);
    const Ref<CCharacter2> body = scene.GetCharacter(id);
    if (!entry || !body) return;
    body->Initialize(1);
    EasyLoadChrFile(*body, entry, stack, true);
    if (body->stageCharacter) body->stageCharacter->MainCharaID = id;
    scene.SetStatus(SCNID::CHARA, id, SCN_ST::LOAD);
    scene.SetType(SCNID::CHARA, id, SCN_TYPE::CHARA);
    body->DrawFlag.AlphaFadeCnt = 1.0f;
    body->SetMotion(kStandMotion, MTN::PLAY);
    stack.Align64();
    npcload::BuildNPCCharaSub(*body, stack);
    CMainCharaTurnHead& head = (*state().gMainCharaHead)[id];
    head.Initialize();
    head.m_TurnHead.Entry(id, -1, 0.5f);
    head.m_TurnHead.SetAutoMode(CTurnHead::CTURN_TYPE::OFF);
}

}  // namespace

State& state() { return engine::Immortal<State>(); }

// Turns a character id into the number used in file names: 0, 1, 2 and 3 become 1, 2, 4 and 3.
// Other ids give 0.
int _convert_mainchara_IDtoData(int id) {
    constexpr std::array kModelNumbers = {1, 2, 4, 3};
    return IsMainChara(id) ? kModelNumbers[id] : 0;
}

// Puts the shared state back to its start: a new equipment manager, no heads, and each stack
// initialized. GetEquipListMan calls this if nobody has done so before.
void StaticInit() {
    State& s = state();
    s.EquipListMan = MakeRef<CEquipMan>();
    s.EquipListMan->Initialize();
    s.gMainCharaHead.reset();
    s.MainCtrlExMapStack.Init();
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) {
        s.MainCharaBtlInStack[id].Init();
        s.MainCharaStackDress[id].Init();
        for (mgCStack& stack : s.MainCharaStackAccessory[id]) stack.Init();
    }
    s.mainchara_draw_attr = 0;
    s.g_NowCtrlExtMotType = 0;
}

// Detaches the dress, weapon and shield buffers of all characters before it hands out new ones, so
// that a character the mode does not serve keeps no old buffer. Shield buffers are given out
// separately and have to be allocated after this call.
void AllocMainCharaStack(mgCStack* stack, MCHARA_MEM mode) {
    if (!stack) return;
    State& s = state();
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) {
        s.MainCharaStackDress[id].SetBuffer(nullptr, 0);
        for (mgCStack& accessory : s.MainCharaStackAccessory[id]) accessory.SetBuffer(nullptr, 0);
    }
    const int served = Served(mode);
    for (int id = 0; id < served; ++id) AttachBuffer(*stack, s.MainCharaStackDress[id], kDressBuffers[id]);
    for (int id = 0; id < served; ++id) {
        AttachBuffer(*stack, s.MainCharaStackAccessory[id][kWeaponStack], kWeaponBuffers[id]);
    }
}

// Without a parent stack, or with on false, the battle entry buffers are detached.
void AllocMainCharaBtlInStack(mgCStack* stack, bool on) {
    for (mgCStack& entry : state().MainCharaBtlInStack) {
        if (stack && on) {
            AttachBuffer(*stack, entry, KX_CHARA_BTLIN_BUFFER);
        } else {
            entry.SetBuffer(nullptr, 0);
        }
    }
}

void AllocMainCharaShieldStack(mgCStack* stack, bool on) {
    for (auto& accessory : state().MainCharaStackAccessory) {
        mgCStack& shield = accessory[kShieldStack];
        shield.SetBuffer(nullptr, 0);
        if (on && stack) AttachBuffer(*stack, shield, KX_CHARA_SHIELD_BUFF);
    }
}

// Uses memory of the caller, which must offer at least KX_CHARA_SHIELD_BUFF units and outlast its
// use by the stack.
void AllocMainCharaShieldStack(int id, const BytePtr& buffer) {
    if (mgCStack* shield = GetAccessoryStack(id, kShieldStack)) shield->SetBuffer(buffer, KX_CHARA_SHIELD_BUFF);
}

bool IsNeedSheidMap() { return kx_mapinfo::IsBootBattle(kx_mapjump::GetMainMapNo()); }

mgCStack* GetDressStack(int id) { return IsMainChara(id) ? &state().MainCharaStackDress[id] : nullptr; }

// Null for an id or type out of range, so callers have to test the result.
mgCStack* GetAccessoryStack(int id, int type) {
    if (!IsMainChara(id) || type < 0 || type > kShieldStack) return nullptr;
    return &state().MainCharaStackAccessory[id][type];
}

CEquipMan& GetEquipListMan() {
    State& s = state();
    if (!s.EquipListMan) StaticInit();
    return *s.EquipListMan;
}

// Starts a background read and returns at once. The buffer holds the file only when ReadBGSync
// reports that nothing is pending; a null result means that the read did not start.
FileBytePtr ReadToFreeArea(kxCScene& scene, std::string_view name, std::string_view without) {
    FileBytePtr buffer = scene.GetReadBufferEasy();
    if (file::LoadFileBG(name, buffer)) return buffer;
    file::ReportNotLoaded(name, without);
    return {};
}

mgCStack* BattleInStack(int id) { return IsMainChara(id) ? &state().MainCharaBtlInStack[id] : nullptr; }

// Runs over several frames. The stacks from AllocMainCharaStack must be in place, as the weapons
// are loaded into them. If the base pack cannot be read it ends early, and the party has no
// bodies.
engine::Routine LoadMainChara(Link<kxCScene> scene, Link<mgCStack> stack, MCHARA_MEM mode) {
    State& s = state();
    GetEquipListMan().Initialize();
    const int served = Served(mode);
    // A negative type means that no extra motions are chosen yet; LoadControlCharaPack2 refuses to
    // load until LoadControlCharaPack1 has set one.
    s.g_NowCtrlExtMotType = -1;
    const FileBytePtr pack = ReadToFreeArea(*scene, kBasePack, "the party has no bodies");
    if (!pack) co_return;
    co_yield engine::nextFrame;
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    LoadCoffin(*scene, pack, *stack);
    // LoadBody writes to these records, so they are made before the first body.
    s.gMainCharaHead.emplace();
    for (int id = 0; id < served; ++id) LoadBody(*scene, pack, *stack, id);
    SaveInitSwordMat(*scene);
    scene->SetActive(SCNID::CHARA, user_param::GetPartyLiveTop());

    // Dress, weapon and equipment build on the finished bodies and therefore come after the loop
    // above. A weapon number of 0 or less means there is none to attach.
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) co_yield KxDressChange(scene, id, CheckDressChange(id));
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) {
        const int weapon = kx_main::SaveData().UserData.GetNowEquipNo(id, EQUIP_ITEM_WEAPON);
        if (weapon > 0) co_yield KxAttachWeapon(scene, id, weapon, GetAccessoryStack(id, kWeaponStack));
    }
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) {
        AttachMainCharaEquipment(*scene, id);
        EquipDrawOnOff(*scene, id, EQUIP_DRAW_WEAPON);
    }
}

void EasyLoadChrFile(CCharaSnd& chara, const FileBytePtr& file, mgCStack& stack, bool outline) {
    chara.LoadChrFile(btl_cmn::RequestLoad(file, std::string(mloop::chara_build_cfgname), stack, outline));
}

// Returns the file's size, or 0 if the id is not a main character or the load fails. With bg true
// the size only shows that the read has started, and the caller still has to wait for the data.
int LoadEventCommonMotion(FileBytePtr& file, int id, bool bg) {
    std::string name;
    if (!GetEventMotionFile(id, name)) return 0;
    if (bg) {
        int size = 0;
        return file::LoadFileBG(name, file, size) ? size : 0;
    }
    Debug::LogWarning("イベント用モーションデータの同期ロード処理が呼ばれているよ \n");
    int size = 0;
    return file::LoadFile2(name, file, size) ? size : 0;
}

// The controlled character's extra motions

engine::Routine LoadControlCharaPack1(Link<kxCScene> scene, int id, int mapNo, Link<mgCStack> stack) {
    if (!IsMainChara(id)) co_return;
    State& s = state();
    const int type = kx_mapinfo::GetMapExtMotType(std::max(mapNo, 0));
    // The type has to be stored before the name is made, because the short form of
    // GetControlCharaExtPackFile reads it from the state.
    s.g_NowCtrlExtMotType = std::max(type, 0);
    std::string name;
    GetControlCharaExtPackFile(id, name);

    stack->Align64();
    const int units = engine::HasIndex(kExtMotionBuffers, s.g_NowCtrlExtMotType)
                          ? kExtMotionBuffers[s.g_NowCtrlExtMotType]
                          : KX_CHARA_EXTMOT_BUFF;
    // This buffer stays in use after the routine ends: later changes of character empty it and
    // fill it again through BuildControlCharaPack.
    s.MainCtrlExMapStack.SetBuffer(stack->Alloc(units), units);

    FileBytePtr pack = scene->GetReadBufferEasy();
    if (!file::LoadFileBG(name, pack)) co_return;
    co_yield engine::nextFrame;
    while (file::ReadBGSync()) co_yield engine::nextFrame;
    BuildControlCharaPack(*scene, pack, id);
}

FileBytePtr LoadControlCharaPack2(kxCScene& scene, int chara_no, int prev_id, bool async) {
    return LoadControlCharaPack2(scene, chara_no, prev_id, BytePtr(), async);
}

// Swaps the extra motions when control passes to another character. With async true it returns
// while the read still runs, and the caller has to wait and then call BuildControlCharaPack.
// Otherwise the motions are built on return.
FileBytePtr LoadControlCharaPack2(kxCScene& scene, int chara_no, int prev_id, BytePtr buffer, bool async) {
    if (!IsMainChara(chara_no) || state().g_NowCtrlExtMotType < 0) return {};
    // The old motions were loaded into MainCtrlExMapStack, which is about to be emptied, so they
    // are taken off the previous character first. They are gone even if the new file then fails to
    // load.
    if (const Ref<CCharacter2> previous = scene.GetCharacter(prev_id)) DeleteControlCharaExtMot(*previous);
    std::string name;
    GetControlCharaExtPackFile(chara_no, name);
    FileBytePtr pack = buffer ? FileBytePtr(buffer) : FileBytePtr(scene.GetReadBufferEasy());
    if (async) return file::LoadFileBG(name, pack) ? pack : FileBytePtr();
    if (!file::LoadFile2(name, pack)) return {};
    BuildControlCharaPack(scene, pack, chara_no);
    return pack;
}

std::optional<std::string> LoadControlCharaPack2_name(int chara_no) {
    std::string name;
    if (state().g_NowCtrlExtMotType < 0 || !GetControlCharaExtPackFile(chara_no, name)) return std::nullopt;
    return name;
}

// Loads each chr file of the pack, up to 16, into the shared stack. The stack is cleared before
// the arguments are tested, so a missing pack leaves it empty.
void BuildControlCharaPack(kxCScene& scene, const FileBytePtr& pack, int chara_no) {
    State& s = state();
    s.MainCtrlExMapStack.Clear();
    const Ref<CCharacter2> chara = scene.GetCharacter(chara_no);
    if (!chara || !pack) return;
    std::array<FileBytePtr, kMaxExtraPacks> members;
    const int count = file::GetPackFileExt(pack, "chr", members, kMaxExtraPacks);
    for (int n = 0; n < count; ++n) EasyLoadChrFile(*chara, members[n], s.MainCtrlExMapStack, false);
}

void DeleteControlCharaExtMot(CCharacter& chara) {
    for (const int id : kExtMotionIds) DeleteExtCharaData(chara, id);
    for (int id = kFirstEventExtId; id <= kLastEventExtId; ++id) DeleteExtCharaData(chara, id);
}

void DeleteExtCharaData(CCharacter& chara, int dataId) { chara.DeleteData(dataId); }

void BuildBtlInMotion(kxCScene& scene, int id, const FileBytePtr& file) {
    const Ref<CCharacter2> chara = scene.GetCharacter(id);
    mgCStack* stack = BattleInStack(id);
    // Tested before anything is cleared, so a missing file leaves the battle entry motion loaded
    // earlier in place.
    if (!file || !chara || !stack) return;
    stack->Clear();
    chara->DeleteData(kBattleEntryDataId);
    EasyLoadChrFile(*chara, file, *stack, true);
}

int GetNowCtrlExtMotType() { return state().g_NowCtrlExtMotType; }

// File names

int GetControlCharaExtPackFile(int id, std::string& out, int type) {
    if (!IsMainChara(id)) return 0;
    out = fmt::format("chara/c{:03}_exmot{}.pac", _convert_mainchara_IDtoData(id), type);
    return 1;
}

int GetControlCharaExtPackFile(int id, std::string& out) {
    return GetControlCharaExtPackFile(id, out, state().g_NowCtrlExtMotType);
}

int GetEventMotionFile(int id, std::string& out) {
    if (!IsMainChara(id)) return 0;
    out = fmt::format("event/e_motion/e_motion_c{:03}.chr", _convert_mainchara_IDtoData(id));
    return 1;
}

// Mode 1 names the battle entry motion and mode 0 the battle motion. For character 2 and motion
// set 5 they are c004_ext5.chr and c004_bt5.chr.
std::optional<std::string> make_battle_motfilename(int mode, int unit_id, int item_no) {
    if (!IsMainChara(unit_id) || (mode != 0 && mode != 1)) return std::nullopt;
    const EQUIPTYPE kind = itemdata::GetWepEquipType(item_no);
    const std::span<const CHARA_WEP_COMBIINFO> table = btmot_combi_table[unit_id];
    const auto row = std::ranges::find(table, kind, &CHARA_WEP_COMBIINFO::wep_type);
    // A weapon type without a row of its own uses the first row, so each character's table needs
    // at least one.
    const int set = (row == table.end() ? table.front() : *row).ext_mottid;
    const int model = _convert_mainchara_IDtoData(unit_id);
    return mode == 1 ? fmt::format("c{:03}_ext{}.chr", model, set) : fmt::format("c{:03}_bt{}.chr", model, set);
}

// Returns 1 even for an id outside the party. The name is then empty, or just the directory, so
// the id should be checked beforehand.
int GetBattleInExtFile(int id, std::string& out, bool withDir) {
    const int weapon = IsMainChara(id) ? kx_main::SaveData().UserData.GetNowEquipNo(id, EQUIP_ITEM_WEAPON) : 0;
    out = make_battle_motfilename(1, id, weapon).value_or("");
    if (withDir) out = "chara/" + out;
    return 1;
}

int GetBattleExtMotionFile(int id, std::string& out) {
    const int weapon = IsMainChara(id) ? kx_main::SaveData().UserData.GetNowEquipNo(id, EQUIP_ITEM_WEAPON) : 0;
    out = "chara/" + make_battle_motfilename(0, id, weapon).value_or("");
    return 1;
}

namespace {

/// "%d" in an item's model name stands for the character's model number.
std::string WithModelNumber(std::string name, int id) {
    // A plain text replacement of the first %d, not formatting. For character 2 a model called
    // arm%d becomes arm4.
    if (const auto at = name.find("%d"); at != std::string::npos) {
        name.replace(at, 2, std::to_string(_convert_mainchara_IDtoData(id)));
    }
    return name;
}

}  // namespace

// The optional must already hold a string, or the call returns 0. An item without a model fails
// too, except a dress, which falls back to the character's default skin.
int GetWeaponFileName(std::optional<std::string>& out, int id, int item, bool withDir) {
    if (id < 0 || !out) return 0;
    std::string model;
    const bool hasModel = itemdata::GetItemModelInfo(item, ITEM_MD_NRL, model, 0);
    switch (itemdata::GetItemType(item)) {
        case ITEMTYPE_SHIELD:
        case ITEMTYPE_WEP:
            if (!hasModel) return 0;
            out = WithModelNumber(model, id);
            break;
        case ITEMTYPE_DRESS: out = hasModel ? WithModelNumber(model, id) : GetDefaultSkinPath(id); break;
        default:
            if (!hasModel) return 0;
            out = model;
            break;
    }
    if (withDir) out = "item/" + *out;
    return 1;
}

int GetWeaponFileName(std::string& out, int id, int item, bool withDir) {
    // Wraps the string so that the optional holds a value, as the other form demands. out is
    // written only on success.
    std::optional<std::string> name = out;
    const int found = GetWeaponFileName(name, id, item, withDir);
    if (found) out = *name;
    return found;
}

// Names the battle model, with .chr added. Only weapons get the character's model number here;
// arg_no is passed on to the model lookup.
int GetBtlWeaponFileName(std::string& out, int id, int item, int arg_no, bool withDir) {
    std::string model;
    if (id < 0 || !itemdata::GetItemModelInfo(item, ITEM_MD_BTL, model, arg_no)) return 0;
    if (itemdata::GetItemType(item) == ITEMTYPE_WEP) model = WithModelNumber(model, id);
    out = (withDir ? "item/" : "") + model + ".chr";
    return 1;
}

// Items below 1 and failed lookups both end in the default skin, so the result is 1 in each case.
int GetDressFileName(std::string& out, int id, int item) {
    if (item < 1 || !GetWeaponFileName(out, id, item, false)) out = GetDefaultSkinPath(id);
    return 1;
}

std::string GetDefaultSkinPath(int id) { return IsMainChara(id) ? std::string(base_wpath_tbl[id]) : std::string(); }

// Odds and ends

CTurnHead* GetMainCharaHead(int id) {
    auto& heads = state().gMainCharaHead;
    return heads && IsMainChara(id) ? &(*heads)[id].m_TurnHead : nullptr;
}

void ResetMainCharaHead(kxCScene& scene) {
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) {
        if (CTurnHead* head = GetMainCharaHead(id)) {
            head->SetAutoMode(CTurnHead::CTURN_TYPE::OFF);
            head->Step(scene);
        }
    }
}

// Mode 2 sets the attribute and modes 0 and 1 clear it; another mode leaves it unchanged.
void MainCharaDrawAttrSet(int mode, int /*sub_id*/) {
    if (mode == 2) state().mainchara_draw_attr = 1;
    if (mode == 0 || mode == 1) state().mainchara_draw_attr = 0;
}

int GetMainCharaDrawAttrSet(int /*id*/) { return state().mainchara_draw_attr; }

// Handles MCHR_FENNIK_OFF alone. Despite that name a true flag shows the node on character 0, and
// false hides it.
void MainCharaObjShow(kxCScene& scene, MCHR type, bool flag) {
    if (type != MCHR_FENNIK_OFF) return;
    const Ref<CCharacter2> hero = scene.GetCharacter(0);
    if (const Ref<mgCFrame> node = hero ? hero->GetFrame(kFennikNode) : nullptr) node->SetDrawAttr(flag ? 1 : 0);
}

void MainChrFennikCtrl(kxCScene& scene) {
    // Bit 58 of the save means hidden, hence the negation.
    MainCharaObjShow(scene, MCHR_FENNIK_OFF, !kx_main::SaveData().GetBitFlag(kFennikHiddenBit));
}

void ResetMainCharaFootSe(kxCScene& scene) {
    for (int id = 0; id < MAIN_CHARA_NUM; ++id) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(id)) chara->SetFootSeNo(-1);
    }
}

void ResetVector(kxCScene& scene) {
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) chara->SetVelo(Vec3());
}

void ResetMainCharaDAPosition(kxCScene& scene, int id) {
    if (!IsMainChara(id)) return;
    std::array<Ref<CCharacter2>, 4> parts;
    GetSceneMainEquipChara(scene, id, parts);
}

void SyncChara3DData(CCharacter* from, CCharacter* to) {
    if (!from || !to) return;
    to->SetPosition(from->GetPosition());
    to->SetRotation(from->GetRotation());
    to->SetScale(from->GetScale());
}

void StageRemodel(kxCScene& scene, int id) {
    if (const Ref<CCharacter2> chara = scene.GetCharacter(id)) chara->StageResetNode();
    SetReferenceCharaParts(scene, id);
}

// Lists the scene ids of a character and its three equipment parts: 0 gives 0, 8, 9, 10 and 3
// gives 3, 17, 18, 19. Above 3 there are no parts; only the first entry is written and the count
// is 1.
int GetSceneCharaIDTable(int scene_id, std::span<int, 4> table) {
    table[0] = scene_id;
    if (scene_id > 3) return 1;
    table[1] = 3 * scene_id + 8;
    table[2] = 3 * scene_id + 9;
    table[3] = 3 * scene_id + 10;
    return 4;
}

// Fills all four places. Those beyond the count are null, as may be parts the scene does not have,
// so each one needs a test.
void GetSceneMainEquipChara(kxCScene& scene, int id, std::span<Ref<CCharacter2>, 4> out) {
    std::array<int, 4> ids{};
    const int count = GetSceneCharaIDTable(id, ids);
    for (int n = 0; n < 4; ++n) out[n] = n < count ? scene.GetCharacter(ids[n]) : nullptr;
}

}  // namespace kx::kx_mainchara
