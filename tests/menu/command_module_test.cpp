/*
 * Tests how the command menu is loaded, given memory, opened in various modes, stepped and closed.
 * CommandMenu prepares the scene with a read memory and a camera, and each test then opens a mode,
 * looks at the shared state and closes it with KXCommandExit before opening another. The memory
 * sizes are in units of 16 bytes, while some environment calls take bytes. One test works on the
 * environment type alone, without a menu.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "facility/kx_shop.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mglib.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

constexpr int kFieldReadUnits = 200'000;

// The command menu loaded as the field start-up loads it, over a read memory and with a camera of the test's own.
struct CommandMenu {
    // The scene gets its read memory and camera before a mode is opened, because opening takes
    // memory from the one and changes the rotation setting of the other. The setting starts at
    // NOT_ROT_ALG so that a change to 65 can be seen.
    CommandMenu() {
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        test::TakeErrorText();  // the test data may lack the menu pack
        read.SetBuffer(kFieldReadUnits);
        scene().SetReadMemory(&read);
        camera = engine::MakeRef<CCameraControl>();
        scene().AssignCamera(CameraID::MAIN, camera);
        camera->SetRotCameraCancel(CCameraControl::NOT_ROT_ALG);
    }
    // The scene outlives this object, so its pointer to the read memory must be cleared before
    // that member is destroyed.
    ~CommandMenu() { scene().SetReadMemory(nullptr); }

    static kxCScene& scene() { return mloop::GetMainScene(); }
    bool Open(KX_CMD mode) { return engine.Finish(kx_menu::KXCommandInit(mode)); }

    test::TestEngine engine;
    mgCMemory fixed, read;
    Ref<CCameraControl> camera;
};

TEST(CommandModule, LoadDeletesTheLentTextureBlocksAndMakesTheSlots) {
    CommandMenu menu;
    // These references keep the texture objects alive after the manager deletes them, so that
    // their block numbers can still be read. A deleted texture is told by a negative block.
    std::vector<Ref<mgCTexture>> textures;
    // Enters 14 blocks, one more on each side than the 12 that the load is to delete.
    for (int block = 195; block <= 208; ++block)
        textures.push_back(mglib::mgGetTextureManager().EnterTexture(block, "t", BytePtr::New(4), 1, 1, 32));
    kx_menu::KXCommandLoad(&menu.fixed, 196, 11, 208);
    test::TakeErrorText();
    std::vector<int> kept;
    for (const Ref<mgCTexture>& texture : textures) {
        if (texture->block >= 0) kept.push_back(texture->block);
    }
    EXPECT_EQ(kept, (std::vector{195, 208})) << "12 blocks, 196 to 207, and never a 13th";

    EXPECT_EQ(kx_menu::GetMenuCtrlIF()->GetSlotCount(), 129);
    const CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
    EXPECT_NE(parts.GetSlot(menu_base::MENU_PARTS_GROUP_NUM - 1), nullptr);
    EXPECT_EQ(parts.GetSlot(menu_base::MENU_PARTS_GROUP_NUM), nullptr);
    EXPECT_EQ(kx_menu::state().menu_info.mode, KX_CMD_OFF);
}

TEST(CommandModule, TheMenuMemoryTakesWhatTheReadMemoryHasLeft) {
    CommandMenu menu;
    // Takes 20,000 of the 200,000 units first, so that fewer are left than the menu would like.
    menu.read.Alloc(20'000);
    ASSERT_TRUE(menu.Open(KX_CMD_FIELD));
    const mgCMemory& memory = *kx_menu::GetCmdEnvInfo().getStack();
    // 183,808 units would run 3,808 units past the end of the read memory.
    EXPECT_EQ(memory.GetSize(), 180'000);
    // The menu's memory begins where the free part of the read memory begins, so it lies inside
    // that buffer and is no allocation of its own.
    EXPECT_EQ(memory.GetTopAddress(), menu.read.GetAddress());
    EXPECT_EQ(menu.camera->GetRotCameraCancel(), 65);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, KX_CMDENDACT_NONE);
    kx_menu::KXCommandExit();
    EXPECT_EQ(menu.camera->GetRotCameraCancel(), CCameraControl::NOT_ROT_ALG);
    EXPECT_EQ(kx_menu::state().menu_info.mode, KX_CMD_OFF);
}

TEST(CommandModule, SomeModesGetAMemoryOfTheirOwn) {
    CommandMenu menu;
    ASSERT_TRUE(menu.Open(KX_CMD_OPENING_CONFIG));
    const mgCMemory& memory = *kx_menu::GetCmdEnvInfo().getStack();
    // GetConvertSize turns units into bytes: 183,808 * 16 = 2,940,928. This mode gets the full
    // size, whatever the read memory has left.
    EXPECT_EQ(mg_memory::GetConvertSize(memory.GetSize()), 2'940'928);
    EXPECT_NE(memory.GetTopAddress(), menu.read.GetAddress());
    EXPECT_EQ(menu.camera->GetRotCameraCancel(), 65);
    kx_menu::KXCommandExit();

    ASSERT_TRUE(menu.Open(KX_CMD_BANK));  // a person serves the party: the camera keeps its own rules
    EXPECT_EQ(menu.camera->GetRotCameraCancel(), CCameraControl::NOT_ROT_ALG);
    kx_menu::KXCommandExit();
}

TEST(CommandEnvironment, AddressesCountUnitsAsBytesAndNoChildMemoryIsMade) {
    KXCMDENV_INFO env;
    env.SetBuffer(BytePtr::Null, 64);
    env.StkAlloc(4);
    const BytePtr now = env.getStack()->GetAddress();
    // 40 / 16 is 2.5, and the half unit is dropped.
    EXPECT_EQ(env.StkGetAddress(KXCMDENV_INFO::MENV_GETADR_NOW, 40) - now, 2) << "40 bytes are 2 units, moved as bytes";
    // Of the 64 units 4 are taken, so the bottom is 60 further on, again counted as if a unit were
    // one byte.
    EXPECT_EQ(env.StkGetAddress(KXCMDENV_INFO::MENV_GETADR_BTM, 0) - now, 60);
    EXPECT_TRUE(env.StkGetAddress(KXCMDENV_INFO::MENV_GETADR_TOP, 40).isNull());
    EXPECT_FALSE(env.InheriteMem());
    EXPECT_TRUE(env.BackMem(16));
    EXPECT_EQ(env.getStack(), &env.read_stack);

    // The environment holds a pointer to its own read_stack. A plain member-by-member copy would
    // leave the new object pointing into the old one, so the copy has to point at its own member.
    // The const_cast is there because getStack is not a const method.
    const KXCMDENV_INFO copy = env;  // as the module's state is set up
    EXPECT_EQ(const_cast<KXCMDENV_INFO&>(copy).getStack(), &copy.read_stack);
}

TEST(CommandModule, TheKeyStepEndsAtOnceWhileCommandsAreOffAndForModesWithNothingToStep) {
    CommandMenu menu;
    ASSERT_TRUE(menu.Open(KX_CMD_OPENING_CONFIG));
    // The bit serves as a probe. Both calls below return KX_CMDLOOP_END, so the result cannot tell
    // them apart, but a real step clears the bit and a skipped one leaves it set.
    kx_menu::GetMenuCtrlIF()->SetFrmBit(menu_ctrl::MENU_CBIT_DISABLE_FUNC, true);
    kx_main::SetCmdOffFlag(true);
    EXPECT_EQ(kx_menu::KXCommandKey(), KX_CMDLOOP_END);
    EXPECT_TRUE(kx_menu::GetMenuCtrlIF()->CheckFrmBit(menu_ctrl::MENU_CBIT_DISABLE_FUNC)) << "nothing was stepped";
    kx_main::SetCmdOffFlag(false);
    EXPECT_EQ(kx_menu::KXCommandKey(), KX_CMDLOOP_END);
    EXPECT_FALSE(kx_menu::GetMenuCtrlIF()->CheckFrmBit(menu_ctrl::MENU_CBIT_DISABLE_FUNC));
    kx_menu::KXCommandExit();

    for (const auto mode : {static_cast<KX_CMD>(99), KX_CMD_SENREKI, KX_CMD_SENREKI_BOOT}) {  // 99 as a script could
        ASSERT_TRUE(menu.Open(mode));
        EXPECT_EQ(kx_menu::KXCommandKey(), KX_CMDLOOP_END) << mode;
        kx_menu::KXCommandExit();
    }
}

TEST(CommandModule, TheInnsTakeTheirStartValuesAndRefuseAVillagerTheSceneLacks) {
    CommandMenu menu;
    // The first value becomes the inn's id. The third asks for a villager who is not in the scene,
    // which leaves the last speaker at -1.
    kx_menu::GetCmdArgInfo().initvol = {3, 0, 40'000};
    ASSERT_TRUE(menu.Open(KX_CMD_INN));
    // A reference to shared state, so the check after the second opening reads the new values
    // through it.
    const kx_shop::SHOP_MENU_INFO& inn = kx_shop::shop_menu_info();
    EXPECT_EQ(inn.id, 3);
    EXPECT_EQ(inn.next_mode, 1);
    EXPECT_EQ(kx_main::LastTalkNPCID, -1) << "no speaker";
    kx_menu::KXCommandExit();
    ASSERT_TRUE(menu.Open(KX_CMD_INN_1));
    EXPECT_EQ(inn.next_mode, 0);
    kx_menu::KXCommandExit();
}

TEST(CommandModule, TheEndingSaveRecordsTheClosingFiguresOncePerSave) {
    CommandMenu menu;
    CKxSaveData& save = kx_main::SaveData();
    save.PlayTimeSec = 70'000;
    ASSERT_TRUE(menu.Open(KX_CMD_ENDING_SAVE));
    // 70,000 seconds do not fit in 16 bits, so the figure stops at 65,535. The flag is a signed
    // short and would read as -1 without the cast.
    EXPECT_EQ(static_cast<std::uint16_t>(save.GetShortFlag(72)), 65'535);
    EXPECT_TRUE(save.GetBitFlag(66));
    EXPECT_TRUE(save.UserData.CheckBitGotItem(373));
    kx_menu::KXCommandExit();

    const auto flags = save.ShortFlag;
    // A much smaller time would change flag 72 if the figures were recorded again, so equal flags
    // prove that the second ending save left them alone.
    save.PlayTimeSec = 10;
    ASSERT_TRUE(menu.Open(KX_CMD_ENDING_SAVE));
    EXPECT_EQ(save.ShortFlag, flags);
    kx_menu::KXCommandExit();
    test::TakeErrorText();
}

TEST(CommandModule, TheEndingSaveKeepsTheMapWhereTheStoryEndedWhenTheDataHasNoEndingMap) {
    CommandMenu menu;
    // The main and the sub map get different numbers, so the result shows which of them was kept.
    kx_mapjump::SetMainMapNo(1);
    kx_mapjump::SetSubMapNo(2);
    ASSERT_TRUE(menu.Open(KX_CMD_ENDING_SAVE));
    EXPECT_EQ(kx_mapjump::GetNowMapNo(), 1) << "the town, not the inside it was in, nor no map at all";
    kx_menu::KXCommandExit();
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
