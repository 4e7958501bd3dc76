#include "alchemy/item_collection.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/recipe_cmd.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "port/file.hpp"
#include "port/file_cache.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

// Whatever the count says, only the whole records inside the file are read, and every look-up, hint and list works on
// what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    [[maybe_unused]] static const auto* engine = new kx::test::TestEngine{"party"};
    // The load asks the file cache first, so the bytes stand there, in memory, under the name it asks for from its
    // folder: a file written for every input would cost more than all the rest.
    const FileBytePtr bytes(BytePtr(ByteArray(data, data + size)), "fuzz input", static_cast<int>(size));
    file::InitFileCache(BytePtr::New(16), file::FILE_CACHE_TOP, 16);
    file::EntryFileCache(kx_renkin::KX_RenkinDataPath, bytes, bytes.filesize);
    kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
    const CRenkinRecipeInfo& table = *kx_renkin::RenkinRecipeInfo();
    std::array<int, 8> candidates{};
    for (int i = 0; i < table.Count(); ++i) {
        const KX_RECIPE_INFO& recipe = *table.At(i);
        kx_main::SaveData().RenkinData.KnowRecipe(recipe.no, 1);
        std::array<std::u16string, 4> words;
        kx_renkin::GetRecipeHintTango(recipe.no, words);
        const std::array<int, 3> items{recipe.material[0], recipe.material[1], recipe.material[2]};
        table.GetCreationItem(items, 2);
        table.GetCreationItem(items, 3);
        table.GetCandidateRecipe(candidates, items, 1);
        kx_renkin::IsCheckEnableRecipeItem(recipe.material[0]);
    }
    for (int type = -1; type <= 8; ++type) item_collection::RecipeCmd()._get_recipe_list(type);
    test::TakeErrorText();
    return 0;
}
