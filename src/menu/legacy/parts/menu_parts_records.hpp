#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "engine/core/link.hpp"
#include "menu/legacy/parts/menu_parts_id.hpp"

namespace kx {

class CKXMes;
struct mgCTexture;

/// What a group's primitive reference refers to, and the only kinds that are drawn (`MESS` and `MESS2`).
enum class eMPRIMTYPE_ : std::int32_t {
    NONE,  // a container without primitives
    NORMAL,
    QUARTER,
    QUARTER_2,
    WINDOW,
    VALUE,
    FONT,
    FONT2,
    MESS,
    MESS2,
    PRIMITIVE,
    ITEM,
    STREATCH,
    SCRLBAR,
    PARTSBAR,
    COLNORMAL,
    BGSCROLL,
    MOSFACE,
    CURSOR_1,
    CHARA,
    CAMERA,
    LIGHT,
    WINDOW_FREE,
    STATUS_ERROR,
    ONLY,
    FUNC_POS,
    MAX,  // the number of kinds
};

/// The screens enter everything on `MPTS_LAYER_EXT` or one of its aliases, or on `MPTS_LAYER_BASE`.
enum eMPARTS_LAYER : std::int32_t {
    MPTS_LAYER_NONE = 0,
    MPTS_LAYER_BASE = 1,
    MPTS_LAYER_EXT = 2,
    MPTS_LAYER_FLDCMD = 2,
    MPTS_LAYER_BTLCMD = 2,
    MPTS_LAYER_FLDSTS = 2,
    MPTS_LAYER_SHOP = 2,
    MPTS_LAYER_MT = 2,
    MPRS_LAYER_RENKIN = 2,
};

/// Which layers a release selects, compared with the layer it names.
enum eRELEASE_LAYERMODE_ : std::int32_t { RELEASE_LAYER_EQUAL = 0, RELEASE_LAYER_OVER = 1, RELEASE_LAYER_UNDER = 2 };

enum eMENU_COLOR_ID : std::int32_t {
    MENU_COLID_BGN = 0,
    MENU_COLID_RED = 0,
    MENU_COLID_GRE = 1,
    MENU_COLID_BLU = 2,
    MENU_COLID_ALP = 3,
    MENU_COLID_MAX = 4,
};

enum ePALET_GETMODE : std::int32_t { PALET_GET_PURE = 0, PALET_GET_MUL = 1 };

enum eMPARTS_PALANIME : std::int32_t {
    PALANIME_NONE,
    PALANIME_BLINK_ALP_ALWAYS,
    PALANIME_BLINK_COLWHITE_ALP_50PER_ALWAYS,
    PALANIME_BLINK_COLWHITE_RGB_50PER_ALWAYS,
    PALANIME_BLINK_ALP50_ALWAYS,
    PALANIME_BLINK_ALPSIN_0_100,
    PALANIME_BLINK_RGB_BLINK_1TIME,
    PALANIME_BLINK_ALPSIN_0_50,
    PALANIME_HEAL_FADE_ONCE,
    PALANIME_BLINK_ALPSIN_HP_DYING,
    PALANIME_BLINK_ALPSIN_HP_PINCHI,
    PALANIME_HEAL_RECOVERY_STS,
};

// Primitive records. They keep the anchor of the console layout and, for messages, the assigned message; the other
// constructor arguments describe drawing that this game does not do and are dropped.

/// A picture.
struct MPARTS_PRIM {
    std::int16_t x = 0, y = 0;

    MPARTS_PRIM() = default;
    MPARTS_PRIM(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
    MPARTS_PRIM(int x_, int y_, int /*w*/, int /*h*/, int /*u*/, int /*v*/, int /*tw*/, int /*th*/, float /*repx*/,
                float /*repy*/, int /*repw*/, int /*reph*/, std::uint16_t /*attr*/)
        : MPARTS_PRIM(x_, y_) {}
};

/// A picture with a base colour.
struct MPARTS_PRIM_COL {
    std::int16_t x = 0, y = 0;

    MPARTS_PRIM_COL() = default;
    MPARTS_PRIM_COL(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
    MPARTS_PRIM_COL(int x_, int y_, int /*w*/, int /*h*/, int /*u*/, int /*v*/, int /*tw*/, int /*th*/, float /*repx*/,
                    float /*repy*/, int /*repw*/, int /*reph*/, const std::array<std::uint8_t, 4>& /*base_col*/,
                    std::uint16_t /*attr*/)
        : MPARTS_PRIM_COL(x_, y_) {}
};

/// A text anchor.
struct MPARTS_FONT_PRIM {
    std::int16_t x = 0, y = 0;

