/*
 * Stages a party talk and checks what it leaves in the scene, the save data and the screen. The
 * order is fixed: CheckPartyTalk settles angle and eye, PreLoadPartyTalk queues the files,
 * StartPartyTalk runs once they are read, StepPartyTalk brings the party into view and
 * EndPartyTalk undoes it. PartyTalkStaging builds a small scene by hand for this, PartyTalkScreen
 * adds the touch flow on top, and the plain tests run the same calls in a loaded town. The tests
 * steer the code through state it shares with them, such as partytalk::state(), the save data, the
 * main map number and the cNaviWin fields, so these must be set before the call that reads them.
 */
#include "field/chara/partytalk.hpp"
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/talk_party_member.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/const_def.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/pack_file.hpp"
#include "port/utility.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/map_scene.hpp"
#include "support/test_field.hpp"
#include "text/message.hpp"
#include "text/talk/party_talk_mes_manager.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"

namespace kx {
namespace {

using namespace partytalk;
using test::IsNear;
using test::Terrain;

// Brumo, Tansy and Orvel use one number both as party id and as scene character id. Barrow, the
// horse and the wagon are scene characters here and do not join the party.
constexpr int kBrumo = 1, kTansy = 2, kOrvel = 3, kBarrow = 4, kHorse = 5, kWagon = 6;
// The map number chooses who is staged: 27 brings neither Barrow nor the horse, 30 brings both
// with the wagon, and 31 brings Barrow by himself.
constexpr int kField = 27, kHorseRoad = 30, kBarrowsOwn = 31;
// This is 11.25 degrees, so 32 such turns make a full circle.
constexpr float kStep = mg_calc::PI / 16.0f;

// The position goes in after the rotation, so a point is turned round the origin first and then
// moved. With angle 0 and at (30, 0, 20), the point (0, 25, 45) lands on (30, 25, 65).
Mat4 Frame(float angle, Vec3 at) {
    Mat4 m = mg_calc::mgRotMatrixY(angle);
    m[3] = Vec4(at, 1.0f);
    return m;
}
// The entries of pt_cpos are offsets from the player, turned with the staging. The tests read
// table 0 for the place of the horse and table 1 for members on foot.
Vec3 Place(int table, int place, float angle, Vec3 at) {
    return mg_calc::mgApplyMatrixW1(Frame(angle, at), pt_cpos[table][place]);
}

/// The party of the sample on the Downs, with the camera behind the hero looking along +z, so that the party faces
/// the other way round first.
class PartyTalkStaging : public testing::Test, public test::MapScene {
protected:
    explicit PartyTalkStaging(std::initializer_list<std::string_view> sets = {"party_talk"}) : MapScene(sets) {
        stack.SetBuffer(200'000);
        // The angles the tests expect start from this view along +z, and the 60 degrees come back
        // later as the saved projection and as the field of view after the talk.
        camera = scene.GetCamera(CameraID::MAIN);
        camera->SetPos({0, 40, -100});
        camera->SetRef({0, 20, 0});
        camera->CreatePose();
        camera->SetFov(60.0f);
        // The party gets a camera of its own, so the switch to it leaves the pose of the main one
        // alone.
        scene.AssignCamera(CameraID::PARTY, MakeRef<CCameraControl>());
        for (const int id : {0, 6, 7}) scene.AssignMessage(id, MakeRef<CMessage>());
        kx_mapjump::SetMainMapNo(kField);
        ground = Terrain().Floor(0).Build();

        const FileBytePtr base = file::LoadFile2("chara/mainc_base.pak");
        while (file::ReadBGSync()) game.Step();
        // Character 0 is the player that the scene has already. Ids 4 to 6 get no model here, so a
        // frame found on the wagon later can only have come from the staging.
        for (int id = 0; id <= kWagon; ++id) {
            Ref<CCharacter2> chara = id == 0 ? player : MakeRef<CCharacter2>();
            chara->Initialize(1);
            if (id > 0) scene.AssignChara(id, chara);
            if (id < 4) kx_mainchara::EasyLoadChrFile(*chara, file::GetPackFile(base, kBodies[id]), stack, false);
        }
        for (int id = 0; id < 4; ++id) party.JoinPartyChara(id);
        // A member with HP 0 counts as down, which changes his scale and height and keeps him from
        // talking, so they all start with 10.
        for (int cid = 0; cid < 4; ++cid) party.ParamData[cid].HP.now = party.ParamData[cid].HP.max = 10;
        player->SetPosition(kHome);
        InitPartyTalk();
        InitPartyTalkEnable();
    }

    /// The room test, the preload and the staging, as the field loop runs them.
    void Stage() {
        // The room test has to come first because it leaves the angle and the camera points that
        // the staging uses. The reads queued by the preload must be finished before
        // StartPartyTalk, which otherwise gives up for want of its files.
        ASSERT_TRUE(CheckPartyTalk(scene));
        PreLoadPartyTalk(scene);
        while (file::ReadBGSync()) game.Step();
        ASSERT_TRUE(game.Finish(StartPartyTalk(&scene), 200));
    }
    Ref<CCharacter2> Chara(int id) const { return scene.GetCharacter(id); }
    bool Active(int id) { return scene.IsActive(SCNID::CHARA, id); }

    // Indexed by character id, not by the number in the name: Tansy (2) wears c004 and Orvel (3)
    // wears c003, so putting the names in order would swap the two.
    static constexpr std::array<std::string_view, 4> kBodies = {"c001_base1.chr", "c002_base1.chr", "c004_base1.chr",
                                                                "c003_base1.chr"};
    // Home lies off the origin, so a staging turned round the origin instead of round the player
    // would miss the expected places.
    const Vec3 kHome{30, 0, 20};
    mgCStack stack;
    Ref<CCameraControl> camera;
    Link<engine::Object> ground;
    CUserData& party = kx_main::SaveData().UserData;
    // A reference to the module's own state, so a value read after a call is the current one and
    // not a copy from the set-up.
    State& s = state();
};

TEST_F(PartyTalkStaging, TheRoomTestTurnsThePartyUntilItHasRoomAndTheCameraASightLine) {
    // Open ground: the first turn tried, a sixteenth of a half turn from behind the camera.
    ASSERT_TRUE(CheckPartyTalk(scene));
    EXPECT_NEAR(s.party_talk_angle, kStep, 1e-5f);
    // Eye and target lie on opposite sides of the hero, 45 units before him and 20 behind, both 25
    // high. The camera therefore looks back across the party from 65 units away.
    EXPECT_THAT(s.ptlk_fix_cpos, IsNear(mg_calc::mgApplyMatrixW1(Frame(kStep, kHome), {0, 25, 45}), 1e-3f));
    EXPECT_THAT(s.ptlk_fix_cref, IsNear(mg_calc::mgApplyMatrixW1(Frame(kStep, kHome), {0, 25, -20}), 1e-3f));
    // The main camera's field of view is put by during the room test, before any staging has
    // begun.
    EXPECT_FLOAT_EQ(s.saveProjection, 60.0f);

    // A wall on the camera's layer only, behind the party camera: the party has room but the camera no sight.
    const Link<engine::Object> screen = Terrain().WallZ(kHome.z + 30).Build(move::kCameraLayer);
    EXPECT_FALSE(CheckPartyTalk(scene));
    // The wall has to go before the next case, so that the box alone accounts for the refusal
    // there.
    screen->Destroy();

    // Boxed in: all 32 turns are refused, and the last one tried stays.
    const Link<engine::Object> box =
        Terrain().WallX(kHome.x - 12).WallX(kHome.x + 12).WallZ(kHome.z - 12).WallZ(kHome.z + 12).Build();
    EXPECT_FALSE(CheckPartyTalk(scene));
    // PI and -PI are the same heading, so the sign is dropped before comparing.
    EXPECT_NEAR(std::abs(s.party_talk_angle), mg_calc::PI, 1e-5f);

    // Where the tiles say so, nothing is tested and the party faces the camera.
    kx_ctrl::main_ctrl_info().enc_poly.attr.encountNo = static_cast<int16_t>(0xF9C0);
    // The box still stands round the hero, so a true result here shows that the tile value
    // overrules the room test. The cast keeps the 16 bits as they are, which makes the signed
    // field -1600.
    EXPECT_TRUE(CheckPartyTalk(scene));
    EXPECT_NEAR(s.party_talk_angle, 0.0f, 1e-5f);

    // No character is assigned under 150. The tile value from above is still in force, so a
    // missing player is refused even where the room test is skipped.
    scene.SetControlCharaID(150);
    EXPECT_FALSE(CheckPartyTalk(scene)) << "nobody to stand round";
}

TEST_F(PartyTalkStaging, StagesTheCompanionsBeforeThePlayerAndTearsItAllDownAgain) {
    // The staging reads the HP when it places the members, so this has to be set before Stage().
    party.ParamData[kOrvel].HP.now = 0;
    // The hero stands second in the line, not first, so the places come out right only if he is
    // left out without using one up.
    const std::array line = {kBrumo, 0, kTansy, kOrvel};
    party.SetPartyLine(line);
    // Short flag 30 goes up by one with a staging. It is read beforehand because the save data may
    // already hold a count.
    const int16_t talks = kx_main::SaveData().GetShortFlag(30);
    Stage();

    EXPECT_TRUE(IsPartyTalkMode());
    EXPECT_EQ(scene.GetActiveCameraID(), CameraID::PARTY);
    EXPECT_EQ(s.old_cam_id, CameraID::MAIN);
    EXPECT_EQ(kx_main::SaveData().GetShortFlag(30), talks + 1);
    EXPECT_EQ(s.barrow_load, 0) << "no horse here, and not one of his maps";
    EXPECT_FALSE(IsLoadHorseData());

    // The hero is skipped in the line: Brumo, Tansy and Orvel take the places in their order, facing the player.
    const float angle = s.party_talk_angle;
    const std::array<std::pair<int, int>, 3> places = {{{kBrumo, 0}, {kTansy, 1}, {kOrvel, 2}}};
    for (const auto& [id, place] : places) {
        const Vec3 at = Place(1, place, angle, kHome);
        // A member who is down is raised by 8 units as well as scaled, so Orvel is compared with a
        // point above his place while the others stand exactly on theirs.
        const float lift = id == kOrvel ? 8.0f : 0.0f;
        EXPECT_THAT(Chara(id)->GetPosition(), IsNear(at + Vec3(0, lift, 0), 1e-3f)) << id;
        // The heading is measured from +z, so x is the first argument of atan2: a player straight
        // ahead along +z gives 0, one along +x gives half of PI. The lift does not enter, as only
        // x and z count.
        const Vec3 d = glm::normalize(kHome - at);
        EXPECT_NEAR(Chara(id)->GetRotation().y, std::atan2(d.x, d.z), 1e-4f) << id;
        EXPECT_FALSE(Active(id)) << "shown only from the second frame";
    }
    EXPECT_THAT(Chara(kOrvel)->GetScale(), IsNear(Vec3(DEAD_SCALE_CHARA), 1e-5f)) << "Orvel is down";
    EXPECT_THAT(Chara(kBrumo)->GetScale(), IsNear(Vec3(1), 1e-5f));
    EXPECT_EQ(idleState().party_motion[0].mot_id, PARTY_TALK_MOT_PLAYER);
    // The wait before an idle motion is not one fixed number, so its bounds are checked, with 60
    // and 240 allowed.
    EXPECT_THAT(idleState().party_motion[kTansy].idle_cnt, testing::AllOf(testing::Ge(60), testing::Le(240)));

    // What they say, the story so far, and how they move while talking.
    CPartyTalkMesManager& talk = ScriptFunc::GetPartyTalkMesMan();
    // What a member says is found in two steps: the manager turns the member and the state of the
    // talk into a number, and message 7 must then hold a text under that number. Message 6 carries
    // the story so far and is filled separately.
    EXPECT_EQ(talk.GetMessageCode(kTansy, 0, 0, 1), 2002);
    ASSERT_TRUE(scene.GetMessage(7));
    EXPECT_TRUE(scene.GetMessage(7)->CheckMesNo(2002));
    EXPECT_TRUE(scene.GetMessage(6)->CheckMesNo(200));
    // The name of the running motion is read after a step, once the motion set here has been taken
    // up. The same three lines at the end of the test show that it can no longer be found.
    Chara(kTansy)->SetMotion("会話");
    Chara(kTansy)->Step(1.0f);
    EXPECT_EQ(Chara(kTansy)->GetNowMotionName(), "会話");
    EXPECT_TRUE(s.pPartyTalkGuidMes);

    // The map behind stays in the first frame and goes in the second, when the party shows.
    MAIN_DRAW_INFO& bits = kx_main::GetMainDrawInfo();
    EXPECT_FALSE(IsPtTalkCaptureEnd());
    // One step is one frame of the staging. The picture of the map is taken in the first while the
    // map is still drawn and the party hidden; switching either a frame earlier would spoil the
    // still.
    StepPartyTalk(scene);
    EXPECT_EQ(s.CaptureBackGroundFlag, 1);
    EXPECT_FALSE(Active(kBrumo));
    EXPECT_FALSE(bits.CheckBit(MAIN_DRAW_INFO::MAIN_MAPDRAWOFF));
    StepPartyTalk(scene);
    EXPECT_TRUE(IsPtTalkCaptureEnd());
    EXPECT_TRUE(Active(kBrumo) && Active(kTansy) && Active(kOrvel));
    EXPECT_FALSE(Active(0)) << "the hero stands aside";
    EXPECT_TRUE(bits.CheckBit(MAIN_DRAW_INFO::MAIN_MAPDRAWOFF | MAIN_DRAW_INFO::MAIN_NPCDRAWOFF));

    // The party camera looks from the staging's eye at its target, drawn a quarter of the way to the player.
    GetPartyTalkCameraPos(scene);
    // From here to the end of the test, party means this camera and hides the fixture's save data
    // of the same name.
    const Ref<CCameraControl> party = scene.GetCamera(CameraID::PARTY);
    // Only x and z are drawn in, the height stays at 25. The target starts 20 units from the
    // player on the ground, so a quarter of the way leaves it 15 units from him.
    Vec3 target = s.ptlk_fix_cref;
    target.x += (kHome.x - target.x) * 0.25f;
    target.z += (kHome.z - target.z) * 0.25f;
    EXPECT_THAT(party->GetCameraRef(), IsNear(target, 1e-3f));
    EXPECT_THAT(party->GetCameraPos(), IsNear(s.ptlk_fix_cpos, 1e-3f));

    // The hero is moved away by hand so that finding him at home afterwards proves that
    // EndPartyTalk put him back.
    player->SetPosition({0, 0, 0});
    EndPartyTalk(scene);
    EXPECT_FALSE(IsPartyTalkMode());
    EXPECT_EQ(scene.GetActiveCameraID(), CameraID::MAIN);
    EXPECT_FLOAT_EQ(camera->GetFov(), 60.0f);
    EXPECT_THAT(player->GetPosition(), IsNear(kHome, 1e-5f));
    // -1 means that no stack is held; after a preload the number is 0 or more.
    EXPECT_EQ(s.PartyStackID, -1);
    EXPECT_THAT(Chara(kOrvel)->GetScale(), IsNear(Vec3(1), 1e-5f));
    EXPECT_FALSE(Active(kTansy)) << "only the leader walks on";
    EXPECT_EQ(talk.GetMessageCode(kTansy, 0, 0, 1), -1);
    EXPECT_FALSE(scene.GetMessage(7)->CheckMesNo(2002));
    EXPECT_FALSE(bits.CheckBit(MAIN_DRAW_INFO::MAIN_MAPDRAWOFF | MAIN_DRAW_INFO::MAIN_NPCDRAWOFF));
    // Unlike the two bits above, this one is set when EndPartyTalk returns, so the whole picture
    // is still off at that point.
    EXPECT_TRUE(bits.CheckBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF));
    EXPECT_FALSE(s.talk_mainchara);
    Chara(kTansy)->SetMotion("会話");
    Chara(kTansy)->Step(1.0f);
    EXPECT_NE(Chara(kTansy)->GetNowMotionName(), "会話") << "the talk motions are gone";
}

TEST_F(PartyTalkStaging, AMissingPackIsNamedAndThePartyIsStagedWithTheWordsThatWereRead) {
    game.WriteFile("chara/kx_ptalk2_1.pak", "");  // reads as a file that is not there
    // The broken file has to be written before this call, as the preload inside it does the
    // reading. The staging must still finish, since a missing file is reported and not fatal.
    Stage();
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("/chara/kx_ptalk2_1.pak: ")))
        << "the talk table, read after it, is no pack";
    EXPECT_TRUE(IsPartyTalkMode());
    // The number and its text do not depend on the pack, while the story so far does, so the two
    // messages fail independently.
    EXPECT_EQ(ScriptFunc::GetPartyTalkMesMan().GetMessageCode(kTansy, 0, 0, 1), 2002);
    EXPECT_TRUE(scene.GetMessage(7)->CheckMesNo(2002));
    EXPECT_FALSE(scene.GetMessage(6)->CheckMesNo(200)) << "the story so far is in the pack";
    EndPartyTalk(scene);
}

