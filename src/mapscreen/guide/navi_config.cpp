// The town and dungeon texts of the guide map, and their titles (docs/formats/navigation.md).
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/guide/guidmap_state.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "save/kx_save_data.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::guidmap {
namespace {

using strinput::spiGetStackFloat;
using strinput::spiGetStackInt;
using strinput::spiGetStackString;

// Turns the tag texts of a map's navigation pack into the guide map's shared state.
// GetLoadFileName works out the texture and pack names, then ReadTownInfo or ReadNaviInfo is
// called repeatedly until the background read of the pack has ended. The text then goes through
// the script interpreter, whose tag handlers fill the state that the getters at the end hand out.
// mInfoReadFinishedMapNo limits this to one parse per map, and setting it to -1 forces another.
// Titles come last, because a dungeon title is matched against the picture that applies at the
// player's position.
constexpr float kDegToRad = 0.017453292f;
constexpr int TOWNTITLE_X = 26, TOWNTITLE_Y = 30;
constexpr int DNGTITLE_X = 16, DNGTITLE_Y = 18;
// get_underfoot_colpoly gives 1000 or more, or else -1 (0 without a scene), so this threshold asks
// whether the ground bears such an attribute at all.
constexpr int kQuessarFoot = 1000;

const std::array<TOWN_NAVI_MARKINFO, 9>& navimark_table() {
    // A mark's id is its row here, so moving a row changes what the ids mean. The last row has no
    // name and ends the search in _TOWN_MARK; a new kind goes before it, and the bound of 8 in
    // GetTownNaviMarkInfo must grow with it.
    static const std::array<TOWN_NAVI_MARKINFO, 9> table{{{"inn", {0, 0, 41, 32}},
                                                          {"charge", {0, 32, 32, 32}},
                                                          {"guard", {32, 32, 32, 32}},
                                                          {"weapon", {0, 64, 32, 32}},
                                                          {"bar", {32, 64, 32, 32}},
                                                          {"item", {0, 96, 32, 32}},
                                                          {"church", {32, 96, 32, 32}},
                                                          {"ido", {64, 96, 32, 32}},
                                                          {std::nullopt, {}}}};
    return table;
}

// The marker kinds' names, which the map screens' templates bear too, and their terminator.
constexpr std::array<const char*, DNG_MAPJUMP_KIND_NUM + 1> dng_mapjump_cur_str{
    "up",      "down", "right", "left",   "u_kai",  "d_kai",  "up_s",   "down_s",   "right_s",  "left_s", "u_kai_s",
    "d_kai_s", "ue_l", "ue_r",  "sita_l", "sita_r", "ue_l_b", "ue_r_b", "sita_l_b", "sita_r_b", nullptr};

// Per kind: the icon's x, y, width and height in the icon texture, then the drawn width and height.
constexpr std::array<std::array<std::int16_t, 6>, DNG_MAPJUMP_KIND_NUM> dng_mapjump_cursor{{
    {0, 0, 24, 24, 20, 22},    {24, 0, 24, 24, 20, 22},   {0, 24, 24, 24, 20, 22},  {24, 24, 24, 24, 20, 22},
    {48, 0, 32, 32, 30, 32},   {80, 0, 32, 32, 30, 32},   {112, 0, 16, 16, 13, 15}, {112, 16, 16, 16, 13, 15},
    {112, 48, 16, 16, 13, 15}, {112, 32, 16, 16, 13, 15}, {48, 32, 24, 24, 22, 24}, {72, 32, 24, 24, 22, 24},
    {96, 32, 16, 16, 13, 15},  {96, 48, 16, 16, 13, 15},  {96, 64, 16, 16, 13, 15}, {112, 64, 16, 16, 13, 15},
    {0, 48, 24, 24, 22, 24},   {24, 48, 24, 24, 22, 24},  {48, 56, 24, 24, 22, 24}, {72, 56, 24, 24, 22, 24},
}};

// Several tags have two forms, and the type of the second argument tells which one a line uses.
bool IsNumber(const SPI_STACK& arg) { return arg.type() == SPI::INT || arg.type() == SPI::FLOAT; }

std::string CurrentMapName() { return kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo()).value_or(std::string()); }

// Falls back to the main scene, so the ground can be queried before the state has been given a
// scene.
kxCScene* Scene() {
    kxCScene* scene = state().KXMapScene;
    return scene ? scene : &mloop::GetMainScene();
}

// The projection lines count until a "MAP" line of another map, and again from the current map's own.
bool is_enable_navimap_proj() { return state().TownMapInfo.ResetProj != 1; }

// Takes three values from `stack` on. The callers check argc first, counting from where the vector
// starts: "MAP" needs 4 because its vector begins at the second argument.
Vec3 ReadVector(const SPI_STACK& stack) { return strinput::spiGetStackVector(stack); }

