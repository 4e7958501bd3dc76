#pragma once

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/input/pad_control.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/zanpa_effect.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapjump.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/pack_file.hpp"
#include "support/collision.hpp"
#include "support/test_game.hpp"

namespace kx::test {

/// The booted game at 15 frames a second with a scene, a camera behind the origin and the party's leader standing
/// there, ready to be controlled. Collision is built with Terrain.
class ControlTest : public testing::Test {
protected:
    static constexpr float kRate = 2.01f;  // game frames in each frame at 15 a second

    ControlTest() : scene(mloop::GetMainScene()), player(MakeRef<CCharacter2>()) {
        scene.InitScene();
        player->Initialize(1);
        scene.AssignChara(0, player);
        scene.SetControlCharaID(0);
        scene.AssignCamera(CameraID::MAIN, camera);
        camera->SetPos({0, 60, -100});
        camera->SetRef({0, 20, 0});
        camera->CreatePose();
        LoadLeader();
        kx_ctrl_ext::CreateCtrlInfo();
        kx_ctrl::kxMainControlInit(scene);
    }
    // The control's, the ship's, the navigator's and the map jump's states go with the test, as they would with its
    // process: the next test's game boots into them as a new one does.
    ~ControlTest() override {
        player->DeleteChara();
        kx_ctrl::state() = {};
        ship_ctrl2::state() = {};
        cNaviWin::state() = {};
        cNaviWin::navi_use = 0;
        kx_mapjump::state() = {};
    }

    void LoadLeader() {
        const FileBytePtr pack = file::LoadFile2("chara/mainc_base.pak");
        for (int frame = 0; frame < 100 && file::ReadBGSync(); ++frame) game.Step();
        LoadChrSndInfo request;
        request.Init();
        request.pack = file::GetPackFile(pack, "c001_base1.chr");
        request.info = "info.cfg";
        request.model_stack = request.motion_stack = &stack;
        player->LoadChrFile(request);
        player->SetMotion("立ち");
        Frames(2);
    }

    /// Gives the leader a villager's model instead: it stands, walks and runs, but lacks the motions of lifting,
    /// throwing, ladders and pushing.
    void LoadVillagerModel() {
        player->DeleteChara();
        player->Initialize(1);
        const FileBytePtr model = file::LoadFile2("chara/p022a.chr");
        for (int frame = 0; frame < 100 && file::ReadBGSync(); ++frame) game.Step();
        kx_mainchara::EasyLoadChrFile(*player, model, stack, false);
        player->SetMotion("立ち");
        Frames(2);
    }

    /// The frames of the field loop that concern the player: the control, then the character's own step.
    void Frames(int count = 1, bool control = false) {
        for (int frame = 0; frame < count; ++frame) {
            if (control) ASSERT_TRUE(game.Finish(kx_ctrl::kxMainCtrl(&scene, &pad), 1));
            if (afterControl) afterControl();
            player->Step(kRate);
            player->DrawStep(1.0f);
            player->DrawDirect();
            game.Step();
        }
    }
    void Control(int count = 1) { Frames(count, true); }

    /// Holds the stick long enough for the start-up limit to be over.
    static void StickHeldLong() { kx_ctrl::state().move_time = 1.0f; }

    TestGame game;
    kxCScene& scene;
    Ref<CCharacter2> player;
    Ref<CCameraControl> camera = MakeRef<CCameraControl>();
    CPadControl pad;
    mgCStack stack;
    /// Runs in each frame between the control and the rest of the frame.
    std::function<void()> afterControl;
};

}  // namespace kx::test
