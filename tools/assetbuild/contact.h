// Contact sheets: every picture of the game folder laid out on a few PNG files (with a mock
// field and a mock battle made of them) for looking at the art as a player would.
#pragma once

#include <filesystem>

#include "font/fontsheet.h"

namespace assetbuild {

int write_contact_sheets(const std::filesystem::path& content, const font::FontFiles& fonts,
                         const std::filesystem::path& out_dir);

}  // namespace assetbuild
