#pragma once

#include <list>

#include "field/map/stage/stage_map_piece_base.hpp"

namespace kx {

class CMapParts;
class CMapPiece;

class StageMapPiece : public StageMapPieceBase {
public:
    /// Binds the piece to the node.
    StageMapPiece(engine::Object& object, CMapPiece& piece);

    void Draw(CMapPiece& piece, float alpha);
    void PostUpdate();

private:
    Link<CMapPiece> m_mappiece;
};

class StageMapParts : public StageMapObject {
public:
    /// Binds the part to the node, and each of its pieces to the child of its name, if there is one.
    StageMapParts(engine::Object& object, CMapParts& parts);

    /// A part that was drawn gives its pieces the current light.
    void Draw(bool drawn);
    /// Switches the nodes, and so their colliders, as the part and its pieces are enabled.
    void PostUpdate();
    const std::list<StageMapPiece>& Pieces() const { return pieceList; }
    std::list<StageMapPiece>& Pieces() { return pieceList; }

private:
    Link<CMapParts> m_mapparts;
    std::list<StageMapPiece> pieceList;
};

}  // namespace kx