// "MAP": a map name, a position and an optional angle in degrees. It also opens or shuts the gate
// for the projection lines after it. With the lines MAP a, SCALE 1, MAP b, SCALE 2 and the player
// on b, the first SCALE is dropped and the second is taken.
void _TOWN_SUBMAP(SPI_STACK stack, int argc) {
    State& s = state();
    if (argc < 4 || stack.s().empty()) return;
    // The gate shuts before the name is compared, so a "MAP" line of another map also ends the
    // current map's own section.
    s.TownMapInfo.ResetProj = 1;
    if (spiGetStackString(stack) != CurrentMapName()) return;
    const Vec3 at = ReadVector(stack + 1);
    if (GUIDMAP_INFO* info = GetGuidMapInfo()) info->guid_chr_pos = at;
    s.mInteriorPos = at;
    if (argc >= 5) s.TownMapInfo.SubRot = mg_calc::mgAngleLimit(spiGetStackFloat(stack + 4) * kDegToRad);
    s.TownMapInfo.Interior = 1;
    s.TownMapInfo.ResetProj = 2;
}

// "MARK": a kind, then either x and y with an optional name, or a text label alone. Lines beyond
// TOWN_MARK_NUM and lines of an unknown kind are dropped without using up a slot.
void _TOWN_MARK(SPI_STACK stack, int argc) {
    State& s = state();
    if (argc < 2 || s.TownMarkNum >= TOWN_MARK_NUM || !engine::HasIndex(s.pTownMark, s.TownMarkNum)) return;
    const std::string kind = spiGetStackString(stack);
    int id = -1;
    // The unnamed last row stops the loop, so the name is dereferenced only where there is one.
    for (int row = 0; navimark_table()[row].name; ++row) {
        if (*navimark_table()[row].name == kind) {
            id = row;
            break;
        }
    }
    if (id < 0) return;
    TOWN_MARK_INFO mark;
    mark.id = id;
    if (IsNumber(stack + 1)) {
        if (argc < 3) return;
        // The text counts pixels from the top left of a 512 × 448 picture, and the record counts
        // from its centre: 300, 200 becomes 44, -24.
        mark.xy = {spiGetStackInt(stack + 1) - 256, spiGetStackInt(stack + 2) - 224};
        // A mark at a place may name the house too, which the town map writes under it.
        if (argc >= 4) mark.name = spiGetStackString(stack + 3);
    } else {
        mark.name = spiGetStackString(stack + 1);
    }
    s.pTownMark[s.TownMarkNum++] = std::move(mark);
}

// "FT" in a town text: a map name, a ground number and a position. It places the player there when
// both the map and the ground number match. The number is compared with the stored
// guidmap_now_foot_id, not with a new look at the ground, and the last matching line wins.
void _TOWN_SP_FOOT(SPI_STACK stack, int argc) {
    State& s = state();
    if (argc < 5) return;
    if (spiGetStackString(stack) != CurrentMapName() || spiGetStackInt(stack + 1) != s.guidmap_now_foot_id) return;
    const Vec3 at = ReadVector(stack + 2);
    s.TownMapInfo.TownOrderPositionFlag = true;
    s.TownMapInfo.TownOrderPosition = at;
    if (GUIDMAP_INFO* info = GetGuidMapInfo()) info->guid_chr_pos = at;
}

// "NORTH": the unit depends on how the number is written. The integer 90 is taken as degrees and
// becomes about 1.5708, while a float is stored as it stands and so must already be radians.
void _TOWN_NORTH(SPI_STACK stack, int argc) {
    if (argc < 1) return;
    TOWNMAP_INFO& town = state().TownMapInfo;
    if (stack.type() == SPI::INT) {
        town.MapNorthRot = mg_calc::mgAngleLimit(static_cast<float>(spiGetStackInt(stack)) * kDegToRad);
    } else if (stack.type() == SPI::FLOAT) {
        town.MapNorthRot = spiGetStackFloat(stack);
    }
}

// "CMP": mode 1 is followed by three whole degrees, mode 0 by three values stored unchanged as
// radians. Another mode leaves the compass rotation alone.
void _TOWN_SETMAT(SPI_STACK stack, int argc) {
    if (argc < 4) return;
    TOWNMAP_INFO& town = state().TownMapInfo;
    const int mode = spiGetStackInt(stack);
    if (mode == 1) {
        for (int i = 0; i < 3; ++i)
            town.TownCompasRot[i] =
                mg_calc::mgAngleLimit(static_cast<float>(spiGetStackInt(stack + 1 + i)) * kDegToRad);
    } else if (mode == 0) {
        town.TownCompasRot = ReadVector(stack + 1);
    }
}

