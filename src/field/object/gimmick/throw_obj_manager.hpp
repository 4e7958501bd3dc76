#pragma once

#include <array>
#include <cstdint>

#include "field/object/gimmick/taru.hpp"

namespace kx {

struct CTreasure;

struct THROW_OBJARG {
    Link<CTaru> taru;
    Ref<CMapParts> parts;
    bool inhouse = false;
    const CCharacter* chara = nullptr;  // the thrower
};

struct KX_THROWOBJ_INFO {
    Ref<CMapParts> m_parts;  // null in a free slot
    Link<CTaru> m_taru;
    Vec3 m_pos_origin;
    Vec3 m_rot_origin;
    Vec3 m_pos_dir;            // horizontally towards the thrower
    std::int16_t counter = 0;  // steps since the break
    std::int8_t last_id = 0;   // 1 in the slot that was registered last

    void Clear() {
        m_parts = nullptr;
        m_taru = nullptr;
    }
};

/// Watches thrown objects, breaks those that fly too long, and gives the party what was hidden in them.
class CThrowObjManager {
public:
    static constexpr int THROWOBJ_INFOMAX = 4;
    static constexpr int THROWOBJ_TARUNUM = 2;

    void Initialize() { *this = {}; }
    /// False without a part or a free slot.
    bool Entry(const THROW_OBJARG& arg);
    void Step();

    /// How many objects are being watched.
    int Check() const;
    /// The position of the one thrown last; true while any is watched.
    bool GetActiveThrowObjPos(Vec3& position) const {
        position = m_last_objpos;
        return Check() > 0;
    }
    /// Of the field's one liftable controller.
    CTaru::BRL GetObjStatus() const;
    void ResetLastObjPos() { m_last_objpos = {}; }
    void ThrowIconInit() {
        m_draw_icon_prg = false;
        m_draw_icon_pos = {};
    }

private:
    void GiveContents(const CTreasure& treasure, Vec3 position);

    std::array<KX_THROWOBJ_INFO, THROWOBJ_INFOMAX> m_info;
    bool m_draw_icon_prg = false;  // the icon is not an item's
    int m_draw_icon_no = 0;
    int m_throw_counter = 0;  // steps until unbroken objects are broken; one count for all of them
    Vec3 m_draw_icon_pos;
    Vec3 m_last_objpos;
};

}  // namespace kx
