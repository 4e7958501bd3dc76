/*
 * Binds a map part and its pieces to scene nodes and carries their enabled state over to those
 * nodes. The constructors hand `this` to the game's object and keep a link back, which PostUpdate
 * reads; once that link is empty, the node's active state is left alone.
 */
#include "field/map/stage/stage_map_parts.hpp"

#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "port/debug.hpp"

namespace kx {

StageMapPiece::StageMapPiece(engine::Object& object, CMapPiece& piece) : StageMapPieceBase(object), m_mappiece(&piece) {
    piece.StageAttachPiece(*this);
}

void StageMapPiece::Draw(CMapPiece& piece, float alpha) { StageMapPieceBase::Draw(piece.IsDraw(), alpha); }

void StageMapPiece::PostUpdate() {
    if (node && m_mappiece) node->set_active(m_mappiece->IsEnable());
    // Runs even without a node, since it also clears the piece's draw mark for the next frame.
    DrawUpdate();
}

StageMapParts::StageMapParts(engine::Object& object, CMapParts& parts) : StageMapObject(object), m_mapparts(&parts) {
    parts.StageAttachParts(*this);
    for (const Ref<CMapPiece>& piece : parts.PieceList) {
        if (const auto child = FindChild(object, piece->name)) {
            // The piece has been given the address of this element, so the container must not move
            // its elements. A std::list never does.
            pieceList.emplace_back(*child, *piece);
        } else {
            DebugDefs::MapLog("no node for the piece ", piece->name);
        }
    }
}

void StageMapParts::Draw(bool drawn) {
    if (!drawn) return;
    for (StageMapPiece& piece : pieceList) piece.SetLightColor();
}

void StageMapParts::PostUpdate() {
    if (node && m_mapparts) node->set_active(m_mapparts->IsEnable());
    for (StageMapPiece& piece : pieceList) piece.PostUpdate();
}

}  // namespace kx
