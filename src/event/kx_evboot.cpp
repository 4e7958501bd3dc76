/*
 * Decides whether a warp or a whistle battle may start, quiets the field before an event, and runs
 * the icon of a found item. The full warp checks leave the target map and a verdict in the scene's
 * event data, where RecallFailCommandEnd reads it later. The icon is a small state machine in one
 * shared State: FindItemEntry requests the picture, FindItemStep waits for it, hands it to the
 * find-item control and releases it when the control goes inactive, and FindItemDraw advances the
 * control in between.
 */
#include "event/kx_evboot.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_encounter.hpp"
#include "chara/character2.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/gimmick/find_item_control.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "save/itemicon.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::kx_evboot {
namespace {

constexpr int kRecallKind = 5, kSoulKind = 15;
/// A floor that is passable to everything carries no rule for warps.
constexpr auto kAnyMover = COLATR_CHARA_PASS::ALL;
/// The chapter and counts of the story in which Recall may not lead to two places.
constexpr int kSealedChapter = 10, kSealedFrom = 8, kSealedTo = 10;
constexpr std::string_view kSealedMaps[] = {"s09", "x03i05"};
/// The soul item's own scene.
constexpr int kX05Flag = 651, kX05Chapter = 17;
constexpr std::string_view kX05Map = "x05";
/// The sea dragon's tile, and the tile that stands in for it when the dragon does not come.
constexpr int kKairyuTile = 2902, kKairyuAbsentTile = 2910;
/// The debug switch that allows every warp; it is off in play.
bool ForceRecall() { return mloop::DebugInfo().CheckAlwaysFlag(eDBG_VIEW_AL::RECALL_FORCEON); }

/// Where the map and gold pictures lie in the battle's common texture, in pixels from the top.
constexpr float kCellLeft = 476.0f, kCellRight = 512.0f, kCellHeight = 32.0f;

enum class Step : std::int16_t { Idle, Loading, Start, Showing };

struct State {
    int find_item_no = -1;
    Step find_item_prog = Step::Idle;
    Vec3 find_item_pos;
    Ref<AssetAccessor> find_item_asset;
};

State& state() { return engine::Immortal<State>(); }

bool IsFindPicture(int item) { return item == FIND_ITEM_NO_MAP || item == FIND_ITEM_NO_GOLD; }

// ALL contains the RECALL_HEAD bit too, so it has to be ruled out before the bit test, or every
// fully passable floor would block the warp. No polygon forbids nothing.
bool ForbidsRecall(const CCPoly* poly) {
    return poly && poly->attr.pass != kAnyMover && HasAny(poly->attr.pass, COLATR_CHARA_PASS::RECALL_HEAD);
}

/// The polygon under the controlled character, or null.
Ref<CCPoly> FloorUnderPlayer(kxCScene& scene) {
    const auto chara = scene.GetControlChara();
    Ref<CCPoly> poly;
    if (!chara || !kx_move::GetCharaFootColPoly(&scene, chara->GetPosition(), poly, COLATR_CHARA_PASS::CTRLCHR))
        return nullptr;
    return poly;
}

// An unknown map gives an empty name, which matches none of the story maps.
std::string CurrentMapName(const kxCScene& scene) { return kx_mapinfo::GetMapName(scene.GetMainMapNo()).value_or(""); }

/// Steps 2 to 6 of the Recall check: the verdict for a warp from here to `mapNo`.
int RecallVerdict(kxCScene* scene, int kind, int mapNo) {
    int warpFlag = scene ? scene->GetRecallFlag() : 0;
    int event = 0;
    // The story scene lifts only the scene's recall flag; the floor and map tests below still
    // apply to the soul item. The event number is not needed here.
    if (kind == kSoulKind && warpFlag >= 1 && CheckX05Tamashii(event)) warpFlag = 0;
    if (kind != kSoulKind && kind != kRecallKind) return kRecallAllowed;

    bool floorForbids = false;
    if (scene && scene->GetControlChara()) {
        // Two sources are asked, a fresh collision query at the character's position and the foot
        // polygon held by the main control. Either one is enough to forbid.
        floorForbids = ForbidsRecall(FloorUnderPlayer(*scene).get()) ||
                       ForbidsRecall(kx_ctrl::main_ctrl_info().GetFootPoly().get());
    }
    const int here = scene ? scene->GetMainMapNo() : -1;
    int verdict = static_cast<int>(kx_mapinfo::CheckRecallMap(here));
    const int chapter = kx_main::SaveData().Scenario.GetCounter(kSealedChapter);
    // Depends on the target, not on the current map: at a count of 9 a warp to s09 is refused, at
    // 11 it is not.
    const bool sealed =
        chapter >= kSealedFrom && chapter <= kSealedTo &&
        std::ranges::any_of(kSealedMaps, [&](std::string_view name) { return kx_mapinfo::SearchMapNo(name) == mapNo; });
    if (warpFlag >= 1) {
        verdict = kRecallForbidden;
    } else if (floorForbids) {
        verdict = kFloorForbidsRecall;
    } else if (sealed) {
        verdict = kRecallForbidden;
    }
    if (kind == kSoulKind && kx_mapinfo::IsYamiWorld(here)) verdict = kSoulInDarkWorld;
    return verdict;
}

void StartEventData(kxCScene& scene, int mapNo, int type) {
    CSceneEventData& data = scene.GetEventData();
    // Clears everything from the previous event first, including its function point, so that only
    // the map and the verdict are set.
    data.Initialize();
    data.recall_mapno = mapNo;
    data.recall_type = type;
}

}  // namespace