    MPARTS_FONT_PRIM() = default;
    MPARTS_FONT_PRIM(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
};

/// A message area; `m_mes` is the message assigned to it, if any.
struct MPARTS_MESS_PRIM {
    std::int16_t x = 0, y = 0;
    engine::Link<CKXMes> m_mes;

    MPARTS_MESS_PRIM() = default;
    MPARTS_MESS_PRIM(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
    MPARTS_MESS_PRIM(int x_, int y_, CKXMes* mes, std::uint16_t mes_attr, std::uint16_t attr);
};

/// A clipped message area.
struct MPARTS_MESS2_PRIM {
    std::int16_t x = 0, y = 0;
    engine::Link<CKXMes> m_mes;

    MPARTS_MESS2_PRIM() = default;
    MPARTS_MESS2_PRIM(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
    MPARTS_MESS2_PRIM(int x_, int y_, CKXMes* mes, std::uint16_t mes_attr, std::uint16_t attr, int scissor_l,
                      int scissor_t, int scissor_r, int scissor_b);
};

/// An item icon with its count.
struct MPARTS_ITEM_PRIM {
    std::int16_t x = 0, y = 0;

    MPARTS_ITEM_PRIM() = default;
    MPARTS_ITEM_PRIM(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
    MPARTS_ITEM_PRIM(int x_, int y_, int /*w*/, int /*h*/, int /*gx*/, int /*gy*/, const mgCTexture* /*tex*/,
                     int /*item_no*/, int /*equip*/, int /*num*/, std::uint16_t /*attr*/)
        : MPARTS_ITEM_PRIM(x_, y_) {}
};

/// A cursor; a group refers to one, not to a list.
struct MPARTS_CURSOR_PRIM {
    std::int16_t x = 0, y = 0;

    MPARTS_CURSOR_PRIM() = default;
    MPARTS_CURSOR_PRIM(int x_, int y_) : x(static_cast<std::int16_t>(x_)), y(static_cast<std::int16_t>(y_)) {}
    MPARTS_CURSOR_PRIM(int x_, int y_, int /*w*/, int /*h*/, int /*type*/, std::uint16_t /*attr*/)
        : MPARTS_CURSOR_PRIM(x_, y_) {}
};

/// Marks that a kind without primitive records has a reference: the table's one-byte `dummy_obj`.
struct MPARTS_PLACEHOLDER {
    const std::uint8_t* object = nullptr;
    friend bool operator==(const MPARTS_PLACEHOLDER&, const MPARTS_PLACEHOLDER&) = default;
};

/// A group's primitive reference. A list is the array itself, shared by every row and group that names it, and
/// ends with a record whose x is `PARTS_TABLE_TERMINATE` (counted as an element). The arrays belong to the table
/// that made them and outlive every group that refers to them.
class MPARTS_PRIM_ADDRESS {
public:
    using Target = std::variant<std::monostate, std::span<MPARTS_PRIM>, std::span<MPARTS_PRIM_COL>,
                                std::span<MPARTS_FONT_PRIM>, std::span<MPARTS_MESS_PRIM>, std::span<MPARTS_MESS2_PRIM>,
                                std::span<MPARTS_ITEM_PRIM>, MPARTS_CURSOR_PRIM*, MPARTS_PLACEHOLDER>;

    MPARTS_PRIM_ADDRESS() = default;
    template <class T, std::size_t N>
    MPARTS_PRIM_ADDRESS(std::span<T, N> list) : m_target(std::span<T>(list)) {}
    MPARTS_PRIM_ADDRESS(MPARTS_CURSOR_PRIM* cursor) {
        if (cursor) m_target = cursor;
    }
    MPARTS_PRIM_ADDRESS(MPARTS_PLACEHOLDER placeholder) {
        if (placeholder.object) m_target = placeholder;
    }

    /// Whether it refers to anything at all.
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(m_target); }
    /// The list when it is a list of T; empty otherwise.
    template <class T>
    std::span<T> List() const {
        const auto* list = std::get_if<std::span<T>>(&m_target);
        return list ? *list : std::span<T>{};
    }
    MPARTS_CURSOR_PRIM* Cursor() const {
        const auto* cursor = std::get_if<MPARTS_CURSOR_PRIM*>(&m_target);
        return cursor ? *cursor : nullptr;
    }
    bool IsPlaceholder() const { return std::holds_alternative<MPARTS_PLACEHOLDER>(m_target); }

private:
    Target m_target;
};

/// One row of a group definition table. A row whose `name_id` is `MUID_NONE` ends the table.
struct MPARTS_PRIM_GROUP_DEF {
    std::int32_t name_id = MUID_NONE;
    std::int32_t parent_name_id = MUID_NONE;  // `MUID_NONE` for no parent
    float alpha = 0.0f;                       // the palette's starting alpha
    std::int16_t x = 0, y = 0;                // relative to the parent
    eMPRIMTYPE_ m_prim_type = eMPRIMTYPE_::NONE;
    MPARTS_PRIM_ADDRESS prim_address;
    std::int16_t m_g_attr = 0;  // MPRTS_GRP_ATTR_ bits

