#pragma once

#include "menu/legacy/id_message_table.hpp"
#include "menu/legacy/window_manager.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx {

/// Owns the message windows of the command menu. They lay text out unseen until they are given a real control.
class CKXCommandManager : public CWindowManager {
public:
    static constexpr int KX_CMD_ANALYZEMES_NUM = 1;

    CKXCommandManager() { CKXCommandManager::Initialize(); }
    /// Puts the windows, and the gold window as it is now, into their slots.
    void Initialize() override;
    /// Installs `info` as the common messages, unless there are some already, and resets the windows over them.
    void SetUpInfo(const MES_TEXT_INFO& info);

    CKXMes CommandMes, CommandMes1, ParamMes;
    CKXMes ListMes1, ListMes2, ListMes3, ListMes4, ListMes5, ListMes6, ListMes7, ListMes8, ListMesSub, EtcMes1;
    /// Shows talk and results.
    std::array<CKXMes, KX_CMD_ANALYZEMES_NUM> AnalyzeMes;
    /// In slot order.
    std::array<engine::Link<CKXMes>, MENU_MES_NUM> mes_list_table;
    MessageTable analyzeMes0Str;  // the shop talk

    // The slide of the battle's command window.
    bool b_move_cmd_btl = false;
    std::int16_t kxmes_maincmd_actioncnt = 0, kxmes_maincmd_movedir = 0;
};

}  // namespace kx
