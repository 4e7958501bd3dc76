#pragma once

#include <functional>

#include "app/field_area.hpp"
#include "app/scene/scene_music.hpp"
#include "effect/chr_blur_info.hpp"
#include "effect/color_filter_info.hpp"
#include "engine/core/routine.hpp"
#include "event/scene_event_data.hpp"

namespace kx {

class CFadeInOut;
class CFireRaster;
class CFuncPoint;
class CVillagerManager;
struct CMapLightingInfo;
struct SCN_LOADMAP_INFO2;

/// The game's scene; `mloop::GetMainScene()` is the one. Each section below has a source file of its own.
class kxCScene : public kxCSceneMusic {
public:
    /// What the controlled character is.
    enum KX_CTRL : std::int8_t { KX_CTRL_MAIN, KX_CTRL_FENNIK, KX_CTRL_BARROW };
    enum NOW_SCN { NOW_SCN_EVENING, NOW_SCN_NIGHT, NOW_SCN_MIDNIGHT };
    enum KXSCN_CHRDRAW { KXSCN_CHRDRAW_NRL, KXSCN_CHRDRAW_BTL };
    enum class CAM_MODE { NORMAL, SHAKE };
    static constexpr int WEATHER_NONE = 0, WEATHER_RAIN = 1, WEATHER_SNOW = 2;
    static constexpr int VILLAGE_BUILD_NORMAL = 0, VILLAGE_BUILD_FIELD = 1;

    struct SCENE_DRAWFUNC_ARG {
        /// The values of `callcase`.
        static constexpr int kLightsSet = 0, kBeforeBattleDraw = 1, kAfterBattleDraw = 2;

        int chara_id = 0;
        int callcase = kLightsSet;
        Ref<mgLightInfo> light_info;
        Ref<CCharacter2> chara;
    };
    using SCENE_DRAWFUNC = std::function<void(SCENE_DRAWFUNC_ARG&)>;
    using SCENE_EXSLIGHT_FUNC = std::function<int(kxCScene&, int light_id, Vec3& direction)>;

    kxCScene();
    void InitScene() override;
    void InitObject() override;

    // Modes and small state.

    void SetCtrlCharaMode(KX_CTRL mode) { m_ControlMode = mode; }
    KX_CTRL GetCtrlCharaMode() const { return m_ControlMode; }
    void ChangeCharaBuildMode(int mode) { CharaBuildMode = static_cast<std::int8_t>(mode); }
    int GetCharaBuildMode() const { return CharaBuildMode; }
    /// Gives it the sound distances of the build mode.
    void SetCharaConfig(CCharacter2* chara) const;
    void SetCameraCtrlMode(CAM_MODE mode) { m_scene_camera_mode = mode; }
    CAM_MODE GetCameraCtrlMode() const { return m_scene_camera_mode; }
    void SetSpriteTexb(int texb, int num) { sprite_texb = texb, sprite_texb_num = num; }
    int GetSpriteTexb(int& num) const { return num = sprite_texb_num, sprite_texb; }

    /// Both for a negative id; -1 also makes the first one active.
    void InitSceneInfo(int id);
    /// The active one for -1, and the first for an unknown id.
    CSceneInfo& GetSceneInfo(int id = -1);
    void SetSceneInfoActive(int id) { SceneInfoActiveID = id; }

    CSceneMessage* GetSceneMessage(int id) { return engine::HasIndex(Message, id) ? &Message[id] : nullptr; }
    /// The id, or -1.
    int AssignMessage(int id, Ref<CMessage> message, std::optional<std::string> name = {});
    Ref<CMessage> GetMessage(int id) const;
    /// Messages are never found by name.
    int GetMessageID(std::string_view /*name*/) const { return -1; }
    void SetMessage(Ref<CMessage> message) { mMsg = std::move(message); }

    void InitBtlIn() { btl_in_motion = 0; }
    bool IsBootBtlInNormal() const { return btl_in_motion == 0; }
    void CountBtlIn(int add);
    void InitCmdSts() { field_cmd_on = true; }
    bool IsCmdStsBoot() const { return field_cmd_on; }
    void CmdStsBoot() { field_cmd_on = false; }
    void CancelCmdStsBoot() { field_cmd_on = false; }

    // The map numbers; the old ones change only with the present ones.

    void SetNowMapNo(int no);
    void SetNowSubMapNo(int no);
    int GetNowMapNo() const { return NowMapNo; }
    int GetMainMapNo() const { return NowMapNo; }
    int GetNowSubMapNo() const { return NowSubMapNo; }
    int GetOldMapNo() const { return OldMapNo; }
    int GetOldSubMapNo() const { return OldSubMapNo; }

    // Stacks and the read memory, which lies at the end of the main stack.

