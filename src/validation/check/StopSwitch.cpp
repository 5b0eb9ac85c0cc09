/*
 * A mutex-guarded pair of flags with one condition variable: RequestStop and Resume wake threads
 * waiting in StopAsked, while Pause and WithdrawStop only set flags, since neither can end a wait.
 */
#include "validation/check/StopSwitch.h"

namespace validador {

void StopSwitch::RequestStop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
}

void StopSwitch::WithdrawStop() {
  const std::lock_guard<std::mutex> lock(mutex_);
  stop_ = false;
}

void StopSwitch::Pause() {
  const std::lock_guard<std::mutex> lock(mutex_);
  paused_ = true;
}

void StopSwitch::Resume() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    paused_ = false;
  }
  changed_.notify_all();
}

bool StopSwitch::StopAsked() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Returns at once unless paused; a stop ends the wait without clearing the pause.
  changed_.wait(lock, [this] { return !paused_ || stop_; });
  return stop_;
}

}  // namespace validador
