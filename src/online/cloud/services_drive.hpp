#pragma once

#include <memory>

#include "online/cloud/cloud_drive.hpp"

namespace kx {

/// The drive at the address of the services settings, over HTTP, with the settings' bounds.
std::unique_ptr<CloudDrive> MakeServicesDrive();

}  // namespace kx
