/*
 * Builds the models of the side 1 combatants, hands them to the scene, and tells how many further
 * monsters would fit. For each model file the first model built is kept as the origin; those
 * placed in the scene are copies of it, so later monsters with the same file need no read. Load
 * lists the combatants, then repeated calls of Step request one unit's files, wait for them, build
 * and place. MemoryCheck and PartyWidthCheck are dry runs for calling in more monsters.
 * DeleteOriginAll releases the models together with their stacks and the bookkeeping areas.
 */
#include "battle/present/build_monster.hpp"

#include <filesystem>

#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/kx_encounter.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "chara/character2.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

constexpr int kMonsterSide = 1;
constexpr int kUnitFirst = 100, kUnitLast = 999;
// Memory units of a model: its table size in KB plus these, times 64 (1 KB is 64 units).
constexpr int kOriginExtraKb = 30, kCopyExtraKb = 12, kUnitsPerKb = 64;
// A build that leaves most of the read stack unused is sized as a small one.
constexpr float kReadStackShare = 0.8f;
constexpr int kSmallBuildUnits = 1280;
// Two units whose models need more.
constexpr int kLargeUnitA = 440, kLargeUnitAExtra = 28'800;
constexpr int kLargeUnitB = 174, kLargeUnitBExtra = 20'480;
// The memory check's reservations, in bytes on top of the table's KB.
constexpr int kMemCheckOriginExtra = 51'200, kMemCheckCopyExtra = 26'624;
constexpr int kMemCheckSlots = 16;
constexpr int kDefaultMostMonsters = 12;
constexpr float kFitTolerance = 2.0f;
constexpr float kFadeStep = 0.05f;
constexpr int kDeadModelTextureBlock = 395;
constexpr const char* kDeadModelEntry = "dead.chr";
// Status bits of a placed monster (load, active, assigned, shadow off) and of the guest and death model.
constexpr SCN_ST kPlacedStatus = static_cast<SCN_ST>(15);
constexpr SCN_ST kLoadedStatus = static_cast<SCN_ST>(7);

const MONSTER_DATA* MonsterData(int unit_id) { return kx_battle_data::btlMonsterID().GetData(unit_id); }

// Whether the two units load the same file (by the model or by the blur name).
bool SameFile(int a, int b, bool blur) {
    const MONSTER_DATA* const da = MonsterData(a);
    const MONSTER_DATA* const db = MonsterData(b);
    // A unit without data matches nothing, not even itself.
    if (!da || !db) return false;
    return blur ? da->szBlurFileName == db->szBlurFileName : da->szCHRFileName == db->szCHRFileName;
}

void QueueRead(const std::string& path, mgCStack& read_stack) {
    const int size = file::GetFileSize(path);
    if (size <= 0 || !kx_battle::FitsReadStack(read_stack, path, size)) return;
    FileBytePtr target{read_stack.GetAddress(), path, 0};
    if (!file::LoadFileBG(path, target)) return;
    // The space is reserved only once the request is accepted, and it keeps the next file from
    // landing on this one. The extra unit covers the remainder: 1,601 bytes take 100 + 1 units.
    read_stack.Alloc64(size / 16 + 1);
}

// The file as the background reader holds it; null when it was not read.
FileBytePtr ReadData(std::string_view path) {
    const BG_READ_INFO* const read = file::GetReadBGFile(path);
    return read && read->read_size > 0 ? read->GetFileBytePtr() : FileBytePtr{};
}

// A fresh stack of its own for one model.
mgCStack& NewModelStack(std::vector<Ref<mgCStack>>& stacks, int units) {
    // The list holds a reference, so the stack returned stays valid when the list grows and lives
    // until DeleteOriginAll clears the list.
    const Ref<mgCStack> stack = MakeRef<mgCStack>();
    stack->SetBuffer(std::max(units, 1));
    stacks.push_back(stack);
    return *stack;
}

std::vector<Ref<mgCStack>>& ModelStacks() { return engine::Immortal<std::vector<Ref<mgCStack>>>(); }

