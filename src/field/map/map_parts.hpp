#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field/object/gimmick/func_point_mngr.hpp"
#include "port/frame/object_frame.hpp"

namespace kx {

class CMapPiece;

/// A part placed on a map.
class CMapParts : public CObjectFrame {
public:
    std::string name;        // of the place
    std::string parts_name;  // of the kind of part
    std::string parts_id;    // empty for most
    std::vector<Ref<CMapPiece>> PieceList;
    CFuncPointMngr FuncPointMngr;

    const std::string& GetPartsID() const { return parts_id; }
    Ref<CMapPiece> SearchPiece(std::string_view pieceName) const;
    /// Whether its engine object exists.
    bool IsBuilt() const;
};

}  // namespace kx
