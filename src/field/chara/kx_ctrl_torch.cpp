/*
 * Keeps the torch of the current map and the torches that characters carry. InitTorchCtrl looks up
 * the map's torch part and fire point and decides whether a torch is available;
 * AssignDrawTorchFire then fills free slots with owners, and a Compliance component makes the part
 * follow the owner's hand. The step and draw functions go through the filled slots. A slot's fc
 * marks the one tied to the map's fire point, which SwitchTaimatsu looks for, so InitTorchCtrl has
 * to run before slots copy that point.
 */
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "effect/fire_raster.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/partytalk.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/object/gimmick/compliance.hpp"
#include "field/object/gimmick/fire_torch.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "port/frame/mg_frame.hpp"

namespace kx::kx_ctrl {
namespace {

constexpr int TORCH_INFO_NUM = 16;
constexpr int TORCH_OWNER_NUM = 8;
constexpr std::int8_t TORCH_LV_CTRL = 1;
constexpr std::string_view kTorchPart = "p1_taimatu", kFirePoint = "taimatu", kOtherFire = "t_fire";
constexpr std::string_view kHandFrame = "w";

/// The torch of the map.
struct TORCH_INFO {
    bool flag = false;
    Ref<CMapParts> pts;
    Ref<CFuncPoint> fc, fc2;
    int scene_id = -1;
    bool draw_flag = false;
};

/// One torch that someone carries.
struct DRAWTORCH_FIRE_INFO {
    std::int8_t level = 0;
    int scene_id = 0;
    CFireTorch fire;
    bool build_pts = false;
    Ref<CMapParts> pts;
    Ref<CFuncPoint> fc;
    CFireRaster mRraster;
};

struct TorchState {
    TORCH_INFO torch_info;
    std::array<std::optional<DRAWTORCH_FIRE_INFO>, TORCH_INFO_NUM> drawtorch_fire_info;
    int torch_fire = 0, torch_fire_num = 0;
};

TorchState& torch() { return engine::Immortal<TorchState>(); }

Link<engine::Object> PartsNode(const Ref<CMapParts>& parts) {
    return parts && parts->stageMapParts ? parts->stageMapParts->node : nullptr;
}

void ShowPart(const Ref<CMapParts>& parts, bool show) {
    if (parts) parts->Show(show);
}

void SwitchPoint(const Ref<CFuncPoint>& point, bool on) {
    if (!point) return;
    point->on_flg = on;
    point->SetEnable(on);
}

// Ties the torch part, and the fire's character if there is one, to the owner's hand frame. An
// existing Compliance is reused, so a change of owner only swaps the target. Without a part node
// or a hand node nothing changes.
void SetTorchOwner(kxCScene& scene, DRAWTORCH_FIRE_INFO& slot) {
    const Ref<CCharacter2> owner = scene.GetCharacter(slot.scene_id);
    const Ref<mgCFrame> hand = owner ? owner->GetFrame(kHandFrame) : nullptr;
    const Link<engine::Object> target = hand ? hand->stageNode : nullptr;
    const Link<engine::Object> node = PartsNode(slot.pts);
    if (!node || !target) return;
    const auto follow = [&](engine::Object& object) {
        Link<Compliance> c = object.Get<Compliance>();
        if (!c) c = object.Add<Compliance>();
        c->target = target;
        c->offset_position = {};
        c->offset_rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f);
    };
    follow(*node);
    if (slot.fire.m_fire_chr && slot.fire.m_fire_chr->stageCharacter)
        follow(slot.fire.m_fire_chr->stageCharacter->object());
}

void RemoveTorchOwner(DRAWTORCH_FIRE_INFO& slot) {
    const Link<engine::Object> node = PartsNode(slot.pts);
    if (!node) return;
    if (const Link<Compliance> c = node->Get<Compliance>()) {
        // Has to come before Destroy, as it works through the component that Destroy ends.
        c->SetEnabledForAllRenderer(true);
        c->Destroy();
    }
}

void CleanupTorch(DRAWTORCH_FIRE_INFO& slot) {
    RemoveTorchOwner(slot);
    if (slot.pts) slot.pts->Disable();
}

// The cleanup needs the part held in the slot, so it comes before the reset. An empty slot is
// skipped.
void DeleteSlot(std::optional<DRAWTORCH_FIRE_INFO>& slot) {
    if (!slot) return;
    CleanupTorch(*slot);
    slot.reset();
}

}  // namespace

// A torch needs three things: the TORCH bit of the main map, the torch part and the fire point. If
// one is missing, the flag goes false and whatever was found is hidden and switched off. The
// second fire point is switched off in either case.
void InitTorchCtrl(kxCScene& scene) {
    TORCH_INFO& t = torch().torch_info;
    t = {.flag = true, .scene_id = -1, .draw_flag = true};
    if ((kx_mapinfo::GetMapEtcInfo(kx_mapjump::GetMainMapNo()) & static_cast<int>(MAPINFO_ETC::TORCH)) == 0) {
        t.flag = false;
    }
    if (const Ref<CMap> map = scene.GetMainMap()) {
        t.pts = map->GetPlaceParts(kTorchPart);
        t.fc = map->FuncPointMngr.Search(kFirePoint);
        t.fc2 = map->FuncPointMngr.Search(kOtherFire);
    }
    if (!t.pts || !t.fc) t.flag = false;
    if (!t.flag) {
        ShowPart(t.pts, false);
        SwitchPoint(t.fc, false);
    }
    SwitchPoint(t.fc2, false);
}