// The common gate of the projection tags: `apply` runs only when the line has at least `least`
// arguments and the last "MAP" line, if there was one, was the current map's. A new projection tag
// should go through here, or it would also take the values meant for other maps.
void TownProjection(SPI_STACK stack, int argc, auto apply, int least) {
    if (argc >= least && is_enable_navimap_proj()) apply(state().TownMapInfo, stack, argc);
}

void _TOWN_SCALE(SPI_STACK stack, int argc) {
    TownProjection(
        stack, argc, [](TOWNMAP_INFO& t, SPI_STACK a, int) { t.TownDbgScale = spiGetStackFloat(a); }, 1);
}

void _TOWN_POS(SPI_STACK stack, int argc) {
    TownProjection(
        stack, argc, [](TOWNMAP_INFO& t, SPI_STACK a, int) { t.TownDbgPos = ReadVector(a); }, 3);
}

// Stored as written, so the text gives radians here, whereas "CAMPROJ" gives degrees.
void _TOWN_ROT(SPI_STACK stack, int argc) {
    TownProjection(
        stack, argc, [](TOWNMAP_INFO& t, SPI_STACK a, int) { t.TownDbgRot = ReadVector(a); }, 3);
}

void _TOWN_CAMPOS(SPI_STACK stack, int argc) {
    TownProjection(
        stack, argc, [](TOWNMAP_INFO& t, SPI_STACK a, int) { t.TownCamPos = ReadVector(a); }, 3);
}

void _TOWN_CAMREF(SPI_STACK stack, int argc) {
    TownProjection(
        stack, argc, [](TOWNMAP_INFO& t, SPI_STACK a, int) { t.TownCamRef = ReadVector(a); }, 3);
}

// "CAMPROJ": the field of view in degrees. The mere presence of a second argument asks for the
// widening; its value is not read.
void _TOWN_CAMPROJ(SPI_STACK stack, int argc) {
    TownProjection(
        stack, argc,
        [](TOWNMAP_INFO& t, SPI_STACK a, int count) {
            // The widening scales the tangent of the half angle, not the angle itself. For 40
            // degrees, tan 20° is 0.364, times 1.0714285 is 0.390, whose arctangent is 21.3°, so
            // about 42.6 degrees are stored.
            float fov = spiGetStackFloat(a);
            // The picture is a little wider than the screen it was drawn for.
            if (count >= 2) fov = 2.0f * std::atan(std::tan(fov * kDegToRad / 2.0f) * 1.0714285f) / kDegToRad;
            t.TownDebugFov = fov;
        },
        1);
}

// Read by older texts and without effect.
void _TOWN_CUR_SC(SPI_STACK, int) {}
void _TOWN_CHNG_MAP(SPI_STACK, int) {}

// Each handler that has an effect checks its own argument count, so a line that is too short
// changes nothing.
const std::vector<SPI_TAG_PARAM>& spi_tag_LoadTownNavimapInfo() {
    static const std::vector<SPI_TAG_PARAM> tags{
        {"SCALE", _TOWN_SCALE},       {"POS", _TOWN_POS},         {"ROT", _TOWN_ROT},    {"CAMPOS", _TOWN_CAMPOS},
        {"CAMREF", _TOWN_CAMREF},     {"CAMPROJ", _TOWN_CAMPROJ}, {"MAP", _TOWN_SUBMAP}, {"MARK", _TOWN_MARK},
        {"FT", _TOWN_SP_FOOT},        {"NORTH", _TOWN_NORTH},     {"CMP", _TOWN_SETMAT}, {"CUR_SC", _TOWN_CUR_SC},
        {"CHNG_MAP", _TOWN_CHNG_MAP},
    };
    return tags;
}

