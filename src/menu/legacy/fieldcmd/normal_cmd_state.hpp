/*
 * Holds what the field command steps carry from one call to the next: the picked item and its
 * page, the message and its yes/no question, what to report after an action, and the progress
 * counters. The initializers run only on construction, so a step that starts over must reset its
 * own values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/action/analyze/kx_dat_def.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/byte_ptr.hpp"
#include "save/party_item_data.hpp"

/// The state that the field command mode's files share.
namespace kx::normal_cmd {

struct State {
    bool _msg_exists = false;
    USECMD_ITEM_INFO usecmd_item_info, watasucmd_item_info;
    PICKUP_ITEMINFO g_CursorItem;
    std::int16_t item_page_no = 0, item_page_limit = 0;

    // The talk message and the yes/no question.
    C_KEY_FIELD_CMD_TALKMESS field_cmn_messinfo;
    int field_yesno_cursor_id = 0;
    int _yesno_init_position = 0;
    // Starts as yes, so reading it before a question is answered gives a yes.
    int _yesno_answer = FLD_YESNO_YES;
    int _yesno_progress = 0;
    bool field_talkinfo_crear_cancel = false;
    bool talkmess_end_windowclose_flag = false;
    int talkmess_mess_okuri_snd = 2;
    int last_talk_mes_no = -1;

    std::vector<int> _recall_map_no;
    eCMDAFTER_ACTIONMES gDrawCommandAfterActionMesType = CMDAFTER_ACTIONMES_NONE;
    // Unsigned: a unit id of -1 stored here reads back as 65535.
    std::uint16_t gDrawCommandAfterMesUnitId = 0;
    std::int16_t gDrawCommandAfterActionID = 0;
    int spell_action_id = 0;
    kx_dat_def::RESERVED_RESULT_E spell_action_result = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN;

    int field_cmd_data_phase = 0;
    int _EVM_FIELD_RETURN_MAIN_WAIT_progress = 0;
    int _EVM_FIELD_RETURN_MAIN_NOUI_WAIT_progress = 0;
    // Signed 8-bit steps end at 127; 200 would read back as -56.
    std::int8_t _prog_SHIEF_NOSE = 0, yamabiko_prog = 0, yamabiko_ret = 0, _prog_ACTION_AFTER_MES = 0;
    std::int8_t _prog_ACTION_AFTER_USEITEM_TOKAGE_EKISU = 0, _prog_repel_effect = 0, _prog_shinobi_bashiri_effect = 0;
    std::int8_t progress_SENREKI = 0, _phase_ALCHEMISTS_CAULDRON = 0, _phase_MONSTEAM_HENSEI = 0;
    // The extract's reads: the leader's event motions and the item's two effect characters.
    std::array<FileBytePtr, 3> extract_files;
};
// Bind the result to a reference, since changes to a copy don't reach the shared object.
State& state();

}  // namespace kx::normal_cmd