TEST_F(PartyTalkStaging, ATalkTableThatDoesNotReadIsNamedAndThePartyIsStagedWithoutIt) {
    // One text, whose place lies past the table's end.
    const std::uint8_t table[] = {1, 0, 0xFF, 0xFF, 0xD2, 0x07, 4, 0};
    game.WriteFile("event/ptt/pt_field01_1.bin", table);
    Stage();
    // TakeErrors hands over the errors gathered so far, and the list must match in full: a second
    // complaint about the same table would fail here too.
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("/event/ptt/pt_field01_1.bin: ")));
    EXPECT_TRUE(IsPartyTalkMode());
    // Message 7 gets its texts through the talk table, so without a readable table the text is
    // missing although the party stands.
    EXPECT_FALSE(scene.GetMessage(7)->CheckMesNo(2002));
    EndPartyTalk(scene);
}

TEST_F(PartyTalkStaging, OnTheRoadBarrowDrivesTheWagonAndOnHisOwnMapsHeStandsAlone) {
    kx_mapjump::SetMainMapNo(kHorseRoad);
    Stage();
    // barrow_load is 1 whether he drives or stands alone; IsLoadHorseData is what tells the two
    // apart.
    EXPECT_EQ(s.barrow_load, 1);
    ASSERT_TRUE(IsLoadHorseData());
    EXPECT_FALSE(IsBarrowLoad());
    // The three hang in a chain: the wagon from a frame of the horse, Barrow from a frame of the
    // wagon. Placing the horse therefore moves them all, which is why only its position is checked
    // below.
    const Ref<mgCFrame> wagon = Chara(kWagon)->GetFrame();
    ASSERT_TRUE(wagon && wagon->parent);
    EXPECT_EQ(wagon->parent->Name, "a") << "the wagon hangs behind the horse";
    EXPECT_EQ(Chara(kBarrow)->GetFrame()->parent->Name, "isu") << "and Barrow sits on it";
    const Vec3 place = Place(0, 3, s.party_talk_angle, kHome);
    EXPECT_THAT(Chara(kHorse)->GetPosition(), IsNear(place, 1e-3f));
    // The horse faces the player like a companion and is then turned back by 34 degrees (0.5934120
    // radians). The difference can pass -PI, for example -3.0 - 0.593 = -3.593, so it is brought
    // back into range before comparing.
    const Vec3 d = glm::normalize(kHome - place);
    EXPECT_NEAR(Chara(kHorse)->GetRotation().y, mg_calc::mgAngleLimit(std::atan2(d.x, d.z) - 0.5934120f), 1e-4f)
        << "standing on ground, it is turned by the wagon's angle";
    // Two steps are needed, since the party is shown only in the second.
    StepPartyTalk(scene);
    StepPartyTalk(scene);
    EXPECT_TRUE(Active(kBarrow) && Active(kHorse) && Active(kWagon));
    Chara(kBarrow)->Step(1.0f);
    EXPECT_EQ(Chara(kBarrow)->GetNowMotionName(), "馬立ち");
    GetPartyTalkCameraPos(scene);
    game.Screenshot("party_talk_wagon");
    EndPartyTalk(scene);
    EXPECT_FALSE(Active(kBarrow) || Active(kHorse));
    // The wagon stays in the scene as a character and loses its frame, so it can still be asked
    // for one.
    EXPECT_FALSE(Chara(kWagon)->GetFrame()) << "the horse and the wagon are dropped";

    // The horse does not come along to his own maps; he stands at his own place.
    kx_mapjump::SetMainMapNo(kBarrowsOwn);
    // Both answers come from the map number and the save data, before anything is staged there.
    // The same test goes on to stage again, so leftovers of the wagon from the first time would
    // show as well.
    EXPECT_TRUE(IsBarrowOnly());
    EXPECT_TRUE(IsBarrowLoad());
    Stage();
    EXPECT_EQ(s.barrow_load, 1);
    EXPECT_FALSE(IsLoadHorseData());
    EXPECT_THAT(Chara(kBarrow)->GetPosition(), IsNear(Place(1, PTY_POS_BARROW_ONLY, s.party_talk_angle, kHome), 1e-3f));
    EndPartyTalk(scene);

    // Once the horse has gone, no map brings it.
    kx_main::SaveData().SetBitFlag(11, true);
    // Bit flag 11 marks the horse as gone. Back on the road map, which brought the wagon before,
    // Barrow is still loaded but without it.
    EXPECT_FALSE(IsHorseExist());
    EXPECT_TRUE(IsHorseSePlay());
    kx_mapjump::SetMainMapNo(kHorseRoad);
    Stage();
    EXPECT_FALSE(IsLoadHorseData());
    EXPECT_EQ(s.barrow_load, 1);
}