// "DMAP" opens a picture in one of two forms: name, x and z scale, x and z centre; or name,
// reference texture, flag type and flag value. The "BORDER" and "FT" lines after it belong to this
// picture.
void _NAVIMAP_DNG_INFO(SPI_STACK stack, int argc) {
    State& s = state();
    if (argc < 4) return;
    const bool scaled = IsNumber(stack + 1);
    if (scaled && argc < 5) return;
    // LoadDngNavimapInfo frees all records before a read, so they fill from index 0 in the order
    // of the text. GetNowActiveDngBaseInfo relies on that when it looks at the first
    // dngmap_base_info_num records only.
    auto free = std::ranges::find_if(s.dngmap_baseinfo,
                                     [](const DNGMAP_BASEINFO& b) { return !b.tex_name || b.tex_name->empty(); });
    if (free == s.dngmap_baseinfo.end()) return;
    DNGMAP_BASEINFO& image = *free;
    s.active_navi_dnginfobase = static_cast<int>(free - s.dngmap_baseinfo.begin());
    // A new read clears only the names of the records, so the conditions left by an earlier map
    // have to be cleared here. Otherwise an old box or ground number could select this picture.
    image.chk_flagtype = 0;
    image.chk_flagval[0] = 0;
    image.in_xyz_flag = 0;
    image.foot_flag = false;
    const std::string name = spiGetStackString(stack);
    if (scaled) {
        image.scale = {spiGetStackFloat(stack + 1), spiGetStackFloat(stack + 2)};
        // The centre is stored with the map's rotation correction already applied, so
        // ActiveHoseiMat must be set before the text is read; a later change does not reach the
        // stored centres. The identity matrix leaves the centre as written.
        const Vec4 centre =
            s.ActiveHoseiMat * Vec4(spiGetStackFloat(stack + 3), 0.0f, spiGetStackFloat(stack + 4), 1.0f);
        image.center_offset = {centre.x, centre.z};
    } else {
        image.ref_texture = spiGetStackString(stack + 1);
        image.chk_flagtype = spiGetStackInt(stack + 2);
        image.chk_flagval[0] = spiGetStackInt(stack + 3);
    }
    // Having a name is what marks the record as taken.
    image.tex_name = name;
    ++s.dngmap_base_info_num;
}

// Null until the first "DMAP" line of a text, so "BORDER" and "FT" lines before it are ignored.
DNGMAP_BASEINFO* OpenImage() {
    State& s = state();
    return engine::HasIndex(s.dngmap_baseinfo, s.active_navi_dnginfobase)
               ? &s.dngmap_baseinfo[s.active_navi_dnginfobase]
               : nullptr;
}

// "BORDER": the lower corner, then the upper one. They are not sorted, and comp_in_xyz finds
// nothing in a box whose minimum exceeds its maximum on some axis.
void _NAVIMAP_DNG_BORDER(SPI_STACK stack, int argc) {
    DNGMAP_BASEINFO* image = OpenImage();
    if (argc < 6 || !image) return;
    image->in_xyz_min = ReadVector(stack);
    image->in_xyz_max = ReadVector(stack + 3);
    ++image->in_xyz_flag;
}

void _NAVIMAP_SP_FOOT(SPI_STACK stack, int argc) {
    DNGMAP_BASEINFO* image = OpenImage();
    if (argc < 1 || !image) return;
    image->foot_no = spiGetStackInt(stack);
    // A separate flag tells a picture with a ground number from one without, so that the default
    // foot_no of 0 never counts as a condition.
    image->foot_flag = true;
}

// "MARK" in a dungeon text: picture name, kind, x and y. The line names its picture itself, so
// unlike "BORDER" it does not depend on the "DMAP" line before it.
void _NAVIMAP_DNG_JUMP_INFO(SPI_STACK stack, int argc) {
    State& s = state();
    if (argc < 4 || s.dng_mapjump_info_num >= DNG_MAPJUMP_INFO_NUM ||
        !engine::HasIndex(s.dng_mapjump_info, s.dng_mapjump_info_num))
        return;
    int kind = 0;
    if (IsNumber(stack + 1)) {
        kind = spiGetStackInt(stack + 1);
        // A number outside 0 to 19 drops the line, whereas an unknown name below falls back to
        // kind 0, "up".
        if (kind < 0 || kind >= DNG_MAPJUMP_KIND_NUM) return;
    } else {
        const std::string name = spiGetStackString(stack + 1);
        kind = 0;
        // The row found serves both tables: "left" is row 3 here, and row 3 of dng_mapjump_cursor
        // holds its icon. The null entry ends the loop before it could be compared.
        for (int row = 0; dng_mapjump_cur_str[row]; ++row) {
            if (name == dng_mapjump_cur_str[row]) {
                kind = row;
                break;
            }
        }
    }
    s.dng_mapjump_info[s.dng_mapjump_info_num++] = {
        spiGetStackString(stack), kind, {spiGetStackInt(stack + 2), spiGetStackInt(stack + 3)}};
}

// Read by older texts and without effect.
void _NAVIMAP_CURS(SPI_STACK, int) {}

// "ROT": degrees, so 90 becomes about 1.5708. There is one value for the whole map, not one per
// picture; each read starts it at 0.
void _NAVIMAP_ROT(SPI_STACK stack, int argc) {
    if (argc >= 1) state().dng_cur_rot_offset = mg_calc::mgAngleLimit(spiGetStackFloat(stack) / 180.0f * 3.1415927f);
}