    Link<mgCStack> GetActiveStack() { return GetStack(ActiveStackID); }
    void InitReadStack();
    void SetReadStack(BytePtr buffer, int size);
    /// Gives the read memory back what a child stack took of it.
    void LoadReadStack();
    void ChangeReadMemory(mgCMemory& stack);
    /// Type 0 is a buffer that everybody shares, so each load overwrites the last; null without a read memory.
    /// Type 1 lies just below the read memory.
    BytePtr GetReadBufferEasy(int type = 0);
    /// A child that ends `over_size` into the read memory, or takes all of it when that is negative.
    /// -1, with nothing changed, when there is no slot or no room.
    int GetChildStackKX(std::string_view name, int over_size) override;
    void InitEventReservStack() { EventReserveStackID = -1, EventReserveStackSize = 0; }
    void ReleaseEventReservStack() {}

    // Maps: kx_scene_maps.cpp. A build that fails is reported, and gives -1.

    /// 0 when the map is built or, with `load_bg`, started; 1 when LoadMapFromMemory must go on with it.
    int LoadMap(int id, const Ref<SCN_LOADMAP_INFO2>& info, bool load_bg);
    void LoadMapBGStart(Ref<SCN_LOADMAP_INFO2> info);
    /// Call it once a frame while it gives 1; 0 is done.
    int LoadMapFromMemory(int id, SCN_LOADMAP_INFO2& info);
    /// One step of a build in the background. 1 when nothing remains, be it built or failed.
    int LoadMapkxBGStep(const SCN_LOADMAP_INFO2& info);
    int DeleteMapField(int id) { return DeleteMap(id); }

    Ref<CMap> GetLightingMap() override;
    /// Advances the fade between the world field's light maps, so call it once a frame.
    void GetFieldLighting(CMapLightingInfo& light);
    using CScene::GetSunPosition;
    Vec3 GetSunPosition() { return GetSunPosition(GetLightingMap()); }
    Vec3 GetMoonPosition();
    /// Sets the maps' hour, and lights the scene by them.
    void UpDateMapInfo(float time);
    void UpDateFldMapInfo(float time);

    void DrawSkyCancel() { draw_sky_flag = true; }
    void DrawSkyReset() { draw_sky_flag = false; }
    bool IsDrawSkyEnable() const { return !draw_sky_flag; }
    void DrawSunCancel() { draw_sun_off = true; }
    void DrawSunReset() { draw_sun_off = false; }
    bool IsDrawSunEnable() const { return !draw_sun_off; }
    /// Sky type 1 follows the lighting map and any other the main map. A negative id is slot 1, or else slot 0.
    void DrawSky(int sky_type, int sky_id, const CMapLightingInfo* light, float light_rate);
    void StepSky(float step, int sky_id);

    void EffectStep();
    void DrawEffect(int /*texb*/) {}
    /// The first of that name on the active maps and the lighting map, a map's own points before those of its parts.
    Ref<CFuncPoint> SearchFuncPoint(std::string_view name);

    // Fades and weather: kx_scene_effects.cpp. Lengths are in game frames.

    void FadeInit();
    void ResetFade();
    void FadeOut(int frames, float r, float g, float b, bool loading_icon);
    void FadeIn(int frames, float r, float g, float b);
    void FadeIn(int frames);
    void CrossFade(int frames, float rate);
    void CrossFadeIn(int type, int frames, float rate);
    void CrossFadeOut(int type, int frames, float rate);
    void CaptureCFadeScreen();
    void MotionBlur(int level);
    void SetFadeAlphaDirect(float alpha);
    int FadeStep();
    void FadeDraw();
    /// The fade has ended.
    bool FadeCheck() const;
    /// True once it has been asked more than `wait_count` times since the fade ended.
    bool FadeCheck(int wait_count);
    /// 1 fading in, -1 fading or faded out, 0 neither.
    int GetFadeInOut() const;
    bool CrossFadeFadeCheck() const;

    void InitColorFilterInfo();
    /// The values are taken only when it is switched on.
    void SetColorFilterInfo(bool on, const ColorFilterInfo* info);
    void GetColorFilterInfo(ColorFilterInfo& info) const { info = col_filter_info; }
    void InitMirrorSearch() { m_check_mirror = false; }
    bool GetMirrorSearch() const { return m_check_mirror; }
    void SetMirrorSearch(bool flag) { m_check_mirror = flag; }

    void InitCharaBlurInfo() { CharaBlurInfo.Initialize(); }
    void InitCharaBlurInit(int /*texb*/) { InitCharaBlurInfo(); }
    CChrBlurInfo& GetCharaBlurInfo() { return CharaBlurInfo; }
    void SetCharaBlurInfo(bool flag) { CharaBlurInfo.m_flag = flag; }
    /// The rate counts only with bit 0 of the flag.
    void SetCharaBlur(int id, int flag, float rate, bool aura);
    void ResetCharaBlurAll();
    void ResetCharaBlur() {}
    void SetCharaBlurRatio(float /*rate*/) {}