    MPARTS_PRIM_GROUP_DEF() = default;
    /// The texture name is not kept: nothing here draws with it.
    MPARTS_PRIM_GROUP_DEF(int name, int parent, std::string_view /*tex_name*/, float alpha_, int x_, int y_,
                          eMPRIMTYPE_ prim_type, MPARTS_PRIM_ADDRESS address, int g_attr)
        : name_id(name),
          parent_name_id(parent),
          alpha(alpha_),
          x(static_cast<std::int16_t>(x_)),
          y(static_cast<std::int16_t>(y_)),
          m_prim_type(prim_type),
          prim_address(address),
          m_g_attr(static_cast<std::int16_t>(g_attr)) {}
    /// The row that ends a table.
    explicit MPARTS_PRIM_GROUP_DEF(int /*dummy*/) {}
};

/// A table of rows, read up to its end row or its last row. Empty for the tables that the game does not have.
using MPARTS_GROUP_TABLE = std::span<const MPARTS_PRIM_GROUP_DEF>;

/// A set of use bits; a record is busy while any is set.
class CMPARTS_ANIMEBASE {
public:
    CMPARTS_ANIMEBASE() = default;
    virtual ~CMPARTS_ANIMEBASE() = default;

    virtual void Init() { use_bit = 0; }
    bool IsUsed() const { return use_bit != 0; }
    bool CheckBit(int bits) const { return (use_bit & bits) != 0; }
    void SetBit(int bits, bool on) { use_bit = on ? (use_bit | bits) : (use_bit & ~bits); }

    int use_bit = 0;
};

/// A requested move of a group. Nothing here animates it: the target stays pending until the move is dropped or the
/// group's layer is released.
class CMPARTS_MOVEINFO : public CMPARTS_ANIMEBASE {
public:
    CMPARTS_MOVEINFO() { CMPARTS_MOVEINFO::Init(); }

    /// Frees the record but keeps its target.
    void Init() override;
    /// Only the target is kept; the current position, the speeds and the style are not read.
    void SetNextPos(float nowx, float nowy, float next_x, float next_y, float sp_x, float sp_y, int style);
    /// Changes the target and leaves the use bits.
    void SetNextOnlyPos(float x, float y) { next_xy = {x, y}; }
    void SetMoveAfterParent(int parent) { m_after_parent = parent; }
    int GetMoveAfterParent() const { return m_after_parent; }
    void SetReferID(int id) { m_refer_src = id; }
    int GetReferID() const { return m_refer_src; }
    void SetMoveAfterPos(int x, int y);
    void GetMoveAfterPos(float& x, float& y) const;
    /// While a move is pending: hands out its target and ends it. Otherwise nothing.
    void MoveDirect(float& x, float& y);

    std::array<float, 2> next_xy{};            // the target
    std::int32_t m_after_parent = MUID_NONE;   // the parent to take after the move
    std::array<std::int16_t, 2> m_after_xy{};  // the position to take after the move
    std::int32_t m_refer_src = 0;              // a group whose global position the target follows; 0 for none
};

/// The palette animation of a group: its type and a counter. Nothing advances it.
struct CPROG_ANIME {
    eMPARTS_PALANIME m_type = PALANIME_NONE;
    std::int16_t m_param_c = 0;
};

/// The colour factors of a group, multiplied down the hierarchy when it is drawn.
class CMPARTS_PALLET : public CMPARTS_ANIMEBASE {
public:
    CMPARTS_PALLET() { CMPARTS_PALLET::Init(); }

    /// All factors 1.0 and no animation; the counter stays.
    void Init() override;
    void SetAlpha(float a) { m_pallet[MENU_COLID_ALP] = a; }
    float GetAlpha() const { return m_pallet[MENU_COLID_ALP]; }
    /// Ids outside 0 to 3 change nothing.
    void SetPallet(int color_id, float value);
    void SetPallet(float r, float g, float b, float a) { m_pallet = {r, g, b, a}; }
    /// `PALET_GET_PURE` copies the factors into `out`, `PALET_GET_MUL` multiplies `out` by them; other modes do
    /// nothing.
    void GetPallet(std::array<float, 4>& out, int mode) const;
    void InitAnime() { m_anime_info.m_type = PALANIME_NONE; }
    /// Records the type and applies its starting colour; `id` is not read.
    void SetAnimeInfo(int id, eMPARTS_PALANIME type);

