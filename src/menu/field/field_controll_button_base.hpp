#pragma once

namespace kx {

/// The base of the field's control buttons, such as the flick tab.
class FieldControllButtonBase {};

}  // namespace kx
