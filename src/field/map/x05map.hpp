#pragma once

namespace kx {

class CSuspendData;

/// The dark-witch area.
namespace x05map {

bool IsX05MapLoadFunc();
void WriteSuspendData(CSuspendData& data);

}  // namespace x05map
}  // namespace kx