TEST_F(PartyTalkStaging, TheFieldsTalkFollowsTheStoryAndTheStagingNeedsAPlayerAndItsFiles) {
    using Talks = std::pair<int, std::string>;
    CPartyTalkMesManager& talk = ScriptFunc::GetPartyTalkMesMan();
    for (const auto& [progress, name] : {Talks{0, "pt_field01"}, Talks{7, "pt_field02"}, Talks{16, "pt_field03"}}) {
        // The file name is worked out from the progress at the time of the call, so the progress
        // is set first. The fixture has put the main map on the Downs, where the story decides the
        // name.
        kx_main::SaveData().Scenario.SetProgress(progress);
        pttSetFieldTalkFileName();
        EXPECT_EQ(talk.GetActiveFileName(), name) << progress;
    }
    kx_mapjump::SetMainMapNo(1);
    talk.SetActiveFileName("pt_town");
    pttSetFieldTalkFileName();
    EXPECT_EQ(talk.GetActiveFileName(), "pt_town") << "other maps keep theirs";

    // Nothing was read: the staging stops at once, and says which files it lacked.
    file::StartReadBG();
    EXPECT_TRUE(game.Finish(StartPartyTalk(&scene), 2));
    EXPECT_FALSE(IsPartyTalkMode());
    // The names of the two talk files are built from the active file name, so they follow the
    // pt_town set above. The order is checked too: pack, talk table, then settings.
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("/chara/kx_ptalk2_1.pak: "),
                                                           testing::HasSubstr("/event/ptt/pt_town_1.bin: "),
                                                           testing::HasSubstr("/event/ptt/pt_town.cfg: ")));

    SetPartyTalkEnable(0);
    EXPECT_FALSE(GetPartyTalkEnable());
    InitPartyTalkEnable();
    EXPECT_TRUE(GetPartyTalkEnable());
}

