#include "mapscreen/gui_map.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "mapscreen/gui_map_detail.hpp"
#include "mapscreen/gui_map_town_and_dungeon.hpp"
#include "mapscreen/gui_map_world.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using Hide = FieldGUIManager::HideRequestPatturn;
/// The lock that the field's button panel takes when the map is tapped, and the tool menu's.
constexpr std::string_view kButtonPanelLock = "ButtonPanel";
constexpr std::string_view kToolLock = "Tool";

}  // namespace

// ---- GUIMapCommon ----

void GUIMapCommon::Describe(engine::Class<GUIMapCommon>& c) {
    c.Base<StateFlowBase>();
    c.Field("mapWorld", &GUIMapCommon::mapWorld);
    c.Field("mapTownAndDungeon", &GUIMapCommon::mapTownAndDungeon);
}

void GUIMapCommon::OnInit(GUIMapMode mode, GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn) {
    if (mode == GUIMapMode::World) {
        mapDetail = mapWorld.get();
    } else if (mode == GUIMapMode::TownAndDungeon) {
        mapDetail = mapTownAndDungeon.get();
    }
    if (mapDetail) mapDetail->OnInit(mapTopWindow, closeBtn);
}

GUIMapUpdateRetCmd GUIMapCommon::OnUpdateDetail() {
    return mapDetail ? mapDetail->OnUpdateDetail() : GUIMapUpdateRetCmd::End;
}

bool GUIMapCommon::IsThereCloseButton() { return mapDetail && mapDetail->IsThereCloseButton(); }

void GUIMapCommon::Quit() {
    if (mapDetail) mapDetail->OnClose();
}

void GUIMapCommon::OnDestroyInner() {
    mapDetail = nullptr;
    mapWorld = nullptr;
    mapTownAndDungeon = nullptr;
}

// ---- GUIMap ----

void GUIMap::Describe(engine::Class<GUIMap>& c) {
    c.Base<StateFlowBase>();
    c.Field("mapCommon", &GUIMap::mapCommon);
    c.Field("windowControl", &GUIMap::windowControl);
    c.Field("closeBtn", &GUIMap::closeBtn);
    c.Operation("CloseButton", &GUIMap::CloseButton);
    c.Operation("OnClickPhysicalBackButton", &GUIMap::OnClickPhysicalBackButton);
}

void GUIMap::Create(GUIMapMode mode, GUIMapEntrance entrance, FadeFuncion openFadeOutEndFunc,
                    FadeFuncion closeFadeOutEndFunc) {
    const Link<SubMenuPrefabs> table = SubMenuPrefabs::Instance;
    if (!table || !table->guiMapRoot) return;
    const Link<engine::Object> made = GUIUtility::CreatePrefabUI(table->guiMapRoot.get(), table->guiMapPrefabPath);
    const Link<GUIMap> screen = made ? made->Get<GUIMap>() : nullptr;
    if (!screen) {
        // An empty or missing stored object: nothing opens, and the map command ends.
        if (made) made->Destroy();
        return;
    }
    mapMode = mode;
    screen->mapEntrance = entrance;
    if (screen->mapCommon && screen->mapCommon->mapWorld) {
        screen->mapCommon->mapWorld->SetOpenFadeOutDelegate(std::move(openFadeOutEndFunc));
        screen->mapCommon->mapWorld->SetCloseFadeOutDelegate(std::move(closeFadeOutEndFunc));
    }
}

void GUIMap::OnCreate() {
    InitInstance(this);
    currentStatus = GUIMapStatus::None;
}

void GUIMap::OnStart() {
    StartMap();
    currentStatus = GUIMapStatus::Init;
    updateStatus = true;
}

void GUIMap::StartMap() {
    if (TouchGameUtility::mapWindowOpened) return;
    TouchGameUtility::mapWindowOpened = true;
    if (mapEntrance == GUIMapEntrance::Field) {
        if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
    }
    guidmap::SetMapMotion();
    kx_ctrl::ClearNoInputTime();
}

void GUIMap::EndMap() {
    if (!TouchGameUtility::mapWindowOpened) return;
    TouchGameUtility::mapWindowOpened = false;
    if (mapEntrance == GUIMapEntrance::Field) {
        if (const auto hub = FieldGUIManager::Get()) hub->RestoreRequest(Hide::HideAll);
        return;
    }
    guidmap::InitGuidMapEach(mloop::GetMainScene(), -1, GUID_SUBI_NONE);
}

