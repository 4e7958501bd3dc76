/*
 * Reads camera settings and winds from binary tables into one shared State, and finds records in
 * it by name. Both loads go through ReadTable, which checks the record count before a reader
 * touches any record. A load replaces its whole table, so pointers from earlier lookups end with
 * it.
 */
#include "field/map/prog_libparam.hpp"

#include "chara/wind_param.hpp"
#include "port/debug.hpp"

namespace kx::prog_libparam {
namespace {

constexpr int kHeaderSize = 16, kNameSize = 12;
// A camera is the 12-byte name and six floats, 36 bytes. A wind is the name, a reserved word, the
// amplitude and a three-float direction, 32 bytes.
constexpr int kCameraSize = 36, kWindSize = 32;

struct State {
    std::vector<MAP_DEF_CAMERA_INFO> MapCameraInfoBin;
    std::vector<MAP_DEF_WINDPARAM> pWindFileHeader;
};

State& state() { return engine::Immortal<State>(); }

template <class Record>
std::vector<Record> ReadTable(const FileBytePtr& file, int recordSize, Record (*read)(BytePtr)) {
    if (!file) return {};
    const int size = file.filesize;
    // A file without a full header, or with fewer bytes than it claims, gets -1 and so takes the
    // error path below.
    const int count = size >= kHeaderSize && file.Has(size) ? file.PeekInt32() : -1;
    // Dividing the size, not multiplying the count, keeps a huge count from overflowing. A camera
    // file of 88 bytes has room for (88 - 16) / 36 = 2 records; spare bytes at the end are
    // accepted.
    if (count < 0 || count > (size - kHeaderSize) / recordSize) {
        engine::ReportError(file.filepath, "the file is too short for its count of records");
        return {};
    }
    std::vector<Record> table;
    // Each record starts at an offset worked out from its index, so how far a reader moves its own
    // cursor does not shift the next record.
    for (int i = 0; i < count; ++i) table.push_back(read(file + kHeaderSize + i * recordSize));
    return table;
}

MAP_DEF_CAMERA_INFO ReadCamera(BytePtr record) {
    MAP_DEF_CAMERA_INFO camera{.name = record.GetString(kNameSize)};
    // The order of this list is the order of the floats in the file.
    for (float* value :
         {&camera.fov, &camera.nz, &camera.fz, &camera.cam_min_dist, &camera.cam_max_dist, &camera.cam_max_height}) {
        *value = record.GetFloat();
    }
    return camera;
}

MAP_DEF_WINDPARAM ReadWind(BytePtr record) {
    MAP_DEF_WINDPARAM wind{.name = record.GetString(kNameSize)};
    record += sizeof(int32_t);  // reserved
    wind.info[0].amp = record.GetFloat();
    wind.info[0].dir = engine::Normalized(record.GetVector3());
    return wind;
}

template <class Record>
const Record* Find(const std::vector<Record>& table, std::string_view name) {
    // A linear search in file order, so of two records with one name the later is never found.
    const auto found = std::ranges::find(table, name, &Record::name);
    return found != table.end() ? &*found : nullptr;
}

}  // namespace

void InitCameraParamFileInfo() { state().MapCameraInfoBin.clear(); }
void InitWindFileInfo() { state().pWindFileHeader.clear(); }
void InitConsoleGameParam() { state() = {}; }

void LoadCameraParamInfo(const FileBytePtr& file) {
    if (!file) Debug::LogError("camera param file none!!!!\n");
    state().MapCameraInfoBin = ReadTable(file, kCameraSize, ReadCamera);
}

void LoadWindInfo(const FileBytePtr& file) {
    if (!file) Debug::LogError("wind file none!!!\n");
    state().pWindFileHeader = ReadTable(file, kWindSize, ReadWind);
}

const MAP_DEF_CAMERA_INFO* GetMapCamInfo(std::string_view name) { return Find(state().MapCameraInfoBin, name); }
const MAP_DEF_WINDPARAM* GetDefWindParamInfo(std::string_view name) { return Find(state().pWindFileHeader, name); }

std::optional<MAP_DEF_WINDPARAM> GetDefaultWindParam(std::string_view name) {
    const MAP_DEF_WINDPARAM* wind = GetDefWindParamInfo(name);
    // Being a copy, the result outlives the next load, unlike the pointer it is made from.
    return wind ? std::optional(*wind) : std::nullopt;
}

void GetConvertWindParam(CCHARA_WINDPARAM& param, const MAP_DEF_WINDPARAM* wind, float /*time*/) {
    param.None();
    if (!wind) return;
    const auto& [amp, dir] = wind->info[0];
    param.Set(amp, dir.x, dir.y, dir.z);
}

}  // namespace kx::prog_libparam
