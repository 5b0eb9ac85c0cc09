/*
 * Answers questions about paths on Windows: what kind of thing a path is, what a folder holds, a
 * file's stamp and absolute form, and whether a folder takes a new file. Most answers open the
 * path with OpenForQuestions, so links are followed, and read BY_HANDLE_FILE_INFORMATION from the
 * handle, which UniqueHandle closes on leaving scope. A path that cannot be opened gives false or
 * nothing. Only RequireReachable and CheckCanCreateFileIn throw.
 */
#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/windows/FileHandle.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsErrors.h"

namespace validador::platform {
namespace {

bool IsDirectoryHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  return ::GetFileInformationByHandle(handle, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The pattern that lists everything in the folder.
std::wstring EverythingIn(const std::string& folder) {
  std::wstring pattern = WidePathOf(folder);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/' && pattern.back() != L':') {
    pattern += L'\\';
  }
  return pattern + L'*';
}

}  // namespace

// Links (symbolic links, junctions) are followed by opening what they point to; a
// dangling one opens nothing.
bool IsRegularFile(const std::string& path) {
  const UniqueHandle file = OpenForQuestions(path);
  return file.Valid() && IsRegularFileHandle(file.Get());
}

void RequireReachable(const std::string& path) {
  // Only access denied and a name that is too long are reported, against the folder. Any other
  // failure, such as a path that does not exist, returns quietly.
  if (::GetFileAttributesW(WidePathOf(path).c_str()) != INVALID_FILE_ATTRIBUTES) return;
  const DWORD error = ::GetLastError();
  if (error == ERROR_ACCESS_DENIED || error == ERROR_FILENAME_EXCED_RANGE) {
    throw IoErrorOf(error, FolderOf(path));
  }
}

bool IsDirectory(const std::string& path) {
  const UniqueHandle file = OpenForQuestions(path);
  return file.Valid() && IsDirectoryHandle(file.Get());
}

std::vector<std::string> DirectoryEntries(const std::string& folder) {
  std::vector<std::string> names;
  // An empty name would make the pattern a bare star, which means the current folder, so it gives
  // no entries instead.
  if (folder.empty()) return names;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = ::FindFirstFileExW(EverythingIn(folder).c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8Of(name));
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
  return names;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  const UniqueHandle file = OpenForQuestions(path);
  if (!file.Valid()) return std::nullopt;
  return StampOfHandle(file.Get());
}

std::string AbsolutePath(const std::string& path) {
  const std::optional<std::wstring> absolute = FullPathOf(WideOf(path));
  return absolute ? Utf8Of(*absolute) : path;
}

// The probe is created new and goes when its handle closes.
void CheckCanCreateFileIn(const std::string& folder, std::size_t bytes) {
  static std::atomic<unsigned> next{0};
  const DWORD attributes = ::GetFileAttributesW(WidePathOf(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw LastIoError(folder);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    throw EInOutError::NotAFolder(ERROR_DIRECTORY, folder);
  }
  const std::string probe = JoinedPath(folder, ".validador-" + std::to_string(::GetCurrentProcessId()) + "." +
                                                   std::to_string(next++) + ".tmp");
  // CREATE_NEW fails rather than reuse an existing name. FILE_FLAG_DELETE_ON_CLOSE removes the
  // probe when the handle closes at scope end, even after a throw.
  const UniqueHandle file(::CreateFileW(WidePathOf(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (!file.Valid()) throw LastIoError(folder);
  // Zeros go out in pieces of at most 64 KiB: 100000 bytes are written as 65536 and then 34464,
  // each counted by what WriteFile reports.
  const std::vector<char> zeros(std::min<std::size_t>(bytes, std::size_t{1} << 16), '\0');
  for (std::size_t left = bytes; left > 0;) {
    DWORD written = 0;
    const auto piece = static_cast<DWORD>(std::min(left, zeros.size()));
    if (!::WriteFile(file.Get(), zeros.data(), piece, &written, nullptr)) throw LastIoError(folder);
    left -= written;
  }
  // With zero bytes the check is only that a file can be created. Otherwise the zeros are flushed
  // to the disk, and a failure throws.
  if (bytes > 0 && !::FlushFileBuffers(file.Get())) throw LastIoError(folder);
}

}  // namespace validador::platform
