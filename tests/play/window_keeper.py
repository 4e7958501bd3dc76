"""The least of window managers: holds the display's requests to show and move its windows, and carries them out as
asked. Prints "ready" once it holds them; runs until it is ended."""

import ctypes
import select
import struct
import sys

xcb = ctypes.CDLL("libxcb.so.1")
xcb.xcb_connect.restype = ctypes.c_void_p
xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
xcb.xcb_get_setup.restype = ctypes.c_void_p
xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


xcb.xcb_setup_roots_iterator.restype = ScreenIterator
xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
xcb.xcb_poll_for_event.restype = ctypes.c_void_p
xcb.xcb_poll_for_event.argtypes = [ctypes.c_void_p]
xcb.xcb_get_file_descriptor.argtypes = [ctypes.c_void_p]
xcb.xcb_flush.argtypes = [ctypes.c_void_p]
xcb.xcb_request_check.restype = ctypes.c_void_p
xcb.xcb_request_check.argtypes = [ctypes.c_void_p, ctypes.c_uint]
xcb.xcb_change_window_attributes_checked.restype = ctypes.c_uint
xcb.xcb_change_window_attributes_checked.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                                     ctypes.POINTER(ctypes.c_uint32)]
xcb.xcb_map_window.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
xcb.xcb_configure_window.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint16, ctypes.POINTER(ctypes.c_uint32)]
libc = ctypes.CDLL(None)
libc.free.argtypes = [ctypes.c_void_p]

SUBSTRUCTURE_REDIRECT = 1 << 20
EVENT_MASK = 1 << 11
MAP_REQUEST, CONFIGURE_REQUEST = 20, 23

connection = xcb.xcb_connect(None, None)
# The first screen's root window leads its description.
root = ctypes.c_uint32.from_address(xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(connection)).data).value
mask = ctypes.c_uint32(SUBSTRUCTURE_REDIRECT)
if xcb.xcb_request_check(connection, xcb.xcb_change_window_attributes_checked(connection, root, EVENT_MASK, mask)):
    sys.exit("another window manager holds the display's requests")
print("ready", flush=True)
while True:
    select.select([xcb.xcb_get_file_descriptor(connection)], [], [])
    while event := xcb.xcb_poll_for_event(connection):
        data = ctypes.string_at(event, 32)
        libc.free(event)
        kind = data[0] & 0x7F
        if kind == MAP_REQUEST:
            xcb.xcb_map_window(connection, struct.unpack_from("=I", data, 8)[0])
        elif kind == CONFIGURE_REQUEST:
            window, sibling, x, y, width, height, border, value_mask = struct.unpack_from("=IIhhHHHH", data, 8)
            fields = (x & 0xFFFFFFFF, y & 0xFFFFFFFF, width, height, border, sibling, data[1])
            values = [value for bit, value in enumerate(fields) if value_mask & (1 << bit)]
            xcb.xcb_configure_window(connection, window, value_mask, (ctypes.c_uint32 * 7)(*values))
    xcb.xcb_flush(connection)
