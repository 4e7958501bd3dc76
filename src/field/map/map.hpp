#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "field/map/map_event_info.hpp"
#include "field/map/map_info.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/xmap.hpp"

namespace kx {

class iStageMap;

/// What a map does with a kind of part: the first three are drawn, and only FULL has working function points.
enum class MAP_PTS_TYPE : int { FULL, VIEW_COL, VIEW, WATER, BLUR, NUM };

/// One loaded map. It is built by LoadMapInfo; then, once `stageMap` is set (if it has one), by CreateMap,
/// PlacePartsEnd, AssignFuncPoint and LoadCfgFile. Each frame it is shown by PreDraw and Draw.
class CMap : public CObjectFrame {
public:
    /// The actions of the event queries; 0 is walking into a point.
    static constexpr int ACTION = 1, USE_ITEM = 2;
    /// The tables of placed parts.
    enum class PTS : int { ALL = 0, VIEW = 1, FP = 3, WATER = 4, LIST_NUM = 8 };

    using PartsTable = std::span<const Ref<CMapParts>>;

    struct Definition {
        Ref<CMapParts> parts;
        /// Its pieces have gone to a placed part, so later ones need their own.
        bool placed = false;
    };

    /// The placed parts of one type, in the order of placing, and a table of spare ones.
    struct PLACE_LIST {
        std::vector<Ref<CMapParts>> PlaceList;
        std::vector<Ref<CMapParts>> Table;

        void Init() { *this = {}; }
        Ref<CMapParts> GetTop() const { return PlaceList.empty() ? nullptr : PlaceList.front(); }
        /// A new, empty entry at the end.
        Ref<CMapParts>& AddList() { return PlaceList.emplace_back(); }
        void CreateTable(int num);
        PartsTable GetTable() const { return Table; }
        int TableNum() const { return engine::Count(Table); }
        /// Only ever shortens it.
        void ResizeTable(int num);
    };

    CMap() { CMap::Initialize(); }

    /// Back to an empty map; the information record and `stageMap` stay.
    virtual void Initialize();
    void InitFrame() override { Initialize(); }
    virtual std::string_view Iam() const { return "CMap"; }
    bool IsBuilt() const;
    CMapInfo& GetMapInfo() { return MapInfo; }
    int GetDefFootID() const { return MapInfo.def_foot_id; }
    void EnableMapPose() {}
    static bool PtsTypeCheck(MAP_PTS_TYPE type) { return type >= MAP_PTS_TYPE::FULL && type < MAP_PTS_TYPE::NUM; }
    bool GetBBox(mgVu0FBOX& box) const { return box = BBox, bbox_flag; }

    // Building (docs/formats/maps.md).
    void LoadMapInfo(const BytePtr& text, int size) { MapInfo.LoadMapInfo(text, size); }
    /// The second pass, over the texts that the information record keeps.
    void CreateMap();
    void LoadMapFile(const BytePtr& text, int size, bool add);
    void LoadCfgFile(const BytePtr& text, int size);

    /// A new, empty definition at the end of its list; null for an unknown type. Valid until the next is added.
    Definition* AddParts(MAP_PTS_TYPE type);
    /// The first definition of that name in any case, by rising type; null and FULL without one.
    Definition* GetPartsList(std::string_view name, MAP_PTS_TYPE& type);
    Ref<CMapParts> GetParts(std::string_view name, MAP_PTS_TYPE& type);
    Ref<CMapParts> GetParts(std::string_view name);
    /// Both are null for an unknown type.
    PLACE_LIST* GetPlaceList(MAP_PTS_TYPE type);
    Ref<CMapParts>* AddPlaceListPasrt(MAP_PTS_TYPE type);
    /// Places a copy of a definition; null without one. If the scene has a node of the place's name, that node's
    /// placement is taken instead of the given one.
    Ref<CMapParts> PlaceParts(const std::string& name, std::string_view partsName, Vec3 position, Vec3 rotation,
                              Vec3 scale);
    /// Builds the tables that all that follows works on.
    void PlacePartsEnd();
    void AssignFuncPoint();
    /// Takes the first free rectangle, if there is one, and gives it the parts that lie within `partsRect`.
    void CreateDrawRect(const mgVu0FBOX& rect, const mgVu0FBOX& partsRect, bool drawFlag);
    /// Moves the event points of all placed parts.
    void SetWmPosition(float x, float y, float z);

    // Placed parts.
    /// Empty for an unknown kind.
    PartsTable GetPlaceParts(PTS kind) const {
        return engine::HasIndex(PtsList, kind) ? engine::At(PtsList, kind) : PartsTable();
    }
    /// Every placed part, by place id.
    PartsTable GetPlacePartsTable() const { return GetPlaceParts(PTS::ALL); }
    /// The first with that place name.
    Ref<CMapParts> GetPlaceParts(std::string_view name) const;
    Ref<CMapParts> GetPlaceParts(int id) const;
    /// Stores those of one definition in `list` from `start` on, while there is room. Returns how many.
    int GetPlaceParts(std::string_view partsName, std::span<Ref<CMapParts>> list, int start) const;
    /// The same for those whose box overlaps `box`.
    int GetPlaceParts(const mgVu0FBOX& box, std::span<Ref<CMapParts>> list) const;
    /// Its place id, or -1.
    int ConvertParts(const CMapParts* parts) const;