/// The touch screen over a staged party, in a panel of the test screens.
class PartyTalkScreen : public PartyTalkStaging {
protected:
    PartyTalkScreen() {
        game.LoadScene("PartyTalkScreen");
        const Link<engine::Object> holder = engine::scene::Find("TalkPartyMember");
        // Both components sit on the one object found by name, and the base fixture has built its
        // party before this scene is loaded.
        collider = holder->Get<TalkPartyMemberCollider>();
        flow = holder->Get<TalkPartyMember>();
    }

    /// The field loop's talk control runs in every frame but those given.
    void Frames(int count, bool talkControl = true) {
        // The value is written once and then holds for all the frames stepped, and for later ones
        // until it is written again.
        cNaviWin::navi_action = talkControl ? 1 : 0;
        game.Step(count);
    }
    bool Reaches(TalkPartyMemberStatus status) {
        // The talk control is switched back on first, since a call of Frames with false leaves it
        // off and the flow would wait until the 60 frames ran out.
        cNaviWin::navi_action = 1;
        return game.StepUntil([&] { return flow->Status() == status; }, 60);
    }
    // A place without a touch area counts as not touchable, so the null check has to come before
    // the collider is asked.
    bool Touchable(int index) const { return collider->Touch(index) && collider->Touch(index)->IsEnableCollider(); }

