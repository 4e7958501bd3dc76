#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/camera_id.hpp"
#include "app/scene/xscene.hpp"
#include "chara/wind_param.hpp"
#include "event/scene_data.hpp"
#include "port/mg_light.hpp"
#include "port/mg_memory.hpp"

namespace engine {
class Object;
}

namespace kx {

class CStrmObj;
struct LoadChrSndInfo;

/// The kinds of slot that have a state.
enum class SCNID { CHARA = 1, MAP = 2, CAMERA = 3 };

namespace scnRetCode {
enum : int { SUCCESS = 0, ERROR = -1, ERR_MEMORY = -2, ERR_USED = -3, ERR_ASSIGN = -4 };
}

/// The container through which the game reaches what lives in a scene: memory stacks, characters, cameras, maps, skies.
/// An id outside its table, or an empty slot, gives null, 0 or -1 and changes nothing.
class CScene : public CppClass, public engine::Linkable {
public:
    /// Draw levels. The lowest has no lighting of its own.
    static constexpr int LV_MAIN = 0, LV_NPC = 1, LV_LOWEST = 2;

    CScene() { CScene::InitObject(); }
    CScene(const CScene&) = delete;
    virtual ~CScene() = default;

    virtual void InitScene() { InitObject(); }
    /// Empties every slot and stack. Characters and maps are dropped, not deleted.
    virtual void InitObject();
    virtual CStrmObj* GetActiveBGMStream() { return nullptr; }
    virtual int GetChildStackKX(std::string_view /*name*/, int /*over_size*/) { return -1; }
    virtual int GetNowTimeBand() { return 0; }
    virtual int GetBgmNo() { return 0; }
    virtual void PresetSoundBgmNoID(int /*no*/) {}
    virtual void PresetSoundSetID(int /*no*/) {}
    std::nullptr_t GetActiveBGMInfo() const { return nullptr; }

    // Memory stacks; sizes are in their units. Each child borrows the rest of the stack that was active before it.

    void SetMainStackBuff(BytePtr buffer, int size);
    Link<mgCStack> GetStack(int id);
    /// Carves a stack from the main one, which must be the active one. 0 or -1.
    int SetFixStack(int id, int size);
    /// Never the main stack.
    int GetEmptyStack() const;
    /// Opens a child and makes it active. Returns its id.
    int GetChildStack(std::string_view name = {});
    /// Closes every child that was opened after the child `id`, and makes that one active. 0 or -1.
    int ReleaseChildStack(int id);
    /// Closes `id` as well; refused for the first child.
    int ReleaseStack(int id);
    int ClearStack(int id = xscene::SCN_STACK_ID_MAIN);
    void SetReadMemory(Link<mgCMemory> stack) { ReadStack = std::move(stack); }
    Link<mgCMemory> GetReadMemory() const { return ReadStack; }
    void SetWorkMemory(Link<mgCMemory> memory) { WorkStack = std::move(memory); }
    Link<mgCMemory> GetWorkMemory() const { return WorkStack; }

    // Slot records, which live as long as the scene.

    CSceneData* GetData(SCNID kind, int id);
    CSceneCharacter* GetSceneCharacter(int id) { return SlotOf(Character, id); }
    CSceneMap* GetSceneMap(int id) { return SlotOf(Map, id); }
    CSceneCamera* GetSceneCamera(CameraID id) { return SlotOf(Camera, id); }
    CSceneSky* GetSceneSky(int id) { return SlotOf(Sky, id); }

    bool IsActive(SCNID kind, int id);
    /// These two also show or hide a character's model.
    void SetActive(SCNID kind, int id) { Activate(kind, id, true); }
    void ResetActive(SCNID kind, int id) { Activate(kind, id, false); }
    void SetStatus(SCNID kind, int id, SCN_ST bits);
    void ResetStatus(SCNID kind, int id, SCN_ST bits);
    SCN_ST GetStatus(SCNID kind, int id);
    void SetType(SCNID kind, int id, SCN_TYPE type);
    SCN_TYPE GetType(SCNID kind, int id);
    /// Characters only.
    void SetLayer(SCNID kind, int id, int layer);
    static void SetLayerChild(engine::Object& node, int layer);

    // Characters.