// "FT" stands in the town table too but with other arguments: here it is only a ground number for
// the open picture.
const std::vector<SPI_TAG_PARAM>& spi_tag_LoadDngNavimapInfo() {
    static const std::vector<SPI_TAG_PARAM> tags{
        {"DMAP", _NAVIMAP_DNG_INFO},      {"BORDER", _NAVIMAP_DNG_BORDER}, {"FT", _NAVIMAP_SP_FOOT},
        {"MARK", _NAVIMAP_DNG_JUMP_INFO}, {"CUR", _NAVIMAP_CURS},          {"ROT", _NAVIMAP_ROT},
    };
    return tags;
}

// "TL": base name, picture number, title and an optional x and y. Lines for other pictures are
// passed over, and without a match the earlier title stays.
void _NAVITITLE(SPI_STACK stack, int argc) {
    State& s = state();
    const GUIDMAP_INFO* info = GetGuidMapInfo();
    if (argc < 3 || s.KXMapMode != KXMAP_DUNGEON || !info || info->KXNowMapName.empty()) return;
    const std::string base = spiGetStackString(stack);
    const int number = spiGetStackInt(stack + 1);
    const std::string text = spiGetStackString(stack + 2);
    // The picture that LoadDngNaviTitle chose before the analysis began, so all lines of one text
    // are compared with the same picture.
    const std::optional<std::string> shown = s.p_dngtitle_info ? s.p_dngtitle_info->tex_name : std::nullopt;
    // Base "abc" with number 2 matches "abcnaviline2". Number 0 matches both "abcnaviline0" and
    // the plain "abcnaviline".
    const bool match =
        shown && (*shown == base + "naviline" + std::to_string(number) || (number == 0 && *shown == base + "naviline"));
    if (!match) return;
    s.dng_title_info = {static_cast<std::int16_t>(argc >= 4 ? spiGetStackInt(stack + 3) : DNGTITLE_X),
                        static_cast<std::int16_t>(argc >= 5 ? spiGetStackInt(stack + 4) : DNGTITLE_Y), text};
}

// "TL_M": the three-character map name, the title and an optional x and y. Interiors share their
// town's title, since only the first three characters are compared.
void _NAVITITLE_TOWN(SPI_STACK stack, int argc) {
    State& s = state();
    const GUIDMAP_INFO* info = GetGuidMapInfo();
    if (argc < 2 || s.KXMapMode != KXMAP_TOWN || !info || info->KXNowMapNameTop.empty()) return;
    if (spiGetStackString(stack) != info->KXNowMapNameTop) return;
    s.dng_title_info = {static_cast<std::int16_t>(argc >= 3 ? spiGetStackInt(stack + 2) : TOWNTITLE_X),
                        static_cast<std::int16_t>(argc >= 4 ? spiGetStackInt(stack + 3) : TOWNTITLE_Y),
                        spiGetStackString(stack + 1)};
}

const std::vector<SPI_TAG_PARAM>& spi_tag_LoadDngNaviTitle() {
    static const std::vector<SPI_TAG_PARAM> tags{{"TL", _NAVITITLE}, {"TL_M", _NAVITITLE_TOWN}};
    return tags;
}

/// A pack requested by `InitGuidMapReadBg`, once its read has ended; null while it runs or before it was requested.
std::optional<FileBytePtr> ReadPack(const std::string& pack) {
    // A read still running means asking again on a later call; nothing here waits for it.
    if (file::ReadBGSync()) return std::nullopt;
    BG_READ_INFO* slot = file::GetReadBGFile(pack);
    // Without a slot the pack was never requested or its read was dropped, so it is requested now.
    // Even a successful request yields nothing yet: the bytes come with a later call.
    if (!slot) {
        // Asked again each frame until it comes: one that is not there never will.
        if (!InitGuidMapReadBg(pack)) file::ReportNotLoaded(pack, "the map shows no marks");
        return std::nullopt;
    }
    return slot->GetFileBytePtr();
}

// The records are created once at full size and then reused; the counters tell how many are in
// use. An empty dngmap_baseinfo therefore means that no dungeon text has been read yet.
void EnsureDungeonRecords() {
    State& s = state();
    if (s.dngmap_baseinfo.empty()) s.dngmap_baseinfo.resize(DNGMAP_BASEINFO_NUM);
    if (s.dng_mapjump_info.empty()) s.dng_mapjump_info.resize(DNG_MAPJUMP_INFO_NUM);
}