// Warps.

bool CheckRecallBoot(kxCScene* scene, int kind, int mapNo) {
    int verdict = 0;
    return CheckRecallBoot(scene, kind, mapNo, false, verdict);
}

bool CheckRecallBoot(kxCScene* scene, int kind, int mapNo, bool clearAfter, int& verdict) {
    if (scene) StartEventData(*scene, mapNo, kRecallAllowed);
    // The debug switch skips every test, including the scene's recall flag.
    verdict = ForceRecall() ? kRecallAllowed : RecallVerdict(scene, kind, mapNo);
    if (scene) scene->GetEventData().recall_type = verdict;
    const bool allowed = verdict == kRecallAllowed;
    if (allowed) {
        // An allowed check already writes the ship's new block to the save data, so calling this
        // is more than a query. Use CheckShortcutRecallBoot to ask without that effect.
        if (auto block = kx_mapinfo::GetRecallShipPlaceBlock(mapNo)) kx_main::SaveData().UserData.set_ShipBlock(block);
    }
    // The caller still gets the result through `verdict`, which the clearing does not touch.
    if (scene && clearAfter) scene->GetEventData().Initialize();
    return allowed;
}

bool CheckShortcutRecallBoot(kxCScene* scene, int kind, int mapNo, int& verdict) {
    verdict = ForceRecall() ? kRecallAllowed : RecallVerdict(scene, kind, mapNo);
    return verdict == kRecallAllowed;
}

bool CheckEgressBoot(kxCScene* scene, int kind, int mapNo) {
    int verdict = 0;
    return CheckEgressBoot(scene, kind, mapNo, false, verdict);
}

bool CheckEgressBoot(kxCScene* scene, int /*kind*/, int mapNo, bool clearAfter, int& verdict) {
    verdict = 0;
    if (!scene) return false;
    StartEventData(*scene, mapNo, kEgressAllowed);
    verdict = kEgressAllowed;
    if (scene->GetControlChara()) {
        const Ref<CCPoly> floor = FloorUnderPlayer(*scene);
        // An exact comparison, unlike the bit test in ForbidsRecall: a floor that combines
        // NOT_EGRESS with other bits does not count.
        if (floor && floor->attr.pass == COLATR_CHARA_PASS::NOT_EGRESS) verdict = kEgressForbidden;
    }
    if (!kx_mapinfo::CheckEgressMap(mapNo)) verdict = kEgressForbidden;
    // Comes last so that it replaces kEgressForbidden. The difference matters to
    // RecallFailCommandEnd, which ends the command for kRecallForbidden but not for
    // kEgressForbidden.
    if (scene->GetRecallFlag()) verdict = kRecallForbidden;
    scene->GetEventData().recall_type = verdict;
    if (clearAfter) scene->GetEventData().Initialize();
    return verdict == kEgressAllowed;
}

bool CheckX05Tamashii(int& event) {
    const CScenario& story = kx_main::SaveData().Scenario;
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    const bool applies =
        story.GetBitFlag(kX05Flag) && scene && CurrentMapName(*scene) == kX05Map && story.GetCounter(kX05Chapter) == 1;
    // `event` is written only when the scene applies; otherwise the caller's value stays.
    if (applies) event = kX05TamashiiEvent;
    return applies;
}

bool RecallFailCommandEnd(kxCScene& scene) {
    const int type = scene.GetEventData().recall_type;
    return type == kSoulInDarkWorld || type == kRecallForbidden;
}

int CheckWhitleBoot(kxCScene& scene) {
    const int tile = kx_ctrl::main_ctrl_info().GetEncountTileNo();
    if (!scene.GetEncountFlag() || !kx_mapinfo::IsBootNormalEncount(scene.GetMainMapNo()) || tile <= 0) return 0;
    // The dragon's tile is never passed on unchecked: without the dragon, 2902 becomes 2910, so a
    // battle still follows.
    if (tile == kKairyuTile) return kx_encounter::CheckKairyuEncount() ? kKairyuTile : kKairyuAbsentTile;
    return tile;
}

// The field before an event.

void PreEventFunc(kxCScene& scene) {
    kx_mes::SysMessageOff(scene);
    kx_mes::InitMessPlayerParam();
    // The running load is cancelled before further loads are paused. Both pauses outlast this
    // call.
    kx_fieldmap::CancelLoadFieldBlock();
    kx_fieldmap::PauseLoadFieldBlock(true);
    x05map::PauseAnkokuMajyo(true);
}

