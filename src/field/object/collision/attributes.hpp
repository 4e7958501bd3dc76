#pragma once

#include <cstdint>
#include <string>

#include "port/enum_flags.hpp"

// What a map says about its collision triangles. The enumerations are open: maps also store values without a name.
namespace engine {
struct RaycastHit;
template <class T>
class Class;
}  // namespace engine

namespace kx {

using engine::RaycastHit;

/// Picks the layers that a query meets.
enum class COL_SELECT : int { NONE, CHARA, CAMERA, ALL, TILE };

/// Callers say with it what they mean to meet, but only COL_SELECT decides.
enum class STAGE_COL_FLAG : int {
    Map = 1,
    SceneCharaAll = 4,
    PartyTalk = 16,
    Tree = 32,
    PlaceShip = 64,
    Treasure = 128
};
KX_ENUM_FLAGS(STAGE_COL_FLAG)

/// The kind of footstep, which is also its sound number.
enum class COLATR_CHARA_FOOT : int {
    Default,
    Grass,
    Stone,
    HeavyWood,
    Carpet,
    Ice,
    Iron,
    HardGround,
    Mud,
    WoodLadder,
    Wood,
    HalfWater,
    IronLadder,
    Straw,
    Sand,
    Steel,
    Ground,
    Poison,
    HalfWater2,
    Rope,
    Snow,
    Carpet2,
    FootPrint1 = 25,
    FootPront2 = 26,
    Fennik1 = 28,
    Fennik2 = 29,
    Fennik = 59,
};

enum class COLATR_CHARA_ATARI : int {
    NONE,
    WATER,
    CHRDARK,
    LIGHT1,
    LIGHT2,
    STOPSLIP,
    SHAKE_BRIDGE,
    TALKCOUNTER,
    FENNIK_STAIRS,
    FENNIK_BROOM,
    ENABLE_SHIPLAND,
    POISON_TRAP,
    SHIP_TARAP,  // the ship's gangplank
    SLIP_GROUND,
    AVOID_ATRB,
    NOT_TALK,
    LIGHT_ROAD,
    NOT_TALKCOUNTER,
    FIELD_LIGHT = 20,
    FIELD_LIGHT_END = 24,
    BIRD_NOTLAND = 30,
};

/// The camera's reading of the same stored value.
enum class COLATR_CAMERA_ATARI : int { DoorPass = 1, Pillar = 2, Ladder = 5 };

/// On a polygon, the movers that go through it; in a query, the mover.
enum class COLATR_CHARA_PASS : int {
    NONE = 0,
    CTRLCHRONLY = 1,
    THROWOBJ = 2,
    RECALL_HEAD = 4,
    FOOT_MIRROR = 8,
    PUSHOBJ = 16,
    NOT_EGRESS = 32,
    NOT_HORSE_SE = 64,
    SP_CAMERA = 128,
    CTRLCHR = CTRLCHRONLY | PUSHOBJ,
    ALL = 65535,
};
KX_ENUM_FLAGS(COLATR_CHARA_PASS)

enum class COLATR_CHARA_TOUCH_ATTR : int { NONE = 0, CLIMB_SLOPE = 1 };
KX_ENUM_FLAGS(COLATR_CHARA_TOUCH_ATTR)

/// The attributes of a range of a mesh's triangles, as the map stores them.
struct CollisionAttrData {
    static void Describe(engine::Class<CollisionAttrData>& c);

    std::string name;
    int btlmap = 0;
    COLATR_CHARA_FOOT foot{};
    COLATR_CHARA_ATARI atari{};
    COLATR_CHARA_PASS pass{};
    int encountNo = 0;
    int envSound = 0;
    COL_SELECT mask{};
    COLATR_CHARA_TOUCH_ATTR touch_attr{};
    int maxPolyIndex = 0;  // the first triangle after the range

    COLATR_CAMERA_ATARI camAtari() const { return static_cast<COLATR_CAMERA_ATARI>(atari); }
    void SetZero() { *this = {}; }
    void CopyFrom(const CollisionAttrData& source) { *this = source; }
};

/// The attributes of one polygon.
struct CPolyAttrData {
    CPolyAttrData() = default;
    explicit CPolyAttrData(const RaycastHit& hit) { Convert(hit); }

    std::int16_t btlmap = 0;
    COLATR_CHARA_FOOT foot{};
    COLATR_CHARA_ATARI atari{};
    COLATR_CHARA_PASS pass{};
    std::int16_t encountNo = 0;
    std::int16_t envSound = 0;
    COLATR_CHARA_TOUCH_ATTR touch_attr{};
    COL_SELECT mask{};

    /// Takes those of the struck triangle; all zero if it has none.
    void Convert(const RaycastHit& hit);
    void Set(const CollisionAttrData& source);
    void Set(const CPolyAttrData& source) { *this = source; }
    void CopyFrom(const CPolyAttrData& source) { *this = source; }
    void SetZero() { *this = {}; }

    COLATR_CAMERA_ATARI camAtari() const { return static_cast<COLATR_CAMERA_ATARI>(atari); }
    bool IsPassable(COLATR_CHARA_PASS mover) const { return HasAny(pass, mover); }
};

using CPolyAttr = CPolyAttrData;

}  // namespace kx