void DeleteModel(Ref<CCharacter2>& chr) {
    if (chr) chr->DeleteChara();
    chr = nullptr;
}

}  // namespace

CBuildMonster::CBuildMonster() { Init(); }

// Only the tables are emptied here: DeleteChara is not called on the models and their stacks stay.
// DeleteOriginAll is the way to release them.
void CBuildMonster::Init() {
    chr_num = chr_cnt = origin_num = cpy_num = 0;
    stat = BUILD_STAT::INIT;
    for (int i = 0; i < kOriginMax; ++i) ClearOrigin(i);
    for (int i = 0; i < kCopyMax; ++i) ClearCopy(i);
}

void CBuildMonster::ClearOrigin(int i) {
    const auto k = static_cast<size_t>(i);
    origin_unit_id[k] = -1;
    origin_chr[k] = origin_blur[k] = nullptr;
    origin_used[k] = false;
    origin_addr[k] = {};
}

void CBuildMonster::ClearCopy(int i) {
    const auto k = static_cast<size_t>(i);
    cpy_unit_id[k] = -1;
    cpy_chr[k] = cpy_blur[k] = nullptr;
    cpy_used[k] = false;
    cpy_addr[k] = {};
}

void CBuildMonster::Load(CBattleCharaMan& btl_chr_man, mgCStack& monster_stack) {
    Init();
    std::array<BTL_CHARA_INFO*, kCharaMax> listed{};
    chr_num = btl_chr_man.ChooseSide(kMonsterSide, listed, kCharaMax, true, true, false, -1, true);
    chr_num = std::clamp(chr_num, 0, kCharaMax);
    for (int i = 0; i < chr_num; ++i) {
        const BTL_CHARA_INFO* const chara = listed[static_cast<size_t>(i)];
        chr_inf[static_cast<size_t>(i)] = chara ? ListedChara{chara->unit_id, chara->scene_id} : ListedChara{};
    }
    stack.Init();
    // The area is cut from monster_stack when that has room; otherwise the builder allocates a
    // buffer of its own of the same size.
    const BytePtr area = monster_stack.AllocTest(kStackUnits) ? monster_stack.Alloc64(kStackUnits) : BytePtr{};
    if (area) {
        stack.SetBuffer(area, kStackUnits);
    } else {
        stack.SetBuffer(kStackUnits);
    }
}

int CBuildMonster::Step(kxCScene& scene, mgCStack& read_stack) {
    // A call handles one state. A unit passes LOAD, then BUILD, which repeats while the reader is
    // busy; a guest, if there is one, goes first through its own pair of states. DONE and NODATA
    // do nothing, so further calls change nothing.
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    switch (stat) {
        case BUILD_STAT::INIT: stat = info.wendrel_scene_id >= 1 ? BUILD_STAT::LOAD_WENDREL : BUILD_STAT::LOAD; break;
        case BUILD_STAT::LOAD:
        case BUILD_STAT::LOAD_WENDREL: {
            const bool guest = stat == BUILD_STAT::LOAD_WENDREL;
            if (!guest && chr_cnt >= chr_num) {
                stat = BUILD_STAT::DONE;
                break;
            }
            const int unit_id = guest ? info.wendrel_unit_id : chr_inf[static_cast<size_t>(chr_cnt)].unit_id;
            Debug::Assert(unit_id >= 0, "CBuildMonster.Step(): unit_id({0}) is wrong. \n", unit_id);
            // The read memory serves one unit at a time. It can be cleared here because the unit
            // before has already been built from it.
            file::ClearReadBG();
            read_stack.Clear();
            LoadBG(unit_id, read_stack);
            stat = guest ? BUILD_STAT::BUILD_WENDREL : BUILD_STAT::BUILD;
            break;
        }
        case BUILD_STAT::BUILD: {
            if (kx_main::kxReadBGSync()) break;
            const ListedChara& chara = chr_inf[static_cast<size_t>(chr_cnt)];
            BuildAndPlace(scene, chara.unit_id, chara.scene_id, read_stack, kPlacedStatus);
            // The count moves on whether or not the model was built, so a missing file costs one
            // monster and does not stop the rest.
            ++chr_cnt;
            stat = chr_cnt < chr_num ? BUILD_STAT::LOAD : BUILD_STAT::DONE;
            break;
        }
        case BUILD_STAT::BUILD_WENDREL: {
            if (kx_main::kxReadBGSync()) break;
            BuildAndPlace(scene, info.wendrel_unit_id, info.wendrel_scene_id, read_stack, kLoadedStatus);
            if (const Ref<CCharacter2> guest = scene.GetCharacter(info.wendrel_scene_id))
                guest->SetSoundID(info.BasicBtlSndID);
            stat = BUILD_STAT::LOAD;
            break;
        }
        case BUILD_STAT::DONE:
        case BUILD_STAT::NODATA: break;
    }
    return 0;
}

