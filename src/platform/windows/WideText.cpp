/*
 * Converts text between UTF-8 and UTF-16 with the Win32 code-page functions, each in two calls:
 * one measures the result and one fills a string of that size. Paths too long for the plain form
 * are turned into the extended form by way of their absolute path.
 */
#include "platform/windows/WideText.h"

#include <windows.h>

#include <climits>
#include <optional>
#include <stdexcept>

namespace validador::platform {
namespace {

// The Win32 functions take lengths as int; a longer text throws std::length_error instead of being
// cut short.
int LengthAsInt(std::size_t length) {
  if (length > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
  return static_cast<int>(length);
}

}  // namespace

std::wstring WideOf(std::string_view utf8) {
  // Empty input returns at once, since the conversion functions reject a length of zero.
  if (utf8.empty()) return {};
  const int length = LengthAsInt(utf8.size());
  const int wideLength = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
  return wide;
}

std::wstring WidePathOf(std::string_view utf8) {
  // CreateDirectoryW stops at 248 characters (room for an 8.3 name in 260); every other
  // function at 260.
  constexpr std::size_t kPlainPathLimit = 248;
  std::wstring wide = WideOf(utf8);
  // Short paths, and paths already starting with "\\?\", are returned unchanged.
  if (wide.size() < kPlainPathLimit || wide.rfind(L"\\\\?\\", 0) == 0) return wide;
  std::optional<std::wstring> full = FullPathOf(wide);
  // When the absolute path cannot be found, the path is returned as it was, still subject to the
  // plain length limit.
  if (!full) return wide;
  std::wstring& absolute = *full;
  for (wchar_t& character : absolute) {
    // Windows does not normalise extended paths, so every '/' has to become '\'.
    if (character == L'/') character = L'\\';
  }
  // "\\server\share\x" becomes "\\?\UNC\server\share\x": the two leading backslashes are replaced
  // by the UNC prefix.
  if (absolute.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + absolute.substr(2);
  return L"\\\\?\\" + absolute;
}

std::optional<std::wstring> FullPathOf(const std::wstring& path) {
  // With no buffer the call returns the size needed, terminator included. The second call returns
  // the characters written without the terminator, so a result at or above `length` means the
  // buffer was too small and the result is discarded.
  const DWORD length = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return std::nullopt;
  std::wstring absolute(length, L'\0');
  const DWORD written = ::GetFullPathNameW(path.c_str(), length, absolute.data(), nullptr);
  if (written == 0 || written >= length) return std::nullopt;
  absolute.resize(written);
  return absolute;
}

std::string Utf8Of(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = LengthAsInt(wide.size());
  const int utf8Length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
  return utf8;
}

}  // namespace validador::platform
