#pragma once

#include "mapscreen/guide/guidmap.hpp"

// The guide map's own state, shared by its source files only.
namespace kx::guidmap {

struct State {
    eInitState meInitState = eInitState::None;
    kxCScene* KXMapScene = nullptr;  // the main scene, which lives as long as the process
    KXMAP KXMapMode = KXMAP_FIELD;
    int KXMapSubInfo = 0;
    std::int8_t KXActiveMap = 1;
    /// The current map that the last mode decision was made for.
    int decided_map_no = -1;
    std::optional<GUIDMAP_INFO> pGuidMapInfo;
    TOWNMAP_INFO TownMapInfo;
    const MAPHOSEI_INFO* pActiveHosei = nullptr;
    Mat4 ActiveHoseiMat{1.0f};
    std::vector<WORLDPOS_INFO_CONV> save_world_point;
    std::int16_t save_world_point_num = 0;
    Vec3 mShipOldPos{0.0f};
    Vec3 mBlackDogOldPos{0.0f};
    Vec3 mInteriorPos{0.0f};
    std::int8_t chng_camera = 0;

    std::optional<_NAVI_SAVEFLAG_INFO_HEAD> save_flag_list;
    std::optional<_NAVI_OPENNMAP_HEAD> town_list;
    std::optional<_NAVI_OPENNMAP_HEAD> dungeon_list;

    // Towns and dungeons
    int mInfoReadFinishedMapNo = -1;
    eTownQuessar meTownQuessar = eTownQuessar::TOWN;
    int guidmap_now_foot_id = 0;
    std::vector<TOWN_MARK_INFO> pTownMark;
    std::int8_t TownMarkNum = 0;
    std::vector<DNGMAP_BASEINFO> dngmap_baseinfo;  // empty until the first dungeon read
    std::int16_t dngmap_base_info_num = 0;
    int active_navi_dnginfobase = -1;  // the picture the last "DMAP" line opened
    std::vector<DNG_MAPJUMP_INFO> dng_mapjump_info;
    std::int16_t dng_mapjump_info_num = 0;
    float dng_cur_rot_offset = 0.0f;
    DNGMAP_TITLE dng_title_info;
    std::optional<DNGMAP_BASEINFO> p_dngtitle_info;

    int BlackDogIndex = 0;

    /// For the run of the game; `Init` leaves it.
    bool isMiniMapOpen = true;
};

inline State& state() { return engine::Immortal<State>(); }

}  // namespace kx::guidmap
