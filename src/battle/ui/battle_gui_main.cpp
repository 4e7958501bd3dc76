/*
 * Turns the battle's calls into requests for the GUI controller and works out where monsters stand
 * on the screen. CommandMenuStart and GoNextTurn share one flag and so take turns, while
 * LevelUpStart passes once. The measuring half builds upwards: WorldPosToScreenPos projects a
 * point, GetCharacterBounds makes one combatant's box from four such points, and
 * GetMonsterScreenRect joins the boxes that a target range covers.
 */
#include "battle/ui/battle_gui_main.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/game_input_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_input_event.hpp"
#include "chara/character2.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "port/conversion.hpp"
#include "port/mg_calc.hpp"
#include "port/utility.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

constexpr int kFirstPartyUnit = 1000;  // + the character id
constexpr float kMeasureFov = 80.0f;   // degrees: monsters are measured as the battle camera frames them
constexpr int kFirstMonsterGroup = 2, kLastMonsterGroup = 5, kGroupSlots = 8;

// Goes from centre and size to corner and size: a centre x of 100 with a width of 40 gives a left
// edge of 80.
Rect ToRect(const engine::Bounds& box) {
    return {box.center.x - box.size.x * 0.5f, box.center.y - box.size.y * 0.5f, box.size.x, box.size.y};
}

/// The smallest box that holds both; an empty `into` takes `box` as it is.
void Grow(std::optional<engine::Bounds>& into, const engine::Bounds& box) {
    if (!into) {
        into = box;
        return;
    }
    into = engine::Bounds::FromMinMax(glm::min(into->min(), box.min()), glm::max(into->max(), box.max()));
}

/// The box around every present monster of a group.
void GrowByGroup(std::optional<engine::Bounds>& into, int groupId) {
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        const BTL_CHARA_INFO* chara = kx_battle::btlChrMan().GetCharaInfoPtrGroupList(groupId, slot);
        if (CBattleCharaMan::IsValidCharaInfo(chara)) Grow(into, BattleGUIMain::GetCharacterBounds(groupId, slot));
    }
}

}  // namespace

void BattleGUIMain::Describe(engine::Class<BattleGUIMain>& c) {
    c.Field("selectBackColor", &BattleGUIMain::selectBackColor);
    c.Field("bgc", &BattleGUIMain::bgc);
}

BattleGUIMain* BattleGUIMain::Instance() { return _instance.get(); }

void BattleGUIMain::OnCreate() {
    // The newest object takes over without a check, which is why OnDestroy clears the instance
    // only if it is still this one: an older object that ends late must not drop its successor.
    _instance = Link<BattleGUIMain>(this, lifeline());
    const Link<BattleInputEvent> input = object().GetInTree<BattleInputEvent>();
    if (const Link<GameInputManager> manager = GameInputManager::Get(); manager && input)
        manager->ResetGameInputEvent(input);
}

void BattleGUIMain::OnDestroy() {
    bgc = nullptr;
    if (_instance.get() == this) _instance = nullptr;
}

// The header only forward-declares the controller, so its nested Req type cannot be named there
// and travels as an int.
void BattleGUIMain::Post(int request) {
    if (bgc) bgc->Request(static_cast<BattleGUIController::Req>(request));
}

void BattleGUIMain::GUIStart() { Post(static_cast<int>(BattleGUIController::Req::StartBattleGUI)); }

void BattleGUIMain::CommandMenuStart() {
    // The flag stays set until GoNextTurn clears it, so repeated calls in one round post a single
    // request.
    if (isCommandMenuStart) return;
    Post(static_cast<int>(BattleGUIController::Req::StartBattleMenu));
    isCommandMenuStart = true;
}

void BattleGUIMain::GoNextTurn() {
    if (!isCommandMenuStart) return;
    Post(static_cast<int>(BattleGUIController::Req::ReturnBattleMenuTop));
    isCommandMenuStart = false;
}

void BattleGUIMain::LevelUpStart() {
    if (isLevelUpFlowStart) return;
    Post(static_cast<int>(BattleGUIController::Req::StartSkillPointDivideUp));
    isLevelUpFlowStart = true;
}

bool BattleGUIMain::IsLevelUpFlowEnd() const { return AfterBattle::IsExit(); }

bool BattleGUIMain::CanAction(int order) {
    if (order < 0 || order >= GUIUtility::GetCurrentPartyPlayerNum()) return false;
    const int charaId = kx_main::SaveData().UserData.GetPartyOrder(order);
    if (charaId < 0) return false;
    // Party units are numbered from 1000, so character 3 is looked up as unit 1003; the check
    // above keeps a negative id from giving a number below that base.
    const BTL_CHARA_INFO* const combatant = kx_battle::btlChrMan().GetCharaInfoPtrUnitId(kFirstPartyUnit + charaId);
    return combatant && combatant->CanAction(true, false);
}