    /// A negative id takes the first empty slot. Returns the slot, which is not active yet.
    int AssignChara(int id, Ref<CCharacter2> chara, std::optional<std::string> name = {});
    /// Returns the slot, or an scnRetCode.
    int LoadChara(int id, mgCMemory& stack, LoadChrSndInfo& info);
    void DeleteChara(int id);
    void DeleteCharaAll();
    Ref<CCharacter2> GetCharacter(int id) const;
    Ref<CCharacter2> GetCharacter(std::string_view name) const { return GetCharacter(GetCharacterID(name)); }
    int GetCharacterID(std::string_view name) const;
    /// The first active one of that type from `first` up to but not including `end`.
    Ref<CCharacter2> GetCharacterType(SCN_TYPE type, int first, int end) const;
    void SetCharaName(int id, std::optional<std::string> name);
    std::optional<std::string> GetCharaName(int id) const;
    void SetCharaNo(int id, int no);
    int GetCharaNo(int id) const;
    /// Position, rotation and scale.
    void CopyCharaPosition(int destId, int sourceId);
    int GetControlCharaID() const { return ControlCharaID; }
    void SetControlCharaID(int id) { ControlCharaID = id; }
    Ref<CCharacter2> GetControlChara() const { return GetCharacter(ControlCharaID); }

    bool CheckDrawChara(int id) const;
    /// 1 when it was stepped.
    int StepChara(int id);
    void SetCharaStepRate(float rate) { SceneCharaStep = rate; }
    float GetCharaStepRate() const { return SceneCharaStep; }
    /// 1 when it was drawn. `alphaCheck` 1 draws only an opaque character, 2 only a translucent one.
    int DrawChara(int id, int level, int alphaCheck);
    void SetDrawShadowY(float y) { ShadowDropY = y; }
    float GetDrawShadowY() const { return ShadowDropY; }
    void DefaultShadowY() { ShadowDropY = -20.0f; }
    void SetSceneDrawAttr(int bits, int on) { SceneDrawAttr = on & 1 ? SceneDrawAttr | bits : SceneDrawAttr & ~bits; }
    int GetSceneDrawAttr() const { return SceneDrawAttr; }

    // Lighting of characters.

    void GetCharaLightingKx(DirLights& lights, Color& ambient, bool limit) const {
        xscene::GetCharaLightingKx(lights, ambient, limit);
    }
    /// Gives a character the current lights as its light number `lightNo`.
    void SetMapCharaLighting(int id, int lightNo, bool interpolate);
    void InitCharaLighting() { CharaLighting.fill(nullptr); }
    void AssignCharaLighting(int id, Ref<mgLightInfo> light, bool fromMap);
    void GetMapLightInfo(mgLightInfo& light) const;
    void DeleteCharaLighting(int id);
    /// Null unless the slot has CHR_LIGHT_ASSIGN.
    Ref<mgLightInfo> GetCharaLighting(int id);

    // Cameras.

    /// The first slot that is assigned becomes the active camera. Returns the id as a number.
    int AssignCamera(CameraID id, Ref<CCameraControl> camera, std::optional<std::string> name = {});
    Ref<CCameraControl> GetCamera(CameraID id) const;
    Ref<CCameraControl> GetActiveCamera() const { return GetCamera(ActiveCameraID); }
    Ref<CCameraControl> GetBeforeCamera() const { return GetCamera(BeforeCameraID); }
    void SetActiveCamera(CameraID id);
    /// Also remembers the camera that was active.
    void ChangeActiveCamera(CameraID id);
    CameraID GetActiveCameraID() const { return ActiveCameraID; }
    CameraID GetBeforeCameraID() const { return BeforeCameraID; }
    void SetBeforeCamera(CameraID id) { BeforeCameraID = id; }
    /// Moved along by a camera-path character, if one is active. Returns 1.
    int GetActiveCameraPos(Vec3& position) const;

    // Maps and skies.