// The towns whose picture or text changes with the story or with where in the town the player stands.
void GetLoadFileSpecific(std::string& textureName, std::string& iconFileName, const std::string& allName,
                         const std::string& topName) {
    State& s = state();

    const CScenario& story = kx_main::SaveData().Scenario;
    // The texture name is extended, while the pack name is replaced: for this interior "navi_m09"
    // becomes "navi_m09i08".
    if (allName == "m09i08") {
        textureName += "i08";
        iconFileName = "menu/navi_frm/m09i08_navi.pak";
    }
    if (allName == "m09i01") {
        textureName += "i01";
        iconFileName = "menu/navi_frm/m09i01_navi.pak";
    }
    if (topName == "c02") textureName += story.GetChapter(4) <= 5 ? "0" : "1";
    if (topName == "c03") {
        // The two conditions overlap, and the first one wins. With chapter 10 at 10, chapter 11 at
        // 4 and chapter 16 at 7 or less both hold, and the c03_3 pack is taken. Swapping them
        // would hide it, as both give the same texture.
        if (story.GetChapter(11) >= 4 && story.GetChapter(16) <= 7) {
            iconFileName = "menu/navi_frm/c03_3_navi.pak";
            textureName += "1";
        } else if (story.GetChapter(10) >= 10 && story.GetChapter(16) <= 7) {
            iconFileName = "menu/navi_frm/c03_2_navi.pak";
            textureName += "1";
        } else {
            textureName += "0";
        }
    }
    // Only the map named exactly "m11" is split by the ground under the player; its other maps
    // take the "a" picture below.
    if (allName == "m11") {
        const eTownQuessar before = s.meTownQuessar;
        if (get_underfoot_colpoly(Scene()) >= kQuessarFoot) {
            iconFileName = "menu/navi_frm/m11_01_navi.pak";
            textureName += "b";
            s.meTownQuessar = eTownQuessar::LOAD;
        } else {
            textureName += "a";
            s.meTownQuessar = eTownQuessar::TOWN;
        }
        // Both parts have the same map number, so without this the text of the other part would be
        // taken as already read.
        if (s.meTownQuessar != before) s.mInfoReadFinishedMapNo = -1;
    } else if (topName == "m11") {
        textureName += "a";
    }
    if (topName == "x01" && story.GetChapter(16) == 7) iconFileName = "menu/navi_frm/x01_2_navi.pak";
}

}  // namespace

// "m09i08" gives "m09" as its top name. A shorter name is kept whole, and a map without a name
// gives two empty strings.
void GetMapName(std::string& allName, std::string& topName, int mapNo) {
    allName = kx_mapinfo::GetMapName(mapNo).value_or(std::string());
    topName = allName.substr(0, std::min<std::size_t>(3, allName.size()));
}

// Needs KXMapMode to be decided already, since the variants by story and place are looked up in
// the town mode only.
void GetLoadFileName(std::string& textureName, std::string& iconFileName, GUIDMAP_INFO* info) {
    Debug::Assert(info != nullptr);
    State& s = state();
    const int m = kx_mapjump::GetNowMapNo();
    std::string allName, topName;
    GetMapName(allName, topName, m);
    UIDebug::Log("GetLoadFileName() mapNo=", m, ", allName=", allName, ", topName=", topName);
    // The title handlers check these names and drop their lines while they are empty, so they have
    // to be filled before ReadTitleInfo.
    if (info) {
        info->KXNowMapName = allName;
        info->KXNowMapNameTop = topName;
    }
    std::string base = topName;
    // A dungeon has a pack and a picture name of its own, built from its full map name. The other
    // maps share those of their three-character top name.
    if (IsEnableOpenNaviMap(m) == 2) {
        iconFileName = kx_mapinfo::GetMapPath(allName) + ".nav";
        base = allName;
    } else {
        iconFileName = "menu/navi_frm/" + topName + "_navi.pak";
    }
    textureName = "Texture/GUIMap/navi_" + base;
    if (s.KXMapMode == KXMAP_TOWN) GetLoadFileSpecific(textureName, iconFileName, allName, topName);
}

// The result only says whether the request was accepted. The local buffer is not kept; ReadPack
// fetches the bytes through the pack's slot once the read has ended.
bool InitGuidMapReadBg(const std::string& pac_file_name) {
    if (file::ReadBGSync()) file::BreakReadBG();
    file::StartReadBG();
    FileBytePtr buffer;
    return file::LoadFileBG(pac_file_name, buffer);
}

// `textureName` is extended rather than set, so each call needs a fresh name from GetLoadFileName;
// passing the result back in would add the digit twice.
bool ReadNaviInfo(const std::string& pack_file_name, Vec3 playerPos, std::string& textureName,
                  std::string& dangeonTexName) {
    State& s = state();
    const int now = kx_mapjump::GetNowMapNo();
    if (s.mInfoReadFinishedMapNo == now) {
        UIDebug::Log("ReadNaviInfo() Reading finished skip");
    } else {
        const std::optional<FileBytePtr> pack = ReadPack(pack_file_name);
        if (!pack) return false;
        EnsureDungeonRecords();
        const FileBytePtr text = file::GetPackFile(*pack, "naviinfo.cfg");
        // The map is not marked as read on this path, so the next call tries again.
        if (text.isNull() || text.filesize <= 0) return false;
        LoadDngNavimapInfo(text.PeekString(text.filesize, true));
        s.mInfoReadFinishedMapNo = now;
    }
    // Chosen on each call, even when the text is already parsed, because the player may have moved
    // to another picture's area.
    const DNGMAP_BASEINFO* image = GetNowActiveDngBaseInfo(playerPos);
    dangeonTexName = image && image->tex_name ? *image->tex_name : std::string();
    // Only the last character counts: a picture ending in "naviline2" adds "2" to the texture
    // name, one without a digit adds nothing. The cast is needed because std::isdigit is undefined
    // for negative values.
    if (!dangeonTexName.empty() && std::isdigit(static_cast<unsigned char>(dangeonTexName.back())))
        textureName += dangeonTexName.back();
    return true;
}

