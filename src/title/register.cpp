#include "title/register.hpp"

#include "title/movie/video_player_texture.hpp"
#include "title/title_gui_manager.hpp"
#include "title/title_ui.hpp"
#include "title/title_windows.hpp"
#include "title/writing_of_adventure_window.hpp"

namespace kx {

void RegisterTitleClasses() {
    engine::RegisterClass<TitleGUIManager>("TitleGUIManager");
    engine::RegisterClass<TitlePrefabs>("TitlePrefabs");
    engine::RegisterClass<TitleUx>("TitleUx");
    engine::RegisterClass<iTitleUI>("iTitleUI");
    engine::RegisterClass<iZoltLogoWindow>("iZoltLogoWindow");
    engine::RegisterClass<iTitleTopWindow>("iTitleTopWindow");
    engine::RegisterClass<iLicenseWindow>("iLicenseWindow");
    engine::RegisterClass<iTitleWritingOfAdventureWindow>("iTitleWritingOfAdventureWindow");
    engine::RegisterClass<VideoPlayerTexture>("VideoPlayerTexture");
}

}  // namespace kx
