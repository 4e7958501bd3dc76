/*
 * Turns a map's texts into part definitions, their pieces, and placements of those parts.
 * PartsReader is a small state machine: a tag opens a part, a piece or a placement, the lines
 * after it change what is open, and an end tag completes it. A PointReader supplies the point tags
 * and is told when a part begins and ends, so that it knows whose function points it reads.
 * ReadCfg handles no parts and uses a PointReader alone.
 */
#include "field/map/map.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/text/map_text.hpp"
#include "field/map/text/point_reader.hpp"

namespace kx::map_text {
namespace {

using Args = const TagArgs&;

bool Clips(const CObjectDrawFlag& flags) { return flags.FarClipDist > 0.0f || flags.NearClipDist > 0.0f; }

void ReadDrawFlag(CObjectDrawFlag& flags, Args args) {
    flags.FarClipDist = args.Float(0);
    flags.AlphaFadeFlag = args.Flag(1);
    if (args.Has(2)) flags.NearClipDist = args.Float(2);
    // Only ever switched on here: distances of 0 leave the flag as it was.
    if (Clips(flags)) flags.DistClipFlag = true;
    if (args.Text(3) == "box") flags.DistClipType = CObjectDrawFlag::DCLIP_BOX;
    if (args.Has(4)) flags.SetFadeSpeed(static_cast<FADE_SP_TYPE>(args.Int(4)));
}

void ReadMoveFlag(CMapParts& parts, Args args) {
    constexpr std::array kDirections{CMapParts::MV_NX, CMapParts::MV_NZ, CMapParts::MV_PX, CMapParts::MV_PZ};
    // The line replaces the whole set: 1 0 1 0 leaves just MV_NX and MV_PX.
    parts.move_flag = 0;
    for (int i = 0; i < engine::Count(kDirections); ++i) parts.move_flag |= args.Flag(i) ? kDirections[i] : 0;
}

/// What the lines from "MAP_PARTS" to "MAP_PARTS_END" say.
struct Placement {
    std::string name, partsName, id;
    Vec3 position, rotation, scale{1.0f};
    CObjectDrawFlag drawFlag;
    bool show = true;

    void PlaceOn(CMap& map) const {
        const auto parts = map.PlaceParts(name, partsName, position + xmap::map_build_offset_pos, rotation, scale);
        if (!parts) return;
        // The placement's flags are passed on only with a clip distance above 0, so a MAP_FAR_CLIP
        // line whose distances are 0 changes nothing on the placed part.
        if (Clips(drawFlag)) parts->SetDrawFlag(drawFlag);
        parts->SetEnable(show);
        if (!id.empty()) parts->SetPartsID(id);
    }
};

class PartsReader {
public:
    explicit PartsReader(CMap& map) : m_map(map), m_points(map) {}

    // The handlers refer to this reader's members, so the reader must stay in place and outlive
    // the list.
    std::vector<SPI_TAG_PARAM> Tags() {
        std::vector<SPI_TAG_PARAM> tags = m_points.MapTags();
        tags.insert(
            tags.end(),
            {
                {"PARTS", [this](Args args) { BeginParts(args); }},
                {"FAR_CLIP", On(m_parts, [](CMapParts& parts, Args args) { ReadDrawFlag(parts.DrawFlag, args); })},
                {"LIGHT_FLAG", On(m_parts, [](CMapParts& parts, Args args) { parts.light_off = args.Flag(0); })},
                {"MOVE_FLAG", On(m_parts, ReadMoveFlag)},
                {"PIECE", [this](Args args) { BeginPiece(args); }},
                {"PIECE_NAME", On(m_piece, [](CMapPiece& piece, Args args) { args.ReadName(0, piece.name); })},
                {"PIECE_POS", On(m_piece, [](CMapPiece& piece, Args args) { piece.SetPosition(args.Vector(0)); })},
                {"PIECE_ROT", On(m_piece, [](CMapPiece& piece, Args args) { piece.SetRotation(args.Vector(0)); })},
                {"PIECE_SCALE", On(m_piece, [](CMapPiece& piece, Args args) { piece.SetScale(args.Vector(0)); })},
                {"PIECE_TIME",
                 On(m_piece, [](CMapPiece& piece, Args args) { piece.SetTimeBand(args.Float(0), args.Float(1)); })},
                {"PIECE_END", [this](Args) { EndPiece(); }},
                {"PARTS_END", [this](Args) { EndParts(); }},
                {"MAP_PARTS", [this](Args args) { BeginPlacement(args); }},
                {"MAP_FAR_CLIP", [this](Args args) { ReadDrawFlag(m_placement.drawFlag, args); }},
                {"PARTS_NAME", [this](Args args) { m_placement.partsName = args.Text(0); }},
                {"PARTS_ID", [this](Args args) { m_placement.id = args.Text(0); }},
                {"PARTS_POS", [this](Args args) { m_placement.position = args.Vector(0); }},
                {"PARTS_ROT", [this](Args args) { m_placement.rotation = args.Vector(0); }},
                {"PARTS_SCALE", [this](Args args) { m_placement.scale = args.Vector(0); }},
                {"MAP_PARTS_END", [this](Args) { m_placement.PlaceOn(m_map); }},
            });
        return tags;
    }

private:
    /// A handler that does nothing while `current` is null.
    template <class T>
    static SPI_FUNC On(const Ref<T>& current, std::type_identity_t<void (*)(T&, Args)> read) {
        // The member itself is captured by reference, so each call sees the part or piece that is
        // current at that moment, not the one from when the list was made.
        return [&current, read](SPI_STACK stack, int) {
            if (current) read(*current, stack);
        };
    }