bool ReadTownInfo(const std::string& pack_file_name) {
    State& s = state();
    const int now = kx_mapjump::GetNowMapNo();
    if (s.mInfoReadFinishedMapNo == now) {
        UIDebug::Log("ReadTownInfo() Reading finished skip");
        return true;
    }
    const std::optional<FileBytePtr> pack = ReadPack(pack_file_name);
    if (!pack) return false;
    const FileBytePtr text = file::GetPackFile(*pack, "towninfo.cfg");
    if (text.isNull() || text.filesize <= 0) return false;
    // Replaces all slots, so no mark of the previous town stays behind the new count.
    s.pTownMark.assign(TOWN_MARK_NUM, {});
    s.TownMapInfo.Interior = 0;
    LoadTownNavimapInfo(text.PeekString(text.filesize, true));
    // Set only after the text has been parsed, so that a failed attempt is not skipped the next
    // time.
    s.mInfoReadFinishedMapNo = now;
    return true;
}

// Call it after the map's own text has been read, since the dungeon title depends on the loaded
// pictures. If the file's slot has no bytes at this point, the earlier title stays.
void ReadTitleInfo() {
    const std::string path = lang_func::ConvertLanguageFilePath("menu/title.cfg");
    if (GUIDMAP_INFO* info = GetGuidMapInfo()) info->TitleInfoCFG = path;
    FileBytePtr buffer;
    file::LoadFileBG(path, buffer);
    if (const BG_READ_INFO* slot = file::GetReadBGFile(path)) {
        const FileBytePtr text = slot->GetFileBytePtr();
        if (!text.isNull() && text.filesize > 0) LoadDngNaviTitle(text.PeekString(text.filesize, true));
    }
}

void LoadDngNavimapInfo(std::string_view text) {
    State& s = state();
    // An empty text leaves the records of the previous read in place.
    if (text.empty()) return;
    EnsureDungeonRecords();
    s.active_navi_dnginfobase = -1;
    s.dng_cur_rot_offset = 0.0f;
    s.dng_mapjump_info_num = 0;
    s.dngmap_base_info_num = 0;
    // Dropping the name frees a record. Its conditions are cleared when a "DMAP" line takes it
    // again.
    for (DNGMAP_BASEINFO& image : s.dngmap_baseinfo) image.tex_name.reset();
    CScriptInterpreter::Analysis(text, spi_tag_LoadDngNavimapInfo());
}

void LoadTownNavimapInfo(std::string_view text) {
    State& s = state();
    if (text.empty()) return;
    if (s.pTownMark.empty()) s.pTownMark.assign(TOWN_MARK_NUM, {});
    s.TownMapInfo.Interior = 0;
    // Back to "no MAP line yet", so projection lines ahead of the first "MAP" line apply to
    // whichever map is current.
    s.TownMapInfo.ResetProj = 0;
    s.TownMarkNum = 0;
    CScriptInterpreter::Analysis(text, spi_tag_LoadTownNavimapInfo());
}

void LoadDngNaviTitle(std::string_view text) {
    State& s = state();
    kxCScene* const scene = Scene();
    const Ref<CCharacter2> player = scene ? scene->GetControlChara() : nullptr;
    Debug::AssertMsg(player != nullptr, "player not exist!");
    const DNGMAP_BASEINFO* image = GetNowActiveDngBaseInfo(player ? player->GetPosition() : Vec3(0.0f));
    // Kept as a copy, so it stays valid when the records are later reused for another map.
    s.p_dngtitle_info = image ? std::optional<DNGMAP_BASEINFO>(*image) : std::nullopt;
    CScriptInterpreter::Analysis(text, spi_tag_LoadDngNaviTitle());
}

