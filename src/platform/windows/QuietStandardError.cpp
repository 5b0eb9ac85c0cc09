#include "platform/QuietStandardError.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace validador::platform {

// A program without a console (the window) may have no standard error: nothing to quiet.
QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  const int nowhere = ::_open("NUL", _O_WRONLY | _O_BINARY);
  if (nowhere < 0) return;
  saved_ = ::_dup(2);
  if (saved_ >= 0 && ::_dup2(nowhere, 2) != 0) {
    ::_close(saved_);
    saved_ = -1;
  }
  ::_close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::_dup2(saved_, 2);
  ::_close(saved_);
}

}  // namespace validador::platform