    Link<TalkPartyMemberCollider> collider;
    Link<TalkPartyMember> flow;
};

TEST_F(PartyTalkScreen, PutsATouchAreaOverEachTalkerAndSendsATouchAsATalk) {
    party.ParamData[kOrvel].HP.now = 0;
    Stage();
    flow->StartMenu();
    Frames(10);
    EXPECT_EQ(flow->Status(), TalkPartyMemberStatus::Begin) << "it waits for the staging";
    // ReadyPartyTalk returns a reference, and this assignment is the signal the flow waits for.
    // With it set but the talk control off, the flow moves from Begin to Begin2 and no further.
    ReadyPartyTalk() = 1;
    Frames(3, false);
    EXPECT_EQ(flow->Status(), TalkPartyMemberStatus::Begin2) << "and for the field's talk control";
    ASSERT_TRUE(Reaches(TalkPartyMemberStatus::WaitCommand));
    EXPECT_EQ(TalkPartyMember::Get(), flow);
    EXPECT_EQ(collider->TouchCount(), 6);

    // Brumo and Tansy may talk, Orvel is down, and the hero and the others never do.
    EXPECT_EQ(flow->GetTalkablePartyMemberNum(), 2);
    std::vector<std::pair<int, int>> members;
    // A member's list index equals his place in edataPT, and a place with nobody to talk to holds
    // -1 twice. Tansy is entry 2 with index 2, while the hero's entry 0 is empty.
    for (const TalkPartyMember::EData& member : flow->edataPT) members.emplace_back(member.charIndex, member.charaID);
    EXPECT_THAT(members, testing::ElementsAre(std::pair(-1, -1), std::pair(1, kBrumo), std::pair(2, kTansy),
                                              std::pair(-1, -1), std::pair(-1, -1), std::pair(-1, -1)));
    EXPECT_THAT(flow->edataPT[2].charaPos,
                IsNear(Chara(kTansy)->GetPosition() + Vec3(0, Chara(kTansy)->GetHeight() - 30, 0), 1e-3f))
        << "the balloon goes 30 below the top of the member";
    EXPECT_FALSE(Touchable(0));
    EXPECT_TRUE(Touchable(1) && Touchable(2));
    EXPECT_FALSE(Touchable(3));

    // A touch on Tansy's balloon, as the navigator sends it.
    TalkPartyMember::PressTalkButton("PlayTouch2");
    // The press is answered in the next frame. The digit that ends the button's name comes out as
    // the target, so PlayTouch2 selects entry 2, which is Tansy.
    Frames(1);
    EXPECT_EQ(flow->TargetIndex(), 2);
    ASSERT_TRUE(Reaches(TalkPartyMemberStatus::TalkingPartyMemberEnd));
    EXPECT_EQ(cNaviWin::navi_talk, cNaviWin::Talk::None) << "without a command stream nothing was sent";
    // The flag is raised by hand because no words were sent. While it is up the flow stays in its
    // state, and the back pressed under it must not be kept, or lowering the flag would lead to
    // Exit instead of WaitCommand.
    TouchGameUtility::messageWindowOpened = true;
    flow->BackButton();
    Frames(3);
    EXPECT_EQ(flow->Status(), TalkPartyMemberStatus::TalkingPartyMemberEnd) << "the member's words are up";
    TouchGameUtility::messageWindowOpened = false;
    Frames(1);
    EXPECT_EQ(flow->Status(), TalkPartyMemberStatus::WaitCommand) << "and the back pressed meanwhile was ignored";

    // The random pick draws among the talkers only.
    for (int draw = 0; draw < 8; ++draw) {
        // Drawing eight times gives a pick among the empty entries a chance to show. Each round
        // has to return to WaitCommand before the next draw.
        flow->PlayTouchRandom();
        Frames(1);
        EXPECT_THAT(flow->TargetIndex(), testing::AnyOf(1, 2));
        ASSERT_TRUE(Reaches(TalkPartyMemberStatus::WaitCommand));
    }

    flow->BackButton();
    ASSERT_TRUE(Reaches(TalkPartyMemberStatus::Exit));
    // The exit empties the list, so no entry is left for a late press to reach.
    EXPECT_THAT(flow->edataPT, testing::Each(testing::Field(&TalkPartyMember::EData::charaID, -1)));
    TalkPartyMember::PressTalkButton("PlayTouch1");
    Frames(2);
    EXPECT_EQ(flow->Status(), TalkPartyMemberStatus::Exit) << "a balloon after the end reaches nobody";
}

