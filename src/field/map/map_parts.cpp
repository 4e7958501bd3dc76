#include "field/map/map_parts.hpp"

#include "field/map/map_piece.hpp"

namespace kx {

Ref<CMapPiece> CMapParts::SearchPiece(std::string_view pieceName) const {
    const auto found = std::ranges::find(PieceList, pieceName, &CMapPiece::name);
    return found != PieceList.end() ? *found : nullptr;
}

}  // namespace kx
