/*
 * Records the drawn screen to numbered PNG files, and moves scene objects aside for a capture. In
 * CaptureScreen, StartCapture fixes the part of the screen and arms the recording; OnGui then asks
 * Tick whether this frame is due, and Take grabs the pixels and either keeps the image or writes
 * it. Reaching the picture limit leads to StopAndOutput, which writes what was kept. CaptureInfo
 * works apart from this, on lists that run parallel to its targets, and AutoScreenShot only queues
 * named tasks.
 */
#include "debug/capture_screen.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "port/debug.hpp"

namespace kx {

void CaptureLayer::Describe(engine::Class<CaptureLayer>& c) {
    c.Field("bgRenderer", &CaptureLayer::bgRenderer);
    c.Field("targetCamera", &CaptureLayer::targetCamera);
    c.Field("capture3DFlag", &CaptureLayer::capture3DFlag);
    c.Field("diactiveObjects", &CaptureLayer::diactiveObjects);
}

namespace {

constexpr engine::Vec3 kOutOfView{10000.0f, 10000.0f, 0.0f};

/// A part of the screen as an image, or none when nothing is drawn or the part lies outside the screen.
std::optional<engine::Image> Grab(const engine::Rect& part) {
    const std::vector<std::uint8_t> rows = engine::screen::ReadPixels();
    const int width = engine::screen::Width(), height = engine::screen::Height();
    // Four bytes per pixel are expected; with any other size there is no full picture, and the
    // indexing below could leave the buffer.
    if (rows.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return std::nullopt;
    const int left = std::clamp(static_cast<int>(std::lround(part.x)), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::lround(part.y)), 0, height);
    // The far edges are rounded on their own and never fall below the near ones. On a wide enough
    // screen, a part at x -10 that is 100 wide gives left 0 and right 90, so 90 columns remain.
    const int right = std::clamp(static_cast<int>(std::lround(part.x + part.width)), left, width);
    const int top = std::clamp(static_cast<int>(std::lround(part.y + part.height)), bottom, height);
    if (right == left || top == bottom) return std::nullopt;
    engine::Image image(right - left, top - bottom);
    // The rows come from the bottom up.
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t* p =
                &rows[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            // The image counts its rows from the top, so with bottom 0 and top 100 the screen's
            // row 0 lands in row 99. Alpha is set to 255 whatever the screen holds.
            image.At(x - left, top - 1 - y) = {p[0], p[1], p[2], 255};
        }
    }
    return image;
}

engine::Rect WholeScreen() {
    return {0.0f, 0.0f, static_cast<float>(engine::screen::Width()), static_cast<float>(engine::screen::Height())};
}

/// A folder below the persistent folder, with a closing slash; empty for the folder itself.
std::string Subfolder(std::string path) {
    // Turned first, so that the test for a leading slash also catches a backslash; shots\day
    // becomes shots/day/.
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return {};
    if (path.back() != '/') path += '/';
    return path;
}

}  // namespace

void CaptureScreen::Describe(engine::Class<CaptureScreen>& c) {
    c.Field("outPath", &CaptureScreen::outPath);
    c.Field("captureNum", &CaptureScreen::captureNum);
    c.Field("mode", &CaptureScreen::mode);
    c.Field("startOnActive", &CaptureScreen::startOnActive);
    c.Field("captureInterval", &CaptureScreen::captureInterval);
    c.Operation("StartCapture", &CaptureScreen::StartCapture);
    c.Operation("StopCapture", &CaptureScreen::StopCapture);
    c.Operation("StopAndOutput", &CaptureScreen::StopAndOutput);
}

void CaptureScreen::OnCreate() {
    if (!startOnActive) capturing = false;
}

void CaptureScreen::OnEnable() {
    if (startOnActive) StartCapture();
}

// The counters are left alone here, so a capture started again after StopCapture goes on with the
// next picture number. The rectangle is read once; a camera rectangle that changes later is not
// followed.
void CaptureScreen::StartCapture() {
    capturing = true;
    const bool eventCamera = App::cameraManager && App::cameraManager->eventCamera;
    screenRect = eventCamera ? App::cameraManager->eventCamera->pixelRect() : WholeScreen();
    if (mode == 0 && (captureNum < 1 || captureNum > kMostKept)) {
        Debug::Log("Mode:0の場合はNum:1以上の値を設定してください");
        capturing = false;
        return;
    }
    if (mode == 0) m_kept.reserve(static_cast<size_t>(captureNum));
}

std::string CaptureScreen::PictureName(int index) const {
    return fmt::format("{}/{}{:04d}.png", engine::files::PersistentPath(), Subfolder(outPath), index);
}

