#include "facility/register.hpp"

#include "engine/scene/class.hpp"
#include "facility/bank_windows.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/church_treat_window.hpp"
#include "facility/church_ui.hpp"
#include "facility/church_windows.hpp"
#include "facility/i_bank_ui.hpp"
#include "facility/i_inn_ui.hpp"

namespace kx {

void RegisterFacilityClasses() {
    using engine::RegisterClass;
    RegisterClass<iBankColculatorWindow>("iBankColculatorWindow");
    RegisterClass<iBankTopMenuWindow>("iBankTopMenuWindow");
    RegisterClass<iBankUI>("iBankUI");
    RegisterClass<iInnTopMenu>("iInnTopMenu");
    RegisterClass<iInnUI>("iInnUI");
    RegisterClass<ChurchBackCloseBtnWindow>("ChurchBackCloseBtnWindow");
    RegisterClass<ChurchCloseBtnWindow>("ChurchCloseBtnWindow");
    RegisterClass<ChurchMoneyWindow>("ChurchMoneyWindow");
    RegisterClass<ChurchTitleWindow>("ChurchTitleWindow");
    RegisterClass<ChurchTopExpWindow>("ChurchTopExpWindow");
    RegisterClass<ChurchTopMenuWindow>("ChurchTopMenuWindow");
    RegisterClass<ChurchTreatWindow>("ChurchTreatWindow");
    RegisterClass<ChurchUI>("ChurchUI");
}

}  // namespace kx
