#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/gui.hpp"
#include "engine/render/image.hpp"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

/// Development tools that record the screen to numbered pictures, and move objects aside for a capture.
namespace kx {

/// Captures the drawn screen every `captureInterval` + 1 frames, after the cameras. Modes: 0 keeps up to
/// `captureNum` pictures and writes them when the capture stops; 1 keeps any number and writes them likewise; 2 and 3
/// write each picture at once. The pictures go to the persistent folder, as "0000.png" and on.
class CaptureScreen : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<CaptureScreen>& c);

    /// Mode 0 keeps its pictures in memory: a larger count is refused, as one below 1 is.
    static constexpr int kMostKept = 600;

    void StartCapture();
    void StopCapture() { capturing = false; }
    void StopAndOutput();
    bool IsCapturing() const { return capturing; }

    /// A folder below the persistent folder; a path that climbs out of it, or starts at the root, means the folder
    /// itself.
    std::string outPath;
    int screenshotCount = 0;
    int captureNum = -1;  // -1: no limit
    bool capturing = false;
    int cntCapture = 0;
    int mode = 3;
    bool startOnActive = false;
    int captureInterval = 0;
    /// The part of the screen that is captured, in pixels from the lower left: the event camera's, or the whole
    /// screen without one. Modes 0 to 2 take this part; mode 3 takes the screen.
    engine::Rect screenRect;

    /// The frame's step after the cameras, without the picture: whether a picture is taken in this frame.
    bool Tick();
    /// The name of picture `index`, in the output folder.
    std::string PictureName(int index) const;
    /// The writes that failed, by name, since the start.
    const std::vector<std::string>& failedWrites() const { return m_failed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnGui() override;

    void Take();
    void Write(const engine::Image& image, int index);

    std::vector<engine::Image> m_kept;
    std::vector<std::string> m_failed;
};

/// Moves its targets to another render layer, and back, or out of view and back.
class CaptureInfo : public engine::Component {
public:
    static void Describe(engine::Class<CaptureInfo>& c);

    std::vector<engine::Link<engine::Object>> captureTarget;

    int GetCaptureLayer(int index) const;
    void SetCaptureLayer(int layer);
    void ResetCaptureLayer();
    /// False puts each target at (10000, 10000, 0), keeping its place; true puts it back there.
    void SetActiveTargets(bool active);

private:
    void OnCreate() override;
    static void SetChangeLayer(engine::Object& object, int layer);

    std::vector<int> m_captureLayer;
    std::vector<engine::Vec3> m_tempPos;
};

/// Capture settings that a scene may hold; nothing reads them.
class CaptureLayer : public engine::Component {
public:
    static void Describe(engine::Class<CaptureLayer>& c);
    engine::Link<engine::MeshRenderer> bgRenderer;
    engine::Link<engine::Camera> targetCamera;
    bool capture3DFlag = false;
    std::vector<engine::Link<engine::Object>> diactiveObjects;
};

/// A marker; it does nothing.
class AutoLog : public engine::Component {
public:
    static void Describe(engine::Class<AutoLog>&) {}
};

/// The queue of an automatic screenshot: named tasks, first in first out. Taking the pictures does nothing here.
namespace AutoScreenShot {

inline constexpr const char* DIR_NAME = "pictures";
/// The persistent folder's "pictures".
std::string GetDirectory();

class ShutterTask {
public:
    static constexpr const char* EXT_NAME = "png";
    ShutterTask(std::string filename, std::string comment)
        : m_filename(std::move(filename)), m_comment(std::move(comment)) {}
    /// None for an empty name.
    std::optional<std::string> GetFileName() const;
    const std::string& GetComment() const { return m_comment; }

private:
    std::string m_filename, m_comment;
};

class TaskList {
public:
    void PushTask(std::optional<ShutterTask> task) {
        if (task) m_list.push_back(std::move(*task));
    }
    std::optional<ShutterTask> PopTask();
    int GetListCount() const { return static_cast<int>(m_list.size()); }

private:
    std::deque<ShutterTask> m_list;
};

}  // namespace AutoScreenShot

}  // namespace kx
