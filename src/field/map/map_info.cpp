/*
 * Keeps what the first pass over a map's text declares: names, light sets and display settings.
 * Loading clears the names, creates the default light group, lets the parser fill the record and
 * then makes that group active. The active group's table is mirrored in `light_info` and
 * `light_info_num`, which the number checks rely on, so a change of group has to go through
 * SetActiveLightGroup.
 */
#include "field/map/map_info.hpp"

#include "field/map/text/map_text.hpp"

namespace kx {
namespace {

std::optional<std::string> NameAt(const CMapInfo::Names& names, int count, int id) {
    if (id >= count || !engine::HasIndex(names, id) || names[id].empty()) return std::nullopt;
    return names[id];
}

}  // namespace

void CMapInfo::Initialize() {
    const CMapInfo fresh;
    light_time_num = fresh.light_time_num;
    lens_flare = dof_flag = dof_time_flag = true;
    dof_time = fresh.dof_time;
    dof_dist = fresh.dof_dist;
}

void CMapInfo::LoadMapInfo(const BytePtr& text, int size) {
    img_name = pcp_name = {};
    // Image names are looked up over all 16 slots, where an empty one counts as not given. The
    // other count starts at 0, so a name there is found once its id lies below `pcp_num`.
    img_num = engine::Count(img_name);
    pcp_num = 0;
    map_file = text;
    map_file_size = size;
    // Made before the text is read, so that group 0 exists even without a text. It is activated
    // after the reading because the number of light sets is counted at that moment.
    CreateLightingInfoGroup(0, "DEFAULT");
    if (text) map_text::ReadInfo(*this, text, size);
    SetActiveLightGroup(0);
}

void CMapInfo::AddMapInfo(const BytePtr& text, int size) {
    add_file = text;
    add_file_size = size;
    if (text) map_text::ReadAddedInfo(*this, text, size);
}

std::optional<std::string> CMapInfo::GetImgName(int id) const { return NameAt(img_name, img_num, id); }
std::optional<std::string> CMapInfo::GetPCPName(int id) const { return NameAt(pcp_name, pcp_num, id); }

void CMapInfo::SetActiveLightNo(int no) {
    if (no >= 0 && no < light_info_num) active_light = no;
}

CMapLightGroup* CMapInfo::GetLightingInfoGroup(int group) {
    return engine::HasIndex(light_group, group) ? &light_group[group] : nullptr;
}

CMapLightGroup* CMapInfo::CreateLightingInfoGroup(int group, std::string name) {
    CMapLightGroup* made = GetLightingInfoGroup(group);
    if (made) *made = {std::move(name), MakeRef<CMapLightGroup::Table>()};
    return made;
}

void CMapInfo::SetActiveLightGroup(int group) {
    const CMapLightGroup* chosen = GetLightingInfoGroup(group);
    if (!chosen || !chosen->info) return;
    light_info = chosen->info;
    light_info_num = engine::Count(*light_info);
    active_light_group = group;
}

void CMapInfo::ReferenceLighting(const CMapInfo& from) {
    // The tables are shared by reference, so a later change to a light set shows in both records.
    // The numbers are copies and do not follow.
    light_time_num = from.light_time_num;
    light_info_num = from.light_info_num;
    light_info = from.light_info;
    time_smooth = from.time_smooth;
    light_group = from.light_group;
    active_light = from.active_light;
    active_light_group = from.active_light_group;
}

}  // namespace kx