    void SetSnowLevel(SnowLevel level);
    SnowLevel GetSnowLevel() const { return m_snow_level; }
    void SetWeatherFlag(bool flag) { enable_weather_flag = flag; }
    bool IsWeatherFlag() const { return enable_weather_flag; }
    // These three concern only the snow.
    void PauseWeather(bool flag);
    void BeginWeahter(int type);
    void EndWeather(int type);
    void StepWeather();
    void DrawWeather();

    // The clock and map events: kx_scene_events.cpp.

    void SetStepUnitTimeRate(float rate);
    /// Wraps into a day. What is not a finite number is ignored.
    void SetTime(float hours);
    void AddTime(float hours);
    /// Runs the clock if it is enabled, half as fast again at night.
    void TimeStep(float units);
    void TimeStepEnable(bool flag) { TimeStepFlag = flag; }
    float GetTime() const override { return NowTime; }
    void SetDay(int day) { DayCount = day; }
    int GetDay() const { return DayCount; }
    /// 0 by day, 1 from 18:00 and 2 from 1:00 to 6:00.
    int GetNowTimeBand() override;
    /// Villagers know only day (0) and night (1).
    int GetNowTimeBandNPC() { return std::min(GetNowTimeBand(), 1); }

    /// Fills `events` with those that the action triggers within range of the position, and returns how many.
    int GetMapEvent(Vec3 pos, int action, std::span<CSceneEventData> events, float range);
    /// 1 when there is one; `event` may be null.
    int GetMapEvent(Vec3 pos, int action, CSceneEventData* event);
    void SetEventData(const CSceneEventData& data) { event_data.CopyFrom(data); }
    CSceneEventData& GetEventData() { return event_data; }
    void SetExitFlag(bool flag) { ExitFlag = flag; }
    bool GetExitFlag() const { return ExitFlag; }
    void SetRecallFlag(int flag) { RecallFlag = flag; }
    int GetRecallFlag() const { return RecallFlag; }
    void SetEncountFlag(bool flag) { encount_flag = flag; }
    bool GetEncountFlag() const { return encount_flag; }

    // Villagers: kx_scene_villagers.cpp, and kx_scene_villager_load.cpp for reading and building them.

    CVillagerManager& GetVillagerMan() const { return *VillagerMan; }
    void InitVillageInfo();
    void PauseVillagerSciprt(bool flag) { VillagerStepStopFlag = flag; }
    bool IsPauseVillagerScript() const { return VillagerStepStopFlag; }
    void PauseNPCScript();
    void PlayNPCScript();
    bool IsNPCScriptPause() const;

    void InitPartyNPCID();
    /// Ignored while the party has one already.
    void SetPartyNPCID(int unique_id);
    /// Whichever it is. Returns 0.
    int DeletePartyNPCID(int /*unique_id*/);
    int GetPartyNPCID(int no) const { return engine::HasIndex(sub_npc_id, no) ? sub_npc_id[no] : -1; }
    int GetPartyNPCNum() const { return sub_npc_num; }
    bool IsPartyNPCChara(int unique_id) const { return sub_npc_num > 0 && sub_npc_id[0] == unique_id; }
    bool GetPartyNPCStepFlag() const { return sub_npc_step_flag; }
    void SetPartyNPCStepFlag(bool flag) { sub_npc_step_flag = flag; }
    /// Mode 0 also gives the follower the footsteps of its ground.
    void StepPartyNPCVillager(int mode);

    /// Gives each villager its character slot and its starting place.
    void AssignVillager(mgCStack& trace_stack);
    bool IsPlacedVillager(int chara_id) const;
    bool IsPlacedVillagerUniqueID(int unique_id) const;
    bool IsBuildVillager(int unique_id) const;
    bool IsCheckNPCDraw(int chara_id, int bit) const;

    /// Decides who is near. Fills as much of `list` as it can with slots, nearest first, and returns how many.
    int CheckVillagerDistanceOrder(std::span<int> list = {});
    /// Once a frame: reads the villagers that have come near, and drops those that have not stayed so.
    void LoadBGVillager();
    /// 1 when the read has started.
    int LoadBGFileVillager(int unique_id, mgCStack& read_stack);
    /// Builds those whose files are read. 0 while the reader is busy.
    int BuildBGVillager(int build_type);
    int BuildVillager(int unique_id, const FileBytePtr& model, mgCStack& stack, int bit, int type);
    void CancelLoadVillager();

