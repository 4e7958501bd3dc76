"""Music and effects synthesised from note lists, and the banks and tables that hold them."""
