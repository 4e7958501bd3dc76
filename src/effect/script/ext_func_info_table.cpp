/*
 * Builds a table with one row for each name in the list, all served by one handler that logs the
 * name it was called by and reports success. A row's code is simply its position in the list, so
 * the order of the names is what numbers them.
 */
#include "effect/script/ext_func_info_table.hpp"

#include "port/debug.hpp"

namespace kx {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "_ZERO_VECTOR", "_NORMAL_VECTOR", "_COPY_VECTOR", "_ADD_VECTOR", "_SUB_VECTOR", "_SCALE_VECTOR", "_DIV_VECTOR",
    "_DIST_VECTOR", "_DIST_VECTOR2", "_SQRT", "_ATAN2F", "_ANGLE_CMP", "_ANGLE_LIMIT", "_GET_RAND", "_GET_REF_ROT",
    "_GET_DIR_VECTOR", "_SET_ORIGIN", "_GET_ORIGIN", "_AUTO_SET_OFFSET", "_GET_WORK_VECT1", "_GET_WORK_VECT2",
    "_GET_TARGET_ID", "_GET_USER_ID", "_GET_VALUE", "_SET_VALUE", "_CHR_SET_SHOW", "_CHR_GET_SHOW", "_CHR_SET_POS",
    "_CHR_GET_POS", "_CHR_SET_ROT", "_CHR_GET_ROT", "_CHR_SET_SCALE", "_CHR_GET_SCALE", "_CHR_SET_MOTION",
    "_CHR_SET_MOT_STEP", "_CHR_GET_DIR_VECTOR", "_CHR_GET_REF_ROT", "_CHR_ADD_POS", "_CHR_ADD_ROT", "_CHR_ADD_SCALE",
    "_CHR_COPY_CHARA", "_CHR_SET_POS2", "_CHR_SET_ROT2", "_CHR_SET_SCALE2", "_CHR_SET_MOTION2", "_CHR_ADD_POS2",
    "_CHR_ADD_ROT2", "_CHR_ADD_SCALE2", "_CHR_GET_MOT_WAIT", "_CHR_SET_SHOW2", "_CHR_GET_FRAME_POS",
    "_CHR_SET_FRAME_SHOW", "_CHR_CHK_MOT_END", "_CHR_SET_LIGHT_COLOR", "_SPT_ASSIGN_SPRITE", "_SPT_DELETE_SPRITE",
    "_SPT_SET_TEXNAME", "_SPT_SET_ALPHAB", "_SPT_INIT_SPRITE", "_SPT_SET_UV_SIZE", "_SPT_SET_PUT_SIZE",
    "_SPT_SET_DRAW_FLAG", "_SPT_GET_DRAW_FLAG", "_SPT_SET_POS", "_SPT_GET_POS", "_SPT_SET_ROTZ", "_SPT_GET_ROTZ",
    "_SPT_SET_SCALE", "_SPT_GET_SCALE", "_SPT_SET_COLOR", "_SPT_GET_COLOR", "_SPT_VAN_SET_POS", "_SPT_VAN_SET_ROT",
    "_SPT_ADD_POS", "_SPT_ADD_ROTZ", "_SPT_ADD_COLOR", "_SPT_WORLD_ROT", "_SPT_SET_LIFE", "_SPT_SET_VELO_POS",
    "_SPT_SET_ACC_POS", "_SPT_SET_VELO_ROTZ", "_SPT_SET_ACC_ROTZ", "_SPT_SET_VELO_COL", "_SPT_SET_ACC_COL",
    "_SPT_SET_BLINKING", "_SPT_VAN_SET_COL", "_SPT_SET_VELO_SCL", "_SPT_SET_ACC_SCL", "_SPT_VAN_SET_SCL",
    "_SPT_SCALE_CONV", "_SPT_COLOR_CONV", "_SCN_GET_CHR_POS", "_SCN_GET_CHR_ROT", "_SCN_GET_CHR_FRM_POS",
    "_INTERSECTION_POINT", "_MON_SE_PLAY", "_MON_SE_STOP", "_BTL_SE_PLAY", "_BTL_SE_STOP", "_BSE_SE_PLAY",
    "_BSE_SE_STOP", "_MON_SE_PLAY2", "_MON_SE_STOP2", "_SET_LIGHT_FLAG", "_SCN_GET_CHR_ENTOBJ_POS",
    "_SCN_GET_CHR_FRM_DIR", "_SCN_GET_CHR_FRM_ROT", "_SCN_GET_ENTRY_OBJ_POS", "_CREATE_DAMAGE", "_DELETE_DAMAGE",
    "_DMG_SET_POS", "_DMG_SET_FRONT_VECT", "_DMG_SET_DAMAGE", "_COLPRIM_CREATE", "_COLPRIM_SET_COORD",
    "_COLPRIM_DELETE", "_COLPRIM_GET_HITCNT", "_COLPRIM_SET_DAMAGE", "_COLPRIM_GET_HIT_POS", "_COLPRIM_GET_GIFT",
    "_COLPRIM_GET_REVCNT", "_ES_CREATE", "_ES_SET_VECT1", "_ES_SET_VECT2", "_ES_SET_TARGET_ID", "_ES_SET_COLPRIM",
    "_ES_SET_VALUE", "_GET_EOH_POS", "_GET_CAMERA_POS", "_GET_CAMERA_REF", "_MOVE_CAMERA_AREA", "_INNER_PRODUCT",
    "_SPT_SET_ZMASK",
};
// clang-format on

bool Trace(ScriptCall& call) {
    // One handler stands behind all the rows, so call.name is what tells them apart. The arguments
    // are not read and no result is written: variables that a script passes for results keep their
    // old values.
    ext_func_info_Code::DebugCallLog(call.name);
    return true;
}

}  // namespace

// The count is taken before the row is added, so codes start at zero: _ZERO_VECTOR gets 0,
// _NORMAL_VECTOR 1 and _COPY_VECTOR 2. A name put into the middle of the list would raise the code
// of every name after it by one. The rows are made anew on each call and belong to the caller.
std::vector<FUNCCONVTABLE> ext_func_info_Table::GetConvTable() const {
    std::vector<FUNCCONVTABLE> rows;
    for (const std::string_view name : kNames) rows.push_back({Trace, engine::Count(rows), name});
    return rows;
}

// Takes the bare name and puts the prefix before it, so callers should not add one of their own.
void ext_func_info_Code::DebugCallLog(std::string_view str) { Debug::Log("***** Ext function ", str); }

}  // namespace kx
