/*
 * Registers the title code's classes with the engine, each under a string equal to its class name.
 * RegisterTitleClasses does it all in one pass and keeps no state of its own.
 */
#include "title/register.hpp"

#include "title/ending_save.hpp"
#include "title/movie/video_player_texture.hpp"
#include "title/staff_roll_ui.hpp"
#include "title/title_gui_manager.hpp"
#include "title/title_ui.hpp"
#include "title/title_windows.hpp"
#include "title/tutorial_quill.hpp"
#include "title/writing_of_adventure_window.hpp"

namespace kx {

// A class added to the title code needs its own line here to be registered with the rest.
void RegisterTitleClasses() {
    engine::RegisterClass<TitleGUIManager>("TitleGUIManager");
    engine::RegisterClass<TitlePrefabs>("TitlePrefabs");
    engine::RegisterClass<TitleUx>("TitleUx");
    engine::RegisterClass<iTitleUI>("iTitleUI");
    engine::RegisterClass<iZoltLogoWindow>("iZoltLogoWindow");
    engine::RegisterClass<iTitleTopWindow>("iTitleTopWindow");
    engine::RegisterClass<iLicenseWindow>("iLicenseWindow");
    engine::RegisterClass<iTitleWritingOfAdventureWindow>("iTitleWritingOfAdventureWindow");
    // MovieControl::LoadStep looks for this component in the video object it instantiates. If it
    // finds none, the movie still counts as loaded, but Play finishes it at once.
    engine::RegisterClass<VideoPlayerTexture>("VideoPlayerTexture");
    engine::RegisterClass<StaffRollUI>("StaffRollUI");
    engine::RegisterClass<EndingSaveUI>("EndingSaveUI");
    engine::RegisterClass<TutorialQuill>("TutorialQuill");
    engine::RegisterClass<TutorialQuillWindow>("TutorialQuillWindow");
    engine::RegisterClass<TutorialCharaAction>("TutorialCharaAction");
    engine::RegisterClass<TutorialCharaActionWindow>("TutorialCharaActionWindow");
    engine::RegisterClass<TutorialFoundation>("TutorialFoundation");
    engine::RegisterClass<TutorialFoundationWindow>("TutorialFoundationWindow");
    engine::RegisterClass<StaffRollWindow>("StaffRollWindow");
}

}  // namespace kx
