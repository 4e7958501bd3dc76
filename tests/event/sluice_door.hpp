#pragma once

#include "app/field/kx_main_save.hpp"
#include "save/kx_save_data.hpp"

namespace kx::test {

/// The sluice house door's programme in Drippling Hollow.
inline constexpr int kSluiceDoor = 200;

/// The hollow's work done as one comes to the sluice house door: the owl pushed from it, the Gorgeroot beaten and the
/// key in Brumo's bag; `promisedTam` when the hero told Tam by day that he would set a lantern on the brook.
inline void ComeToTheSluiceDoor(bool promisedTam) {
    constexpr int kOwlMoved = 14, kGorgerootFelled = 47, kPromisedTam = 21, kSluiceKey = 340, kBrumo = 1;
    CKxSaveData& save = kx_main::SaveData();
    save.SetBitFlag(kOwlMoved, true);
    save.SetBitFlag(kGorgerootFelled, true);
    save.SetBitFlag(kPromisedTam, promisedTam);
    save.UserData.GetItem(kBrumo, kSluiceKey, 1);
}

}  // namespace kx::test