TEST_F(PartyTalkScreen, BarrowOnTheWagonIsTouchedAllRoundIt) {
    kx_mapjump::SetMainMapNo(kHorseRoad);
    Stage();
    float z = 0.0f;
    Vec3 balloon;
    bool riding = false;
    // The depth, the balloon's place and the riding flag are handed back through the last three
    // arguments.
    const Rect rect = TalkPartyMemberBounds::GetPartyMemberScreenRectForGUI(scene, kBarrow, z, balloon, riding);
    EXPECT_TRUE(riding);
    EXPECT_EQ(rect, (Rect{-230, -100, 500, 400}));
    // His balloon hangs from the seat of the wagon and not from his own position: the seat plus
    // his height less 11, where a member on foot gets 30 less.
    const Vec3 seat = Chara(kWagon)->GetFrame("isu")->GetWorldPosition0();
    EXPECT_THAT(balloon, IsNear(seat + Vec3(0, Chara(kBarrow)->GetHeight() - 11, 0), 1e-3f));

    // A companion gets the fixed width of his unit and the height that the party camera sees.
    const engine::Bounds brumo = TalkPartyMemberBounds::GetCharacterBounds(scene, kBrumo, balloon, riding);
    // The flag was left true by the call above, so finding false shows that it is written for a
    // member on foot too.
    EXPECT_FALSE(riding);
    EXPECT_FLOAT_EQ(brumo.size.x, 246.2835f);
    EXPECT_GT(brumo.size.y, 0.0f);

    // Nobody may talk: the random pick picks nobody.
    flow->StartMenu();
    ReadyPartyTalk() = 1;
    // The HP are emptied and Barrow is hidden after the staging, so a count of 0 shows that the
    // talkers are chosen when the menu starts up and not when the party is placed.
    for (int cid = 0; cid < 4; ++cid) party.ParamData[cid].HP.now = 0;
    scene.ResetActive(SCNID::CHARA, kBarrow);
    ASSERT_TRUE(Reaches(TalkPartyMemberStatus::WaitCommand));
    EXPECT_EQ(flow->GetTalkablePartyMemberNum(), 0);
    flow->PlayTouchRandom();
    Frames(1);
    EXPECT_EQ(flow->Status(), TalkPartyMemberStatus::WaitCommand);
}

