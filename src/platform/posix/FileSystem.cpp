/*
 * Answers file questions on POSIX with stat, which follows links. The type checks report false
 * when stat fails. RequireReachable throws only when the lookup itself is refused.
 * DirectoryEntries lists names without "." and "..". StampOf converts stat's result into a
 * FileStamp. CheckCanCreateFileIn probes a folder by creating, unlinking, filling and flushing a
 * file.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/Errors.h"
#include "platform/Paths.h"
#include "platform/posix/StatStamp.h"

namespace validador::platform {

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

void RequireReachable(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return;
  const int error = errno;
  // ENOENT and other errors fall through quietly; only refused searches and overlong paths name
  // the folder.
  if (error == EACCES || error == ENAMETOOLONG) throw EInOutError::FromErrno(error, FolderOf(path));
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<std::string> DirectoryEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return names;
  // readdir returns null both at the end and on error, so either case ends the list.
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(directory);
  return names;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return StampOfStat(status);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // On failure the path is returned as given.
  return error ? path : absolute.string();
}

void CheckCanCreateFileIn(const std::string& folder, std::size_t bytes) {
  // The process id plus this counter give each probe its own name across threads and processes,
  // and O_EXCL refuses any existing file.
  static std::atomic<unsigned> next{0};
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) throw EInOutError::FromErrno(errno, folder);
  if (!S_ISDIR(status.st_mode)) throw EInOutError::NotAFolder(ENOTDIR, folder);
  const std::string probe =
      JoinedPath(folder, ".validador-" + std::to_string(::getpid()) + "." + std::to_string(next++) + ".tmp");
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw EInOutError::FromErrno(errno, folder);
  ::unlink(probe.c_str());
  // The zero buffer is capped at 64 KiB and written repeatedly for larger counts; with 0 bytes it
  // stays empty and nothing is written.
  const std::vector<char> zeros(std::min<std::size_t>(bytes, std::size_t{1} << 16), '\0');
  int error = 0;
  for (std::size_t left = bytes; left > 0 && error == 0;) {
    const ssize_t written = ::write(fd, zeros.data(), std::min(left, zeros.size()));
    // A write interrupted by a signal is simply tried again.
    if (written < 0 && errno != EINTR) error = errno;
    if (written > 0) left -= static_cast<std::size_t>(written);
  }
  // The flush runs only when bytes were written, so a failure reported only at the flush is caught
  // as well.
  if (error == 0 && bytes > 0 && ::fsync(fd) != 0) error = errno;
  ::close(fd);
  if (error != 0) throw EInOutError::FromErrno(error, folder);
}

}  // namespace validador::platform
