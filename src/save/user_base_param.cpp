/*
 * Reads the parameter file front to back through one shared pointer, so the order of the reads is
 * the file's layout and moving one shifts all that follow.
 */
#include "save/user_base_param.hpp"

#include "port/version_info.hpp"

namespace kx {

void PLAYER_GROW_PARAMDATA::Load(BytePtr& p) {
    constexpr int kPadding = 11;
    for (Column* column : {&hp, &mp, &power, &speed, &mamori, &iq, &sk}) p.GetSByteArray(*column);
    // Seven columns of 99 bytes and 11 of padding make 704 a character.
    p += kPadding;
}

void INIT_USER_CONFIG::Load(BytePtr& p) {
    lv = p.GetSByte();
    // Skips the byte that brings the 16-bit values to an even offset in the record.
    ++p;
    p.GetInt16Array(equip);
    p.GetInt16Array(item);
}

void P_ACTLIST_TABLE::Load(BytePtr& p) {
    p.GetInt16Array(btl_magic_act);
    p.GetInt16Array(btl_tokugi_act);
    p.GetInt16Array(nml_act);
}

void ACTION_DISPLAY_LISTTABLE::Load(BytePtr& p) {
    for (P_ACTLIST_TABLE& lists : table) lists.Load(p);
}

void PLAYER_GROW_PARAMDATA_HEADER::Load(BytePtr& p) {
    constexpr int kPadding = 14;
    p += CVersionInfo::kSize;
    for (PLAYER_GROW_PARAMDATA& growth : data) growth.Load(p);
    for (INIT_USER_CONFIG& config : init_cof) config.Load(p);
    disp_table.Load(p);
    gold = p.GetInt16();
    p += kPadding;
}

}  // namespace kx
