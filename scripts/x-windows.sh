# Sourced by the scripts that drive or look for the program's windows on a display
# (scripts/test-package.sh, scripts/drive-windows.sh).
#
# wait_for_window NAME SECONDS
#   Prints the id of a visible window named NAME once it has stayed there for two looks in
#   a row, a second apart; fails when none did within SECONDS. It polls rather than asking
#   xdotool to wait: windows come and go while a program starts (the splash, which closes
#   itself after a second, among them), and one that vanishes while xdotool looks at it
#   makes xdotool end with an X error (BadWindow) that only means "not yet".
wait_for_window() {
  local name=$1 seconds=$2
  local deadline=$((SECONDS + seconds)) seen="" found
  while ((SECONDS < deadline)); do
    found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || found=""
    if [[ -n $found && $found == "$seen" ]] && xdotool getwindowname "$found" >/dev/null 2>&1; then
      echo "$found"
      return 0
    fi
    seen=$found
    sleep 1
  done
  return 1
}