bool HaveTorch() { return torch().torch_info.flag; }
bool DrawTorch(kxCScene& /*scene*/) { return HaveTorch() && MainViewMode == MAINVIEW_WALK; }

// Shows or hides the torch whose slot holds the map's fire point, and stops at the first such
// slot. draw_flag is kept as well, because StepTorchFire sets the part's visibility again from it.
void SwitchTaimatsu(int lit, int /*fade*/) {
    TORCH_INFO& t = torch().torch_info;
    if (!t.flag || !t.pts) return;
    t.draw_flag = lit != 0;
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (!slot || slot->fc != t.fc) continue;
        ShowPart(slot->pts, t.draw_flag);
        SwitchPoint(slot->fc, t.draw_flag);
        slot->mRraster.SetEnableFlag(t.draw_flag);
        if (t.draw_flag)
            slot->fire.Enable();
        else
            slot->fire.Disable();
        break;
    }
}

void InitDrawTorchFire() {
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) DeleteSlot(slot);
    torch().torch_fire = torch().torch_fire_num = 0;
}

// Gives each named owner a free slot and leaves filled ones alone. With slot 0 taken and three
// owners, slots 1 to 3 are filled. When the slots run out, the remaining owners get none.
void AssignDrawTorchFire(kxCScene& scene, const TORCH_CTRL_INFO& info) {
    const Ref<CMap> map = scene.GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(kTorchPart) : nullptr;
    // An event may name more owners than a record holds.
    const int owners = std::clamp(info.num, 0, TORCH_OWNER_NUM);
    int filled = 0;
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (filled >= owners) break;
        if (slot) continue;
        slot.emplace();
        slot->level = static_cast<std::int8_t>(info.level);
        slot->scene_id = info.scene_id[filled++];
        slot->mRraster.Initialize();
        slot->pts = part;
        slot->fc = torch().torch_info.fc;
        SetTorchOwner(scene, *slot);
    }
    // From level 2 on, plight_id picks the one owner who has the fire point. Every filled slot is
    // gone through, so one filled earlier can lose the point too.
    if (info.level >= 2 && info.plight_id >= 0) {
        for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
            if (slot) slot->fc = slot->scene_id == info.plight_id ? torch().torch_info.fc : nullptr;
        }
    }
}

// A negative level empties every slot, whatever its level.
void DeleteDrawTorchFire(int level) {
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (slot && (level < 0 || slot->level == level)) DeleteSlot(slot);
    }
}

// Hands the controlled character's torch to chara_id, or to the present controlled character if
// the id is negative. The fire point is first taken from all slots, so that afterwards no more
// than one has it.
void ChangeActiveTorch(kxCScene& scene, int chara_id) {
    const int id = chara_id < 0 ? scene.GetControlCharaID() : chara_id;
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (slot) slot->fc = nullptr;
    }
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (!slot || slot->level != TORCH_LV_CTRL) continue;
        slot->scene_id = id;
        slot->fc = torch().torch_info.fc;
        SetTorchOwner(scene, *slot);
        break;
    }
}

void SetTaimatsuCtrl(bool on, kxCScene& scene, const TORCH_CTRL_INFO& info) {
    if (on) {
        // Switching on sets the flag whatever InitTorchCtrl found for the map. Switching off runs
        // InitTorchCtrl again, so the map decides once more.
        torch().torch_info.flag = true;
        TORCH_CTRL_INFO copy;
        copy.CopyFrom(info);
        AssignDrawTorchFire(scene, copy);
        return;
    }
    DeleteDrawTorchFire(info.level);
    // Fetches the fire point afresh, and ChangeActiveTorch then copies it into the slot. The two
    // cannot change places.
    InitTorchCtrl(scene);
    ChangeActiveTorch(scene, -1);
}

// The part is shown and faded along with its owner. While the torch is hidden or a party talk runs
// only the part disappears; the fire is stepped all the same.
void StepTorchFire(kxCScene& scene, int /*first*/) {
    const bool show = torch().torch_info.draw_flag && !partytalk::IsPartyTalkMode();
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (!slot) continue;
        const Ref<CCharacter2> owner = scene.GetCharacter(slot->scene_id);
        if (!owner || !owner->GetTopFrame()) continue;
        ShowPart(slot->pts, show);
        if (slot->pts) slot->pts->SetObjAlpha(owner->GetCharaAlpha());
        slot->fire.SetOption(0);
        slot->fire.Step();
    }
}

void PreDrawTorchFire(kxCScene& scene) {
    if (partytalk::IsPartyTalkMode()) return;
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (slot && slot->build_pts && slot->pts && scene.IsActive(SCNID::CHARA, slot->scene_id)) slot->pts->Draw();
    }
}

void DrawTorchFire(kxCScene& scene) {
    if (partytalk::IsPartyTalkMode()) return;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    for (std::optional<DRAWTORCH_FIRE_INFO>& slot : torch().drawtorch_fire_info) {
        if (!slot || !scene.IsActive(SCNID::CHARA, slot->scene_id)) continue;
        slot->fire.Draw(camera.get(), scene.GetWorkMemory().get());
    }
}

}  // namespace kx::kx_ctrl
