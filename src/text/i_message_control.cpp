/*
 * Falls back to one shared BasicMessageControl, so calls through an empty handle need no null
 * check.
 */
#include "text/i_message_control.hpp"

#include "text/basic_message_control.hpp"

namespace kx {

IMessageControl* MessageControlHandle::operator->() const {
    IMessageControl* const control = get();
    return control ? control : &engine::Immortal<BasicMessageControl>();
}

}  // namespace kx
