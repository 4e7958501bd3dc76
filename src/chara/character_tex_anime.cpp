// CCharacter's list of texture animations.
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/asset/path_manager.hpp"
#include "chara/character.hpp"
#include "chara/face/tex_pattern_anime.hpp"
#include "chara/stage_character.hpp"
#include "chara/tpa_builder.hpp"
#include "port/debug_defs.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

constexpr int kDrawsAfterBinding = 3;

// Returns the loaders' failure value, so that they can report and leave in one statement.
int Refuse(std::string_view why, std::string_view path) {
    DebugDefs::CharaLogWarning(why, path);
    return 0;
}

}  // namespace

// Clears the flag first, so a second call does nothing and does not touch `tpa`, which may be gone
// by then.
void CHRINFO_TPA::Unbind() {
    if (std::exchange(bind, false)) tpa->Unbind();
}

void CHRINFO_TPA::DeleteTexAnime() {
    // Unbinding still needs `tpa`, so it comes before the release. The bundle goes last, because
    // the animation was built from it.
    Unbind();
    tpa = nullptr;
    AssetAccessor::Dispose(texAnimAsset);
    DebugDefs::CharaLog("[face anime]delete tex anim : ", name);
}

// Cuts the data path out of a full pack path: what follows the last separator, up to the last dot.
// "chara/a/b.chr" after the separator gives "chara/a/b".
int CCharacter::LoadTexAnime(std::string_view pac_name, std::string_view /*img_name*/, int data_id) {
    if (!engine::Contains(pac_name, "chara") && !engine::Contains(pac_name, "event")) return 0;
    const std::string_view separator = PathManager::GetRelativePathSeparator().front();
    const std::size_t root = pac_name.rfind(separator), slash = pac_name.rfind('/'), dot = pac_name.rfind('.');
    if (root == pac_name.npos || dot == pac_name.npos) return 0;
    const std::size_t folder = root + separator.size();
    // Both the folder and the file name must have at least one character, and the dot must belong
    // to the file name. "chara/.chr" gives 0.
    if (slash <= folder || dot <= slash + 1) return 0;
    return LoadTexAnime(std::string(pac_name.substr(folder, dot - folder)), data_id);
}

int CCharacter::LoadTexAnime(const std::string& name, int id) {
    const std::string cfg = name + ".img.texcfg", bundle = name + ".stage3d";
    const FileBytePtr text = IsExistCfgFile(cfg) ? file::LoadFile2(cfg) : FileBytePtr::Null;
    // Checked before the bundle is asked for, so this way out has no handle to release.
    if (!text) return Refuse("[face anime]file not found : ", cfg);

    const Ref<AssetAccessor> accessor = App::assetManager().GetAssetAccessor(bundle);
    if (!accessor) return Refuse("[face anime]asset not found : ", bundle);
    if (!accessor->isLoaded()) {
        // The handle was obtained just above and no entry will own it, so it is released here.
        accessor->Dispose();
        return Refuse("[face anime]asset load unfinished : ", bundle);
    }
    AddTpaList(TpaBuilder::Build(text, text.filesize, *accessor), id, name, accessor);
    DebugDefs::CharaLog("[face anime]load : ", bundle);
    return 1;
}

bool CCharacter::IsExistCfgFile(std::string_view cfgname) {
    return PathManager::IsExist(file::GetDevFullPath(cfgname));
}

void CCharacter::AddTpaList(Ref<TexPatternAnime> tpa, int data_id, std::string name, Ref<AssetAccessor> texAnimAsset) {
    // Keeps each data id unique in the list, which the searches by id rely on. The new entry goes
    // to the back, so it is drawn last.
    DeleteTexAnime(data_id);
    TpaList.push_back(
        {.texAnimAsset = std::move(texAnimAsset), .tpa = std::move(tpa), .data_id = data_id, .name = std::move(name)});
}

// The pointer leads into the vector, so adding, deleting or moving entries makes it invalid.
CHRINFO_TPA* CCharacter::SearchTpaList(int data_id) {
    const auto found = std::ranges::find(TpaList, data_id, &CHRINFO_TPA::data_id);
    return found != TpaList.end() ? &*found : nullptr;
}

Ref<TexPatternAnime> CCharacter::GetTexAnime(int data_id) {
    const CHRINFO_TPA* entry = SearchTpaList(data_id);
    return entry ? entry->tpa : nullptr;
}

