#include "facility/register.hpp"

#include "engine/scene/class.hpp"
#include "facility/bank_windows.hpp"
#include "facility/i_bank_ui.hpp"

namespace kx {

void RegisterFacilityClasses() {
    using engine::RegisterClass;
    RegisterClass<iBankColculatorWindow>("iBankColculatorWindow");
    RegisterClass<iBankTopMenuWindow>("iBankTopMenuWindow");
    RegisterClass<iBankUI>("iBankUI");
}

}  // namespace kx