void CBuildMonster::BuildAndPlace(kxCScene& scene, int unit_id, int scene_id, mgCStack& read_stack, SCN_ST status) {
    Build(scene, unit_id, read_stack, false, false);
    Ref<CCharacter2> chr, blur;
    // Build answers 1 even when no model came out, so the copy handed out by GetChara is the real
    // test.
    if (GetChara(unit_id, chr, blur) == 0 || !chr) return;
    if (scene.AssignChara(scene_id, chr) < 0) return;
    scene.SetStatus(SCNID::CHARA, scene_id, status);
    scene.SetType(SCNID::CHARA, scene_id, SCN_TYPE::NPC);
}

void CBuildMonster::LoadBG(int unit_id, mgCStack& read_stack) {
    // A unit whose file already has an origin needs no read, because its model is copied from
    // memory. Ids outside 100 to 999 are ignored.
    if (unit_id < kUnitFirst || unit_id > kUnitLast || GetOriginChara(unit_id)) return;
    const MONSTER_DATA* const data = MonsterData(unit_id);
    if (!data) return;
    QueueRead(btl_file::GetCharacterDirFixPath(data->szCHRFileName), read_stack);
    if (!data->szBlurFileName.empty()) QueueRead(btl_file::GetCharacterDirFixPath(data->szBlurFileName), read_stack);
}

// When the unit has no origin yet, the call makes it and then calls itself once to build the first
// copy; in that second call has_origin is true, which ends the recursion. 0 comes back only when a
// copy is asked for without an origin.
int CBuildMonster::Build(kxCScene& scene, int unit_id, mgCStack& read_stack, bool direct, bool copy) {
    const bool has_origin = GetOriginChara(unit_id) != nullptr;
    if (!has_origin && copy) return 0;

    int copy_kb = 0;
    const int size_kb = kx_battle_data::btlMonsterID().GetUseMemorySize(unit_id, copy_kb);
    // With 200 KB in the table an origin takes (200 + 30) * 64 = 14,720 units; with 40 KB for a
    // copy it takes (40 + 12) * 64 = 3,328.
    int units = has_origin ? (copy_kb + kCopyExtraKb) * kUnitsPerKb : (size_kb + kOriginExtraKb) * kUnitsPerKb;
    // Take a read stack of 100,000 units with 10,000 in use: 80,000 is more than 10,000 + 14,720,
    // so the size drops to 1,280. The two large units get their extra afterwards and so keep it.
    if (!direct &&
        kReadStackShare * static_cast<float>(read_stack.GetSize()) > static_cast<float>(read_stack.GetUsed() + units))
        units = kSmallBuildUnits;
    if (unit_id == kLargeUnitA) units += kLargeUnitAExtra;
    if (unit_id == kLargeUnitB) units += kLargeUnitBExtra;

    // This area only accounts for the model in the builder's stack; the model itself is built in a
    // stack of its own. When there is no room the area stays empty and the build goes on.
    const BytePtr area = stack.AllocTest(units) ? stack.Alloc(units) : BytePtr{};
    Ref<CCharacter2> chr = BuildChara(unit_id, NewModelStack(ModelStacks(), units), direct);
    Ref<CCharacter2> blur = BuildBlur(unit_id, NewModelStack(ModelStacks(), units), direct);
    if (!chr) {
        DeleteModel(blur);
        return 1;
    }
    // Regist returns 1 even when its tables are full, so growth of one of the counters tells
    // whether it took the models. It is given its own references, which leaves chr and blur here
    // for the cleanup.
    const int origins_before = origin_num;
    const int copies_before = cpy_num;
    Regist(unit_id, chr, blur, area);
    const bool registered = origin_num != origins_before || cpy_num != copies_before;
    if (!registered) {
        // Full tables: the models have no owner and go at once.
        DeleteModel(chr);
        DeleteModel(blur);
        return 1;
    }
    // The models just registered became the origin: build its first copy from it.
    if (!has_origin && GetOriginChara(unit_id)) Build(scene, unit_id, read_stack, false, false);
    return 1;
}