Ref<TexPatternAnime> CCharacter::GetTexAnime(std::string_view name, int& group) const {
    for (const CHRINFO_TPA& entry : TpaList) {
        group = entry.tpa->SearchGroupName(name);
        if (group >= 0) return entry.tpa;
    }
    // Overwrites the negative result of the last search. Callers must therefore test the pointer,
    // as group 0 is also a valid find.
    group = 0;
    return nullptr;
}

void CCharacter::DeleteTexAnime(int data_id) {
    const auto entry = std::ranges::find(TpaList, data_id, &CHRINFO_TPA::data_id);
    if (entry == TpaList.end()) return;
    entry->DeleteTexAnime();
    TpaList.erase(entry);
    // The remaining entries may share a texture with the deleted one, so they have to draw again.
    RedrawTexAnime();
}

void CCharacter::DeleteTexAnime() {
    for (CHRINFO_TPA& entry : TpaList) entry.DeleteTexAnime();
    TpaList.clear();
}

void CCharacter::MoveImageList(int data_id, int move_type) {
    const auto entry = std::ranges::find(TpaList, data_id, &CHRINFO_TPA::data_id);
    if (entry == TpaList.end()) return;
    // From A B C D, moving C to the top gives C A B D, and to the bottom A B D C. The others keep
    // their order.
    if (move_type == MOVE_TOP) std::rotate(TpaList.begin(), entry, entry + 1);
    if (move_type == MOVE_BOTTOM) std::rotate(entry, entry + 1, TpaList.end());
}

void CCharacter::TexAnimeOn(std::string_view name) {
    if (TpaList.empty()) return;
    int group = 0;
    if (const auto tpa = GetTexAnime(name, group)) {
        tpa->Enable(group);
        DebugDefs::CharaLog("[face anime]on : ", name, "\nfrom ", StagePath());
    } else {
        DebugDefs::CharaLogWarning("[face anime on ]anim not found : ", name, "\nfrom ", StagePath());
    }
}

void CCharacter::TexAnimeOff(std::string_view name) {
    int group = 0;
    if (const auto tpa = GetTexAnime(name, group)) tpa->Disable(group);
}

void CCharacter::TexAnimeReset(std::string_view name) {
    int group = 0;
    if (const auto tpa = GetTexAnime(name, group)) tpa->Reset(group);
}

bool CCharacter::CheckTexAnime(std::string_view name) const {
    int group = 0;
    const auto tpa = GetTexAnime(name, group);
    return tpa && tpa->Check(group);
}

void CCharacter::TexAnimeAllOff() {
    for (const CHRINFO_TPA& entry : TpaList) {
        entry.tpa->DisableAll();
        DebugDefs::CharaLog("[face anime]all off : ", StagePath());
    }
}

void CCharacter::SetTexAnimeFlag(bool f) {
    TexAnimeEnable = f;
    // TexAnime draws only on demand, so without this the switch would not show until some face
    // changed.
    RedrawTexAnime();
}

void CCharacter::RedrawTexAnime() {
    for (const CHRINFO_TPA& entry : TpaList) entry.tpa->need_draw = true;
}

void CCharacter::StepTexAnime(float step) {
    for (const CHRINFO_TPA& entry : TpaList) entry.tpa->Step(step);
}

void CCharacter::TexAnime() {
    // They may share a texture, so either all are drawn or none.
    bool draw = false;
    for (CHRINFO_TPA& entry : TpaList) {
        draw = draw || entry.count > 0 || entry.tpa->need_draw;
        // Counted down for each entry, even once drawing is decided, so the loop must not end
        // early. A count of 3 forces the next three calls to draw.
        if (entry.count > 0) --entry.count;
    }
    if (!draw) return;
    for (const CHRINFO_TPA& entry : TpaList) TexAnimeEnable ? entry.tpa->Draw() : entry.tpa->DrawDefaultTexture();
}

void CCharacter::BindTexAnime() {
    if (!stageCharacter || TpaList.empty()) return;
    // Returns before any entry is marked as bound, so a later call can still bind them.
    if (stageCharacter->modelRenderers.empty()) {
        return DebugDefs::CharaLogWarning("[face anime]bind failed. renderer is null : ", StagePath());
    }
    for (CHRINFO_TPA& entry : TpaList) {
        // An entry that is already bound is skipped, and its count of forced draws is not started
        // again.
        if (std::exchange(entry.bind, true)) continue;
        entry.tpa->Bind(stageCharacter->modelRenderers);
        entry.count = kDrawsAfterBinding;
    }
}

// The entries stay in the list, so BindTexAnime can bind them to another model afterwards.
void CCharacter::UnbindTexAnime() {
    for (CHRINFO_TPA& entry : TpaList) entry.Unbind();
}

}  // namespace kx