void GUIMap::FieldOff() {
    if (mapEntrance != GUIMapEntrance::Field) return;
    fieldIsOff = true;
    if (App::cameraManager) App::cameraManager->StageCameraEnable(CameraID::MAIN, false);
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, true);
}

void GUIMap::FieldOn() {
    if (mapEntrance != GUIMapEntrance::Field) return;
    fieldIsOff = false;
    if (App::cameraManager) App::cameraManager->StageCameraEnable(CameraID::MAIN, true);
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, false);
}

void GUIMap::DestroyMapTopWindow() {
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(closeBtn.get())}) {
        if (!window) continue;
        window->DestroyImmediateWindow();
        window->IsCreateWindow = false;
    }
}

void GUIMap::Lock() {
    if (std::exchange(holdsLock, true)) return;
    engine::UICamera::LockInput(object().name);
}

void GUIMap::Unlock() {
    if (!std::exchange(holdsLock, false)) return;
    engine::UICamera::UnlockInput(object().name);
}

void GUIMap::ProcessRetCmd(GUIMapUpdateRetCmd cmd) {
    switch (cmd) {
        case GUIMapUpdateRetCmd::OpenFadeOut:
            Lock();
            if (gMapEntrance == GUIMapEntrance::Field) {
                engine::UICamera::UnlockInput(kButtonPanelLock);
            } else if (gMapEntrance == GUIMapEntrance::Item &&
                       fldcmd_item::state().drive_world_map_info == GUID_SUBI_HIKARI_KOURO) {
                engine::UICamera::UnlockInput(kToolLock);
            }
            break;
        case GUIMapUpdateRetCmd::PostOpenFadeOut: {
            Unlock();
            // The town and dungeon map switches the field off itself, once it has read its data.
            const KXMAP mode = guidmap::GetKXMapMode();
            if (mode != KXMAP_DUNGEON && mode != KXMAP_TOWN) FieldOff();
            break;
        }
        case GUIMapUpdateRetCmd::CloseFadeOut:
            Lock();
            closing = true;
            break;
        case GUIMapUpdateRetCmd::PostCloseFadeOut:
            Unlock();
            FieldOn();
            guidmap::ResetMapMotion();
            break;
        case GUIMapUpdateRetCmd::End: SetNextStatus(GUIMapStatus::Term); break;
        case GUIMapUpdateRetCmd::None: break;
    }
}

void GUIMap::UpdateStatus() {
    // A tap given as the map fades out is for the field's buttons and balloons, which come back after it.
    if (closing) engine::UICamera::HoldBlockedTaps(engine::UICamera::kHeldTouchFrames);
    switch (currentStatus) {
        case GUIMapStatus::Init:
            engine::UICamera::PushInterface(this);
            pushedInterface = true;
            if (mapCommon) {
                mapCommon->OnInit(mapMode, windowControl.get(), closeBtn.get());
            }
            SetNextStatus(GUIMapStatus::Update);
            break;
        case GUIMapStatus::Update:
            ProcessRetCmd(mapCommon ? mapCommon->OnUpdateDetail() : GUIMapUpdateRetCmd::End);
            break;
        case GUIMapStatus::Term:
            EndMap();
            updateStatus = false;
            if (std::exchange(pushedInterface, false)) engine::UICamera::PopInterface(this);
            object().Destroy();
            return;
        default: break;
    }
    ChangeNextStatus();
}

void GUIMap::Quit() {
    // From the close on, a tap is for the field's buttons and balloons, which come back after the map's fade.
    closing = true;
    engine::UICamera::HoldBlockedTaps(engine::UICamera::kHeldTouchFrames);
    if (mapCommon) mapCommon->CloseButton();
}

void GUIMap::OnClickPhysicalBackButton() {
    if (mapCommon && mapCommon->IsThereCloseButton()) CloseButton();
}

void GUIMap::OnDestroyInner() {
    // However the screen goes, the field gets back what it lent.
    if (closing) engine::UICamera::HoldBlockedTaps(engine::UICamera::kHeldTouchFrames);
    Unlock();
    if (fieldIsOff) FieldOn();
    if (std::exchange(pushedInterface, false)) engine::UICamera::PopInterface(this);
    EndMap();
    mapCommon = nullptr;
    windowControl = nullptr;
    closeBtn = nullptr;
}

}  // namespace kx