    /// Forgets that the villager was built; `next_status` is the distance class that it is left in.
    void InitObjectNPC(int chara_id, int next_status);
    /// Mode 0 also empties its character.
    void DeleteObjectNPC(int chara_id, int mode);
    /// Takes build stacks from the villagers, last first. Returns the units freed; `count` is the number of stacks.
    int ClearVillagerStack(int need_size, int& count);
    void DeleteVillager(int unique_id);
    void DeleteVillagerMapID(int map_id);
    void StepVillager();
    void StepVillagerScript();

    // Characters: kx_scene_characters.cpp. The loads return the slot or an scnRetCode.

    /// Without a name, the pack's first configuration text describes the character.
    int LoadChara(int id, const FileBytePtr& pack, std::optional<std::string> cfg, mgCStack& stack, bool no_outline);
    int LoadChara(int id, mgCMemory& stack, LoadChrSndInfo& info);
    /// The copy stands at the origin, and shares the source's data.
    int CopyChara(int id, int source_id, mgCStack* stack);
    /// Hands the control, and the place, to another character.
    void ChangeChara(int id);
    void DefaultCharaSndDist(int id);
    void InitDrawSubFunc() { ex_draw_sub_func = nullptr; }
    void SetSceneDrawSubFunc(SCENE_DRAWFUNC func) { ex_draw_sub_func = std::move(func); }
    /// 1 when it was drawn.
    int DrawCharaKX(int id, KXSCN_CHRDRAW mode, int level, int alpha_check);
    /// Pushes the character's lights, and returns those to pop; null without a character.
    Ref<mgLightInfo> GetDrawCharaKXLight(SCENE_DRAWFUNC_ARG& arg, int level);
    void InitExShadowLight() { SetExShadowLight(-1, nullptr); }
    void SetExShadowLight(int light_id, SCENE_EXSLIGHT_FUNC func);
    int GetExShadowLight(Vec3& direction);
    /// Clears the last map's characters away, and gives the party what it needs on this one.
    engine::Routine LoadKXNPC(int map_no);

    KX_CTRL m_ControlMode = KX_CTRL_MAIN;
    int MainScnStackID = -1, MainMapStackID = -1, RideObjStackID = -1;
    int EventReserveStackID = -1, EventReserveStackSize = 0;
    mgCStack SndStack;
    BytePtr snd_buff;
    FileBytePtr BattleVictoryBGM;
    Ref<CMessage> mMsg;
    /// The next step of the map build; 0 when a build in the background has ended.
    int ldmap_bg_step = 0;
    Ref<SCN_LOADMAP_INFO2> LoadMapInfo;
    const Ref<CFireRaster> FireRaster;
    const Ref<CFadeInOut> FadeInOut;
    bool col_filter_info_flag = false, col_filter_dbgmode_flag = false;
    /// The time of day in hours.
    float NowTime = 0.0f;
    CSceneEventData event_data;

private:
    static constexpr int MesNum = 9;

    void ResetGameState();
    void UseReadArea();
    Ref<CMapSky> SkyToDraw(int sky_id) const;
    /// Restarts the count after the fade, and gives the length in steps.
    int BeginScreenFade(int frames);

    std::int8_t CharaBuildMode = 0;
    CAM_MODE m_scene_camera_mode = CAM_MODE::NORMAL;
    int sprite_texb = 0, sprite_texb_num = 0;
    std::array<CSceneInfo, 2> SceneInfo;
    int SceneInfoActiveID = 0;
    std::array<CSceneMessage, MesNum> Message;
    int btl_in_motion = 0;
    bool field_cmd_on = false;
    int NowMapNo = -1, NowSubMapNo = -1, OldMapNo = -1, OldSubMapNo = -1;

    mgCStack kxSceneReadStack;
    /// What is left of the read memory while a child stack overlaps it.
    mgCStack kxSceneReadStack_2;
    BytePtr save_read_stack_buffer;
    int save_read_stack_size = 0;
    BytePtr tempReadBuffer;

    bool draw_sky_flag = false, draw_sun_off = false;
    int FadeInOutWaitCnt = 0;
    ColorFilterInfo col_filter_info;
    bool m_check_mirror = false;
    CChrBlurInfo CharaBlurInfo;
    SnowLevel m_snow_level = SnowLevel::SNOW_NOT;
    bool enable_weather_flag = true;

    float oldTime = -1.0f;
    int DayCount = 0;
    float StepUnitTime = 0.0f;  // hours
    bool TimeStepFlag = false;
    bool ExitFlag = false;
    int RecallFlag = 0;
    bool encount_flag = true;

    const Ref<CVillagerManager> VillagerMan;
    int sub_npc_num = 0;
    std::array<int, 2> sub_npc_id{-1, -1};
    bool sub_npc_step_flag = true;
    bool VillagerStepStopFlag = false;

    SCENE_DRAWFUNC ex_draw_sub_func;
    int ex_shadow_light = -1;
    SCENE_EXSLIGHT_FUNC ex_shadow_light_func;
};

}  // namespace kx
