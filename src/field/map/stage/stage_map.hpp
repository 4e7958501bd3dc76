#pragma once

#include "field/map/i_stage_map.hpp"
#include "field/map/stage/stage_map_parts.hpp"

namespace kx {

/// The engine's side of a main, sub or battle map, or of a field block.
class StageMap : public iStageMap {
public:
    static Link<StageMap> CreateObject(std::string name, engine::Object* parent);

    /// Ask for the scene's bundle: by the map table's path, and by the record's.
    void LoadMap(const SCN_LOADMAP_INFO2& info);
    void LoadBlockMap(const SCN_LOADMAP_INFO2& info);
    /// The bundle of a map that is no block.
    static std::string BundlePath(const std::string& mapName);
    void Reset();
    void LoadUpdate() override { FollowBundle(); }
    void managerDelete() override;

    void Init(int mapId) override { mapID = mapId; }
    void AddAndAttachParts(CMapParts& parts) override;
    void CreateAndAttachParts(std::span<const Ref<CMapParts>> parts);
    /// Takes every node with a child "tree_0-a" as a tree.
    void RegistPlaceTree() override;
    void SetTreeForceLOD(int level) override;

    void Draw(std::span<const Ref<CMapParts>> parts) override;
    void PostUpdate() override;
    void SetActive(bool on) { object().set_active(on); }
    bool IsActive() const { return object().active(); }

    /// The scene's slot for the map.
    int mapID = -1;

private:
    void OnDestroy() override { Release(); }
    void Request(const SCN_LOADMAP_INFO2& info, const std::string& bundlePath);
    void Release();
    void AddPlacePiece(CMapParts& parts, engine::Object& partsNode);
    void AddTreeList(engine::Object& tree);

    bool isDrawMap = false;
    /// None until a part has been offered.
    std::optional<std::list<StageMapParts>> partsList;
    std::list<StageMapTreePiece> treeList;
    std::list<StageMapGrassPiece> grassList;
};

}  // namespace kx