bool is_event_end() { return kx_main::GetMainCtrlMode() == CM::CM_EVENT; }

int GetTreasureContents(const CMapParts& part) {
    const Link<CTreasure> treasure = ScriptFunc::GetTreasureManager().GetTreasure(part.GetPartsID());
    if (!treasure) return -1;
    // A negative save_flag means that taking the treasure is not recorded, so its first item is
    // reported each time.
    if (treasure->save_flag >= 0 && kx_main::SaveData().Scenario.GetTreasureFlag(treasure->save_flag)) return -1;
    return treasure->item_no[0];
}

void StaticInit() {
    state().find_item_no = -1;
    state().find_item_prog = Step::Idle;
}

void Release() { FindItemRelease(); }

// The found-item icon.

void FindItemEntry(int item, Vec3 position) {
    CFindItemControl& control = *ScriptFunc::Data().mFindItemCtrl;
    // Must run before the new request is stored, since FindItemRelease drops the asset and the
    // icon prefab that the request may load again.
    if (control.IsActive()) {
        control.Destroy();
        FindItemRelease();
    }
    State& s = state();
    s.find_item_no = item;
    s.find_item_prog = Step::Loading;
    s.find_item_pos = position;
    if (IsFindPicture(item)) {
        // An entry that was still loading is not active, so the release above was skipped and its
        // asset may still be held here.
        AssetAccessor::Dispose(s.find_item_asset);
        s.find_item_asset = App::assetManager().LoadDataAsync(kx_battle::GetBtCommonFilename());
    } else if (!itemicon::IsLoadItemIconPrefab()) {
        itemicon::LoadItemIconPrefab();
    }
}

void FindItemStep(kxCScene& scene) {
    State& s = state();
    CFindItemControl& control = *ScriptFunc::Data().mFindItemCtrl;
    control.SetScene(&scene);
    if (s.find_item_prog == Step::Loading) {
        if (IsFindPicture(s.find_item_no)) {
            // A picture that cannot be had would keep the icon waiting for ever.
            if (!s.find_item_asset || (s.find_item_asset->isDone() && !s.find_item_asset->isLoaded())) {
                FindItemRelease();
                s.find_item_prog = Step::Idle;
                return;
            }
            if (!s.find_item_asset->isLoaded()) return;
        } else {
            if (!itemicon::IsLoadItemIconPrefab()) return;
            itemicon::CreateItemIconPrefab();
        }
        // Falls through, so the icon starts in the same frame in which its picture is ready.
        s.find_item_prog = Step::Start;
    }
    if (s.find_item_prog == Step::Start) {
        control.Entry(s.find_item_no, s.find_item_pos);
        Vec4 rect;
        const Ref<engine::Texture> texture = GetFindItemTexture(s.find_item_no, rect);
        control.Draw(texture, rect.x, rect.y, rect.z, rect.w);
        s.find_item_prog = Step::Showing;
        // The test for the end waits until the next call, after the control has been started.
        return;
    }
    if (s.find_item_prog == Step::Showing && !control.IsActive()) {
        FindItemRelease();
        s.find_item_prog = Step::Idle;
    }
}

void FindItemDraw(kxCScene& /*scene*/) {
    // Only Showing lies beyond Start, so the control is not stepped before Entry and Draw have set
    // it up.
    if (state().find_item_no > 0 && state().find_item_prog > Step::Start) ScriptFunc::Data().mFindItemCtrl->Step();
}

void FindItemRelease() {
    // Leaves the item number and the progress alone; callers set those themselves.
    AssetAccessor::Dispose(state().find_item_asset);
    if (itemicon::IsLoadItemIconPrefab()) {
        itemicon::DestroyItemIcon();
        itemicon::UnloadItemIconPrefab();
    }
}

Ref<engine::Texture> GetFindItemTexture(int item, Vec4& rect) {
    // Every failing path for a map or gold picture returns null with this zero rectangle.
    rect = {};
    if (!IsFindPicture(item)) return itemicon::GetItemIconTexXYWH(item, rect.x, rect.y, rect.z, rect.w);
    const Ref<AssetAccessor>& asset = state().find_item_asset;
    if (!asset || !asset->isLoaded()) return nullptr;
    const Ref<engine::Material> material = asset->getMainAsset<engine::Material>();
    const Ref<engine::Texture> texture = material ? material->mainTexture() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float row = item == FIND_ITEM_NO_MAP ? 0.0f : 1.0f;
    // Cells are measured from the top but V grows upwards, hence the subtraction from 1. In a 512
    // by 512 texture the map spans V 0.9375 to 1 and gold, one row lower, 0.875 to 0.9375; both
    // span U 0.93 to 1.
    rect = {kCellLeft / w, 1.0f - (row + 1.0f) * kCellHeight / h, kCellRight / w, 1.0f - row * kCellHeight / h};
    return texture;
}

}  // namespace kx::kx_evboot
