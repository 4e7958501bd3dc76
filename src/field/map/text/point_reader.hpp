#pragma once

#include "field/object/gimmick/func_point_mngr.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"

namespace kx {

class CMap;

namespace map_text {

/// Reads the "FUNC_" commands of one pass. It must outlive the tags that it hands out.
class PointReader {
public:
    explicit PointReader(CMap& map);

    std::vector<SPI_TAG_PARAM> MapTags();
    std::vector<SPI_TAG_PARAM> CfgTags();

    /// From here to EndParts the points go to a definition; for null they are dropped.
    void BeginParts(CFuncPointMngr* partsPoints) { mapPtsFunc = true, m_points = partsPoints; }
    void EndParts();
    /// The definition was left without being ended.
    void AbandonParts();

private:
    std::vector<SPI_TAG_PARAM> CommonTags();
    void BeginPoint(const TagArgs& args);
    void BeginReservedPoint(const TagArgs& args);
    void Place(const TagArgs& args);
    /// A handler that fills the current point's data, unless that is of another kind.
    template <class Data>
    auto OnData(Link<Data> (CFuncPoint::*dataOf)(), void (*read)(Data&, const TagArgs&));

    CMap& m_map;
    CFuncPointMngr* m_points;
    bool mapPtsFunc = false;
    bool ReserveFuncFlag = false;
    /// The current point, and the same unless it is a place.
    Ref<CFuncPointBase> mapNowFpBase;
    Ref<CFuncPoint> mapNowFp;
};

}  // namespace map_text
}  // namespace kx
