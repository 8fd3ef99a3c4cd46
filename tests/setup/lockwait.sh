#!/usr/bin/env bash
# setup.sh with every package missing while another apt holds the package
# lock: stand-ins for apt-get, dpkg-query, sudo and cmake on PATH. The
# apt-get stand-in fails at once, as the real one does, unless it is told to
# wait for the lock; told so, it waits a moment and succeeds.
set -euo pipefail
top="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat > "$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >> "$PM_STUB_LOG"
case " $* " in
  *" DPkg::Lock::Timeout="[1-9]*) sleep 1; exit 0 ;;
esac
echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
exit 100
STUB
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' > "$work/bin/sudo"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/cmake"
chmod +x "$work/bin/"*
export PM_STUB_LOG="$work/apt.log"
status=0
out="$(PATH="$work/bin:$PATH" PM_SETUP=run BUILD_DIR="$work/build" bash "$top/scripts/setup.sh" 2>&1)" || status=$?
echo "$out"
if [ $status -ne 0 ]; then
  echo "FAIL: setup.sh exited $status while the lock was held"
  exit 1
fi
calls="$(wc -l < "$work/apt.log")"
if [ "$calls" -ne 2 ] || grep -qv 'DPkg::Lock::Timeout=600 ' "$work/apt.log"; then
  echo "FAIL: apt-get was not told to wait for the lock:"
  cat "$work/apt.log"
  exit 1
fi
if ! grep -q 'waits up to 10 minutes' <<<"$out"; then
  echo "FAIL: no word of the wait"
  exit 1
fi
echo "setup.sh waited for the package lock"
