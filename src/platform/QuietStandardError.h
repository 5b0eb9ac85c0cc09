#pragma once
// While one of these lives, what is written to the standard error goes nowhere: a library
// that prints its own messages (in English, without the program's prefix) is kept from
// the user, who gets the program's message for the same fault instead.

namespace validador::platform {

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();

  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;  // the standard error's descriptor while it is set aside; -1 when none
};

}  // namespace validador::platform