    // Each frame.
    /// Chooses the parts to draw, and steps their fades. 0 when the map shows nothing.
    int PreDraw(Vec3 position);
    using CObjectFrame::PreDraw;
    /// The number of pieces drawn.
    int Draw() override { return DrawSub(false); }
    int DrawDirect() override { return DrawSub(true); }
    /// Restarts the fades of the parts that are drawn next.
    void ResetAlphaFade() { m_blResetAlphaFade = true; }
    virtual void AnimeStep(const CObjAnimeEnv* env);
    virtual void Step(float /*step*/) {}
    void EffectStep() { anm_cnt = engine::ToInt(anm_cntf += 1.0f); }
    CFuncPointCheck CreateFuncCheck() const { return {GetNowTime(), anm_cnt}; }

    /// The nearest event point that the action triggers there, or null. `info` gets a mark of any point in range.
    virtual Ref<CFuncPoint> GetEvent(Vec3 position, int action, MapEventInfo& info);
    /// All of them, with their boxes scaled by `range`, while both tables have room. Returns how many.
    virtual int GetEvents(Vec3 position, int action, std::span<Ref<CFuncPoint>> func_tbl,
                          std::span<MapEventInfo> ev_info_tbl, float range);
    /// Fills the three arrays, of one length, from the map's sound points and returns how many.
    int GetSeSrcVolPan(std::span<int> se_no, std::span<float> vol, std::span<float> pan);

    // Time of day and lighting.
    /// In hours; always 12 on a map without a time of day.
    float GetNowTime() const { return MapInfo.time_enable ? now_time : 12.0f; }
    void SetNowTime(float hour) { now_time = hour; }
    void SetTimeEnable(bool enable) { MapInfo.time_enable = enable; }
    bool GetTimeEnable() const { return MapInfo.time_enable; }
    void SetTimeSmooth(bool smooth) { MapInfo.time_smooth = smooth; }
    /// 0 day, 1 evening, 2 night, 3 morning.
    int GetNowTimeBand() const;
    /// The light set of this hour.
    int GetNowTimeLightBand() const;
    Vec3 GetSunPoint() const;
    /// The lighting at the present time of day. A map without light sets leaves `light` as it is.
    void GetLightInfo(CMapLightingInfo& light) const;
    // These set the first four entries to the shares of the four time bands.
    void GetLightingRatio(std::span<float> ratio) const;
    void GetLightingSunRatio(std::span<float> ratio) const;
    void GetLightingFlareRatio(std::span<float> ratio) const;
    /// The shares of the map's own light sets; returns their number, which is at most 12.
    int GetTimeLightingRatio(std::span<float> ratio) const;
    Ref<CMapLightingInfo> GetLightingInfo(int no) const { return MapInfo.GetLightingInfo(no); }
    int GetActiveLightNo() const { return MapInfo.active_light; }
    void SetActiveLightNo(int no) { MapInfo.SetActiveLightNo(no); }

    /// Null for a map that only carries points or lights.
    Link<iStageMap> stageMap;
    /// The path of the pack that the map text came from, for the reports of what it lacks; empty for one built from
    /// memory.
    std::string source;
    CMapInfo MapInfo;
    std::array<std::vector<Definition>, static_cast<int>(MAP_PTS_TYPE::NUM)> MapPartsList;
    std::array<CPartsGroup, xmap::MAP_PARTS_GROUP_NUM> PartsGroup;
    std::array<PLACE_LIST, static_cast<int>(MAP_PTS_TYPE::NUM)> PlaceList;
    std::array<std::vector<Ref<CMapParts>>, static_cast<int>(PTS::LIST_NUM)> PtsList;
    bool bbox_flag = false;
    mgVu0FBOX BBox;
    /// What the last PreDraw chose; none until placing has ended.
    std::optional<std::vector<Ref<CMapParts>>> DrawPartsList;
    std::array<CDrawRectParts, xmap::MAP_DRAWRECT_NUM> DrawRect;
    bool m_blResetAlphaFade = false;
    float now_time = 0.0f;
    /// Of the map's own animation points.
    std::vector<Ref<CObjAnime>> ObjAnime;
    /// Without it the event points of placed parts are not tested.
    bool PartsEvent = false;
    CFuncPointMngr FuncPointMngr;
    float anm_cntf = 0.0f;
    int anm_cnt = 0;

private:
    void CreatePlaceListTable();
    int DrawSub(bool direct);
    /// Visits the map's own event points with -1, then those of its parts, each placed where its part is, with the
    /// part's index; ends when `visit` answers false.
    void VisitEventPoints(const std::function<bool(const Ref<CFuncPoint>&, int partsId)>& visit);
};

}  // namespace kx
