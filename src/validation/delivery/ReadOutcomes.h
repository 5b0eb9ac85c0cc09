#pragma once
// How a read of a delivery's file can end other than with its bytes: the file changed while
// it was read, or the user asked for the command to stop. Both the check and "Confere Hash"
// tell a changed file by the same rule.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "platform/FileStamp.h"

namespace validador {

// The file changed while it was read: its size, time or identity at the end differ from
// the start, or it held more or fewer bytes than its size said.
class EFileChanged : public Exception {
 public:
  explicit EFileChanged(std::string path);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The user asked for the check to stop.
class CheckInterrupted : public Exception {
 public:
  CheckInterrupted();
};

// Whether a file changed while it was read: its stamp at the end (through the open file, and
// whatever the path names now) differs from the one at the start, or it held more or fewer
// bytes than its size. A file the system reports as empty at both ends while it has bytes
// (files under /proc) has no size to hold to: its stamp alone tells.
bool ChangedWhileRead(const platform::FileStamp& before, const platform::FileStamp& openAfter,
                      const std::optional<platform::FileStamp>& pathAfter, std::uint64_t bytesRead);

}  // namespace validador