    std::array<float, 4> m_pallet{};  // by eMENU_COLOR_ID
    CPROG_ANIME m_anime_info;
};

/// One live group. The links and the move record point into the manager's tables, which own them all.
struct MPARTS_PRIM_GROUP {
    MPARTS_PRIM_GROUP* GetParentGrp() const { return lpParentGroup; }
    MPARTS_PRIM_GROUP* GetChildGrp() const { return lpChildGroup; }
    void InitFamily() { lpParentGroup = lpBrotherGroup = lpChildGroup = nullptr; }

    // The primitive list when the group has that kind and a reference; empty (or null) otherwise.
    std::span<MPARTS_PRIM> GetMPartsPrim() const { return ListOf<MPARTS_PRIM>(eMPRIMTYPE_::NORMAL); }
    std::span<MPARTS_PRIM_COL> GetMPartsPrimCol() const { return ListOf<MPARTS_PRIM_COL>(eMPRIMTYPE_::COLNORMAL); }
    std::span<MPARTS_FONT_PRIM> GetMPartsFontPrim() const { return ListOf<MPARTS_FONT_PRIM>(eMPRIMTYPE_::FONT); }
    std::span<MPARTS_MESS_PRIM> GetMPartsMessPrim() const { return ListOf<MPARTS_MESS_PRIM>(eMPRIMTYPE_::MESS); }
    std::span<MPARTS_MESS2_PRIM> GetMPartsMess2Prim() const { return ListOf<MPARTS_MESS2_PRIM>(eMPRIMTYPE_::MESS2); }
    std::span<MPARTS_ITEM_PRIM> GetMPartsItemPrim() const { return ListOf<MPARTS_ITEM_PRIM>(eMPRIMTYPE_::ITEM); }
    MPARTS_CURSOR_PRIM* GetMPartsCursorPrim() const {
        return m_prim_type == eMPRIMTYPE_::CURSOR_1 ? prim_address.Cursor() : nullptr;
    }

    bool CheckPrimType(eMPRIMTYPE_ type) const { return m_prim_type == type; }
    /// False when the group or an ancestor along the parent links is hidden. Stops on a cycle of links.
    bool IsDraw() const;
    bool IsMove() const { return m_pMoveInfo != nullptr; }
    /// Resets the move record, which frees it, and lets it go.
    void ReleaseMoveInfo();
    bool CheckMyID(int id) const { return name_id == id; }
    int IsName() const { return name_id; }
    /// Clears the group; a fresh palette, no links and no move.
    void Init();

    std::int32_t name_id = MUID_NONE, parent_name_id = MUID_NONE;
    float x = 0.0f, y = 0.0f;  // relative to the parent
    std::int32_t m_g_attr = 0;
    eMPRIMTYPE_ m_prim_type = eMPRIMTYPE_::NONE;
    MPARTS_PRIM_ADDRESS prim_address;  // shared with the table
    CMPARTS_PALLET m_pallet;
    CMPARTS_MOVEINFO* m_pMoveInfo = nullptr;
    MPARTS_PRIM_GROUP* lpParentGroup = nullptr;
    MPARTS_PRIM_GROUP* lpBrotherGroup = nullptr;  // the next brother
    MPARTS_PRIM_GROUP* lpChildGroup = nullptr;    // the first child

private:
    template <class T>
    std::span<T> ListOf(eMPRIMTYPE_ type) const {
        return m_prim_type == type ? prim_address.List<T>() : std::span<T>{};
    }
};

/// One of the manager's group slots: its own group record, and whether a group occupies it.
class CMPartsPrimGroupList {
public:
    CMPartsPrimGroupList() { Initialize(); }
    // The slot's `self` points at its own body.
    CMPartsPrimGroupList(const CMPartsPrimGroupList&) = delete;
    CMPartsPrimGroupList& operator=(const CMPartsPrimGroupList&) = delete;

    /// Frees the slot and clears its record.
    void Initialize();
    MPARTS_PRIM_GROUP* GetGroup() const { return self; }
    CMPartsPrimGroupList* GetNext() const { return next; }
    int IsName() const { return body.name_id; }
    eMPARTS_LAYER GetLayer() const { return layer; }

    MPARTS_PRIM_GROUP body;
    eMPARTS_LAYER layer = MPTS_LAYER_NONE;
    MPARTS_PRIM_GROUP* self = nullptr;     // the body while occupied
    CMPartsPrimGroupList* next = nullptr;  // the next slot of the entry chain
};

/// The draw function of one primitive kind.
using MPARTS_PARTSDRAW_FUNC = int (*)(const void* prim, const mgCTexture* pTex, MPARTS_PRIM_GROUP* mp, float base_x,
                                      float base_y, const std::array<float, 4>& balpha);

}  // namespace kx
