/*
 * Loads models, textures and stored objects from bundles zipped on the spot, and checks what is
 * drawn, what is refused and with which message. Files written by other programs serve as input,
 * whole, cut short or changed in one place. The later tests ask for a bundle with a BundleRequest,
 * let a frame pass and then take the result, which has to match what a direct load gives in
 * contents, in error text and in assets that are not shared with an earlier load.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/animation.hpp"
#include "engine/asset/stored_object.hpp"
#include "engine/model/gltf_file.hpp"
#include "engine/render/texture.hpp"
#include "stage.hpp"
#include "support/errors.hpp"
#include "support/zip.hpp"

namespace engine {
namespace {

using testing::HasSubstr;

/// Files that other programs wrote, from Debian's assimp-testmodels.
std::string Foreign(const std::string& path) {
    // A file that cannot be opened fails the test but does not end it: the caller goes on with an
    // empty string.
    std::ifstream file("/usr/share/assimp/models/glTF2/" + path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

// Packs the file as the one object of a bundle, under the name "m". The second member is for a
// file that the model refers to; it is not listed in the manifest, so it can only be reached by
// its name.
Ref<Bundle> LoadMember(const std::string& type, const std::string& file, const std::string& otherName = "other",
                       const std::string& other = "") {
    // The doubled braces are fmt's escape for single ones; only the type is filled in.
    const auto manifest =
        fmt::format(R"({{"main": "m", "objects": [{{"name": "m", "type": "{}", "file": "m"}}]}})", type);
    return Bundle::Load("foreign.stage3d",
                        kx::test::MakeZip({{"manifest.json", manifest}, {"m", file}, {otherName, other}}));
}

class Models : public Stage {
protected:
    // The bundle is held by a temporary alone and let go at the end of the statement, so the
    // object has to live on without it. A refused file gives an empty bundle, so this is for files
    // that load.
    static Link<Object> SpawnForeign(const std::string& path) {
        const auto object = LoadMember("model", Foreign(path))->mainObject()->Instantiate();
        object->set_position({0, 0, 5});
        return object;
    }

    // Taking the error text also clears it, so that each refusal is judged by its own report. The
    // report must name the bundle as well as the reason.
    static void ExpectRefusal(const Ref<Bundle>& bundle, const std::string& reason) {
        EXPECT_FALSE(bundle);
        EXPECT_THAT(kx::test::TakeErrorText(), testing::AllOf(HasSubstr("foreign.stage3d"), HasSubstr(reason)));
    }

    // Counts the distinct pixel values of the last picture, so Draw has to come first.
    std::size_t ColorsShown() const {
        std::set<std::uint32_t> colors;
        for (Pixel pixel : picture.pixels()) colors.insert(std::bit_cast<std::uint32_t>(pixel));
        return colors.size();
    }
};

TEST_F(Models, EveryShapeAndPainterDraws) {
    camera->backgroundColor = {0.55f, 0.7f, 0.85f, 1};
    const auto gallery = Spawn("Gallery", {0, 0, 10});
    Draw();
    for (const auto& renderer : gallery->GetAllInTree<Renderer>()) {
        const Vec3 middle = renderer->bounds().center;
        // Looks a little off the centre of each renderer's bounds: if the background shows there,
        // that shape was not drawn.
        EXPECT_FALSE(Shows(middle.x - 0.1f, middle.y - 0.1f, camera->backgroundColor)) << renderer->object().name;
    }
    test.Screenshot("gallery");
}

TEST_F(Models, ForeignFilesDraw) {
    const auto box = SpawnForeign("BoxTextured-glTF-Binary/BoxTextured.glb");
    Draw();
    // The box is one unit wide, so its side lies at 0.5: 0.45 is covered and 0.55 is not.
    EXPECT_FALSE(Shows(0.45f, 0.45f, kBlack));
    EXPECT_TRUE(Shows(0.55f, 0.55f, kBlack));
    EXPECT_GT(ColorsShown(), 20u) << "its texture";
    // Removed before the next picture, whose colours would otherwise include those of its texture.
    box->DestroyNow();

    const auto machine = SpawnForeign("2CylinderEngine-glTF-Binary/2CylinderEngine.glb");
    machine->set_localScale(Vec3(0.007f));
    EXPECT_EQ(machine->GetAllInTree<Renderer>().size(), 67u);
    Draw();
    EXPECT_GT(ColorsShown(), 3u);
}

TEST_F(Models, ForeignSkinAnimates) {
    const auto strip = SpawnForeign("simple_skin/simple_skin.gltf");
    // The strip is flat, so with one side alone it would show or not depending on which way it
    // faces.
    strip->GetInTree<Renderer>()->material()->twoSided = true;
    Draw();
    EXPECT_TRUE(Shows(0, 1.9f, kWhite));

    // At one second its upper half is turned a quarter, towards the file's -x.
    const auto state = strip->Get<Animation>()->States().at(0);
    // A speed of zero holds the pose at one second, however much time the frame in Draw adds.
    state->time = 1.0f;
    state->speed = 0.0f;
    strip->Get<Animation>()->Play(state->name());
    Draw();
    EXPECT_TRUE(Shows(0, 1.9f, kBlack));
    // What stood at a height of 1.9 now lies sideways at 1.0; the file's -x comes out on the
    // picture's +x side.
    EXPECT_TRUE(Shows(0.9f, 1.0f, kWhite));
}

TEST_F(Models, BrokenForeignFilesAreRefused) {
    // The buffer is supplied along with the model, so that the refusal is for the index and not
    // for a file that cannot be found.
    ExpectRefusal(LoadMember("model", Foreign("IndexOutOfRange/IndexOutOfRange.gltf"), "IndexOutOfRange.bin",
                             Foreign("IndexOutOfRange/IndexOutOfRange.bin")),
                  "index is outside");
    ExpectRefusal(LoadMember("model", Foreign("RecursiveNodes/RecursiveNodes.gltf")), "within itself");
    // The buffer is left out here, and the message has to name it.
    ExpectRefusal(LoadMember("model", Foreign("MissingBin/BoxTextured.gltf")), "BoxTextured0.bin");

    const std::string box = Foreign("BoxTextured-glTF-Binary/BoxTextured.glb");
    // A binary glTF states its whole length in its header, so the loss of the last four bytes can
    // be told.
    ExpectRefusal(LoadMember("model", box.substr(0, box.size() - 4)), "cut short");
    // A parser that calls itself for each bracket could run out of stack at this depth, so it has
    // to stop at a limit of its own.
    ExpectRefusal(LoadMember("model", R"({"extras":)" + std::string(100'000, '[')), "nested too deeply");
    ExpectRefusal(LoadMember("texture", Foreign("BoxTextured-glTF/CesiumLogoFlat.png").substr(0, 200)),
                  "broken picture");
}

// A model's tree becomes a stored object, which may nest its lists and records 200 deep: some hundred nodes.
TEST_F(Models, AModelIsNestedNoDeeperThanAStoredObject) {
    // Builds a file in which each node is the only child of the one before it, and the last has
    // none.
    const auto chain = [](int nodes) {
        nlohmann::json file = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", {0}}}}}};
        for (int i = 0; i < nodes; ++i) {
            file["nodes"].push_back(i + 1 < nodes ? nlohmann::json{{"children", {i + 1}}} : nlohmann::json::object());
        }
        return file.dump();
    };
    const auto shallow = LoadMember("model", chain(90));
    ASSERT_TRUE(shallow);
    // The 90 nodes stand below one further object, which makes 91. Each node takes a record and a
    // list of children, two levels, so 90 nodes stay under the limit of 200 and 110 go over it.
    EXPECT_EQ(shallow->mainObject()->Tree().size(), 91u);
    ExpectRefusal(LoadMember("model", chain(110)), "m: nested too deeply");
}

// A requested bundle is read at once and its pictures, models and stored objects are unpacked on worker threads until
// the load: it is the bundle that a load gives, a model that names other files of its bundle included; a file changed
// since the request is loaded as it is then, and a broken one is reported as a load reports it.
TEST_F(Models, ARequestedBundleIsTheBundleThatALoadGives) {
    const char* const manifest = R"({"main": "box", "objects": [
        {"name": "box", "type": "model", "file": "box.glb"}, {"name": "split", "type": "model", "file": "split.gltf"},
        {"name": "logo", "type": "texture", "file": "logo.png"},
        {"name": "stand", "type": "object", "file": "stand.json"}]})";
    // Writes the same bundle each time but for the logo, so that a difference between two loads
    // can come from that alone.
    const auto write = [&](const std::string& logo) {
        test.WriteFile("asked.stage3d",
                       kx::test::MakeZip({{"manifest.json", manifest},
                                          {"box.glb", Foreign("BoxTextured-glTF-Binary/BoxTextured.glb")},
                                          {"split.gltf", Foreign("BoxTextured-glTF/BoxTextured.gltf")},
                                          {"BoxTextured0.bin", Foreign("BoxTextured-glTF/BoxTextured0.bin")},
                                          {"CesiumLogoFlat.png", Foreign("BoxTextured-glTF/CesiumLogoFlat.png")},
                                          {"logo.png", logo},
                                          {"stand.json", R"({"name": "stand", "children": [{"from": "split"}]})"}}));
    };
    // Each asset's name and kind, with a texture's pixels and a template's objects.
    const auto contents = [](const Ref<Bundle>& bundle) {
        std::string text;
        for (const auto& asset : bundle->All<Asset>()) {
            // typeid gives the asset's actual class only through a reference to the object itself;
            // asked of the handle, it would name the handle's type.
            const Asset& each = *asset;
            text += fmt::format("{} {}", each.name, typeid(each).name());
            if (const auto texture = asset.As<Texture>()) {
                const auto pixels = texture->image().pixels();
                // A hash stands in for the pixels, so that equal sizes with different pictures
                // still differ in the text.
                text += fmt::format(
                    " {}x{} {}", texture->width(), texture->height(),
                    std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()}));
            }
            if (const auto mesh = asset.As<Mesh>()) {
                text += fmt::format(" {} vertices, {} indices in {}", mesh->vertices().size(), mesh->triangles().size(),
                                    mesh->subMeshes().size());
            }
            if (const auto stored = asset.As<StoredObject>()) {
                for (const auto& object : stored->root()->Tree()) text += " " + object->name;
            }
            text += "\n";
        }
        return text;
    };
    const std::string logo = Foreign("BoxTextured-glTF/CesiumLogoFlat.png");
    write(logo);
    const Ref<Bundle> loaded = Bundle::Load("asked.stage3d");
    // The order matters in all that follows: the request starts the work, the step lets a frame
    // pass, and bundle() hands over the result.
    BundleRequest request("asked.stage3d");
    test.Step();
    ASSERT_TRUE(loaded && request.bundle());
    EXPECT_EQ(contents(request.bundle()), contents(loaded));
    EXPECT_THAT(contents(loaded), HasSubstr("logo")) << "the texture is there to compare";
    EXPECT_THAT(contents(loaded), HasSubstr("24 vertices, 36 indices")) << "and the box's mesh";
    EXPECT_THAT(contents(loaded), HasSubstr("stand split")) << "and the stored object";

    BundleRequest changed("asked.stage3d");
    const auto red = Image(2, 2, Pixel::From(kRed)).EncodePng();
    // The file changes after the request and before the bundle is taken, so a width of 2 shows
    // that the old contents were not used.
    write({red.begin(), red.end()});
    test.Step();
    ASSERT_TRUE(changed.bundle());
    EXPECT_EQ(changed.bundle()->Find<Texture>("logo")->width(), 2);

    // Here the broken file is in place before the request, unlike the change above, so the failure
    // is met while unpacking ahead.
    write(logo.substr(0, 200));
    BundleRequest broken("asked.stage3d");
    test.Step();
    EXPECT_FALSE(broken.bundle());
    EXPECT_THAT(kx::test::TakeErrorText(),
                testing::AllOf(HasSubstr("asked.stage3d"), HasSubstr("logo"), HasSubstr("broken picture")));

    // What fails ahead is met again by the load, with the report that a load gives.
    const std::tuple<const char*, std::string, const char*> faults[] = {
        {"model", Foreign("RecursiveNodes/RecursiveNodes.gltf"), "within itself"},
        {"model", Foreign("BoxTextured-glTF-Binary/BoxTextured.glb").substr(0, 1500), "cut short"},
        {"object", R"({"name": "cut)", "parse error"},
        {"object", R"({"children": [{"from": "nowhere"}]})", "no asset"},
    };
    for (const auto& [type, file, fault] : faults) {
        test.WriteFile("asked.stage3d",
                       kx::test::MakeZip({{"manifest.json", fmt::format(R"({{"objects": [{{"name": "m", "type": "{}",
                                                                         "file": "m"}}]}})",
                                                                        type)},
                                          {"m", file}}));
        BundleRequest request("asked.stage3d");
        test.Step();
        EXPECT_FALSE(request.bundle()) << fault;
        // Taken before the direct load, so that the two reports can be compared word for word.
        const std::string requested = kx::test::TakeErrorText();
        EXPECT_FALSE(Bundle::Load("asked.stage3d"));
        EXPECT_EQ(requested, kx::test::TakeErrorText());
        EXPECT_THAT(requested, testing::AllOf(HasSubstr("asked.stage3d"), HasSubstr(fault)));
    }
}

// A model's file requested again is loaded from the parse that the last load of those bytes kept: each load still
// has meshes and clips of its own, which keep nothing of what an earlier holder changed in its own, and other bytes
// under the same name are another model.
TEST_F(Models, AModelRequestedAgainHasAssetsOfItsOwn) {
    // Uses one path for all calls, so that only the model's bytes can tell one request from
    // another. The request itself ends with the call, and the returned reference keeps the bundle.
    const auto request = [&](const std::string& model) {
        test.WriteFile(
            "again.stage3d",
            kx::test::MakeZip(
                {{"manifest.json", R"({"main": "m", "objects": [{"name": "m", "type": "model", "file": "m"}]})"},
                 {"m", model}}));
        BundleRequest asked("again.stage3d");
        test.Step();
        return asked.bundle();
    };
    const std::string skin = Foreign("simple_skin/simple_skin.gltf");
    const Ref<Bundle> first = request(skin);
    ASSERT_TRUE(first);
    const Ref<Mesh> firstMesh = first->All<Mesh>().at(0);
    const Ref<AnimationClip> firstClip = first->All<AnimationClip>().at(0);
    // A copy, made before the mesh is changed below, as the measure for every later load.
    const std::vector<Vec3> shape = firstMesh->vertices();
    const std::size_t tracks = firstClip->tracks.size();
    ASSERT_GT(tracks, 0u);
    // The number of vertices stays the same, so the mesh's indices remain within range.
    firstMesh->SetVertices(std::vector<Vec3>(shape.size(), Vec3(9.0f)));
    firstClip->wrapMode = WrapMode::PingPong;
    firstClip->tracks.clear();

    // More than one round, as a load could also spoil the kept parse for the one after it.
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        const Ref<Bundle> again = request(skin);
        ASSERT_TRUE(again);
        const Ref<Mesh> mesh = again->All<Mesh>().at(0);
        const Ref<AnimationClip> clip = again->All<AnimationClip>().at(0);
        // The first mesh is still held, so its address cannot have been given to a new one, and
        // unequal pointers do mean another mesh.
        EXPECT_NE(mesh.get(), firstMesh.get());
        EXPECT_EQ(mesh->vertices(), shape);
        EXPECT_NE(clip.get(), firstClip.get());
        EXPECT_EQ(clip->tracks.size(), tracks);
        EXPECT_EQ(clip->wrapMode, WrapMode::Default);
    }

    auto renamed = nlohmann::json::parse(skin);
    // One name is enough to make other bytes. Had the parse been looked up by path, the old model
    // would come back.
    renamed["nodes"][0]["name"] = "renamed";
    const Ref<Bundle> other = request(renamed.dump());
    ASSERT_TRUE(other);
    const auto tree = other->mainObject()->Tree();
    EXPECT_TRUE(std::ranges::any_of(tree, [](const Link<Object>& each) { return each->name == "renamed"; }));
}

// The loader threads unpack while the frames go on. Bundles asked for several at once, some of one file, some dropped
// before they are done, some loaded again while the parse of the last load is still being kept, and drawn or not,
// each give the whole bundle, with nothing of one load's in another's.
TEST_F(Models, ManyRequestsAtOnceEachGiveTheWholeBundle) {
    const char* const manifest = R"({"main": "stand", "objects": [
        {"name": "box", "type": "model", "file": "box.glb"}, {"name": "skin", "type": "model", "file": "skin.gltf"},
        {"name": "logo", "type": "texture", "file": "logo.png"},
        {"name": "stand", "type": "object", "file": "stand.json"}]})";
    const std::vector<std::pair<std::string, std::string>> files{
        {"manifest.json", manifest},
        {"box.glb", Foreign("BoxTextured-glTF-Binary/BoxTextured.glb")},
        {"skin.gltf", Foreign("simple_skin/simple_skin.gltf")},
        {"logo.png", Foreign("BoxTextured-glTF/CesiumLogoFlat.png")},
        {"stand.json", R"({"name": "stand", "children": [{"from": "box"}, {"from": "skin"}]})"}};
    const std::vector<std::string> paths{"many/first.stage3d", "many/second.stage3d", "many/third.stage3d"};
    for (const std::string& path : paths) test.WriteFile(path, kx::test::MakeZip(files));
    // Sorted, so that the comparison does not depend on the order in which a bundle lists its
    // assets.
    const auto names = [](const Ref<Bundle>& bundle) {
        std::vector<std::string> found;
        for (const auto& asset : bundle->All<Asset>()) found.push_back(asset->name);
        std::ranges::sort(found);
        return found;
    };
    const Ref<Bundle> loaded = Bundle::Load(paths[0]);
    ASSERT_TRUE(loaded);
    const std::vector<std::string> whole = names(loaded);

    std::vector<Link<Object>> shown;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::optional<BundleRequest>> requests;
        // Seven requests for three paths, so each path is asked for at least twice at once; the
        // round shifts which one comes first.
        for (int i = 0; i < 7; ++i) requests.emplace_back(paths[(round + i) % paths.size()]);
        // Two of the seven are dropped before any frame has passed: the first and fourth in round
        // 0, the second and fifth in round 1. Five are left to be taken.
        requests[round % requests.size()].reset();
        requests[(round + 3) % requests.size()].reset();
        if (round % 2 == 1) {
            Draw();
        } else {
            test.Step();
        }
        // The objects of the round before are kept until here, so that this round's frame still
        // runs with them, even where their bundle was unloaded.
        for (const auto& each : shown) each->Destroy();
        shown.clear();
        // On in two rounds of every four, while frames are drawn in every second and bundles
        // unloaded in every third. These repeat together after 12 rounds, so 16 cover each
        // combination.
        screen::SetRasterising(round % 4 < 2);
        for (std::optional<BundleRequest>& request : requests) {
            if (!request) continue;
            const Ref<Bundle> bundle = request->bundle();
            ASSERT_TRUE(bundle);
            EXPECT_EQ(names(bundle), whole);
            shown.push_back(bundle->mainObject()->Instantiate());
            if (round % 3 == 0) bundle->Unload(true);
        }
        screen::SetRasterising(false);
    }
    // Covers all rounds together, the dropped requests included: giving one up is no error.
    EXPECT_EQ(kx::test::TakeErrorText(), "");
}

// Floats are read whether packed or strided, a number that is not finite anywhere in an accessor refuses it, and
// normalized bytes are scaled to one.
TEST(GltfAccessors, VectorsAreReadWhateverTheirLayout) {
    // The buffer's 72 bytes are split into 24 for two packed vectors, 32 for two that start 16
    // apart, 12 for one vector and 4 for two pairs of bytes.
    const std::string text =
        R"({"asset": {"version": "2.0"},
        "buffers": [{"byteLength": 72, "uri": "data:application/octet-stream;base64,)"
        "AACAPwAAAEAAAEBAAACAQAAAoEAAAMBAAADgQAAAAEEAABBBAACAvwAAIEEAADBBAABAQQAAgL8AAIA/AACAfwAAAAD/ADNm"
        R"("}],
        "bufferViews": [{"buffer": 0, "byteLength": 24}, {"buffer": 0, "byteOffset": 24, "byteLength": 32,
            "byteStride": 16}, {"buffer": 0, "byteOffset": 56, "byteLength": 12},
            {"buffer": 0, "byteOffset": 68, "byteLength": 4}],
        "accessors": [{"bufferView": 0, "count": 2, "componentType": 5126, "type": "VEC3"},
            {"bufferView": 1, "count": 2, "componentType": 5126, "type": "VEC3"},
            {"bufferView": 2, "count": 1, "componentType": 5126, "type": "VEC3"},
            {"bufferView": 3, "count": 2, "componentType": 5121, "type": "VEC2", "normalized": true}]})";
    // The buffer is embedded in the text, so the callback that looks up other files has nothing to
    // give.
    GltfFile file(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  [](const std::string&) { return std::nullopt; });
    // Components that the accessor lacks are filled in: w becomes 1 here, and z becomes 0 for the
    // pairs read last.
    EXPECT_EQ(file.Vectors(0, 3, 3), (std::vector<Vec4>{{1, 2, 3, 1}, {4, 5, 6, 1}}));
    // With a stride of 16, four bytes follow each vector of 12; read as if packed, they would end
    // up in the second vector.
    EXPECT_EQ(file.Vectors(1, 3, 3), (std::vector<Vec4>{{7, 8, 9, 1}, {10, 11, 12, 1}}));
    EXPECT_THAT([&] { file.Vectors(2, 3, 3); }, testing::ThrowsMessage<Error>(HasSubstr("not finite")));
    // A normalized byte is divided by 255, so 0.2 stands for 51 and 0.4 for 102.
    EXPECT_EQ(file.Vectors(3, 2, 2), (std::vector<Vec4>{{1, 0, 0, 1}, {0.2f, 0.4f, 0, 1}}));
}

TEST_F(Models, NumbersOutOfRangeAreRefused) {
    // Each case alters one value of a file that otherwise loads. The huge count would pass the
    // range of 64 bits when multiplied by an element of 12 bytes, so a check on the wrapped
    // product could let it through; 1e300 is a valid double but too large for a float.
    const struct {
        const char* place;
        nlohmann::json value;
        const char* reason;
    } cases[] = {
        {"/accessors/1/count", 4'000'000'000'000'000'000, "outside its buffer view"},
        {"/accessors/1/byteOffset", 1000, "outside its buffer view"},
        {"/accessors/2/count", 9, "a value for each vertex"},
        {"/accessors/6/count", 11, "differ in number"},
        {"/bufferViews/1/byteOffset", 100, "outside its buffer"},
        {"/skins/0/joints", nlohmann::json::array({1}), "joint that the skin lacks"},
        {"/skins/0/joints/1", 9, "no joint 9"},
        {"/nodes/0/mesh", 1, "no mesh 1"},
        {"/nodes/1/translation", {1e300, 0, 0}, "malformed"},
        {"/meshes/0/primitives/0/material", 0, "no material 0"},
        {"/animations/0/channels/0/target/node", 3, "no node 3"},
    };
    for (const auto& [place, value, reason] : cases) {
        SCOPED_TRACE(place);
        // Parsed anew for each case, so that no earlier change is left to cause the refusal.
        auto file = nlohmann::json::parse(Foreign("simple_skin/simple_skin.gltf"));
        // Assigning through a pointer also adds a member that the file does not have yet.
        file[nlohmann::json::json_pointer(place)] = value;
        ExpectRefusal(LoadMember("model", file.dump()), reason);
    }
}

}  // namespace
}  // namespace engine