int CBuildMonster::GetChara(int unit_id, Ref<CCharacter2>& chr, Ref<CCharacter2>& blur) {
    // A copy is handed out once: used entries are skipped until Delete frees them. The unit id has
    // to match exactly here, unlike the search for an origin, which goes by file.
    for (int i = 0; i < kCopyMax; ++i) {
        const auto k = static_cast<size_t>(i);
        if (cpy_unit_id[k] != unit_id || cpy_used[k] || !cpy_chr[k]) continue;
        cpy_used[k] = true;
        chr = cpy_chr[k];
        blur = cpy_blur[k];
        return 1;
    }
    chr = blur = nullptr;
    return 0;
}

Ref<CCharacter2> CBuildMonster::GetOriginChara(int unit_id, int* origin_id) const {
    for (int i = 0; i < kOriginMax; ++i) {
        const auto k = static_cast<size_t>(i);
        // Units that share a model file share an origin. origin_id then names the unit it was
        // built for, which can differ from unit_id.
        if (origin_unit_id[k] < 0 || !origin_chr[k] || !SameFile(origin_unit_id[k], unit_id, false)) continue;
        if (origin_id) *origin_id = origin_unit_id[k];
        return origin_chr[k];
    }
    return nullptr;
}

Ref<CCharacter2> CBuildMonster::GetOriginBlur(int unit_id) const {
    for (int i = 0; i < kOriginMax; ++i) {
        const auto k = static_cast<size_t>(i);
        // An origin without a blur model is skipped, so two units with empty blur names do not
        // count as sharing one.
        if (origin_unit_id[k] < 0 || !origin_blur[k] || !SameFile(origin_unit_id[k], unit_id, true)) continue;
        return origin_blur[k];
    }
    return nullptr;
}

int CBuildMonster::Regist(int unit_id, Ref<CCharacter2> chr, Ref<CCharacter2> blur, BytePtr area) {
    // The first model of a file becomes the origin and later ones become copies. A free copy slot
    // is one without a model, so slots emptied by Delete are used again; cpy_num counts
    // registrations and does not fall with them.
    if (GetOriginChara(unit_id)) {
        for (int i = 0; i < kCopyMax; ++i) {
            const auto k = static_cast<size_t>(i);
            if (cpy_chr[k]) continue;
            cpy_unit_id[k] = unit_id;
            cpy_chr[k] = std::move(chr);
            cpy_blur[k] = std::move(blur);
            cpy_addr[k] = std::move(area);
            ++cpy_num;
            return 1;
        }
        Debug::AssertMsg(false, "error : Regist()\n");
        return 1;
    }
    if (origin_num >= kOriginMax) {
        Debug::AssertMsg(false, "assert message: file = \"" + (chr ? chr->Name : std::string{}) + "\"");
        return 1;
    }
    const auto k = static_cast<size_t>(origin_num);
    origin_unit_id[k] = unit_id;
    origin_chr[k] = std::move(chr);
    origin_blur[k] = std::move(blur);
    origin_addr[k] = std::move(area);
    ++origin_num;
    return 1;
}

Ref<CCharacter2> CBuildMonster::BuildChara(int unit_id, mgCStack& model_stack, bool direct) {
    return BuildModel(unit_id, model_stack, direct, false);
}

Ref<CCharacter2> CBuildMonster::BuildBlur(int unit_id, mgCStack& model_stack, bool direct) {
    return BuildModel(unit_id, model_stack, direct, true);
}