TEST(PartyTalkInTheField, ThePartyStandsBeforeTheStillOfTheTown) {
    test::TestField field{"m01", 0, {"party_talk"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    CUserData& party = kx_main::SaveData().UserData;
    for (const int id : {1, 2, 3}) party.JoinPartyChara(id);
    field.Step(20);
    ASSERT_TRUE(partytalk::CheckPartyTalk(scene));
    partytalk::PreLoadPartyTalk(scene);
    // The preload already takes a stack for the files, before the staging itself has begun.
    EXPECT_GE(partytalk::state().PartyStackID, 0);
    ASSERT_TRUE(field.StepUntil([] { return !file::ReadBGSync(); }));
    ASSERT_TRUE(field.Finish(partytalk::StartPartyTalk(&scene), 200));
    field.Step(10);
    EXPECT_TRUE(partytalk::IsPtTalkCaptureEnd());
    engine::screen::SetRasterising(true);
    field.Screenshot("party_talk_town");
    partytalk::EndPartyTalk(scene);
    field.Step(2);
}

// Party talk in Larkmead with the three companions, its screen up and waiting for a tap.
void OpenTheTalkScreen(test::TestField& field, Link<TalkPartyMember>& flow) {
    // The ASSERT macros return from the function they stand in, so this one is void and hands the
    // flow back by reference. The callers wrap it in ASSERT_NO_FATAL_FAILURE, which keeps them
    // from going on with an empty link.
    kxCScene& scene = *kx_main::GetActiveScene();
    for (const int id : {1, 2, 3}) kx_main::SaveData().UserData.JoinPartyChara(id);
    field.Step(20);
    ASSERT_TRUE(partytalk::CheckPartyTalk(scene));
    partytalk::PreLoadPartyTalk(scene);
    ASSERT_TRUE(field.StepUntil([] { return !file::ReadBGSync(); }));
    ASSERT_TRUE(field.Finish(partytalk::StartPartyTalk(&scene), 200));
    flow = engine::scene::FindFirst<TalkPartyMember>();
    ASSERT_TRUE(flow);
    // The flow waits for three things in turn: the started menu, the ready flag of the staging and
    // the field's talk control. Leaving one out would let the wait below run through its 120
    // frames.
    flow->StartMenu();
    partytalk::ReadyPartyTalk() = 1;
    cNaviWin::navi_action = 1;
    ASSERT_TRUE(field.StepUntil([&] { return flow->Status() == TalkPartyMemberStatus::WaitCommand; }, 120));
}

// The members' balloons come through the balloon camera, which party talk puts over the party camera's picture.
TEST(PartyTalkInTheField, TheMembersBalloonsDrawOverThePartysPicture) {
    test::TestField field{"m01", 0, {"party_talk"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    Link<TalkPartyMember> flow;
    ASSERT_NO_FATAL_FAILURE(OpenTheTalkScreen(field, flow));
    const Link<engine::Camera> balloons = engine::scene::Find("BalloonCamera")->Get<engine::Camera>();
    ASSERT_TRUE(balloons && balloons->running());
    // A camera with a higher depth draws later and so on top; the balloons must fall between the
    // two pictures.
    EXPECT_GT(balloons->depth, App::cameraManager->mainDrawCamera->depth) << "over the picture of the world";
    EXPECT_LT(balloons->depth, App::cameraManager->menuCamera->depth) << "under the interface";
    partytalk::EndPartyTalk(scene);
    field.Step(2);
}

// Each member who may talk gets a balloon on the screen, at the top of his head as the party camera sees him.
TEST(PartyTalkInTheField, EachTalkersBalloonStandsOnHisHeadInThePicture) {
    test::TestField field{"m01", 0, {"party_talk"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    Link<TalkPartyMember> flow;
    ASSERT_NO_FATAL_FAILURE(OpenTheTalkScreen(field, flow));
    field.Step(3);

    const Link<TalkBalloonControl> balloons = FieldGUIManager::GUIBalloon();
    const Link<engine::Camera> camera = App::cameraManager->GetStageCamera(CameraID::PARTY);
    ASSERT_TRUE(balloons && camera);
    // Balloon positions are measured from the middle of the screen, so a point is on it when it
    // lies less than half the size away in both directions.
    const Vec2 half = Vec2(ConstDef::GetFixedScreenWidth(), ConstDef::GetFixedScreenHeight()) * 0.5f;
    std::vector<int> shown;
    for (int slot = 0; slot < cNaviWin::NAVIWIN_MAX; ++slot) {
        const cNaviWin::sNaviWinInfo& window = cNaviWin::state().NaviWinInfo[slot];
        if (window.status != cNaviWin::eNaviStatus::BALLOON) continue;
        const Ref<CCharacter2> member = scene.GetCharacter(window.info.npc_id);
        ASSERT_TRUE(member);
        shown.push_back(window.info.npc_id);
        const Vec3 feet = member->GetPosition();
        const Vec3 head = Utility::WorldToTouchGUIForDownResolution(
            *camera, Conversion::KX3ToStagePos(feet + Vec3(0, member->GetHeight(), 0)));
        // Head and feet are both projected, because their distance on the screen gives the scale
        // for the tolerance: with the head at 100 and the feet at -100, the balloon may be 20 off.
        const Vec3 foot = Utility::WorldToTouchGUIForDownResolution(*camera, Conversion::KX3ToStagePos(feet));
        const Vec3 at = balloons->GetPosition(slot);
        SCOPED_TRACE(window.info.npc_id);
        EXPECT_LT(std::abs(at.x), half.x) << "on the screen";
        EXPECT_LT(std::abs(at.y), half.y) << "on the screen";
        EXPECT_NEAR(at.y, head.y, 0.1f * std::abs(head.y - foot.y)) << "at the top of the member, not a height over";
        // The drawn bounds are in stage units, so their top is converted back to game units before
        // the whole point goes through the same projection as the head. Hair or a hat can make it
        // higher than GetHeight says.
        const auto drawn = member->stageCharacter->DrawnBounds();
        ASSERT_TRUE(drawn);
        const Vec3 crown = Utility::WorldToTouchGUIForDownResolution(
            *camera, Conversion::KX3ToStagePos({feet.x, Conversion::ToKX3PosY(drawn->max().y), feet.z}));
        EXPECT_GE(at.y, crown.y - 0.5f) << "over his hair or hat, not on it";
    }
    // The slots need not follow the order of the party, so only the set of members is compared.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(1, 2, 3));
    partytalk::EndPartyTalk(scene);
    field.Step(2);
}

// A balloon put at a place on the screen is drawn there, also after the window has been resized to another shape while
// the field ran.
TEST(PartyTalkInTheField, ABalloonIsDrawnWhereItIsPutAfterTheWindowIsResized) {
    // The field has to be built at the first size, upright, for the later change to a wide one to
    // test anything.
    engine::screen::SetSize(640, 960);
    test::TestField field{"m01"};
    field.Step(10);
    engine::Host::ResizeScreen(1280, 720);
    field.Step(2);
    const Link<engine::Camera> camera = engine::scene::Find("BalloonCamera")->Get<engine::Camera>();
    const Link<BalloonManager> pool = BalloonManager::Get();
    ASSERT_TRUE(camera && pool);
    const Vec2 half = Vec2(engine::screen::Width(), engine::screen::Height()) * 0.5f;
    for (const Vec2 place : {Vec2(120.0f, -80.0f), Vec2(-200.0f, 300.0f)}) {
        // Dividing by the pool's scale turns a distance in screen pixels into one local to the
        // pool, and ToWorld applies the scale again. At 1280 by 720 the place (120, -80) must
        // therefore be drawn at (760, 280).
        const Vec2 local = place / Vec2(pool->object().localScale());
        const Vec3 drawn = camera->WorldToScreenPoint(pool->object().ToWorld(Vec3(local, 0.0f)));
        EXPECT_NEAR(drawn.x, half.x + place.x, 1.0f);
        EXPECT_NEAR(drawn.y, half.y + place.y, 1.0f);
    }
    // The size was set before the field was made and is not part of it, so it is put back by hand.
    engine::Host::ResizeScreen(640, 960);
}

// The talk list's index of the member over whom a balloon's slot stands.
int ListIndexOf(const cNaviWin::sNaviWinInfo& window) {
    // Needs the talk screen to be up, as the list is read through TalkPartyMember::Get(). A slot
    // over character 2 matches the entry of Tansy and gives 2; a character not in the list gives
    // -1.
    for (const TalkPartyMember::EData& member : TalkPartyMember::Get()->edataPT) {
        if (member.charaID == window.info.npc_id) return member.charIndex;
    }
    return -1;
}

// Which member a touch at a screen point (the engine's, from the lower left) reaches: the list index of the balloon or
// the touch area that answers it, or -1 when it is neither, such as the field's catcher of taps anywhere.
int MemberAt(Vec2 point, const TalkPartyMemberCollider& areas) {
    // The ray returns the one collider that answers the touch, so the result also shows what lies
    // on top at that point.
    const Link<engine::BoxCollider> hit = engine::UICamera::Raycast(point);
    if (!hit) return -1;
    for (int index = 0; index < partytalk::PARTY_TALK_PARTY_NUM; ++index) {
        const Link<PartyMemberTouchInput> area = areas.Touch(index);
        // The area and the collider are different components, so they are matched by the object
        // that both sit on.
        if (area && &area->object() == &hit->object()) return index;
    }
    for (int slot = 0; slot < cNaviWin::NAVIWIN_MAX; ++slot) {
        for (int look = 0; look < 4; ++look) {
            // A slot can have a window for each of four looks, and some may not exist. The
            // window's own collider is compared, and the slot then tells which member it belongs
            // to.
            const Link<TalkBalloonWindow> window = BalloonManager::Get()->Window(slot, look);
            if (window && window->balloonCollider == hit) return ListIndexOf(cNaviWin::state().NaviWinInfo[slot]);
        }
    }
    return -1;
}

std::optional<Vec2> ScreenPointOf(const engine::BoxCollider& box) {
    // The layer goes along with the centre because balloons and interface are drawn by different
    // cameras, and the same point in space falls elsewhere on the screen under each.
    return engine::UICamera::ScreenPointOf(box.bounds().center, box.object().layer);
}

// A tap on a member's balloon or in the middle of his touch area is his, though the balloons draw under the
// interface and the catcher of taps anywhere lies over the whole screen; only a tap beside them all goes to the
// catcher.
TEST(PartyTalkInTheField, ATapOnAMembersBalloonOrInTheMiddleOfHisTouchAreaIsHis) {
    test::TestField field{"m01", 0, {"party_talk"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    Link<TalkPartyMember> flow;
    ASSERT_NO_FATAL_FAILURE(OpenTheTalkScreen(field, flow));
    field.Step(10);
    ASSERT_TRUE(flow->partyMemberCollider);
    const TalkPartyMemberCollider& areas = *flow->partyMemberCollider;
    ASSERT_TRUE(FieldGUIManager::GUIAnyTouch() && FieldGUIManager::GUIAnyTouch()->object().Get<engine::BoxCollider>());
    // The catcher must be running here, or the checks below would pass without any rival for the
    // taps.
    EXPECT_TRUE(FieldGUIManager::GUIAnyTouch()->object().Get<engine::BoxCollider>()->running())
        << "the catcher of taps anywhere is armed while the balloons show";

    std::vector<int> balloons;
    int lastSlot = -1;
    for (int slot = 0; slot < cNaviWin::NAVIWIN_MAX; ++slot) {
        const cNaviWin::sNaviWinInfo& window = cNaviWin::state().NaviWinInfo[slot];
        if (window.status != cNaviWin::eNaviStatus::BALLOON) continue;
        const Link<engine::BoxCollider> box =
            BalloonManager::Get()->Window(slot, BalloonManager::TalkNormal)->balloonCollider;
        ASSERT_TRUE(box);
        const auto point = ScreenPointOf(*box);
        ASSERT_TRUE(point);
        EXPECT_EQ(MemberAt(*point, areas), ListIndexOf(window)) << "on the balloon of slot " << slot;
        // Kept in step with lastSlot, so the last entry is the list index of the member whose
        // balloon gets the real tap.
        balloons.push_back(ListIndexOf(window));
        lastSlot = slot;
    }
    EXPECT_THAT(balloons, testing::UnorderedElementsAre(1, 2, 3));
    for (const int index : {1, 2, 3}) {
        const Link<engine::BoxCollider> box = areas.Touch(index)->object().Get<engine::BoxCollider>();
        ASSERT_TRUE(box);
        const auto point = ScreenPointOf(*box);
        ASSERT_TRUE(point);
        EXPECT_EQ(MemberAt(*point, areas), index) << "in the middle of the touch area of " << index;
    }
    // This point is in the lower left corner, away from the balloons and the touch areas.
    EXPECT_EQ(engine::UICamera::Raycast({2.0f, 2.0f}),
              FieldGUIManager::GUIAnyTouch()->object().Get<engine::BoxCollider>())
        << "a tap beside them goes to the catcher, which presses the nearest balloon";

    // A real tap on the last balloon talks to its member.
    const auto point =
        ScreenPointOf(*BalloonManager::Get()->Window(lastSlot, BalloonManager::TalkNormal)->balloonCollider);
    ASSERT_TRUE(point);
    // Raycast counts y from the bottom and Tap from the top, so it is turned over: on a screen 960
    // high, 200 becomes 760.
    field.Tap({point->x, static_cast<float>(engine::screen::Height()) - point->y});
    ASSERT_TRUE(field.StepUntil([&] { return flow->Status() == TalkPartyMemberStatus::TalkingPartyMemberEnd; }, 30));
    EXPECT_EQ(flow->TargetIndex(), balloons.back());
    partytalk::EndPartyTalk(scene);
    field.Step(2);
}

}  // namespace
}  // namespace kx
