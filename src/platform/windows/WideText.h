#pragma once
// The engine's texts are UTF-8; Windows takes paths and console text as UTF-16.

#include <optional>
#include <string>
#include <string_view>

namespace validador::platform {

// UTF-16 of a UTF-8 text; a byte sequence that is not UTF-8 becomes U+FFFD.
std::wstring WideOf(std::string_view utf8);

// A path for the file functions: UTF-16, and past the length Windows takes in plain paths
// (248 characters for a folder, 260 for a file) its extended form, "\\?\C:\…" or
// "\\?\UNC\server\share\…", of the absolute path, separators made '\'. Shorter paths as
// they are.
std::wstring WidePathOf(std::string_view utf8);

// The absolute form of a path (GetFullPathNameW); nothing when Windows cannot give it.
std::optional<std::wstring> FullPathOf(const std::wstring& path);

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Utf8Of(std::wstring_view wide);

}  // namespace validador::platform
