/*
 * Calls the script commands for characters, their motions, display, equipment and monsters the way
 * the interpreter does, then checks the scene, the shared script data and the returned variables.
 * Commands that read files run over several frames, so Run repeats the call with a game step in
 * between; one-shot commands go through EXT_FUNC or CommandResult. Load puts a character with a
 * model into a slot, Place an empty one, and Fails checks the reason a refused command gives. The
 * script runner and its data are shared between cases, so the fixture resets them before anything
 * is called.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "chara/bone_anime.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/turn_head.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "port/frame/mg_frame.hpp"
#include "save/itemdata.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Yaw results are compared with multiples of this, since the commands work in radians.
constexpr float kPi = glm::pi<float>();

/// What a command did when it was called as the interpreter calls it.
struct Outcome {
    /// False makes the interpreter report an illegal call.
    bool accepted = false;
    // Stays at 1 when the command finishes at once; each further call came after one game step.
    int calls = 0;
    /// The variables that followed the arguments.
    std::vector<float> results;
};

/// A map scene whose event has a memory stack in slot 0, with puppets (tests/content/event_chara) to load.
class CharacterCommands : public testing::Test, public test::MapScene {
protected:
    // Both lie above 64, where event characters have an entry in mEvCharaTurnHead at slot - 64: 70
    // uses entry 6 and 71 entry 7.
    static constexpr int kPuppet = 70, kOther = 71;

    // The runner needs the scene before any command runs, because the commands look characters up
    // there.
    CharacterCommands() : MapScene({"event_chara"}) {
        ScriptFunc::Runner().SetScene(scene);
        ScriptFunc::EdEventInit();
        // Empties the stack ids first, so that GET_CHILD_STACK {0} leaves slot 0 as the one with a
        // stack. Cases that pass stack 1 or 8 count on being refused.
        ScriptFunc::Runner().mEvInfo().stack_id.fill(-1);
        ScriptFunc::EXT_FUNC(Code::GET_CHILD_STACK, {0});
    }

    /// Calls the command again after each frame while it asks to, with `results` variables after the values.
    Outcome Run(int code, const std::vector<ScriptStack::Value>& values, int results = 0) {
        // Bounds the wait, so that a command that keeps asking for another call ends the loop
        // after 100 calls instead of hanging the test.
        constexpr int kPatience = 100;
        // The stack holds the variables, then the values, then one index for each variable.
        // Reading a position of slot 70 into 3 variables takes 3 + 1 + 3 = 7 cells: 0 to 2 are the
        // variables, 3 is the 70, and 4 to 6 point back to cells 0, 1 and 2.
        ScriptStack stack(results + engine::Count(values) + results);
        // PushValues puts the text of string arguments here, and the stack needs the list before
        // the command reads a name.
        const auto strings = MakeRef<std::vector<std::string>>();
        // -99 marks a variable that the command has not written, which lets a case tell an
        // untouched variable from a zero.
        for (int i = 0; i < results; ++i) stack.PushFloat(-99.0f);
        test::PushValues(stack, values, *strings);
        for (int i = 0; i < results; ++i) stack.PushStackIdx(i);
        stack.SetStringList(strings);
        // The arguments begin after the variables, so with 3 results the command starts reading at
        // cell 3. The variables themselves are not counted in argc, but the indices to them are.
        stack.SetPos(results);

        Outcome outcome;
        // Lives outside the loop because the command keeps its progress in it from call to call; a
        // value other than 0 asks for another call.
        int retry = 0;
        const int argc = engine::Count(values) + results;
        do {
            // No frame passes before the first call, so a command that finishes in one call is
            // seen without any game step.
            if (outcome.calls > 0) game.Step();
            // Counted before the call: if the command throws, the outcome is lost but lastCalls
            // still tells how far it got.
            lastCalls = ++outcome.calls;
            // A refused command ends the loop whatever it left in retry.
            outcome.accepted = ScriptFunc::Data().mExtFunc->Function(code, stack, argc, retry, nullptr);
        } while (outcome.accepted && retry != 0 && outcome.calls < kPatience);
        // Read even after a refusal, when variables that were not written still hold -99.
        for (int i = 0; i < results; ++i) outcome.results.push_back(stack.Ref(i).GetFloat());
        return outcome;
    }
    // Drops the accepted flag, so a refused command shows up here only through its unwritten -99
    // values.
    std::vector<float> Results(int code, const std::vector<ScriptStack::Value>& values, int results) {
        return Run(code, values, results).results;
    }

    // Loads through stack 0 and waits for the file. It throws when the slot is still empty, so
    // that a caller does not go on with a reference to nothing.
    CCharacter2& Load(int slot, std::string file = "chara/puppet.chr") {
        EXPECT_TRUE(Run(Code::LOAD_CHARA, {0, file, "info.cfg", slot}).accepted);
        CCharacter2* chara = scene.GetCharacter(slot).get();
        if (!chara) throw std::runtime_error("not loaded");
        return *chara;
    }
    /// A character without a model.
    CCharacter2& Place(int slot) {
        // Reads no file and runs no load command, which is enough for commands that touch only
        // position, flags or fades.
        scene.AssignChara(slot, MakeRef<CCharacter2>());
        return *scene.GetCharacter(slot);
    }
    // Makes a single call, so it fits commands that refuse before they wait for a file; those that
    // fail after a read are checked through Run. Only the end of the message has to match.
    static void Fails(int code, std::initializer_list<ScriptStack::Value> values, std::string text) {
        EXPECT_THAT([&] { ScriptFunc::EXT_FUNC(code, values); }, ThrowsMessage<ScriptAssertException>(EndsWith(text)))
            << text;
    }

    // Refers to the shared script data, so a case sees what the commands changed without fetching
    // it again.
    ScriptFunctionData& data = ScriptFunc::Data();
    /// Of the last Run, also when the command failed.
    int lastCalls = 0;
};

// Follows one slot through a first load, its first drawing and a second load, then tries the
// limits of the slot number, the stack and the file.
TEST_F(CharacterCommands, ALoadReadsOverFramesAndKeepsWhatASlotHolds) {
    const Outcome first = Run(Code::LOAD_CHARA, {0, "chara/puppet.chr", "info.cfg", kPuppet});
    EXPECT_TRUE(first.accepted);
    EXPECT_GE(first.calls, 2) << "the first call only asks for the file";
    CCharacter2& puppet = *scene.GetCharacter(kPuppet);
    EXPECT_EQ(std::pair(puppet.GetFarDist(), puppet.GetNearDist()), std::pair(1000.0f, 30.0f));
    EXPECT_EQ(test::CommandResult(Code::IS_CHARA_ACTIVE, {kPuppet}), 0) << "a new character waits to be shown";
    // The activation shows only after frames have passed and the character has been drawn, hence
    // the steps around the draw call.
    ScriptFunc::EXT_FUNC(Code::CHARA_ACTIVE, {kPuppet});
    game.Step(2);
    scene.DrawCharaKX(kPuppet, kxCScene::KXSCN_CHRDRAW_NRL, CScene::LV_MAIN, 0);
    game.Step();  // a drawn model shows from the end of the frame
    ASSERT_TRUE(puppet.stageCharacter);
    EXPECT_TRUE(puppet.stageCharacter->IsActive());
    // Holding a reference keeps the old head alive over the second load, so the later comparison
    // cannot be fooled by a new head at the same address.
    const Ref<CTurnHead> head = data.mEvCharaTurnHead[kPuppet - 64];
    ASSERT_TRUE(head);
    EXPECT_EQ(head->user_id, kPuppet);
    EXPECT_EQ(head->GetAutoMode(), CTurnHead::CTURN_TYPE::OFF);
    EXPECT_EQ(test::CommandResult(Code::IS_CHARA_ACTIVE, {kPuppet}), 1);
    EXPECT_EQ(test::CommandResult(Code::IS_CHARA_ACTIVE, {kOther}), 0);

    // Switched away from the default so that the OFF found after the second load proves a fresh
    // head, not the old one reused.
    head->SetAutoMode(CTurnHead::CTURN_TYPE::AUTO);
    Load(kPuppet);
    EXPECT_EQ(scene.GetCharacter(kPuppet).get(), &puppet) << "the slot keeps its character";
    EXPECT_NE(data.mEvCharaTurnHead[kPuppet - 64], head);
    EXPECT_EQ(data.mEvCharaTurnHead[kPuppet - 64]->GetAutoMode(), CTurnHead::CTURN_TYPE::OFF);

    // 127 is the last slot accepted and uses the last entry checked here, 127 - 64 = 63. The next
    // number, 128, is refused, as is -1.
    Load(127);
    EXPECT_TRUE(data.mEvCharaTurnHead[63]);
    // LOAD_CHARA answers a bad slot by returning false without an exception, unlike
    // LOAD_CHARA_INFO_CFG below, which turns the false into a script error.
    for (const int refused : {128, -1}) {
        EXPECT_FALSE(Run(Code::LOAD_CHARA, {0, "chara/puppet.chr", "info.cfg", refused}).accepted) << refused;
    }
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_CHARA_INFO_CFG, {0, "chara/puppet.chr", 200});
        },
        ThrowsMessage<ScriptAssertException>(
            EndsWith("_LOAD_CHARA_INFO_CFG: _LOAD_CHARA_sub() return false:chara/puppet.chr")));
    EXPECT_THAT(
        [&] {
            // The file and the slot are fine here; only stack id 8 is wrong.
            Run(Code::LOAD_CHARA, {8, "chara/puppet.chr", "info.cfg", 72});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_CHARA:Invalid stack id[8]")));
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_CHARA, {0, "chara/nobody.chr", "info.cfg", 72});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_CHARA:Buffer is NULL name=chara/nobody.chr")));
    // The missing file leaves an error text beside the exception, and it is taken here because it
    // was expected.
    test::TakeErrorText();
}

// Chains three numbers: object handle 1 stands for the character, sequence 0 drives handle 1, and
// the move is given to sequence 0.
TEST_F(CharacterCommands, ALoadedCharacterMovesUnderAnObjectSequenceFrameByFrame) {
    Load(kPuppet);
    ScriptFunc::EXT_FUNC(Code::EOH_SYNC_CHARA, {1, kPuppet});
    ScriptFunc::EXT_FUNC(Code::OBJS_SYNC_OBJ, {0, 1});
    // A distance of 4 over 4 frames gives 1 a frame.
    ScriptFunc::EXT_FUNC(Code::OBJS_MOVE, {0, 4.0f, 0.0f, 0.0f, 4});
    // The runner plays the sequences once in each game frame.
    std::vector<float> xs;
    // Five plays are needed for four frames of movement: the first leaves the character at 0, and
    // the fifth brings it to 4.
    for (int frame = 0; frame < 5; ++frame) {
        data.mObjectSeq[0].Play();
        xs.push_back(scene.GetCharacter(kPuppet)->GetPosition().x);
    }
    EXPECT_THAT(xs, ElementsAre(0, 1, 2, 3, 4));
    // 0 means that the sequence has nothing left to do.
    EXPECT_EQ(test::CommandResult(Code::OBJS_CHECK, {0}), 0);
}

// One character is moved and turned step after step, so each check builds on the position and
// rotation left by the one before it.
TEST_F(CharacterCommands, PlacesAndTurnsCharacters) {
    CCharacter2& chara = Place(kPuppet);
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_POS, {kPuppet, 1.0f, 2.0f, 3.0f});
    ScriptFunc::EXT_FUNC(Code::ADD_CHARA_POS, {kPuppet, 1.0f, 1.0f, 1.0f});
    EXPECT_THAT(Results(Code::GET_CHARA_POS, {kPuppet}, 3), ElementsAre(2, 3, 4));

    ScriptFunc::EXT_FUNC(Code::SET_CHARA_ROT, {kPuppet, 0.1f, 0.2f, 0.3f});
    EXPECT_THAT(Results(Code::GET_CHARA_ROT, {kPuppet}, 3), ElementsAre(0.1f, 0.2f, 0.3f));
    // The number of variables chooses the form: three receive the whole rotation, one receives
    // just y.
    EXPECT_THAT(Results(Code::GET_CHARA_ROT, {kPuppet}, 1), ElementsAre(0.2f)) << "the yaw alone";
    // A single angle sets y and clears x and z, so the 0.1 and 0.3 from before are gone.
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_ROT, {kPuppet, 0.5f});
    EXPECT_EQ(chara.GetRotation(), Vec3(0, 0.5f, 0));
    // Two angles fit neither the one-angle nor the three-angle form, and the rotation ends at zero
    // instead of keeping the 0.5.
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_ROT, {kPuppet, 0.5f, 0.5f});
    EXPECT_EQ(chara.GetRotation(), Vec3(0)) << "three arguments are no form";
    // Starts from the zero rotation above. 4 is more than pi, so it wraps to 4 - 2 * pi, about
    // -2.28.
    ScriptFunc::EXT_FUNC(Code::ADD_CHARA_ROT, {kPuppet, 0.0f, 4.0f, 0.0f});
    EXPECT_NEAR(chara.GetRotation().y, 4 - 2 * kPi, 1e-5f);

    // Turning from 3 toward -3 goes the short way, through pi.
    chara.SetRotation({0, 3.0f, 0});
    // The target of TURN_CHARA is a point, so the character must stand at the origin for that
    // point's direction to be the wanted yaw.
    chara.SetPosition({});
    // The point (sin(-3), 0, cos(-3)) lies at yaw -3. Going up from 3 through pi is about 0.28
    // away, going down is 6, so a step of 0.1 ends at 3.1.
    ScriptFunc::EXT_FUNC(Code::TURN_CHARA, {kPuppet, std::sin(-3.0f), 0.0f, std::cos(-3.0f), 0.1f});
    EXPECT_NEAR(chara.GetRotation().y, 3.1f, 1e-4f);
    // The point straight along z is yaw 0, about 3.1 away. The step of 10 is cut to that distance
    // and does not overshoot.
    ScriptFunc::EXT_FUNC(Code::TURN_CHARA, {kPuppet, 0.0f, 0.0f, 5.0f, 10.0f});
    EXPECT_NEAR(chara.GetRotation().y, 0.0f, 1e-5f) << "a large step ends on the target";

    // The character still stands at the origin with a yaw of about 0, so the answer is the
    // direction of the point itself.
    const auto angleTo = [&](float x, float y, float z) {
        return Results(Code::GET_COORDINATE_ANGLE, {kPuppet, x, y, z}, 1).front();
    };
    // With no horizontal offset there is no direction to take, and the answer is exactly 0.
    EXPECT_EQ(angleTo(0, 50, 0), 0.0f) << "straight above";
    EXPECT_NEAR(angleTo(10, 0, 0), kPi / 2, 1e-6f);
    EXPECT_NEAR(angleTo(-10, 0, 0), -kPi / 2, 1e-6f);
    // Needs no character: it takes an x and a z offset, and (1, 0) points along x, a quarter turn.
    EXPECT_NEAR(Results(Code::GET_ROT_LOOK_POS, {1.0f, 0.0f}, 1).front(), kPi / 2, 1e-6f);

    ScriptFunc::EXT_FUNC(Code::SET_SCALE, {kPuppet, 2.0f, 2.0f, 2.0f});
    EXPECT_EQ(chara.GetScale(), Vec3(2));
}

// No map is active in this fixture, so the search for "gate" fails. The handle must not be cleared
// before that, or a failed command would cost the script its character.
TEST_F(CharacterCommands, AHandleKeepsItsBindingWhenThereIsNoMapToSearch) {
    Place(19);
    ScriptFunc::EXT_FUNC(Code::EOH_SYNC_CHARA, {2, 19});
    Fails(Code::EOH_SYNC_OBJ, {2, "gate"}, "_EOH_SYNC_OBJ: GetActiveMap() fail");
    EXPECT_EQ(data.mObjHandle.At(2).mKind(), EOHKIND::EOH_KIND_CHAR);
}

TEST_F(CharacterCommands, AnEventCoordinateFrameIsSetWhole) {
    // Four values are a position and a yaw; the yaw goes to y and the other two angles are 0.
    ScriptFunc::EXT_FUNC(Code::SET_WORLD_COORD, {10.0f, 0.0f, 5.0f, 1.5f});
    EXPECT_TRUE(data.mSetWorldCoordFlg);
    EXPECT_EQ(data.mEvInfo.world_pos, Vec3(10, 0, 5));
    EXPECT_EQ(data.mEvInfo.world_rot, Vec3(0, 1.5f, 0));
    Fails(Code::SET_WORLD_COORD, {1.0f, 2.0f}, "_SET_WORLD_COORD:Invalid arg num[2]");
    // No arguments at all switch the frame off and clear its position, while the two-argument form
    // above is an error.
    ScriptFunc::EXT_FUNC(Code::SET_WORLD_COORD, {});
    EXPECT_FALSE(data.mSetWorldCoordFlg);
    EXPECT_EQ(data.mEvInfo.world_pos, Vec3(0));
}

// Checks both sides of a deletion: slot 19 keeps its character and handle without an error, while
// slot 70 is emptied together with its handle and turn head.
TEST_F(CharacterCommands, DeletingLeavesTheResidentSlotsAndFreesWhatPointedAtTheCharacter) {
    Place(19);
    ScriptFunc::EXT_FUNC(Code::EOH_SYNC_CHARA, {2, 19});
    ScriptFunc::EXT_FUNC(Code::DELETE_CHARA, {19});
    EXPECT_TRUE(scene.GetCharacter(19));
    EXPECT_EQ(data.mObjHandle.At(2).mKind(), EOHKIND::EOH_KIND_CHAR);

    // A child hung under the deleted one, a copy of it and the voice's bones must not keep it alive or reach it.
    Load(kPuppet);
    Load(kOther);
    // From here to the deletion, everything that can refer to slot 70 is set up: a child under its
    // node, a copy in slot 72, the voice bones, a handle to the character and a handle to its
    // node.
    ScriptFunc::EXT_FUNC(Code::SET_REFERENCE, {kPuppet, "head", kOther});
    ScriptFunc::EXT_FUNC(Code::COPY_CHARA, {0, kPuppet, 72});
    ScriptFunc::EXT_FUNC(Code::SET_BONE_ANIM, {0, kPuppet});
    ScriptFunc::EXT_FUNC(Code::EOH_SYNC_CHARA, {3, kPuppet});
    ScriptFunc::EXT_FUNC(Code::EOH_SYNC_CHROBJ, {4, kPuppet, "head"});
    ScriptFunc::EXT_FUNC(Code::DELETE_CHARA, {kPuppet});
    EXPECT_FALSE(scene.GetCharacter(kPuppet));
    EXPECT_EQ(data.mObjHandle.At(3).mKind(), EOHKIND::EOH_KIND_NOTHING);
    // The handle forgets the slot number too, so a character loaded there later is not taken for
    // the old one.
    EXPECT_EQ(data.mObjHandle.At(3).mChara_no, -1);
    EXPECT_FALSE(data.mEvCharaTurnHead[kPuppet - 64]);
    // The frames have no expectations of their own; they make the remaining objects use their
    // links after the deletion, where a stale one would be followed.
    for (int frame = 0; frame < 3; ++frame) {
        game.Step();
        // Asking the child for its world matrix goes through its parent link, which pointed at a
        // node of the deleted character.
        scene.GetCharacter(kOther)->GetFrame()->GetLWMatrix();
        data.mBoneAnime->Step(1.0f);
    }
    // The copy in slot 72 must still accept commands and be stepped after its source is gone.
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_POS, {72, 1.0f, 0.0f, 0.0f});
    game.Step();
    Vec3 node;
    // Either a position or a script error is accepted for the lost node. Any other exception fails
    // the case.
    try {
        data.mObjHandle.GetFramePos(4, "head", node);
    } catch (const ScriptAssertException&) {
        // A node that is gone is a script error.
    }
}

// Builds one link, from 71 to a node of 70, and then tries links that would close a loop before it
// removes the good one.
TEST_F(CharacterCommands, AReferenceHangsUnderANodeButNeverInACircle) {
    CCharacter2& parent = Load(kPuppet);
    const CCharacter2& child = Load(kOther);
    ScriptFunc::EXT_FUNC(Code::SET_REFERENCE, {kPuppet, "head", kOther});
    EXPECT_EQ(child.GetFrame()->GetParent(), parent.GetFrame()->SearchFrame("head"));

    // 71 already hangs under 70, so putting 70 under 71 would make each the ancestor of the other.
    Fails(Code::SET_REFERENCE, {kOther, "", kPuppet}, "Reference makes a circle: fame(parent)[] parent_no=71 my=70");
    // The shortest circle is a character under one of its own nodes, and it is refused the same
    // way.
    Fails(Code::SET_REFERENCE, {kOther, "trunk", kOther},
          "Reference makes a circle: fame(parent)[trunk] parent_no=71 my=71");
    Fails(Code::SET_REFERENCE, {kPuppet, "tail", kOther},
          "_SET_REFERENCE:Frame Not Found : fame(parent)[tail] char[chara/puppet.stage3d]");
    Fails(Code::SET_REFERENCE, {kPuppet, "", 99}, "_SET_REFERENCE:No chara(my)[99]");

    // The parent is moved by 10 in x and not turned, so the point (1, 2, 3) comes out as (11, 2,
    // 3).
    parent.SetPosition({10, 0, 0});
    const std::vector<float> moved =
        Results(Code::CHARA_FRAME_APPLY_MATRIX, {kPuppet, "", 0, 0, 0, 1.0f, 2.0f, 3.0f}, 3);
    EXPECT_THAT(moved, ElementsAre(11, 2, 3));
    ScriptFunc::EXT_FUNC(Code::DEL_REFERENCE, {kOther});
    EXPECT_FALSE(child.GetFrame()->ReferenceEnable());
    Fails(Code::CHARA_FRAME_APPLY_MATRIX, {kPuppet, "tail", 0, 0, 0, 0.0f, 0.0f, 0.0f},
          "_CHARA_FRAME_APPLY_MATRIX: SearchFrame() fail");
}

// Slot 0 is under control already, so asking for it again finishes in one call. Another character
// needs a motion pack, which the bare one in slot 70 cannot provide.
TEST_F(CharacterCommands, ControlStaysWithTheSameCharacterAndOthersNeedTheirMotions) {
    const Outcome same = Run(Code::LOAD_CONTROL_CHARA, {0});
    EXPECT_EQ(same.calls, 1);
    EXPECT_EQ(scene.GetControlCharaID(), 0);
    Place(kPuppet);
    Fails(Code::LOAD_CONTROL_CHARA, {kPuppet}, "_LOAD_CONTROL_CHARA: LoadControlCharaPack2_name() fail");
    // This command changes the controlled id directly and does not ask for the motions, so the
    // character refused above is accepted here.
    ScriptFunc::EXT_FUNC(Code::SET_CONTROL_CHRID, {kPuppet});
    EXPECT_EQ(test::CommandResult(Code::GET_CTRL_CHARA_ID, {}), kPuppet);
    Fails(Code::GET_CTRL_CHARA_ID, {0, 0}, "_GET_CTRL_CHARA_ID:Invalid arg num[2]");
}

// Slot 80 is never filled in this case. The texts differ from command to command, and each one has
// to name its own command.
TEST_F(CharacterCommands, MissingThingsStopTheScriptWithTheReason) {
    Fails(Code::GET_CHARA_POS, {80}, "_GET_CHARA_POS:No chara[80]");
    Fails(Code::TURN_CHARA, {80, 0.0f, 0.0f, 0.0f, 0.1f}, "_TURN_CHARA:No chara[80]");
    Fails(Code::GET_CHARA_TALK_POS, {80}, "_GET_CHARA_TALK_POS:No chara[80]");
    Fails(Code::ADD_CHARA_ROT, {80, 0.0f, 0.0f, 0.0f}, "_ADD_CHARA_ROT: Character is NULL chr_no=80");
    Fails(Code::SET_SCALE, {80, 1.0f, 1.0f, 1.0f}, "_SET_SCALE:Empty CCharacter2");
    Fails(Code::GET_CHARA_WEIGHT, {80}, "_GET_CHARA_WEIGHT: GetChara(char_no) fail char_no=80");
    Fails(Code::DEL_REFERENCE, {80}, "_DEL_REFERENCE:Empty CCharacter2");
    // The count is checked before the slot, so the report is about 3 arguments and not about the
    // empty slot 80.
    Fails(Code::CHARA_ACTIVE, {1, 80, 0}, "_CHARA_ACTIVE:Invalid arg num[3]");
    Fails(Code::RECOVER_CHARA_MATRIX, {5}, "_RECOVER_CHARA_MATRIX: wrong chrid=5");
    Fails(Code::COPY_CHARA, {1, 0, 80}, "_COPY_CHARA:Invalid stack id");
    Fails(Code::COPY_CHARA, {0, 0, -1}, "_COPY_CHARA:Invalid chara no[-1]");
    Fails(Code::SET_CHARA_TYPE, {80, 12}, "_SET_CHARA_TYPE:Invalid type[12]");
    Fails(Code::SET_ACTION_ID, {9, 1}, "_SET_ACTION_ID: GetVillagerInfoUniqueID() fail unique_id=9");
    Fails(Code::GET_ACTION_ID, {}, "_GET_ACTION_ID:Invalid arg num[0]");
    Fails(Code::GET_CHARA_ID, {0}, "_GET_CHARA_ID:Not a villager script");
    // An unknown unique id is an ordinary answer here, -1, and does not stop the script.
    EXPECT_EQ(test::CommandResult(Code::GET_UNI2CHRID, {9}), -1);
    // The camera has to be switched off first, otherwise the command would find one to work on.
    scene.SetActiveCamera(CameraID::None);
    Fails(Code::RESET_OFFSET_OFS, {}, "_RESET_OFFSET_OFS:Empty camera");
}

// Motions.

TEST_F(CharacterCommands, ExtraMotionsGoOnlyOntoACharacterAndComeOffByDataId) {
    // Looks the state up through the slot on every use, so it shows the motions as they are at
    // that moment.
    const auto hasJump = [&] {
        return static_cast<bool>(scene.GetCharacter(kPuppet)->stageCharacter->SearchAnimationState("jump"));
    };
    // Extra motions need a character to go onto. LOAD_MOTION reports that by returning false, and
    // the INFO_CFG form raises a script error for the same reason.
    EXPECT_FALSE(Run(Code::LOAD_MOTION, {0, "chara/puppet_jump.chr", "info.cfg", kPuppet}).accepted) << "an empty slot";
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_MOTION_INFO_CFG, {0, "chara/puppet_jump.chr", kPuppet});
        },
        ThrowsMessage<ScriptAssertException>(
            EndsWith("_LOAD_MOTION_INFO_CFG: _LOAD_MOTION_sub() return false:chara/puppet_jump.chr")));
    Load(kPuppet);
    const Outcome loaded = Run(Code::LOAD_MOTION, {0, "chara/puppet_jump.chr", "info.cfg", kPuppet});
    EXPECT_TRUE(loaded.accepted);
    EXPECT_GE(loaded.calls, 2);
    // The new state is looked for after one more step of the game.
    game.Step();
    EXPECT_TRUE(hasJump());
    // The motion was not loaded under id 4, so it stays. Id 0 then removes it, as that covers the
    // whole group 1 to 7.
    ScriptFunc::EXT_FUNC(Code::DEL_EXT_MOTION, {kPuppet, 4});
    EXPECT_TRUE(hasJump()) << "another data id";
    ScriptFunc::EXT_FUNC(Code::DEL_EXT_MOTION, {kPuppet, 0});
    EXPECT_FALSE(hasJump()) << "0 stands for 1 to 7";
    // Without a second argument the report shows -1 as the motion number.
    Fails(Code::DEL_EXT_MOTION, {kOther}, "_DEL_EXT_MOTION:Chara is NULL chr_no[71] ext_no[-1]");
}

// The answer depends on the motion that plays: "走り" counts as a run and "stand" does not.
TEST_F(CharacterCommands, AStartedMotionIsKnownAsARunOrNot) {
    Load(kPuppet);
    const auto running = [&] { return test::CommandResult(Code::CHECK_RUN_MOTION, {kPuppet}); };
    EXPECT_EQ(running(), 0) << "no motion plays";
    ScriptFunc::EXT_FUNC(Code::SET_MOTION, {kPuppet, "走り"});
    // The start takes effect as the character advances, so both the game and the character are
    // stepped before the question is asked again.
    game.Step();
    scene.GetCharacter(kPuppet)->Step(1.0f);
    EXPECT_EQ(running(), 1);
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_MOTION, {kPuppet, "stand", 4, 0.25f});
    scene.GetCharacter(kPuppet)->Step(1.0f);
    EXPECT_EQ(running(), 0);
    // This form passes over an empty slot without an error, whereas SET_MOTION on the next line
    // stops the script.
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_MOTION, {kOther, "stand"});
    Fails(Code::SET_MOTION, {kOther, "stand"}, "_SET_MOTION:No chara");
    Fails(Code::CHECK_RUN_MOTION, {kOther, 0}, "_CHECK_RUN_MOTION:No chara[71]");
    Fails(Code::SET_CHARA_MOT_RATE, {kOther, 0.5f},
          "_SET_CHARA_MOT_RATE: mData.mEventScene.GetCharacter() fail chrid=71");
    Fails(Code::CHARA_RESET_MOTION, {kOther}, "_CHARA_RESET_MOTION:Empty CCharacter2 cid=71");
    Fails(Code::CHARA_NORMAL_DRIVE, {kOther}, "_CHARA_NORMAL_DRIVE: GetCharacter() fail chr_no=71");
}

// The first argument picks the action: 0 and 8 attach to a slot, 5 takes a number and 3 detaches.
// Attaching to an empty slot does nothing and raises no error.
TEST_F(CharacterCommands, TheVoiceBonesAttachOnlyToACharacter) {
    CBoneAnime& bones = *data.mBoneAnime;
    ScriptFunc::EXT_FUNC(Code::SET_BONE_ANIM, {0, kPuppet});
    EXPECT_FALSE(bones.IsUsed()) << "nobody in the slot";
    Load(kPuppet);
    ScriptFunc::EXT_FUNC(Code::SET_BONE_ANIM, {8, kPuppet});
    EXPECT_TRUE(bones.IsUsed());
    ScriptFunc::EXT_FUNC(Code::SET_BONE_ANIM, {5, 0.2f});
    ScriptFunc::EXT_FUNC(Code::SET_BONE_ANIM, {3});
    EXPECT_FALSE(bones.IsUsed());
    Fails(Code::SET_BONE_ANIM, {9}, "_SET_BONE_ANIM:Invalid type");
}

// Each failure is one step further along: first no map, then no part, then a part without the
// wanted piece.
TEST_F(CharacterCommands, AMapPieceIsFoundByItsPartsNameOrNumber) {
    Fails(Code::SET_MPCHARA_MOTION, {"gate", "leaf", "open"}, "_SET_MPCHARA_MOTION: GetActiveMap() fail");
    const auto map = MakeRef<CMap>();
    // The part gets a name but no pieces, so every search that finds it ends with the SearchPiece
    // error.
    const auto gate = map->PtsList[0].emplace_back(MakeRef<CMapParts>());
    gate->name = "gate";
    scene.SetMainMapID(scene.AssignMap(0, map, "m01"));
    scene.SetActive(SCNID::MAP, 0);
    // A float is neither a name nor a number of a part, so the part itself is not found. The
    // integer 0 two lines below finds the first part and fails only at the piece.
    Fails(Code::SET_MPCHARA_MOTION, {0.0f, "leaf", "open"}, "_SET_MPCHARA_MOTION: GetPlaceParts() fail");
    Fails(Code::SET_MPCHARA_MOTION, {"gate", "leaf", "open"}, "_SET_MPCHARA_MOTION: SearchPiece() fail");
    Fails(Code::SET_MPCHARA_MOTION, {0, "leaf", "open", 2}, "_SET_MPCHARA_MOTION: SearchPiece() fail");
}

// Display.

TEST_F(CharacterCommands, ShowingSwitchesAtOnceUnlessItFades) {
    // The cases share this character and run in order, so each starts from the fade steps that the
    // one before left.
    CCharacter2& chara = Place(kPuppet);
    struct Case {
        std::vector<ScriptStack::Value> arguments;
        bool enabled, fading;
        float step;
    };
    chara.SetFadeInStep(0.25f);
    const Case cases[] = {
        {{kPuppet, 0}, false, false, 1.0f},
        {{kPuppet, 1, 1}, true, true, 1.0f},         // keeps the last steps
        {{kPuppet, 0, 1, 0.1f}, false, true, 0.1f},  // fades by the step
        {{kPuppet, 1, 0, 0.3f}, true, false, 1.0f},  // no fade: the step is ignored
    };
    for (const Case& each : cases) {
        Run(Code::SET_CHARA_SHOW, each.arguments);
        EXPECT_EQ(chara.IsEnable(), each.enabled);
        // Bit 0 of the draw-off flag follows the switch at once, even when a fade has just begun.
        EXPECT_EQ(chara.GetDrawOffFlag() & 1, each.enabled ? 0u : 1u);
        EXPECT_EQ(chara.GetFadeFlag(), each.fading);
        // After the third case sets 0.1, the fourth puts the step back to 1.0 although it passes
        // 0.3, because it asks for no fade.
        EXPECT_EQ(chara.DrawFlag.AlphaFadeStepOff, each.step) << each.arguments.size() << " arguments";
    }
    Fails(Code::SET_CHARA_SHOW, {kOther, 1}, "_SET_CHARA_SHOW:Empty CCharacter2");
    Fails(Code::GET_CHARA_SHOW, {kOther}, "_GET_CHARA_SHOW: GetChara(char_no) fail char_no=71");
}

// Goes through commands whose first number selects what they do, and checks that an unknown number
// changes nothing.
TEST_F(CharacterCommands, DrawingSettingsKeepToTheirKinds) {
    CCharacter2& chara = Place(kPuppet);
    ScriptFunc::EXT_FUNC(Code::DRAW_SHADOW_Y, {0, 5.0f});
    EXPECT_EQ(Results(Code::DRAW_SHADOW_Y, {1}, 1).front(), 5.0f);
    // Kind 2 restores the default of -20, and the unknown kind 7 must not store its 9, so the read
    // below still gives -20.
    ScriptFunc::EXT_FUNC(Code::DRAW_SHADOW_Y, {2});
    ScriptFunc::EXT_FUNC(Code::DRAW_SHADOW_Y, {7, 9.0f});
    EXPECT_EQ(Results(Code::DRAW_SHADOW_Y, {1}, 1).front(), -20.0f);

    ScriptFunc::EXT_FUNC(Code::SET_CHARA_BLUR, {kPuppet, 2, 0.4f});
    EXPECT_EQ(chara.m_BlurMaskAlpha, 0.4f) << "any nonzero switch";
    // Switching off puts the mask back to 1 and ignores the 0.4 that comes along.
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_BLUR, {kPuppet, 0, 0.4f});
    EXPECT_EQ(chara.m_BlurMaskAlpha, 1.0f);
    // An empty slot is passed over without an error.
    ScriptFunc::EXT_FUNC(Code::SET_CHARA_BLUR, {kOther, 1, 0.4f});

    CChrBlurInfo& blur = scene.GetCharaBlurInfo();
    ScriptFunc::EXT_FUNC(Code::CHARA_BLUR_INFO, {1, 1});
    ScriptFunc::EXT_FUNC(Code::CHARA_BLUR_INFO, {2, 0.5f, 0.5f, 0.5f, 0.5f});
    ScriptFunc::EXT_FUNC(Code::CHARA_BLUR_INFO, {4, 1});
    // Kind 5 is followed by the same checks as if it had not been called: the switches and the
    // color hold what kinds 1, 2 and 4 set.
    ScriptFunc::EXT_FUNC(Code::CHARA_BLUR_INFO, {5});
    EXPECT_TRUE(blur.IsEnable() && blur.texmap_off);
    EXPECT_EQ(blur.color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Kind 0 clears both switches together.
    ScriptFunc::EXT_FUNC(Code::CHARA_BLUR_INFO, {0});
    EXPECT_FALSE(blur.IsEnable() || blur.texmap_off);

    ScriptFunc::EXT_FUNC(Code::MAIN_CHARA_DRAW_ATTR, {2});
    ScriptFunc::EXT_FUNC(Code::MAIN_CHARA_DRAW_ATTR, {3});
    EXPECT_EQ(kx_mainchara::GetMainCharaDrawAttrSet(0), 1);
    ScriptFunc::EXT_FUNC(Code::MAIN_CHARA_DRAW_ATTR, {0});
    EXPECT_EQ(kx_mainchara::GetMainCharaDrawAttrSet(0), 0);

    chara.SetPosition({1, 2, 3});
    // Without the object, the command falls back to the position of the character.
    EXPECT_THAT(Results(Code::GET_CHARA_OBJPOS, {kPuppet, 2}, 3), ElementsAre(1, 2, 3)) << "no such object";
    // A node can be looked up only on a character with a model, so this part uses a loaded one.
    const CCharacter2& loaded = Load(kOther);
    Fails(Code::SET_DRAW_ATTR, {kOther, "tail", 0}, "_SET_DRAW_ATTR:No MgCFrame[tail] chr_id=71");
    ScriptFunc::EXT_FUNC(Code::SET_DRAW_ATTR, {kOther, "head", 0});
    EXPECT_EQ(loaded.GetFrame()->SearchFrame("head")->GetDrawAttr(), 0);
}

TEST_F(CharacterCommands, TheNearestPartIsTheFirstPlacedOfEquals) {
    Fails(Code::GET_PARTS_ORIGIN, {0.0f, 0.0f, 0.0f, 1.0f}, "_GET_PARTS_ORIGIN: GetMainMap() fail");
    const auto map = MakeRef<CMap>();
    // Parts are numbered in the order they are placed: east 0, west 1, far 2. Each gets a box
    // reaching 1 to every side and a yaw of 0.5.
    const auto place = [&](std::string name, Vec3 at, std::string id) {
        const auto part = map->PtsList[0].emplace_back(MakeRef<CMapParts>());
        part->name = std::move(name);
        part->parts_id = std::move(id);
        part->SetPosition(at);
        part->SetRotation({0, 0.5f, 0});
        part->BBoxFlag = true;
        part->BBox = mgVu0FBOX(Vec3(1), Vec3(-1));
        return part;
    };
    const auto east = place("east", {10, 0, 0}, "b");
    place("west", {-10, 0, 0}, "a");
    place("far", {3e6f, 0, 0}, "");
    // The bell is placed relative to its part, 5 above the middle of east. Turning the part about
    // y does not move a point on that axis, so it ends at (10, 5, 0).
    const auto bell = east->FuncPointMngr.Add(FP_TYPE::EFFECT);
    bell->name = "Bell";
    bell->SetPosition({0, 5, 0});
    scene.SetMainMapID(scene.AssignMap(0, map, "m01"));
    scene.SetActive(SCNID::MAP, 0);

    // East and west are both 10 away from the origin and within the radius of 20; east wins
    // because it was placed first.
    EXPECT_THAT(Results(Code::GET_PARTS_ORIGIN, {0.0f, 0.0f, 0.0f, 20.0f}, 3), ElementsAre(10, 0, 0));
    // The first variable tells whether the point was found and the other three hold its position.
    // The search for "bell" finds "Bell", so case does not matter.
    EXPECT_THAT(Results(Code::GET_PARTS_FUNC_POS, {0.0f, 0.0f, 0.0f, 20.0f, "bell"}, 4), ElementsAre(1, 10, 5, 0));
    // Only west lies within 5 of this point. The position variables keep their -99, as just the
    // first one is written.
    EXPECT_THAT(Results(Code::GET_PARTS_FUNC_POS, {-10.0f, 0.0f, 0.0f, 5.0f, "bell"}, 4), ElementsAre(0, -99, -99, -99))
        << "the west has no bell, and the script goes on";
    EXPECT_THAT(
        [&] {
            // Far is 1.1e6 away, inside the radius of 1.2e6, but here the script is stopped
            // instead of getting a 0.
            Run(Code::GET_PARTS_FUNC_POS, {1.9e6f, 0.0f, 0.0f, 1.2e6f, "bell"}, 4);
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_GET_PARTS_FUNC_POS: 0 return !")));
    // 100 above the ground and with a radius of 1, no part is in reach.
    Fails(Code::GET_PARTS_ORIGIN, {0.0f, 100.0f, 0.0f, 1.0f}, "_GET_PARTS_ORIGIN: GetPlaceParts() fail");

    EXPECT_THAT(Results(Code::GET_PARTS_POS, {"west"}, 3), ElementsAre(-10, 0, 0));
    // Six variables ask for the rotation as well, which shows the yaw of 0.5.
    EXPECT_THAT(Results(Code::GET_PARTS_POS, {0}, 6), ElementsAre(10, 0, 0, 0, 0.5f, 0));
    Fails(Code::GET_PARTS_POS, {"north"}, "_GET_PARTS_POS: CMapParts canot find: \"north\" is no part of the map");
    // The ids are compared as text: part 1 is west with "a", which sorts before "b" and gives a
    // negative number, while part 0 has "b" itself and gives 0.
    EXPECT_LT(test::CommandResult(Code::CMP_PARTS_ID, {1, "b"}), 0);
    EXPECT_EQ(test::CommandResult(Code::CMP_PARTS_ID, {0, "b"}), 0);
    Fails(Code::CMP_PARTS_ID, {3, "b"}, "_CMP_PARTS_ID: GetPlaceParts() fail: \"number 3\" is no part of the map");
}

// Equipment and monsters.

TEST_F(CharacterCommands, AWeaponAndItsSheathLoadIntoTwoSlots) {
    constexpr int kReedCutter = 1, kHero = 0;  // of the sample adventure's items
    // The item tables have to be read first, because LOAD_WEAPON finds the file of a weapon
    // through them.
    const BytePtr buffer = BytePtr::New(1 << 16);
    itemdata::LoadItemListFile(buffer);
    itemdata::LoadAnalyzeItemString(buffer);
    EXPECT_THAT(
        [&] {
            // Slot 80 is valid and 200 is not. Both are checked before either is filled, so slot
            // 80 is still empty afterwards.
            Run(Code::LOAD_WEAPON, {0, kReedCutter, kHero, "info.cfg", 80, 200});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_WEAPON: chara_no[1]=200")));
    EXPECT_GE(lastCalls, 2) << "the slots are looked at once the file is read";
    EXPECT_FALSE(scene.GetCharacter(80));

    EXPECT_TRUE(Run(Code::LOAD_WEAPON, {0, kReedCutter, kHero, "info.cfg", 80, 81}).accepted);
    EXPECT_TRUE(scene.GetCharacter(80) && scene.GetCharacter(81));
    // Both slots are above 64 and have turn head entries, 16 and 17, but a weapon leaves these
    // empty.
    EXPECT_FALSE(data.mEvCharaTurnHead[80 - 64] || data.mEvCharaTurnHead[81 - 64]);
}

TEST_F(CharacterCommands, EquipmentThatMatchesIsDoneInOneCall) {
    // A single call means that nothing had to be read for the member.
    for (const int member : {0, 7}) EXPECT_EQ(Run(Code::EQUEP_STEP, {member}).calls, 1) << member;
}

// Fixes the order of checks: the skin's slot and stack are looked at after its file is read, but a
// monster without a record is refused before any read.
TEST_F(CharacterCommands, LoadsFailAfterTheirReadAndMonstersBeforeIt) {
    EXPECT_THAT(
        [&] {
            // No item has this number, so its file name is empty and the report shows just the
            // extension.
            Run(Code::LOAD_WEAPON, {0, 9999, 0, "info.cfg", 80, 81});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_WEAPON: Read data error filename=.chr")));
    test::TakeErrorText();
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_SKIN, {0, "chara/puppet.chr", "info.cfg", kOther});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_SKIN: GetCharacter() fail chr_no=71")));
    EXPECT_GE(lastCalls, 2) << "the file is read first";
    // Now the slot is filled, so the next attempts get past it and fail at the stack and at the
    // file.
    Load(kOther);
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_SKIN, {1, "chara/puppet.chr", "info.cfg", kOther});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_SKIN: GetStack() fail level=1")));
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_SKIN, {0, "chara/nobody.chr", "info.cfg", kOther});
        },
        ThrowsMessage<ScriptAssertException>(
            EndsWith("_LOAD_SKIN: GetLoadBGBuff() return null name=chara/nobody.chr")));
    test::TakeErrorText();
    // Without its record the monster's file is unknown: the report names the table that lacks it.
    EXPECT_THAT(
        [&] {
            Run(Code::LOAD_MONSTER, {0, 77, "info.cfg", 80});
        },
        ThrowsMessage<ScriptAssertException>(AllOf(HasSubstr("_LOAD_MONSTER: MONSTER_DATA is null: no unique=77 in "),
                                                   EndsWith("btl_monster_id_6.bin"))));
    // The lookup in the table comes first, so the command throws in its first call.
    EXPECT_EQ(lastCalls, 1) << "nothing is read for it";
    // Asking for the size of an unknown monster gives 0 and does not stop the script.
    EXPECT_THAT(Results(Code::GET_MONSTER_SIZE, {77}, 1), ElementsAre(0));
}

}  // namespace
}  // namespace kx
