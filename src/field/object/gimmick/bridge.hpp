#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "field/object/gimmick/bridge_chain.hpp"
#include "field/object/gimmick/kx_wind_for_stage.hpp"

namespace engine {
class Object;
}

namespace kx {

class CMap;
class CMapParts;
class CScene;

/// A character as the bridge sees it.
struct BRIDGEINFO {
    Vec3 pos;
    Vec3 velo;
    bool on = false;     // it stands on the planks
    bool swing = false;  // it makes them swing
    float swing_amp = 0.0f;
};

namespace hanging_bridge {

/// The controlled character and the one that follows it.
inline constinit std::array<BRIDGEINFO, 2> g_hb_bridgeInfo{};
/// A bridge is being simulated.
inline constinit bool g_hb_bridgeFlag = false;

}  // namespace hanging_bridge

/// Makes the planks of the nearest rope bridge sag, tilt and swing under the characters. The planks are the bones
/// "b1", "b2", ... of the part's piece "hasi"; segment i lies between bones i and i + 1. Game units.
class CBridge {
public:
    static constexpr int BNUM = 23;
    static constexpr int BRG_NULL = 0, BRG_MOVE = 1;

    void Init() { *this = {}; }
    /// `name` is that of the bridge parts' definition. Does nothing without a map, a scene or such a part.
    void SetUp(const CMap* map, std::string_view name, CScene* scene);
    void Reset() { setup_flg = false; }
    int GetStatus() const { return m_stat; }

    /// Moves the planks for one frame, unless they are at rest.
    void Update();
    /// Puts the characters that are on the bridge onto its planks, and lets them tilt and swing it.
    void OnChara(std::span<BRIDGEINFO> charas, CScene* scene);

    /// Takes over the bones of the bridge nearest to the controlled character. False if there are none.
    bool ResetCtrlFrame(CScene& scene);
    /// Takes over the bones of this part.
    void ChangeControl(CMapParts* parts);
    /// Gives the bones back as they were.
    void ExcludeControl();
    void ResetBorn();

    /// The segment under a position, or -1.
    int GetOnBoard(Vec3 position) const;
    static bool InSquare(const kx_wind_forStage::Square& square, Vec3 position);
    void Push(int segment, float amplitude);
    void Move();
    bool IsStop() const;

private:
    struct Bone {
        Link<engine::Object> node;
        Vec3 euler;  // x is the plank's tilt
        Vec3 initial_pos;
        Quat initial_rot;
    };

    int BoneCount() const { return engine::Count(m_born); }
    int PlankCount() const { return engine::Count(m_node) / 2; }
    Vec3 BonePosition(int bone) const;
    Quat CalculateRot(int bone) const;
    void BuildChain();
    void SetBridgeRotationX(std::span<BRIDGEINFO> charas, std::span<const int> segments);

    std::vector<HBNODE> m_node;  // one for each plank, then the fixed ones that those hang from
    std::vector<HBROPE> m_rope;
    std::vector<Bone> m_born;
    std::vector<kx_wind_forStage::Square> m_sqr;  // one for each segment
    std::string m_bridge_name;
    Link<CMapParts> m_controlling_parts;
    int m_stat = BRG_NULL;
    int m_num = 0;  // the characters on it
    bool setup_flg = false;
};

}  // namespace kx