    /// A negative id takes the first empty slot. The first slot that is assigned becomes the main map.
    int AssignMap(int id, Ref<CMap> map, std::optional<std::string> name = {});
    Ref<CMap> GetMap(int id) const;
    Ref<CMap> GetMap(std::string_view name) const { return GetMap(GetMapID(name)); }
    int GetMapID(std::string_view name) const;
    std::optional<std::string> GetMapName(int id) const;
    Ref<CMap> GetMainMap() const { return GetMap(MainMapID); }
    void SetMainMapID(int id) { MainMapID = id; }
    int GetMainMapID() const { return MainMapID; }
    std::optional<std::string> GetMainMapName() const { return GetMapName(MainMapID); }
    /// 1, or 0 for an empty slot.
    int DeleteMap(int id, bool deleteOthers = false);
    /// Fill as much of the table as they can, in slot order, and return how many.
    int GetActiveMap(std::span<Ref<CMap>> table) const { return CollectMaps(table, SCN_ST::DRAW_OK); }
    int GetBuildMap(std::span<Ref<CMap>> table) const { return CollectMaps(table, SCN_ST::LOAD); }
    std::vector<Ref<CMap>> ActiveMaps() const;

    int AssignSky(int id, Ref<CMapSky> sky, std::optional<std::string> name = {});
    Ref<CMapSky> GetSky(int id) const;
    /// 1, or 0 for an id outside the table.
    int DeleteSky(int id);
    int DeleteSkyAll(int id);
    Vec3 GetSunPosition(const Ref<CMap>& map) const;
    /// Kind 0 is the sun and 1 the moon, as seen from the camera; anything else is zero.
    void GetPlanetPoint(int kind, Vec3& position, const Ref<CMap>& map) const;

    // The wind is kept, but reaches no character.

    void DefaultWindParam() { WindParam.DefaultParam(); }
    void SetWindParam(const CCHARA_WINDPARAM* param);
    void SetWindChara(int /*id*/, const CCHARA_WINDPARAM* = nullptr) {}
    void SetWindCharaAll() {}
    void EffectStep() {}

    static constexpr int CharaNum = xscene::SCN_CHARA_NUM;
    static constexpr int CameraNum = xscene::SCN_CAMERA_NUM;
    static constexpr int MapNum = xscene::SCN_MAP_NUM;
    static constexpr int SkyNum = xscene::SCN_SKY_NUM;

    std::array<int, xscene::SCN_STACK_NUM> StackStatus{};
    std::array<mgCStack, xscene::SCN_STACK_NUM> Stack;
    int ActiveStackID = -1;
    /// The open children, oldest first.
    std::array<int, xscene::SCN_STACK_NUM> StackIDHistory{};
    int HistoryNum = 0;
    Link<mgCMemory> ReadStack, WorkStack;
    std::array<CSceneCharacter, CharaNum> Character;
    int SceneDrawAttr = 0;
    std::array<Ref<mgLightInfo>, CharaNum> CharaLighting;
    float ShadowDropY = 0.0f;
    float SceneCharaStep = 0.0f;
    std::array<CSceneCamera, CameraNum> Camera;
    std::array<CSceneMap, MapNum> Map;
    std::array<CSceneSky, SkyNum> Sky;
    int ControlCharaID = -1;
    CameraID ActiveCameraID = CameraID::None, BeforeCameraID = CameraID::None;
    int MainMapID = -1;
    CCHARA_WINDPARAM WindParam;

protected:
    /// The current lights and ambient colour, as the rule for characters changes them.
    std::pair<DirLights, Color> CurrentCharaLights(bool limit) const;
    static std::string NameOrDefault(const std::optional<std::string>& name) { return name.value_or("no_name"); }

private:
    template <class Table, class Id>
    static auto SlotOf(Table& table, Id id) -> decltype(table.data()) {
        return engine::HasIndex(table, id) ? &engine::At(table, id) : nullptr;
    }
    /// The first slot that passes, or -1.
    template <class Table, class Test>
    static int FindSlot(const Table& table, Test test) {
        const auto found = std::find_if(table.begin(), table.end(), test);
        return found == table.end() ? -1 : static_cast<int>(found - table.begin());
    }
    static int SlotToFill(const auto& table, int id) {
        return id >= 0 ? id : FindSlot(table, std::mem_fn(&CSceneData::IsEmpty));
    }
    static int SlotNamed(const auto& table, std::string_view name) {
        return FindSlot(table, [&](const CSceneData& slot) { return !slot.IsEmpty() && slot.GetName() == name; });
    }

    int HistoryPosition(int id) const;
    void Activate(SCNID kind, int id, bool active);
    int CollectMaps(std::span<Ref<CMap>> table, SCN_ST bits) const;
};

}  // namespace kx