Ref<CCharacter2> CBuildMonster::BuildModel(int unit_id, mgCStack& model_stack, bool direct, bool blur) {
    Ref<CCharacter2> chr;
    int origin_id = -1;
    const Ref<CCharacter2> origin = blur ? GetOriginBlur(unit_id) : GetOriginChara(unit_id, &origin_id);
    if (origin) {
        chr = MakeRef<CCharacter2>();
        chr->Initialize(1);
        origin->Copy(*chr, &model_stack);
        CBattleMotionInfoManager& motions = btl_motion::MotInfoMan();
        // Motion information is kept per unit id, so a unit that copies another unit's model also
        // needs that unit's entry under its own id. The blur does without, and its origin_id stays
        // -1.
        if (!blur && !motions.Search(unit_id, false)) motions.Copy(unit_id, origin_id);
    } else {
        const MONSTER_DATA* const data = MonsterData(unit_id);
        if (!data) return nullptr;
        const std::string& name = blur ? data->szBlurFileName : data->szCHRFileName;
        // Having no blur name is a normal case, so it returns before the error report.
        if (blur && name.empty()) return nullptr;
        const std::string path = btl_file::GetCharacterDirFixPath(name);
        chr = Build(unit_id, model_stack, path, 0, direct);
        if (!chr) {
            Debug::AssertMsg(false, "build monster failed : " + path);
            // The battle goes on without the picture, so the player and the log must learn which file it lacks.
            engine::ReportError(path, blur ? "the monster's afterimage was not read; it is not drawn"
                                           : "the monster's model was not read; the monster is not drawn");
            return nullptr;
        }
    }
    chr->SetMotion("立ち", MTN::PLAY);
    chr->SetFadeFlag(true);
    chr->SetDistClipFlag(false);
    chr->SetFadeInStep(kFadeStep);
    chr->SetFadeOutStep(kFadeStep);
    chr->ResetAlphaFade();
    return chr;
}

Ref<CCharacter2> CBuildMonster::Build(int unit_id, mgCStack& model_stack, std::string_view filename, int /*tex_b*/,
                                      bool direct) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // The data normally comes from the background read. Only a direct build may load the file on
    // the spot, at the battle's read stack address and without reserving it.
    FileBytePtr data = ReadData(filename);
    if (data.isNull()) {
        if (!direct || !kx_battle::FitsReadAt(info.stack_read, filename)) return nullptr;
        FileBytePtr target{info.stack_read.GetAddress(), std::string(filename), 0};
        if (!file::LoadFile2(filename, target) || target.isNull()) return nullptr;
        data = target;
    }
    if (data.isNull()) return nullptr;

    const auto chr = MakeRef<CCharacter2>();
    chr->Initialize(1);
    chr->Name = std::filesystem::path(std::string(filename)).stem().string();
    chr->SetEffectMngr(&mloop::GetEffectManager());
    kxCScene* const scene = kx_battle::Scene();
    if (scene) chr->SetSeLoopMan(&scene->GetLoopSeMngr());
    chr->LoadChrFile(btl_cmn::RequestLoad(data, std::string(mloop::chara_build_cfgname), model_stack, true));
    if (scene) scene->SetCharaConfig(chr.get());

    const SND_ID sound = btl_ext_func::SndTranslate(SND_PORT::ENEMY, data, 0);
    if (sound != snd_def::SND_ERROR) chr->SetSoundID(sound);
    chr->SetExSoundID(info.BasicSndID);
    btl_motion::MotInfoMan().SetFromBGInfo(unit_id, data);

    // The monster's pack may hold a death model. There is a single slot and texture block for it,
    // so each new one replaces the last.
    const FileBytePtr dead = file::GetPackFile(data, kDeadModelEntry);
    if (!dead.isNull() && scene) {
        const int slot = buildMonster::BTL_DEAD_EFF_SCENE_ID;
        mglib::mgGetTextureManager().DeleteBlock(kDeadModelTextureBlock);
        scene->DeleteChara(slot);
        if (scene->LoadChara(slot, dead, std::string(mloop::chara_build_cfgname), model_stack, false) >= 0) {
            scene->SetStatus(SCNID::CHARA, slot, kLoadedStatus);
            scene->SetType(SCNID::CHARA, slot, SCN_TYPE::EFFECT);
            // kLoadedStatus includes the active bit, so it is taken off again: the model waits
            // inactive.
            scene->ResetActive(SCNID::CHARA, slot);
        }
    }
    return chr;
}

