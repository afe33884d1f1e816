# shellcheck shell=bash
# wait_for_window: prints the id of the first visible window named Gruselomat, waiting up
# to 20 s for it (a program under strace starts slowly); status 1 when none comes.
wait_for_window() {
  local win
  for _ in $(seq 200); do
    win=$(xdotool search --onlyvisible --name '^Gruselomat' 2>/dev/null | head -n 1) || true
    [ -n "$win" ] && { echo "$win"; return 0; }
    sleep 0.1
  done
  return 1
}