void BattleGUIMain::EnemySetSelector(int groupId, int groupListId, int range) {
    const BattleMenuProcess* const process = BattleGUIMenu::Process();
    if (!process) return;
    const int charaId = kx_main::SaveData().UserData.GetPartyOrder(process->GetCurrentPlayerOrder());
    // A member who left, or a slot that was emptied, takes no target.
    BTL_CHARA_INFO* const combatant = charaId < 0 ? nullptr : kx_battle::btlChrMan().GetCharaInfoPtrScene(charaId);
    if (!combatant) return;
    combatant->ai_params.target_group_id = static_cast<GROUP_ID>(groupId);
    combatant->ai_params.target_group_list_id = static_cast<int16_t>(groupListId);
    combatant->ai_params.range = static_cast<TARGET_RANGE>(range & 0xff);
}

Vec3 BattleGUIMain::WorldPosToScreenPos(const engine::Camera& camera, Vec3 position) {
    // Two conversions frame the projection: the game position becomes a stage position first, and
    // the real screen point is brought to the base layout last.
    const Vec3 screen = Utility::WorldToScreenPointForDownResolution(camera, Conversion::KX3ToStagePos(position));
    return TouchInputEventBase::ConvertRealToBasePos(screen);
}

engine::Bounds BattleGUIMain::GetCharacterBounds(int groupId, int groupListId) {
    // A target carried over from a monster that has fled or vanished reaches here too: it has no box.
    const BTL_CHARA_INFO* chara = kx_battle::btlChrMan().GetCharaInfoPtrGroupList(groupId, groupListId);
    if (!CBattleCharaMan::IsValidCharaInfo(chara) || chara->scene_id < 0) return {};
    const Ref<CCharacter2> model = mloop::GetMainScene().GetCharacter(chara->scene_id);
    const Link<engine::Camera> camera =
        App::cameraManager ? App::cameraManager->GetStageCamera(CameraID::BATTLE) : nullptr;
    if (!model || !camera) return {};

    // The camera belongs to the stage, so its own field of view is put aside, replaced for the
    // four projections and restored after them. A return added in between would leave the changed
    // angle in place.
    const float fov = camera->fieldOfView;
    camera->fieldOfView = AppCameraManager::FovAdjustScreenSize(kMeasureFov);
    const CMonsterID& records = kx_battle_data::btlMonsterID();
    // Only the width is doubled here. Height and flight stay raw and are doubled in the top point
    // below: a height of 3 and a flight of 1 put it 8 units above the feet.
    const float width = BtlChrInfoMeterToMapMeter(static_cast<float>(records.GetWidth(chara->unit_id)));
    const float height = static_cast<float>(records.GetHeight(chara->unit_id));
    const float fly = static_cast<float>(records.GetFly(chara->unit_id));
    // The width turns with the model and only its x part counts: after a quarter turn about the
    // vertical axis it is close to zero, and after a half turn it is negative.
    const float w = (mg_calc::mgRotMatrixXYZ(model->GetRotation()) * Vec4(width, 0.0f, 0.0f, 0.0f)).x;
    const Vec3 p = model->GetPosition();
    const Vec3 left = WorldPosToScreenPos(*camera, {p.x - w * 0.5f, p.y, p.z});
    const Vec3 right = WorldPosToScreenPos(*camera, {p.x + w * 0.5f, p.y, p.z});
    const Vec3 top = WorldPosToScreenPos(*camera, {p.x, p.y + 2.0f * height + 2.0f * fly, p.z});
    const Vec3 foot = WorldPosToScreenPos(*camera, p);
    camera->fieldOfView = fov;
    // A negative w swaps left and right, so the size takes absolute values; the centre comes out
    // the same either way.
    return {{(left.x + right.x) * 0.5f, (top.y + foot.y) * 0.5f, 0.0f},
            {std::abs(right.x - left.x), std::abs(top.y - foot.y), 0.0f}};
}

Rect BattleGUIMain::GetMonsterScreenRect(int groupId, int groupListId, int range) {
    std::optional<engine::Bounds> box;
    // Compared whole: a range beyond the enumeration must not wrap onto one of its values.
    switch (range >= 0 && range <= 0xff ? static_cast<TARGET_RANGE>(range) : TARGET_RANGE::NONE) {
        case TARGET_RANGE::ONE: box = GetCharacterBounds(groupId, groupListId); break;
        case TARGET_RANGE::GROUP: GrowByGroup(box, groupId); break;
        case TARGET_RANGE::ALL:
            // Groups 2 to 5 are tried with eight slots each; a slot without a valid combatant
            // leaves the box as it was.
            for (int group = kFirstMonsterGroup; group <= kLastMonsterGroup; ++group) GrowByGroup(box, group);
            break;
        default: break;
    }
    return box ? ToRect(*box) : Rect{};
}

Rect BattleGUIMain::GetMonsterScreenRectForGUI(int groupId, int groupListId, int range) {
    return TouchInputEventBase::ConvertAxisStageToGUI(GetMonsterScreenRect(groupId, groupListId, range));
}

}  // namespace kx