int CBuildMonster::FindOrigin(const Ref<CCharacter2>& chr) const {
    // Empty slots are null too, so without the test on chr a null argument would match the first
    // of them.
    for (int i = 0; i < kOriginMax; ++i)
        if (chr && origin_chr[static_cast<size_t>(i)] == chr) return i;
    return -1;
}

int CBuildMonster::FindCopy(const Ref<CCharacter2>& chr) const {
    for (int i = 0; i < kCopyMax; ++i)
        if (chr && cpy_chr[static_cast<size_t>(i)] == chr) return i;
    return -1;
}

void CBuildMonster::Delete(const Ref<CCharacter2>& chr) {
    // An origin is kept, because later copies are made from it; a copy is really deleted and its
    // slot becomes free.
    if (const int i = FindOrigin(chr); i >= 0) {
        origin_used[static_cast<size_t>(i)] = false;
        return;
    }
    if (const int i = FindCopy(chr); i >= 0) {
        DeleteModel(cpy_chr[static_cast<size_t>(i)]);
        DeleteModel(cpy_blur[static_cast<size_t>(i)]);
        ClearCopy(i);
    }
}

void CBuildMonster::DeleteOrigin(const Ref<CCharacter2>& chr) {
    if (const int i = FindOrigin(chr); i >= 0) {
        DeleteModel(origin_chr[static_cast<size_t>(i)]);
        DeleteModel(origin_blur[static_cast<size_t>(i)]);
        ClearOrigin(i);
        return;
    }
    if (const int i = FindCopy(chr); i >= 0) {
        DeleteModel(cpy_chr[static_cast<size_t>(i)]);
        DeleteModel(cpy_blur[static_cast<size_t>(i)]);
        ClearCopy(i);
    }
}

void CBuildMonster::DeleteOriginAll() {
    // The models go before the stacks that hold their memory. ModelStacks is not a member but one
    // list for the whole program, so no model built through any CBuildMonster may be in use after
    // this.
    for (int i = 0; i < kOriginMax; ++i) {
        DeleteModel(origin_chr[static_cast<size_t>(i)]);
        DeleteModel(origin_blur[static_cast<size_t>(i)]);
        ClearOrigin(i);
    }
    stack.Clear();
    stack.SetBuffer(nullptr, 0);
    for (int i = 0; i < kCopyMax; ++i) {
        DeleteModel(cpy_chr[static_cast<size_t>(i)]);
        DeleteModel(cpy_blur[static_cast<size_t>(i)]);
        ClearCopy(i);
    }
    ModelStacks().clear();
}

int CBuildMonster::MemoryCheck(std::span<const int> unit_ids, int count) {
    if (count > kMostCalled) return 0;
    count = std::clamp(count, 0, engine::Count(unit_ids));
    // The reservations are made on the real stack and undone by putting sp back, so nothing may
    // return between the two.
    const int sp = stack.GetUsed();
    int reservations = 0, fitted = 0;
    const auto reserve = [&](int units) {
        if (reservations >= kMemCheckSlots || !stack.AllocTest(units)) return false;
        stack.Alloc(units);
        ++reservations;
        return true;
    };
    for (int i = 0; i < count; ++i) {
        const int unit_id = unit_ids[static_cast<size_t>(i)];
        int copy_kb = 0;
        const int size_kb = kx_battle_data::btlMonsterID().GetUseMemorySize(unit_id, copy_kb);
        bool listed_before = false;
        for (int j = 0; j < i; ++j) listed_before = listed_before || unit_ids[static_cast<size_t>(j)] == unit_id;
        // A model new to both the origins and this list costs an origin and a copy, any other a
        // copy alone. With 200 KB and 40 KB that is 16,000 + 4,224 units, so two of the same new
        // unit take 24,448.
        if (!GetOriginChara(unit_id) && !listed_before && !reserve((size_kb * 1024 + kMemCheckOriginExtra) / 16)) break;
        if (!reserve((copy_kb * 1024 + kMemCheckCopyExtra) / 16)) break;
        ++fitted;
    }
    // Every reservation goes back.
    stack.sp = sp;
    return fitted;
}

