#pragma once

#include "field/map/map_lighting_info.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

/// What the first pass over a map's text declares (docs/formats/maps.md). A name that was not given is empty.
class CMapInfo {
public:
    static constexpr int LIGHT_GROUP_NUM = 2;
    static constexpr int DOF_LEVEL = 2;
    using Names = std::array<std::string, 16>;

    /// Resets the number of time bands, the lens flare and the depth of field; the rest stays.
    void Initialize();
    /// Runs the first pass, and keeps the text for the second: its bytes must stay as they are until then.
    void LoadMapInfo(const BytePtr& text, int size);
    /// Adds the names of a further text, which the second pass then reads first.
    void AddMapInfo(const BytePtr& text, int size);
    BytePtr GetMapFile(int& size) const { return size = map_file_size, map_file; }
    BytePtr GetAddMapFile(int& size) const { return size = add_file_size, add_file; }

    /// None for an id out of range or an empty slot.
    std::optional<std::string> GetImgName(int id) const;
    std::optional<std::string> GetPCPName(int id) const;

    /// Of the active group; null out of range.
    Ref<CMapLightingInfo> GetLightingInfo(int id) const { return CMapLightGroup{{}, light_info}.GetLightingInfo(id); }
    /// Ignores a number out of range.
    void SetActiveLightNo(int no);
    int GetActiveLightNo() const { return active_light; }
    /// Gives the group new light sets. Both are null for a group other than 0 and 1.
    CMapLightGroup* CreateLightingInfoGroup(int group, std::string name);
    CMapLightGroup* GetLightingInfoGroup(int group);
    /// Ignores a group that was never created.
    void SetActiveLightGroup(int group);
    /// Shares the other record's light sets from now on.
    void ReferenceLighting(const CMapInfo& from);

    int img_num = 0;
    Names img_name;
    int pcp_num = 0;
    Names pcp_name;
    BytePtr map_file, add_file;
    int map_file_size = 0, add_file_size = 0;

    int active_light = 0;
    int light_info_num = 0;
    Ref<CMapLightGroup::Table> light_info;
    int active_light_group = 0;
    std::array<CMapLightGroup, LIGHT_GROUP_NUM> light_group;

    /// Where a jump puts the player.
    Vec3 chara_pos;
    /// The map follows the time of day, and blends from one light set to the next.
    bool time_enable = false, time_smooth = false;
    /// How many light sets the day is cut into, 1 to 12.
    int light_time_num = 4;
    int def_foot_id = 0;

    bool sky_flag = false;
    float sky_height = 0.0f;
    /// Radians about the vertical axis.
    float north = 0.0f;
    std::string sky_type;

    bool lens_flare = true;
    bool dof_flag = true, dof_time_flag = true;
    std::array<bool, 4> dof_time{false, true, false, true};
    std::array<float, DOF_LEVEL> dof_dist{};

    /// Of its records in prog_libparam.
    std::string fov_name, wind_name;
    float wind_amp = 0.0f;
    Vec4 wind_dir;
};

}  // namespace kx
