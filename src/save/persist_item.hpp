#pragma once

#include <algorithm>
#include <cstdint>

namespace kx {

/// What is left of the lasting effects of items and spells. The setters clamp.
class CPersistItem {
public:
    static constexpr int kMaxBattles = 10;
    static constexpr int kMaxWalk = 255;

    void Initialize() { CPersistItem().CopyTo(*this); }
    /// Leaves the target's `m_genkiGold`, which is stored but not used.
    void CopyTo(CPersistItem& other) const {
        other.set_Genki(m_genkiEX);
        other.set_Repel(m_repel);
        other.set_Shinobi(m_shinobi);
        other.set_Seisui(m_seisui);
        other.set_SuperSeisui(m_superSeisui);
    }

    /// Battles left of the party-wide effect.
    int Genki() const { return m_genkiEX; }
    void set_Genki(int value) { m_genkiEX = Renge(0, value, kMaxBattles); }

    // Counted down by walking: the repelling spell, stealth, and the two holy waters.
    int Repel() const { return m_repel; }
    void set_Repel(int value) { m_repel = Renge(0, value, kMaxWalk); }
    int Shinobi() const { return m_shinobi; }
    void set_Shinobi(int value) { m_shinobi = Renge(0, value, kMaxWalk); }
    int Seisui() const { return m_seisui; }
    void set_Seisui(int value) { m_seisui = Renge(0, value, kMaxWalk); }
    int SuperSeisui() const { return m_superSeisui; }
    void set_SuperSeisui(int value) { m_superSeisui = Renge(0, value, kMaxWalk); }

    static int Renge(int min, int value, int max) { return value < min ? min : std::min(value, max); }

    static void Stored(auto& c) {
        c.Name("CPersistItem");
        c.Field("m_genkiEX", &CPersistItem::m_genkiEX);
        c.Field("m_genkiGold", &CPersistItem::m_genkiGold);
        c.Field("m_repel", &CPersistItem::m_repel);
        c.Field("m_shinobi", &CPersistItem::m_shinobi);
        c.Field("m_seisui", &CPersistItem::m_seisui);
        c.Field("m_superSeisui", &CPersistItem::m_superSeisui);
    }

private:
    int32_t m_genkiEX = 0;
    int32_t m_genkiGold = 0;
    int32_t m_repel = 0;
    int32_t m_shinobi = 0;
    int32_t m_seisui = 0;
    int32_t m_superSeisui = 0;
};

}  // namespace kx
