/*
 * Checks when the leader has a torch: the map's own rule decides at first, and an event can
 * overrule it until it is switched off again. The fixture builds a small map from text and makes
 * it the active one, since the torch control looks at the scene's map.
 */
#include "field/chara/control_fixture.hpp"
#include "field/map/map.hpp"
#include "field/object/gimmick/fire_torch.hpp"
#include "field/object/gimmick/func_point.hpp"

namespace kx {
namespace {

/// A map with the torch part and its fire point, on a map whose table entry does not allow a torch.
class Torch : public test::ControlTest {
protected:
    Torch() {
        const std::string text =
            "PARTS \"taimatu\";\nPARTS_END;\n"
            "MAP_PARTS \"p1_taimatu\";\nPARTS_NAME \"taimatu\";\nMAP_PARTS_END;\n"
            "FUNC_DATA \"pos\",1;\nFUNC_NAME \"taimatu\";\nFUNC_POS "
            "0,0,0,0,0,0,1,1,1;\nFUNC_DATA_END;\nFUNC_POINT_END;\n";
        // The text is read first, because creating the map, placing its parts and assigning its
        // function points all work from it.
        map->LoadMapInfo(BytePtr::FromText(text), engine::Count(text));
        map->CreateMap();
        map->PlacePartsEnd();
        map->AssignFuncPoint();
        scene.AssignMap(0, map);
        scene.SetActive(SCNID::MAP, 0);
        // Switched on beforehand, so that finding the part disabled later shows that InitTorchCtrl
        // hid it.
        map->GetPlaceParts("p1_taimatu")->Enable();
    }

    Ref<CMap> map = MakeRef<CMap>();
};

TEST_F(Torch, AMapWhoseTableForbidsItHasNoTorchAndHidesThePart) {
    kx_ctrl::InitTorchCtrl(scene);
    EXPECT_FALSE(kx_ctrl::HaveTorch());
    EXPECT_FALSE(map->GetPlaceParts("p1_taimatu")->IsEnable());
    EXPECT_EQ(kx_ctrl::GetStandMotion(), "立ち") << "no torch motions";
}

TEST_F(Torch, AnEventHandsTorchesToNoMoreOwnersThanARecordHolds) {
    kx_ctrl::InitDrawTorchFire();
    TORCH_CTRL_INFO info;
    info.num = 12;  // beyond the 8 owners of the record
    info.level = 2;
    EXPECT_NO_THROW(kx_ctrl::SetTaimatsuCtrl(true, scene, info));
    EXPECT_TRUE(kx_ctrl::HaveTorch());
    EXPECT_EQ(kx_ctrl::GetWalkMotion(), "たいまつ歩き");
    kx_ctrl::SetTaimatsuCtrl(false, scene, info);
    EXPECT_FALSE(kx_ctrl::HaveTorch()) << "switched off, the map's own torch rule holds again";
}

}  // namespace
}  // namespace kx
