#pragma once

namespace kx::kx_menu_sub {

/// Moves the line and the page of a paged list by the keys. Returns 1 for a new line plus 2 for a new page.
int menu_page_select_2(int& line, int& page, int linesPerPage, int total);

}  // namespace kx::kx_menu_sub
