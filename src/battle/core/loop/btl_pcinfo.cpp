/*
 * Sets up the weapon memory shared by party members 1 and 2, and attaches one model to a named
 * frame of another.
 */
#include "battle/core/btl_pcinfo.hpp"

#include "port/frame/mg_model.hpp"

namespace kx::btl_pcinfo {

void InitBtlPCInfo(mgCStack* /*stack*/) {
    mgCStack& memory = btlPCInfoStack();
    memory.Init();
    memory.SetBuffer(2 * BTL_APPEND_WEAPON_STACK_SIZE);
    memory.Clear();
    for (const int member : {1, 2}) btlPCInfo()[static_cast<size_t>(member)].SecureWeaponMemory(memory);
}

// The result is 0 on every path, so callers cannot tell from it whether the frame was found.
int SetReferance(mgCModel* model1, std::string_view frame1, mgCModel* model2, std::string_view frame2) {
    if (!model1 || !model2 || !model1->GetTopFrame()) return 0;
    const Ref<mgCFrame> frame = model1->GetTopFrame()->SearchFrame(frame1);
    if (frame) model2->SetRefFrame(frame, frame2);
    return 0;
}

}  // namespace kx::btl_pcinfo
