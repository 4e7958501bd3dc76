/*
 * Runs the corridor from loading to leaving, with its whole state in one object that exists only
 * in between. Each frame the player's position is tested against the light map's boxes, and when a
 * crossing ends the shown pieces are chosen anew. On leaving, the exit and progress go to the save
 * data's short flags, and the next entry reads the exit back to pick the order of the pieces.
 * Suspend data carries the position within the corridor separately.
 */
#include "field/map/x05map.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/world/parts_flags.hpp"
#include "field/map/x05_ijigen_map_cache.hpp"
#include "field/map/x05_progress.hpp"
#include "port/file.hpp"
#include "port/mg_calc.hpp"

namespace kx::x05map {
namespace {

/// The map at the corridor's far end.
constexpr std::string_view kFarEnd = "x05i01";
// Short flags of the save data.
constexpr int kExitFlag = 33, kProgressFlag = 34;

struct Corridor {
    MAP_ANKOKUMAJYO_INFO progress;
    x05_ijigen_map_cache cache;
    Ref<CMap> pLightMap;
    /// The map slots of the pieces in use.
    std::vector<int> shown;
    bool m_pause = false;
};

/// Null unless it is loaded.
Ref<Corridor>& corridor() { return engine::Immortal<Ref<Corridor>>(); }

// The light map is held by the corridor and put in no scene slot here, so its story flags are
// applied directly. That comes last, once the parts to be looked up by name are placed.
Ref<CMap> LoadLightMap() {
    const auto map = MakeRef<CMap>();
    const FileBytePtr text = file::LoadFile2("map/x05/x05i02_lgt.map");
    map->LoadMapInfo(text, text.filesize);
    map->CreateMap();
    map->PlacePartsEnd();
    kx_mapjump::ConvertKX3MapData(*map, kx_mapinfo::X05_KAIROU_NO);
    map->SetPosition(Vec3());
    map->EnableMapPose();
    const FileBytePtr cfg = file::LoadFile2("map/x05/x05i22.cfg");
    map->LoadCfgFile(cfg, cfg.filesize);
    field_sub::CheckMapPartsFlgCtrl(*map);
    return map;
}

// All old pieces are hidden before the new pair is shown. Going from progress 1 to 2, the pair
// "x05i03", "x05i04" becomes "x05i04", "x05i06": the shared piece is hidden and shown again within
// this call, and the story flags are applied only to "x05i06".
void UseNeededPieces(kxCScene& scene, Corridor& state) {
    const std::vector<int> before = std::exchange(state.shown, {});
    for (const int slot : before) x05_ijigen_map_cache::Show(scene, slot, false);
    for (const std::string_view name : state.progress.check_x05_loading_map()) {
        const int slot = state.cache[name];
        const auto map = scene.GetMap(slot);
        if (!map) continue;
        if (std::ranges::count(before, slot) == 0) field_sub::CheckMapPartsFlgCtrl(*map);
        state.shown.push_back(slot);
    }
    X05MapActive(scene);
}

// A box's scale is its reach from the centre to each side, not its full width. Boxes may overlap,
// so their bits are joined: standing in both "lft" and "rst" gives 3, which neither arms a
// crossing nor changes the entry side. Without a player no step is taken, and the last frame's
// bits are kept.
void CheckX05FuncBox(kxCScene& scene, Corridor& state) {
    const auto player = scene.GetControlChara();
    if (!player) return;
    int bits = 0;
    std::string resetBox;
    for (const auto& box : state.pLightMap->FuncPointMngr.Points(FP_TYPE::POS)) {
        const Vec3 centre = box->GetFuncPos(), reach = box->GetFuncScale();
        if (!mg_calc::mgClipBoxVertex(player->GetPosition(), centre + reach, centre - reach)) continue;
        const int bit = MAP_ANKOKUMAJYO_INFO::BitOf(box->name);
        bits |= bit;
        if (bit == MAP_ANKOKUMAJYO_INFO::RESET) resetBox = box->name;
    }
    if (state.progress.Step(bits, resetBox)) UseNeededPieces(scene, state);
}

bool IsFarEnd(int mapNo) { return kx_mapinfo::GetMapName(mapNo) == kFarEnd; }

}  // namespace

bool IsX05MapLoad(int mapNo) { return mapNo == kx_mapinfo::X05_KAIROU_NO; }
bool IsX05MapLoadFunc() { return static_cast<bool>(corridor()); }
Ref<CMap> GetX05MapLight() { return corridor() ? corridor()->pLightMap : nullptr; }
bool IsPauseAnkokuMajyo() { return corridor() && corridor()->m_pause; }

engine::Routine InitMapAnkokuMajyo(Link<kxCScene> scene) {
    const Ref<Corridor> state = corridor() = MakeRef<Corridor>();
    // This must precede the first yield: the corridor already counts as loaded, and a step in a
    // later frame reads the light map's points without a null check.
    state->pLightMap = LoadLightMap();
    co_yield state->cache.Initialize(scene);
    state->progress.reversed =
        kx_main::SaveData().GetShortFlag(kExitFlag) == FROM_X05I01 || IsFarEnd(scene->GetOldMapNo());
    UseNeededPieces(*scene, *state);
}

void StepMapAnkokuMajyo(kxCScene& scene) {
    if (!corridor() || corridor()->m_pause) return;
    CheckX05FuncBox(scene, *corridor());
    X05MapActive(scene);
}

void PauseAnkokuMajyo(bool pause) {
    if (corridor()) corridor()->m_pause = pause;
}

void X05MapActive(kxCScene& scene) {
    if (!corridor()) return;
    for (const int slot : corridor()->shown) x05_ijigen_map_cache::Show(scene, slot, true);
}

void EndAnkokuMajyoFunc(kxCScene& scene, int nextMapNo) {
    // The corridor is detached first, so from here on the other functions see it as not loaded,
    // and a second call returns at once.
    const Ref<Corridor> state = std::exchange(corridor(), nullptr);
    if (!state) return;
    CKxSaveData& save = kx_main::SaveData();
    // Progress is stored only when leaving for the far end, and a negative count becomes 0: -3 is
    // saved as 0, 4 as 4. Leaving any other way keeps the earlier value.
    if (IsFarEnd(nextMapNo))
        save.SetShortFlag(kProgressFlag, static_cast<int16_t>(std::max(state->progress.chara_prog, 0)));
    save.SetShortFlag(kExitFlag, IsFarEnd(nextMapNo) ? FROM_X05I01 : FROM_X05I11);
    state->cache.Uninitialize(scene);
}

void WriteSuspendData(CSuspendData& data) {
    if (!corridor()) return;
    const MAP_ANKOKUMAJYO_INFO& progress = corridor()->progress;
    data.x05_chara_prog = static_cast<int8_t>(progress.chara_prog);
    data.x05_bitflag = static_cast<uint8_t>(progress.ResetInBit);
    data.x05_checkflag = progress.ResetInFlag;
}

// This has to follow InitMapAnkokuMajyo, which creates the corridor and sets the order of the
// pieces, as that order is not in the suspend data.
void ReadSuspendData(const CSuspendData& data, kxCScene& scene) {
    if (!corridor() || data.Version <= CSuspendData::kLastVersionWithoutX05) return;
    MAP_ANKOKUMAJYO_INFO& progress = corridor()->progress;
    // The value indexes the layout tables, so one from outside the range is clamped before the
    // pieces are chosen.
    progress.chara_prog = std::clamp<int>(data.x05_chara_prog, -X05LAST_PROGRESS, X05LAST_PROGRESS);
    progress.ResetInBit = data.x05_bitflag;
    progress.ResetInFlag = data.x05_checkflag;
    UseNeededPieces(scene, *corridor());
}

}  // namespace kx::x05map
