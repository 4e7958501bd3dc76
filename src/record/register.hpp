#pragma once

namespace kx {

void RegisterRecordClasses();

}  // namespace kx
