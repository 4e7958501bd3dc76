#include "menu/legacy/kx_command_manager.hpp"

#include "menu/legacy/kx_menu.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {

void CKXCommandManager::Initialize() {
    CWindowManager::Initialize();
    kxmes_maincmd_actioncnt = kxmes_maincmd_movedir = 0;
    b_move_cmd_btl = false;
    mes_list_table = {&CommandMes, &ParamMes,   &ListMes1, &ListMes2,      &ListMes3,
                      &ListMes4,   &ListMes5,   &ListMes6, &AnalyzeMes[0], kx_mes::GetMoneyMes(),
                      &EtcMes1,    &ListMesSub, &ListMes7, &ListMes8};
    std::ranges::copy(mes_list_table, pMessage.begin());
    assign_mode = 1;
}

void CKXCommandManager::SetUpInfo(const MES_TEXT_INFO& info) {
    InitClipInfo();
    MessageManager::SetCommonMsgBuff(info.buff);
    for (CKXMes* const mes : mes_list_table) {
        if (!mes) break;
        mes->InitKXMes();
        mes->SetBuff(MessageManager::GetCommonMsg());
    }
    if (!analyzeMes0Str) analyzeMes0Str = MessageManager::SetBuff(kx_menu::state().cmd_shoptalk_message_data.buff);
    AnalyzeMes[0].SetBuff(analyzeMes0Str);
    AnalyzeMes[0].Preset(CMessage::kPresetTalk);
    TalkMsgManager::SetMsgBuff();
}

}  // namespace kx