    void BeginParts(Args args) {
        CMap::Definition* definition = m_map.AddParts(static_cast<MAP_PTS_TYPE>(args.Int(1)));
        // With no definition the current part becomes null, and FAR_CLIP, LIGHT_FLAG, MOVE_FLAG
        // and PIECE lines are skipped until the next PARTS.
        m_parts = definition ? MakeRef<CMapParts>() : nullptr;
        m_points.BeginParts(m_parts ? &m_parts->FuncPointMngr : nullptr);
        if (!definition) return;
        definition->parts = m_parts;
        m_parts->name = m_parts->parts_name = args.Text(0);
    }

    void EndParts() {
        // The box is made last, when the pieces have been added. The definition still holds the
        // part after m_parts lets go.
        if (m_parts) std::exchange(m_parts, nullptr)->CreateBoundBox();
        m_points.EndParts();
    }

    void BeginPiece(Args args) {
        if (!m_parts || args.Text(0).empty()) return;
        m_piece = MakeRef<CMapPiece>();
        m_pieceAdded = false;
        m_piece->SetName(args.Text(0));
        m_piece->SetEnable(args.Flag(1, true));
    }

    void EndPiece() {
        // m_piece stays set after it is added, so this mark keeps a repeated PIECE_END from adding
        // it twice. It is raised only when there are both a part and a piece.
        if (m_parts && m_piece && !std::exchange(m_pieceAdded, true)) m_parts->AddPiece(m_piece);
    }

    void BeginPlacement(Args args) {
        // Ends a definition left without PARTS_END, so part lines that follow cannot change it. No
        // bounding box is made on this path.
        m_parts = nullptr;
        m_points.AbandonParts();
        if (args.Text(0).empty()) return;
        // Assigning a whole new Placement resets what the line does not give, such as the scale
        // back to 1, so nothing carries over from the last one.
        m_placement = {.name = args.Text(0), .show = args.Flag(1, true)};
        m_placement.drawFlag.InitDrawFlag();
    }

    CMap& m_map;
    PointReader m_points;
    Ref<CMapParts> m_parts;
    Ref<CMapPiece> m_piece;
    bool m_pieceAdded = false;
    Placement m_placement;
};

}  // namespace

void ReadMap(CMap& map, const FileBytePtr& text, int size) {
    PartsReader reader(map);
    CScriptInterpreter::Analysis(text, size, reader.Tags());
}

void ReadCfg(CMap& map, const FileBytePtr& text, int size) {
    PointReader points(map);
    std::vector<SPI_TAG_PARAM> tags = points.CfgTags();
    tags.emplace_back("DRAW_OFF_RECT", [&](Args args) {
        // The twelve numbers are four vectors, and each pair is passed with its second vector
        // first: 3 to 5, then 0 to 2.
        map.CreateDrawRect({args.Vector(3), args.Vector(0)}, {args.Vector(9), args.Vector(6)}, false);
    });
    tags.emplace_back("OCCLUSION_PLANE", IgnoreTag);
    CScriptInterpreter::Analysis(text, size, tags);
}

}  // namespace kx::map_text
