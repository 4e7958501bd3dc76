/*
 * Fills a CMapInfo from tagged text, one handler to a tag. Lines act in order on shared state:
 * LIGHT_GROUP picks the group, LIGHT_SET opens a set in it, and the lighting tags write to the
 * open set until LIGHT_SET_END completes and closes it. Lighting tags outside a set are ignored.
 * ReadAddedInfo takes only names from a further text and adds them to the slots still free.
 */
#include "field/map/map_info.hpp"
#include "field/map/text/map_text.hpp"
#include "field/map/xmap.hpp"
#include "port/mg_calc.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"

namespace kx::map_text {
namespace {

using Args = const TagArgs&;

/// How much of the first light is in an environment colour that was not given.
constexpr float kEnvLightShare = 0.3f;

/// Into the first empty slot. False when there is none, or no name.
bool AddName(CMapInfo::Names& names, std::string name) {
    // Names fill the array from the front: with two already there, the next goes to index 2, and
    // once the array is full further names are dropped.
    const auto slot = std::ranges::find(names, "");
    if (slot == names.end() || name.empty()) return false;
    *slot = std::move(name);
    return true;
}

void ReadHorizon(CMapLightingInfo& set, Args args) {
    // A colour of all zeros copies bg_color as it stands now, so BGCOLOR has to come before
    // BGCOLOR2.
    set.bg_color2 = args.Vector(0) == Vec3() ? set.bg_color : args.Rgb(0);
}

void ReadLight(CMapLightingInfo& set, Args args) {
    // The arguments are an index, three for the direction and three for the colour. An index
    // outside the array is ignored.
    if (args.count() < 4 || !engine::HasIndex(set.dirlight, args.Int(0))) return;
    DirLight& light = set.dirlight[args.Int(0)];
    light.dir = engine::Normalized(args.Vector(1));
    // Without a full colour the light keeps the one it had.
    if (args.Has(6)) light.color = args.Rgb(4);
}

void ReadFog(CMapLightingInfo& set, Args args) {
    // Without a third argument the fog is white. Otherwise only the low eight bits count, so 256
    // becomes 0.
    const auto byte = [&](int index) { return args.Has(2) ? args.Int(index) & 0xff : 0xff; };
    set.fog_param = {.fog_near = args.Float(0),
                     .fog_far = args.Float(1),
                     .fogcolor = Color::FromBytes(byte(2), byte(3), byte(4)),
                     .fog_min = args.Float(5),
                     .fog_max = args.Has(5) ? args.Float(6) : 255.0f};
}

void CompleteLightSet(CMapLightingInfo& set) {
    // A red below zero marks a colour that was not given. An ambient red of 0.2 and a first
    // light's red of 0.5 then give 0.2 + 0.5 * 0.3 = 0.35.
    if (set.env_col.r >= 0.0f) return;
    set.env_col = Color::FromVector(set.ambient.vector() + set.dirlight[0].color.vector() * kEnvLightShare);
    set.env_col.a = kFullIntensity;
}

void ReadSky(CMapInfo& info, Args args) {
    info.sky_flag = args.Flag(0);
    info.sky_height = args.Float(1);
    if (args.Has(2)) info.north = mg_calc::mgAngleLimit(args.Float(2) * mg_calc::kDegToRad);
    if (args.Has(3)) info.sky_type = args.Text(3);
}

void ReadDofTime(CMapInfo& info, Args args) {
    for (int i = 0; i < engine::Count(info.dof_time) && args.Has(i); ++i) info.dof_time[i] = args.Flag(i);
}

void ReadDofDist(CMapInfo& info, Args args) {
    // Stops at the first empty argument, so the distances after it keep their values.
    for (int i = 0; i < CMapInfo::DOF_LEVEL && !args.Text(i).empty(); ++i) info.dof_dist[i] = args.Float(i);
}

}  // namespace

void ReadInfo(CMapInfo& info, const FileBytePtr& text, int size) {
    int now_group_no = 0;
    Ref<CMapLightingInfo> LightingInfo;
    // Wraps a reader so that it runs only while a set is open. The set is captured by reference,
    // since LIGHT_SET changes it after the handlers are made.
    const auto inSet = [&](auto read) {
        return [&LightingInfo, read](Args args) {
            if (LightingInfo) read(*LightingInfo, args);
        };
    };
    const auto beginGroup = [&](Args args) {
        // The number moves on only when the group was created, so the index that beginSet uses is
        // 0 or one that was accepted.
        if (info.CreateLightingInfoGroup(args.Int(0), args.Text(1))) now_group_no = args.Int(0);
    };
    const auto beginSet = [&](Args args) {
        LightingInfo = info.light_group[now_group_no].GetLightingInfo(args.Int(0));
        if (LightingInfo) LightingInfo->Initialize();
    };
    const auto endSet = [&](Args) {
        // The exchange closes the set, so a second LIGHT_SET_END does nothing.
        if (LightingInfo) CompleteLightSet(*std::exchange(LightingInfo, nullptr));
    };

    CScriptInterpreter::Analysis(
        text, size,
        {
            {"IMG", [&](Args args) { AddName(info.img_name, args.Text(0)); }},
            {"PCP", [&](Args args) { info.pcp_num += AddName(info.pcp_name, args.Text(0)); }},
            {"ACTIVE_LIGHT_SET", [&](Args args) { info.active_light = args.Int(0); }},
            {"LIGHT_GROUP", beginGroup},
            {"LIGHT_GROUP_END", IgnoreTag},
            {"LIGHT_SET", beginSet},
            {"BGCOLOR", inSet([](CMapLightingInfo& set, Args args) { set.bg_color = args.Rgb(0); })},
            {"BGCOLOR2", inSet(ReadHorizon)},
            {"AMBIENT", inSet([](CMapLightingInfo& set, Args args) { set.ambient = args.Rgb(0); })},
            {"ENV_COL", inSet([](CMapLightingInfo& set, Args args) { set.env_col = args.Rgb(0); })},
            {"LIGHT", inSet(ReadLight)},
            {"FOG_ENABLE", inSet([](CMapLightingInfo& set, Args args) { set.fog_flag = args.Flag(0); })},
            {"FOG", inSet(ReadFog)},
            {"LIGHT_SET_END", endSet},
            {"CHARA_POS", [&](Args args) { info.chara_pos = args.Vector(0); }},
            {"TIME_FLAG", [&](Args args) { info.time_enable = args.Flag(0), info.time_smooth = args.Flag(1); }},
            {"TIME_LIGHT_NUM",
             [&](Args args) { info.light_time_num = std::clamp(args.Int(0), 1, xmap::MAX_TIME_LIGHT_NUM); }},
            {"DEF_FOOT", [&](Args args) { info.def_foot_id = args.Int(0); }},
            {"SKY_INFO", [&](Args args) { ReadSky(info, args); }},
            {"LENS_FLARE", [&](Args args) { info.lens_flare = args.Flag(0); }},
            {"DOF_FLAG", [&](Args args) { info.dof_flag = args.Flag(0), info.dof_time_flag = args.Flag(1); }},
            {"DOF_TIME", [&](Args args) { ReadDofTime(info, args); }},
            {"DOF_DIST", [&](Args args) { ReadDofDist(info, args); }},
            {"FOV_NAME", [&](Args args) { args.ReadName(0, info.fov_name); }},
            {"WIND_NAME", [&](Args args) { args.ReadName(0, info.wind_name); }},
        });
}

void ReadAddedInfo(CMapInfo& info, const FileBytePtr& text, int size) {
    CScriptInterpreter::Analysis(text, size,
                                 {
                                     {"IMG", [&](Args args) { AddName(info.img_name, args.Text(0)); }},
                                     {"PCP", [&](Args args) { AddName(info.pcp_name, args.Text(0)); }},
                                 });
}

}  // namespace kx::map_text
