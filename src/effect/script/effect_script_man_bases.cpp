/*
 * Keeps the bases of script effects: for each one its script and, for character effects, a model.
 * A load from disk has two steps: ReadBaseEffSpt is const and only gathers the files, then
 * BuildBaseEffSpt turns them into a base; a pack goes through BuildPack instead. Both ways end in
 * BuildBase, which makes the checks and fills a free slot of base_es. A base is looked up by its
 * index in the definition table, not by its slot, and it stays until its build level is cleared or
 * the manager is initialized again.
 */
#include "app/scene/scene.hpp"
#include "chara/character2.hpp"
#include "effect/effect_character.hpp"
#include "effect/script/eff_escript.hpp"
#include "effect/script/effect_script_man.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"

namespace kx {
namespace {

using eff_escript::ESB_TYPE_CHARA;
using eff_escript::GetEffSptBaseDefPtr;

bool HasTexture(std::string_view name) { return mglib::mgGetTextureManager().GetTexture(name, -1) != nullptr; }

// Sets memory aside on the stack for an image whose texture is not held yet. A held texture takes
// nothing. On false the stack is as it was, because the same number of units is tested before it
// is taken.
bool ReserveImage(std::string_view name, int bytes, mgCStack& stack) {
    if (HasTexture(name)) return true;
    const int units = mg_memory::GetReverseSize(bytes) + 1;
    if (!stack.AllocTest(units)) return false;
    stack.Alloc64(units);
    return true;
}

}  // namespace

void CEffectScriptMan::Initialize(Link<mgCStack> stack, int /*texb*/, int /*tb_num*/, Link<CScene> scene) {
    // The queue is read before the reset and put back after it, so that it survives a second
    // Initialize. The stack has to be set after the reset too, or it would be wiped again.
    const int queue = base_render_queue;
    *this = {};
    base_render_queue = queue;
    std_stack = std::move(stack);
    eff_escript::now_scene = std::move(scene);
}

// A null stack leaves the present one in place.
void CEffectScriptMan::SetWorkBuffer(Link<mgCStack> stack) {
    if (stack) work_stack = std::move(stack);
}

// The walk ends at the first index without a definition, so the table must have no gaps: a name
// behind one would not be found. Of two equal names the lower index wins.
int CEffectScriptMan::SearchBaseNo(std::string_view name) {
    for (int index = 0; const auto* def = GetEffSptBaseDefPtr(index); ++index) {
        if (def->name == name) return index;
    }
    return -1;
}

// The paths are appended, so callers pass empty strings. A character with file_name "fire" and
// spt_fname "burn" gives "effect/fire.chr" and "ef_spt/burn.stb"; for another type the first is
// "ef_spt/fire.img". An unknown index returns 0 and leaves both strings alone.
int CEffectScriptMan::GetNeedFilePath(int index, std::string& fname1, std::string& fname2) {
    const auto* def = GetEffSptBaseDefPtr(index);
    if (!def) return 0;
    fname1 += def->type == ESB_TYPE_CHARA ? fmt::format("effect/{}.chr", def->file_name)
                                          : fmt::format("ef_spt/{}.img", def->file_name);
    fname2 += fmt::format("ef_spt/{}.stb", def->spt_fname);
    return 1;
}

// The result points into base_es and holds only until that slot is reset or the manager is
// initialized again.
const BASE_EFF_SCRIPT* CEffectScriptMan::FindBase(int index) const {
    const auto found =
        std::ranges::find_if(base_es, [&](const auto& base) { return base && base->base_index == index; });
    return found == base_es.end() ? nullptr : &**found;
}

CEffectScriptMan::ParamsOfLoadBaseEffSpt CEffectScriptMan::ReadBaseEffSpt(int index, Link<mgCStack> stack,
                                                                          int texb) const {
    ParamsOfLoadBaseEffSpt load{.index = index, .stack = std::move(stack), .texb = texb};
    std::string first, second;
    if (FindBase(index)) {
        load.ret = 0;
    } else if (GetNeedFilePath(index, first, second)) {
        // The outcome of this read is not tested, because an effect is built even without its
        // model or picture; BuildBase reports what is missing. The script decides whether ret
        // becomes 1.
        file::LoadFile2(first, load.buf1, load.fsize1);
        if (file::LoadFile2(second, load.buf2, load.fsize2)) {
            load.ret = 1;
        } else {
            engine::ReportError(second, "the effect's script is missing; the effect is not built");
        }
    }
    return load;
}

int CEffectScriptMan::BuildBaseEffSpt(const ParamsOfLoadBaseEffSpt& load) {
    // Only 1 means that there are files to build from; another value goes back to the caller as it
    // is, such as 0 for a base that exists already.
    if (load.ret != 1) return load.ret;
    return BuildBase(load.index, load.buf1, load.fsize1, load.buf2, load.fsize2, load.stack, load.texb);
}

int CEffectScriptMan::LoadBaseEffSpt(int index, Link<mgCStack> stack, int texb) {
    return BuildBaseEffSpt(ReadBaseEffSpt(index, std::move(stack), texb));
}

// The pack must hold both files under the same paths, folder included, as GetNeedFilePath gives
// for the disk. An index without a definition is turned down by BuildBase, with -1.
int CEffectScriptMan::BuildPack(int index, const FileBytePtr& pack, Link<mgCStack> stack, int texb) {
    std::string first, second;
    GetNeedFilePath(index, first, second);
    int firstSize = 0, secondSize = 0;
    const FileBytePtr model = file::GetPackFile(pack, first, firstSize);
    const FileBytePtr script = file::GetPackFile(pack, second, secondSize);
    return BuildBase(index, model, firstSize, script, secondSize, std::move(stack), texb);
}

// Returns 1 for a new base and -1 for a failure; 0 stands both for a base that exists already and
// for an image that does not fit on the stack. The checks come before the slot is written, so a
// call that they end leaves base_es and base_num unchanged.
int CEffectScriptMan::BuildBase(int index, const FileBytePtr& file1, int fsize1, const BytePtr& file2, int fsize2,
                                Link<mgCStack> stack, int /*texb*/) {
    if (!stack) stack = std_stack;
    if (!stack) {
        Debug::Log("--- effect script (non build stack)!!! ---\n");
        return -1;
    }
    if (FindBase(index)) return 0;
    const auto* def = GetEffSptBaseDefPtr(index);
    if (!def) {
        Debug::Log("--- effect script (non define[", index, "])!!! ---");
        return -1;
    }
    // An empty slot tests as false, so this finds the first free one, which may be one that
    // ClearBaseFromLevel has emptied.
    const auto slot = std::ranges::find_if(base_es, std::logical_not());
    if (slot == base_es.end()) {
        Debug::Log("--- effect script (base max)!!! ---");
        return -1;
    }
    if (!file2 || fsize2 <= 0) {
        // However the files came, from the disk or out of a pack, the effect is not built without its script.
        std::string first, second;
        GetNeedFilePath(index, first, second);
        engine::ReportError(second, "the effect's script is missing; the effect is not built");
        return -1;
    }
    if (def->type != ESB_TYPE_CHARA && !ReserveImage(def->file_name, fsize1, *stack)) return 0;

    // A copy, because the caller's read buffer is used again.
    *slot = BASE_EFF_SCRIPT{index, nullptr, file2.PeekBytePtr(std::min(fsize2, file2.remain())), now_build_level};
    if (def->type == ESB_TYPE_CHARA && file1) (*slot)->chara = BuildCharacter(index, file1, *stack);
    if (!file1 || fsize1 <= 0) ReportMissingLook(index);
    ++base_num;
    return 1;
}

// Reporting does not undo the build. A sprite is reported only if its texture is not held, and
// types other than character and sprite pass silently.
void CEffectScriptMan::ReportMissingLook(int index) {
    const auto* def = GetEffSptBaseDefPtr(index);
    std::string first, second;
    if (!def || !GetNeedFilePath(index, first, second)) return;
    if (def->type == ESB_TYPE_CHARA) {
        engine::ReportError(first, "the effect's model is missing; the effect shows nothing");
    } else if (def->type == eff_escript::ESB_TYPE_SPRITE && !HasTexture(def->file_name)) {
        // An image whose texture is held already needs no file of its own.
        engine::ReportError(first, "the effect's picture is missing; the effect shows nothing");
    }
}

// A model that a base already holds is copied instead of being read from the pack again. Scale,
// parking and scene type are set here only on a freshly loaded one. The index must have a
// definition, which BuildBase has checked, since it is used here without a test.
Ref<CCharacter2> CEffectScriptMan::BuildCharacter(int index, const FileBytePtr& pack, mgCStack& stack) const {
    if (const Ref<CCharacter2> shared = GetBaseChara(index)) return effect_character::Copy(*shared, stack);
    const Ref<CCharacter2> chara = effect_character::Load(pack, stack);
    chara->SetScale(Vec3(1.0f));
    effect_character::Park(*chara);
    if (GetEffSptBaseDefPtr(index)->changeRenderQueue) chara->SetScnType(SCN_TYPE::EFFECT);
    return chara;
}

// Goes by the model's file name, not by the index, so that definitions with different scripts can
// share one model. The first base with that name decides, and the result is null if it has no
// character.
Ref<CCharacter2> CEffectScriptMan::GetBaseChara(int index) const {
    const auto* wanted = GetEffSptBaseDefPtr(index);
    if (!wanted) return nullptr;
    for (const auto& base : base_es) {
        if (!base) continue;
        const auto* def = GetEffSptBaseDefPtr(base->base_index);
        if (def->type == ESB_TYPE_CHARA && def->file_name == wanted->file_name) return base->chara;
    }
    return nullptr;
}

void CEffectScriptMan::ClearBaseFromLevel(BUILD_LEVEL level) {
    // This runs first, while the bases of the level and their characters still exist. Below, only
    // bases of exactly this level go; lower and higher levels stay.
    ClearEffectFromLevel(level);
    for (auto& base : base_es) {
        if (!base || base->level != level) continue;
        effect_character::Delete(base->chara);
        base.reset();
    }
}

}  // namespace kx
