/*
 * Holds an append-only stream of bytes in a 64 KiB memory buffer and spills it into a hidden
 * temporary file, which the system deletes when its handle closes, so a large stream can be kept
 * and read back by byte range. Append counts every byte in size_ and calls Flush when the buffer
 * would overflow. Flush writes the buffer at offset onDisk_. Read flushes first, so any range up
 * to size_ is on disk. Clear truncates the file and resets both counters. A failing Windows call
 * throws an EInOutError carrying errorsName_.
 */
#include "platform/ScratchFile.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Paths.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsErrors.h"

namespace validador::platform {
namespace {

// 64 KiB: the buffer's capacity, and the largest piece given to one WriteFile or ReadFile.
constexpr std::size_t kBufferSize = std::size_t{1} << 16;

HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Splits a 64-bit offset into OVERLAPPED's two 32-bit halves, so each read and write names its own
// position; e.g. 0x100000010 gives Offset 0x10 and OffsetHigh 1.
OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  position.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return position;
}

}  // namespace

// Deleted by the system when its handle closes, also when the process is ended.
ScratchFile::ScratchFile(const std::string& folder, std::string errorsName)
    : errorsName_(errorsName.empty() ? std::string(folder) : std::move(errorsName)) {
  // Shared by every instance and thread. With the process id it gives each scratch file its own
  // name, e.g. ".validador.4120.0.spool" and then ".validador.4120.1.spool".
  static std::atomic<unsigned> counter{0};
  const std::string path = JoinedPath(folder, ".validador." + std::to_string(::GetCurrentProcessId()) + "." +
                                                  std::to_string(counter.fetch_add(1)) + ".spool");
  // Share mode 0 keeps other handles out, and CREATE_NEW fails instead of reusing a file that is
  // already there.
  const HANDLE file =
      ::CreateFileW(WidePathOf(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw LastIoError(errorsName_);
  handle_ = reinterpret_cast<std::intptr_t>(file);
  buffer_.reserve(kBufferSize);
}

// Closing the handle is what removes the file, through FILE_FLAG_DELETE_ON_CLOSE.
ScratchFile::~ScratchFile() { ::CloseHandle(HandleOf(handle_)); }

void ScratchFile::Append(std::string_view bytes) {
  size_ += bytes.size();
  // Example: with 1000 bytes buffered, appending 100000 flushes those 1000 first, because 101000
  // exceeds 65536.
  if (buffer_.size() + bytes.size() > kBufferSize) Flush();
  // A chunk at least as large as the buffer is not split. It replaces the now-empty buffer and
  // goes straight to disk, in pieces of 65536 and 34464 bytes for the example above.
  if (bytes.size() >= kBufferSize) {
    buffer_ = bytes;
    Flush();
    return;
  }
  buffer_.append(bytes);
}

void ScratchFile::Flush() {
  std::string_view rest = buffer_;
  // WriteFile may write fewer bytes than asked, so the loop moves on by `written` and writes the
  // rest at the new offset.
  while (!rest.empty()) {
    OVERLAPPED position = At(onDisk_);
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(rest.size(), kBufferSize));
    if (!::WriteFile(HandleOf(handle_), rest.data(), piece, &written, &position))
      throw LastIoError(errorsName_);
    rest.remove_prefix(written);
    onDisk_ += written;
  }
  buffer_.clear();
}

// Truncates through the file pointer at offset 0. The counters are reset only once that succeeds.
void ScratchFile::Clear() {
  buffer_.clear();
  LARGE_INTEGER start{};
  if (!::SetFilePointerEx(HandleOf(handle_), start, nullptr, FILE_BEGIN) ||
      !::SetEndOfFile(HandleOf(handle_))) {
    throw LastIoError(errorsName_);
  }
  size_ = 0;
  onDisk_ = 0;
}

// Hands `take` the bytes in [from, to) in pieces of at most 64 KiB. Each view points into the same
// reused string, so it is valid only during its call.
void ScratchFile::Read(std::uint64_t from, std::uint64_t to,
                       const std::function<void(std::string_view)>& take) {
  Flush();
  std::string piece(kBufferSize, '\0');
  while (from < to) {
    const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(to - from, piece.size()));
    OVERLAPPED position = At(from);
    DWORD got = 0;
    if (!::ReadFile(HandleOf(handle_), piece.data(), wanted, &got, &position)) throw LastIoError(errorsName_);
    // Zero bytes read means the range runs past the end of the file; throwing avoids looping
    // forever.
    if (got == 0) throw IoErrorOf(ERROR_HANDLE_EOF, errorsName_);
    take(std::string_view(piece.data(), got));
    from += got;
  }
}

}  // namespace validador::platform
