#pragma once
// How many lines a manifest on disk holds, asked before a shorter one replaces it.

#include <cstdint>
#include <optional>
#include <string>

#include "layout/UGlobal.h"

namespace validador {

// The most lines a manifest the program writes holds: one per standard file.
inline constexpr std::int64_t kManifestLinesMost = kRecordTypeCount;

// The lines of the file at `path` that hold more than blanks (a line ends at a line feed;
// a last line with none counts too), counted no further than the first line past
// kManifestLinesMost: a larger count means "more than kManifestLinesMost", whatever the
// file's size (a huge file from elsewhere is not read to its end). Read in blocks.
// nullopt when no regular file is there; throws EInOutError naming the path when one is
// there but cannot be read.
std::optional<std::int64_t> ContaLinhasDoManifesto(const std::string& path);

}  // namespace validador
