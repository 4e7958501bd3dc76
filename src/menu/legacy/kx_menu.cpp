#include "menu/legacy/kx_menu.hpp"

#include "app/mloop.hpp"
#include "mapscreen/guidmap.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/table/message_manager.hpp"

namespace kx::kx_menu {
namespace {

constexpr int kMostTextureBlocks = 12;
constexpr int kFieldCommandTexts = 10000;
constexpr int kClearedEndValues = 8;
constexpr std::string_view kMenuPack = "menu/cmd4.pac";

void TakeMessages(const FileBytePtr& pack, std::string_view name, MES_TEXT_INFO& info) {
    if (const FileBytePtr member = file::GetPackFile(pack, name))
        info = {member.filesize, member.PeekBytePtr(member.filesize)};
}

void ReadMenuPack() {
    FileBytePtr pack;
    if (!lang_func::LoadFile2_Lang(kMenuPack, pack)) {
        engine::ReportError(lang_func::ConvertLanguageFilePath(kMenuPack), "the menus' words are missing");
        return;
    }
    TakeMessages(pack, "allmenu9.mes", state().cmd_message_data);
    TakeMessages(pack, "mc_talk.mes", state().mc_talk_message_data);
    TakeMessages(pack, "shopmes1.mes", state().cmd_shoptalk_message_data);
    if (const FileBytePtr places = file::GetPackFile(pack, "wld2dpos.bin"))
        guidmap::p_world_position_info_header() =
            engine::MakeRef<WORLDPOS_INFO_HEADER>(places.PeekBytePtr(places.filesize));
    const FileBytePtr commands = file::GetPackFile(pack, "cmd_graph.txt");
    state().p_field_command_txtdata = menu_mes::LoadIDMessageText(commands, commands.filesize);
}

}  // namespace

void StaticInit() { state() = {}; }

void KXCommandLoad(mgCMemory* stack, int texture_block, int tex_num, int msgblock) {
    state().menu_info.mode = KX_CMD_OFF;
    kx_mes::CreateMoneyMes();
    state().KxCommand = engine::MakeRef<CKXCommandManager>();
    InitCommandEngine(stack);
    for (int i = 0; i <= tex_num && i < kMostTextureBlocks; ++i)
        mglib::mgGetTextureManager().DeleteBlock(texture_block + i);
    state().menuwin_man.Initialize();

    KX_CMDARG& arg = GetCmdArgInfo();
    arg.partytalk = false;
    arg.endact = KX_CMDENDACT_NONE;
    arg.initvol = {};
    std::fill_n(arg.endvol.begin(), kClearedEndValues, 0);

    menu_mes::InitMenuCtrlMesChara();
    LoadMenuBasicData(false, texture_block, msgblock);
    MessageManager::LoadActionDescMsg();
}

void LoadMenuBasicData(bool callDirect, int texture_block, int /*msgblock*/) {
    if (callDirect) state().KxCommand = engine::MakeRef<CKXCommandManager>();
    KXCMDENV_INFO& env = GetCmdEnvInfo();
    env.m_scene = &mloop::GetMainScene();
    env.texb_sys_no = static_cast<std::int16_t>(texture_block);
    env.texb_load_no = static_cast<std::int16_t>(texture_block + 1);
    env.ext_cmd_texno = static_cast<std::int16_t>(texture_block + 2);
    ReadMenuPack();
    state().KxCommand->SetUpInfo(state().cmd_message_data);
}

MaybeText GetCommandString(int id) { return menu_mes::GetIDMessageText(state().p_field_command_txtdata, id); }

MaybeText GetFieldCommandString(int id) { return GetCommandString(kFieldCommandTexts + id); }

}  // namespace kx::kx_menu