// The order is: a sole picture, then a matching ground number, then a box around the position,
// then the first picture. Null comes back only when no pictures are loaded.
const DNGMAP_BASEINFO* GetNowActiveDngBaseInfo(Vec3 pos) {
    State& s = state();
    if (s.dngmap_baseinfo.empty()) {
        Debug::LogWarning("dngmap_baseinfo==null");
        return nullptr;
    }
    // A text without a "DMAP" line has no picture.
    const int count = std::min<int>(s.dngmap_base_info_num, DNGMAP_BASEINFO_NUM);
    if (count <= 0) return nullptr;
    // A sole picture applies everywhere, even outside its own box.
    if (count == 1) return &s.dngmap_baseinfo[0];
    // Stored in the shared state as well, where the town's "FT" lines compare against it.
    s.guidmap_now_foot_id = get_underfoot_colpoly(Scene());
    // Ground numbers are tried on all pictures before any box, so a match on the last picture
    // beats a box on the first. Merging the two loops would change that.
    for (int i = 0; i < count; ++i) {
        const DNGMAP_BASEINFO& image = s.dngmap_baseinfo[i];
        if (image.foot_flag && image.foot_no == s.guidmap_now_foot_id) return &image;
    }
    for (int i = 0; i < count; ++i) {
        const DNGMAP_BASEINFO& image = s.dngmap_baseinfo[i];
        if (image.in_xyz_flag != 0 && comp_in_xyz(pos, image.in_xyz_min, image.in_xyz_max)) return &image;
    }
    return &s.dngmap_baseinfo[0];
}

// Both ends count as inside, so a position on the border shared by two boxes lies in both, and the
// earlier picture is taken.
bool comp_in_xyz(Vec3 pos, Vec3 min, Vec3 max) {
    return min.x <= pos.x && pos.x <= max.x && min.y <= pos.y && pos.y <= max.y && min.z <= pos.z && pos.z <= max.z;
}

// Reports a change once: the new part is stored at the same time, so the next call answers false
// until the player crosses again. It also forces the town text to be read anew.
bool IsTownQuessarChange(int now_map_no) {
    State& s = state();
    if (kx_mapinfo::GetMapName(now_map_no) != "m11") return false;
    const eTownQuessar now = get_underfoot_colpoly(Scene()) >= kQuessarFoot ? eTownQuessar::LOAD : eTownQuessar::TOWN;
    if (now == s.meTownQuessar) return false;
    s.meTownQuessar = now;
    s.mInfoReadFinishedMapNo = -1;
    return true;
}

eTownQuessar GetTownQuessar() { return state().meTownQuessar; }
// A reference, so that a caller can write -1 to force the next read.
int& InfoReadFinishedMapNo() { return state().mInfoReadFinishedMapNo; }

const DNGMAP_TITLE& DngTitleInfo() { return state().dng_title_info; }
float DngCurRotOffset() { return state().dng_cur_rot_offset; }
float DngMapjumpInfoNum() { return static_cast<float>(state().dng_mapjump_info_num); }
int GetDngBaseInfoNum() { return state().dngmap_base_info_num; }
std::int8_t GetTownMarkNum() { return state().TownMarkNum; }

// The index is checked against the 32 slots, not against the marks in use; loops should stop at
// GetTownMarkNum. An unfilled slot has id -1, for which GetTownNaviMarkInfo answers null.
const TOWN_MARK_INFO* GetTownMarkInfo(int index) {
    const State& s = state();
    return index >= 0 && index < TOWN_MARK_NUM && engine::HasIndex(s.pTownMark, index) ? &s.pTownMark[index] : nullptr;
}

const TOWN_NAVI_MARKINFO* GetTownNaviMarkInfo(int town_mark_id) {
    // The terminator has no name, so it is no kind.
    return town_mark_id >= 0 && town_mark_id < 8 ? &navimark_table()[town_mark_id] : nullptr;
}

// Slots from DngMapjumpInfoNum on may still hold markers of an earlier map, because a new read
// resets only the count.
const DNG_MAPJUMP_INFO* GetDngMapjumpInfo(int index) {
    const State& s = state();
    return index >= 0 && index < DNG_MAPJUMP_INFO_NUM && engine::HasIndex(s.dng_mapjump_info, index)
               ? &s.dng_mapjump_info[index]
               : nullptr;
}

// Indices 0 to 3 give the icon's rectangle in the texture, 4 and 5 the drawn size: for kind 3,
// index 4 is 20 and index 5 is 22.
int GetDngMapjumpCursor(int id, int index) {
    if (!engine::HasIndex(dng_mapjump_cursor, id) || index < 0 || index >= GetLengthToDngMapjumpCursor()) return 0;
    return dng_mapjump_cursor[id][index];
}

std::optional<std::string> GetDngMapjumpCurStr(int id) {
    // The bound also keeps out the null entry at row 20, from which no string may be built.
    if (id < 0 || id >= DNG_MAPJUMP_KIND_NUM) return std::nullopt;
    return dng_mapjump_cur_str[id];
}

}  // namespace kx::guidmap