int CBuildMonster::MemoryCheck2(std::span<const int> /*unit_ids*/, int count) const { return count; }

void CBuildMonster::BeginMemoryCheck() {
    chk_unit_id.fill(-1);
    chk_addr.fill({});
    chk_addr_num = 0;
}

void CBuildMonster::EndMemoryCheck() {
    // The areas are only bookkeeping: forgetting them returns them.
    for (BytePtr& area : chk_addr) area = {};
}

void CBuildMonster::BeginPartyWidthCheck() {
    // The count and width gathered here are the starting point for PartyWidthCheck, which adds to
    // them. So this has to come first, and EndPartyWidthCheck closes it.
    chk_party_num = 0;
    chk_party_width = 0.0f;
    std::array<BTL_CHARA_INFO*, kCharaMax> listed{};
    const int num = kx_battle::btlChrMan().ChooseSide(kMonsterSide, listed, kCharaMax, true, false, false, -1, false);
    for (int i = 0; i < std::clamp(num, 0, kCharaMax); ++i) {
        if (!listed[static_cast<size_t>(i)]) continue;
        ++chk_party_num;
        chk_party_width +=
            static_cast<float>(kx_battle_data::btlMonsterID().GetWidth(listed[static_cast<size_t>(i)]->unit_id));
    }
    btl_putmons::btlPutMons().BeginCheckWidth();
}

void CBuildMonster::EndPartyWidthCheck() {
    chk_party_num = 0;
    chk_party_width = 0.0f;
    btl_putmons::btlPutMons().EndCheckWidth();
}

int CBuildMonster::PartyWidthCheck(int caller_id, int caller_group_id, std::span<const int> unit_ids, int count) {
    if (count > kMostCalled || count < 1) return 0;
    count = std::min(count, engine::Count(unit_ids));
    const ENCOUNT_TILE* const tile = kx_battle::EncountMonsters().TileInfo();
    // A limit of 0 on the tile, like no tile, means the default of 12.
    const int limit = tile && tile->cMaxMonster != 0 ? tile->cMaxMonster : kDefaultMostMonsters;
    const int area_code = kx_battle::EncountMonsters().getAreaCode();
    CPutMonster& placer = btl_putmons::btlPutMons();
    int fitted = 0;
    for (int i = 0; i < count; ++i) {
        const int unit_id = unit_ids[static_cast<size_t>(i)];
        const float width = static_cast<float>(kx_battle_data::btlMonsterID().GetWidth(unit_id));
        // The monster is counted before the tests and taken off again if it fails one. With a
        // limit of 12 and 11 present, the first is counted as 12 and the second, as 13, is taken
        // back.
        ++chk_party_num;
        chk_party_width += width;
        if (chk_party_num > limit) {
            --chk_party_num;
            chk_party_width -= width;
            break;
        }
        // The placer's state is pushed before the trial so that PopCheckWidth can undo a rejected
        // one. The limit test comes earlier and has nothing to pop; an accepted monster stays in.
        placer.PushCheckWidth();
        const float now = placer.CheckNowWidth();
        const float half = static_cast<float>(placer.CheckWidth(caller_id, caller_group_id, unit_id)) / 2.0f;
        // A monster that moves the half width by less than 2 fits without the range test: from 100
        // to 103 the halves are 50 and 51.5.
        const bool fits =
            std::abs(now / 2.0f - half) < kFitTolerance || kx_encounter::IsInRangeOfMonstersWidth1(half, area_code);
        if (!fits) {
            --chk_party_num;
            chk_party_width -= width;
            placer.PopCheckWidth();
            break;
        }
        ++fitted;
    }
    return fitted;
}

}  // namespace kx