bool CaptureScreen::Tick() {
    if (!capturing) return false;
    const bool take = cntCapture == 0;
    // Counts from 0 to captureInterval and wraps: from a count of 0, an interval of 2 makes frames
    // 1, 4 and 7 due. An interval of 0 or below makes every frame due.
    cntCapture = cntCapture + 1 > captureInterval ? 0 : cntCapture + 1;
    return take;
}

void CaptureScreen::OnGui() {
    if (!capturing) return;
    if (Tick()) Take();
    if (captureNum >= 1 && screenshotCount >= captureNum) {
        if (mode >= 0 && mode <= 3) {
            StopAndOutput();
        } else {
            capturing = false;
        }
    }
}

void CaptureScreen::Take() {
    // A frame that is not drawn, as most headless ones, has no picture to take.
    if (mode < 0 || mode > 3 || !engine::screen::IsRasterising()) return;
    const bool part = mode != 3 && screenRect.width > 0.0f && screenRect.height > 0.0f;
    std::optional<engine::Image> image = Grab(part ? screenRect : WholeScreen());
    if (!image) {
        // The number is still used up below, so a capture with a limit ends even when nothing can
        // be grabbed.
        m_failed.push_back(PictureName(screenshotCount));
        engine::ReportError("CaptureScreen", "nothing is drawn to capture");
    } else if (mode == 0 || mode == 1) {
        if (mode == 0 && static_cast<int>(m_kept.size()) >= captureNum) return;
        m_kept.push_back(std::move(*image));
    } else {
        Write(*image, screenshotCount);
    }
    ++screenshotCount;
}

void CaptureScreen::Write(const engine::Image& image, int index) {
    const std::string name = PictureName(index);
    const std::vector<std::uint8_t> png = image.EncodePng();
    if (engine::files::Replace(name, png)) return;
    m_failed.push_back(name);
    engine::ReportError(name, "the picture could not be written");
}

void CaptureScreen::StopAndOutput() {
    capturing = false;
    if (mode == 0 || mode == 1) {
        // Kept pictures are numbered by their place in the list, so a failed grab leaves no gap in
        // the file names.
        for (size_t i = 0; i < m_kept.size(); ++i) Write(m_kept[i], static_cast<int>(i));
        m_kept.clear();
        screenshotCount = 0;
    }
    Debug::Log("出力完了: ", engine::files::PersistentPath(), "/", Subfolder(outPath));
}

void CaptureInfo::Describe(engine::Class<CaptureInfo>& c) { c.Field("captureTarget", &CaptureInfo::captureTarget); }

void CaptureInfo::OnCreate() {
    m_captureLayer.clear();
    // An empty link still takes a place, with layer 0, so that the indices match captureTarget.
    for (const auto& target : captureTarget) m_captureLayer.push_back(target ? target->layer : 0);
    m_tempPos.assign(captureTarget.size(), engine::Vec3{});
}

int CaptureInfo::GetCaptureLayer(int index) const {
    return engine::HasIndex(m_captureLayer, index) ? m_captureLayer[static_cast<size_t>(index)] : 0;
}

void CaptureInfo::SetChangeLayer(engine::Object& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.Children()) {
        if (child) SetChangeLayer(*child, layer);
    }
}

void CaptureInfo::SetCaptureLayer(int layer) {
    for (const auto& target : captureTarget) {
        if (target) SetChangeLayer(*target, layer);
    }
}

void CaptureInfo::ResetCaptureLayer() {
    for (size_t i = 0; i < captureTarget.size(); ++i) {
        // The whole subtree gets the layer that its target had in OnCreate; the children's own
        // layers are not remembered.
        if (captureTarget[i]) SetChangeLayer(*captureTarget[i], GetCaptureLayer(static_cast<int>(i)));
    }
}

void CaptureInfo::SetActiveTargets(bool active) {
    m_tempPos.resize(captureTarget.size());
    for (size_t i = 0; i < captureTarget.size(); ++i) {
        if (!captureTarget[i]) continue;
        // Calls have to alternate, hiding first: showing uses the place stored by the last hide,
        // and a second hide in a row would store the out-of-view place instead.
        if (active) {
            captureTarget[i]->set_localPosition(m_tempPos[i]);
        } else {
            m_tempPos[i] = captureTarget[i]->localPosition();
            captureTarget[i]->set_localPosition(kOutOfView);
        }
    }
}

std::string AutoScreenShot::GetDirectory() { return engine::files::PersistentPath() + "/pictures"; }

std::optional<std::string> AutoScreenShot::ShutterTask::GetFileName() const {
    if (m_filename.empty()) return std::nullopt;
    return fmt::format("{}.{}", m_filename, EXT_NAME);
}

std::optional<AutoScreenShot::ShutterTask> AutoScreenShot::TaskList::PopTask() {
    if (m_list.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    ShutterTask task = std::move(m_list.front());
    m_list.pop_front();
    return task;
}

}  // namespace kx
