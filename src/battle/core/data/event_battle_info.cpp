/*
 * Loads the event battles and tells where a given unit stands and faces in one of them. The file
 * is a count followed by records of varying length, a 16-byte head and then as many 32-byte units
 * as the head says, so a record is reached only by walking through those before it. Load finds the
 * bytes, BuildTable walks them, and Search hands out a record for the unit queries.
 */
#include "battle/core/data/event_battle_info.hpp"

#include <algorithm>

#include "battle/core/data/table_reader.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {

void BTL_EVENT_UNIT_INFO::Load(BytePtr& p) {
    p.Span(kSize);
    unit_id = p.GetInt32();
    // The 4 bytes of the id and these 12 put the pose at byte 16; its four floats then complete
    // the 32 bytes of kSize.
    p += 12;
    pose = p.GetVector4();
}

void BTL_EVENT_BATTLE_INFO::GetUnitPosition(Vec3& pos, int unit_id) const {
    const auto found = std::ranges::find(unit, unit_id, &BTL_EVENT_UNIT_INFO::unit_id);
    // Narrowing to Vec3 drops w, the facing angle, which GetUnitRotation returns as the turn about
    // y.
    pos = found == unit.end() ? Vec3(0.0f) : Vec3(found->pose);
}

void BTL_EVENT_BATTLE_INFO::GetUnitRotation(Vec3& rot, int unit_id) const {
    const auto found = std::ranges::find(unit, unit_id, &BTL_EVENT_UNIT_INFO::unit_id);
    rot = found == unit.end() ? Vec3(0.0f) : Vec3(0.0f, found->pose.w, 0.0f);
}

void CEventBattleInfo::Load(FileBytePtr buffer) {
    file::ChangeDir("btl/");
    int size = 0;
    if (file::LoadFile2(kFileName, buffer.byteptr(), size)) {
        Debug::AssertMsg(size < kLargestFile, "\n\n\n\nbtl_eventinfo.bin SIZEOVER!!!! size:", size, "byte\n\n\n\n");
        BuildTable(buffer, size, file::return_filepath());
    }
    file::ChangeDir();
}

void CEventBattleInfo::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    m_Data.clear();
    BytePtr p = btl_table::FileBytes(bytes, size);
    if (!p.Has(4)) {
        engine::ReportError(path, "it is too short for the count of event battles");
        return;
    }
    const int32_t count = p.GetInt32();
    for (int32_t i = 0; i < count; ++i) {
        if (!p.Has(BTL_EVENT_BATTLE_INFO::kHeadSize)) {
            engine::ReportError(path, fmt::format("it claims {} event battles, and only {} fit in it", count, i));
            return;
        }
        // Added before its units are read, so a battle whose units are cut short stays in the
        // table with those that fit.
        BTL_EVENT_BATTLE_INFO& battle = m_Data.emplace_back();
        battle.tile_no = p.GetInt32();
        battle.cam_cmd = p.GetInt32();
        battle.cam_btl_in = p.GetInt32();
        const int32_t units = p.GetInt32();
        battle.unit = btl_table::ReadRecords<BTL_EVENT_UNIT_INFO>(p.PeekBytePtr(p.remain()), units, 0, path,
                                                                  "units of an event battle");
        // ReadRecords moves a cursor of its own, so p is advanced here by what was read: three
        // units take it 96 bytes on, to the next head. A negative unit count reads none and leaves
        // p in place.
        p += engine::Count(battle.unit) * BTL_EVENT_UNIT_INFO::kSize;
        if (engine::Count(battle.unit) < units) return;  // the rest of the file is not records
    }
}

// The pointer leads into m_Data and does not outlive the next BuildTable.
const BTL_EVENT_BATTLE_INFO* CEventBattleInfo::Search(int tile_no) const {
    const auto found = std::ranges::find(m_Data, tile_no, &BTL_EVENT_BATTLE_INFO::tile_no);
    return found == m_Data.end() ? nullptr : &*found;
}

}  // namespace kx
